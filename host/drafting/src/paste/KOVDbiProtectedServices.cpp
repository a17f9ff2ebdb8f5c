/*
 * Small services that pasting and viewing share: finding the current view, making path elements,
 * connecting a feature to its father for display and switching the active view. Two extensions add
 * to them. One passes the redraw of a sketch on as a modify event, the other gives generated
 * geometry an owner and a way to be deleted.
 */
#include "KOVDbiProtectedServices.h"

#include "KOVDbiCCPToolbox.h"
#include "KOVDftModelToolbox.h"
#include "KOVFeature.h"
#include "KOVModelEvents.h"
#include "ties/KOVIGenDrwDelete.h"

KOVIView_var KOVDbiProtectedServices::FindCurrentView(const KOVBaseUnknown_var& object) {
  const KOVFeature_var feature = KOVLeafOf(object);
  if (!feature) return nullptr;
  // A container is searched from directly, any other feature from the container it lies in.
  const KOVIDrawing_var drawing = KOVDftModelToolbox::FindDrawing(
      Is<KOVIContainer>(feature) ? feature.Get() : feature->Container());
  const KOVISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr;
  return sheet ? sheet->GetCurrentView() : nullptr;
}

KOVPathElement_var KOVDbiProtectedServices::KOVCreatePathElem(const KOVBaseUnknown_var& feature) {
  return Is<KOVISpecObject>(feature) ? KOVPathElement::Through(feature) : nullptr;
}

void KOVDbiProtectedServices::KOVDoVisuConnections(const KOVBaseUnknown_var& feature) {
  const KOVFeature_var child = feature;
  if (child && child->Father() != nullptr) KOVDibVisuEventsToolbox::Connect(child->Father(), child);
}

KOVUnicodeString __KOVDbiDumpPathElement(const KOVPathElement_var& path) {
  KOVUnicodeString text;
  for (const KOVBaseUnknown_var& element : path->Elements()) text += '/' + KOVAliasOf(element);
  return text;
}

HRESULT KOVDfsViewActivationToolbox::SetActivationState(const KOVIView_var& view, Mode /*mode*/,
                                                        State state) {
  const KOVISheet_var sheet = view ? view->GetSheet() : nullptr;
  if (!sheet) return E_INVALIDARG;
  // Acts only if the state really changes: activating the current view, or deactivating one that
  // is not current, leaves the sheet alone. Deactivating the current view makes the main view
  // current. The event is sent in each case.
  if ((sheet->GetCurrentView() == view) != (state == State::Active)) {
    sheet->SetCurrentView(state == State::Active ? view : sheet->GetMainView());
  }
  return KOVDibVisuEventsToolbox::DispatchModify(view);
}

HRESULT KOVSkmRestrictedServices::StartPostProcessPaste(const KOVBaseUnknown_var& pasted) {
  const KOVDocument_var document = KOVDocumentOf(pasted);
  // Refused without a document, and while the document is replaying.
  return document && !document->IsReplaying() ? S_OK : E_FAIL;
}

namespace {

class KOVSketchRedraw : public KOVIRedrawEvent {
  KOV_CLASS(KOVSketchRedraw, KOVIRedrawEvent, CachedExtension, "Sketch");

 public:
  void Redraw() override { KOVDibVisuEventsToolbox::DispatchModify(GetImpl()); }
};

class KOVGeneratedGeometryOwner : public KOVIOwner {
  KOV_CLASS(KOVGeneratedGeometryOwner, KOVIOwner, CachedExtension, "2DGeometry");

 public:
  KOVUnicodeString GetOwnerIdentifier() const override { return "GenDrw"; }

  HRESULT Delete(bool notifyViewers) {
    // The viewers are told first, while the element still exists.
    if (notifyViewers) KOVDibVisuEventsToolbox::DispatchDelete(GetImpl());
    KOVFeature::Of(this).Erase();
    return S_OK;
  }
};

// Limits the owner and the deletion to geometry held as "GeneratedGeometry". Elements that Isolate
// has handed to a view are held under another key.
bool IsGenerated(const KOVBaseUnknown& geometry) {
  return KOVFeature::Of(&geometry).FatherKey() == "GeneratedGeometry";
}

}  // namespace

KOV_REGISTER_BOA(KOVIRedrawEvent, KOVSketchRedraw);
KOV_REGISTER_BOA(KOVIOwner, KOVGeneratedGeometryOwner, IsGenerated);
KOV_REGISTER_TIE(KOVIGenDrwDelete, KOVGeneratedGeometryOwner, IsGenerated);
