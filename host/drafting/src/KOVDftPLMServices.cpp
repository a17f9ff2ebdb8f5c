/*
 * Connects drawings to PLM and to the document framework. First content is created in the
 * "KOVDrwCont" container of the document, and GetDrawingRoot later looks for the drawing in the
 * container of that same name, so both sides depend on one constant. The key adapters convert
 * their implementation object to the interface they need and answer E_FAIL when it does not offer
 * it.
 */
#include "KOVDftPLMServices.h"

#include "KOVDftClient.h"
#include "KOVDftModelToolbox.h"
#include "KOVPLMFirstContent.h"
#include "KOVPLMStore.h"
#include "KOVQntTypes.h"

namespace {

constexpr const char* kDraftingContainer = "KOVDrwCont";

const KOVIType_var kDrawingType = KOVGlobalFunctions::GetTypeDictionary()->AddType("Drawing");
const KOVIType_var kScaleType = KOVGlobalFunctions::GetTypeDictionary()->AddType(
    "V_ScaleEnum", {"NormalScale", "LargeScale", "ExtraLargeScale", "SmallScale"});

class KOVDrawingFirstContent : public KOVIPLMFirstContent {
  KOV_CLASS(KOVDrawingFirstContent, KOVIPLMFirstContent, CachedExtension, "KOVDrawing");

 public:
  HRESULT CreateFirstContent() override {
    const KOVICompoundContainer_var top = KOVDocumentOf(this)->GetCompoundContainer();
    // CreateDrawing gives null when the container already holds a drawing, so a second call on the
    // same document ends in E_FAIL and adds nothing.
    return KOVDftModelToolbox::CreateDrawing(top->GetContainer(kDraftingContainer)) ? S_OK : E_FAIL;
  }
};

class KOVDrawingAutomation : public KOVIADrawingDrawing {
  KOV_CLASS(KOVDrawingAutomation, KOVIADrawingDrawing, CachedExtension, "DrwDrawing");

 public:
  KOVUnicodeString GetName() override { return KOVAliasOf(GetImpl()); }
};

}  // namespace

KOV_REGISTER_BOA(KOVIPLMFirstContent, KOVDrawingFirstContent);
KOV_REGISTER_BOA(KOVIADrawingDrawing, KOVDrawingAutomation);

HRESULT KOVDibAppKeysAdapter::GetType(KOVUnicodeString& type) {
  const KOVIInstance_var instance = GetImpl();
  const KOVIType_var known = instance ? instance->Type() : nullptr;
  // The caller's string is written only after this test, so it keeps its old value on E_FAIL.
  if (!known) return E_FAIL;
  type = known->Name();
  return S_OK;
}

HRESULT KOVDibAppKeysAdapter::GetValue(const KOVUnicodeString& key, KOVUnicodeString& value) {
  const KOVIInstance_var instance = GetImpl();
  const KOVIValue_var known = instance ? instance->GetValue(key) : nullptr;
  if (!known) return E_FAIL;
  value = known->AsString();
  return S_OK;
}

HRESULT KOVDibAppKeysPLMAdapter::GetListOfKey(KOVListValKOVUnicodeString& keys) {
  const KOVIPLMComponent_var component = GetImpl();
  if (!component) return E_FAIL;
  keys = component->ListAttributes();
  return S_OK;
}

HRESULT KOVDftDrawingPLMServices::GetDrawingRoot(const KOVBaseUnknown_var& representation,
                                                 KOVIDftDrawing_var& drawing) {
  // The output is assigned in either case: on E_FAIL the caller's handle is null, whatever it held
  // before.
  drawing = KOVDftModelToolbox::FindDrawing(
      KOVPLMApplicativeContainerServices::Retrieve(representation, kDraftingContainer));
  return drawing ? S_OK : E_FAIL;
}

HRESULT KOVDbiPLMSheetToolbox::IsPLMSheetContext(const KOVBaseUnknown_var& object,
                                                 bool& isInContext) {
  if (!object) return E_INVALIDARG;
  // An object that is no sheet, or a sheet without a representation, is a normal answer: false
  // with S_OK. Callers must read the flag, not just the status.
  isInContext = Is<KOVISheet>(object) && PCCMemRPXRepReference::Of(object);
  return S_OK;
}
