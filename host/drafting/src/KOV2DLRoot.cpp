/*
 * Lets a "Layout2DL" feature answer KOVIDrawing. Sheet handling is inherited from
 * KOVDrawingAdapter and adjusted by the private overrides, which pass sheet changes on to the page
 * manager and the sheets container. The dimension settings live as attributes on the root feature,
 * so the class declares no data of its own.
 */
#include "KOVDftFormats.h"
#include "KOVDrawingAdapter.h"
#include "KOVFeature.h"
#include "ties/KOVIDrawing.h"

namespace {

/// The root of a 2D layout keeps its sheets as a drawing does.
class KOV2DLRoot : public KOVDrawingAdapter {
  KOV_CLASS(KOV2DLRoot, KOVBaseUnknown, DataExtension, "Layout2DL");

 public:
  bool GetDimAssociativity() { return Root().GetBoolean("DimAssociativity"); }
  void SetDimAssociativity(bool associative) { Root().SetBoolean("DimAssociativity", associative); }
  int GetDimUnicity() { return Root().GetInteger("DimUnicity"); }
  void SetDimUnicity(int unicity) { Root().SetInteger("DimUnicity", unicity); }

  KOVListValKOVISpecObject_var GetFormatList() {
    KOVListValKOVISpecObject_var available;
    // If the root does not answer KOVIDftDrawingFormats, the list stays as constructed; the status
    // of the call is dropped.
    if (const KOVIDftDrawingFormats_var formats = this) formats->GetAvailableFormats(available);
    return available;
  }
  KOVListValKOVISpecObject_var GetFormatListByName(const KOVUnicodeString& /*name*/) {
    return GetFormatList();
  }

 private:
  KOVFeature& Root() const { return KOVFeature::Of(this); }

  HRESULT DoDispatchSetCurrentSheet(const KOVISheet_var& sheet) override {
    return KOVISheetPageManager_var(this)->SetCurrentSheet(sheet);
  }
  HRESULT DoDispatchRemoveSheet(const KOVBaseUnknown_var& object, int mode) override {
    const KOVISheet_var sheet = object;
    // The container goes first: if it refuses, the page manager is not told. The typed handle was
    // taken before, for the second call.
    const HRESULT status = KOVIDibSheetsContainerModification_var(this)->RemoveSheet(object);
    return FAILED(status) ? status : KOVISheetPageManager_var(this)->RemoveSheet(sheet, mode);
  }

  bool IsNotHlrView(const KOVBaseUnknown_var& /*object*/) override { return true; }
  bool IsHookEnabled() override { return false; }
  KOVUnicodeString GetRootName() override { return GetName(); }
  HRESULT SetRootName(const KOVUnicodeString& name) override { return SetName(name); }
};

}  // namespace

KOV_REGISTER_TIE(KOVIDrawing, KOV2DLRoot);
