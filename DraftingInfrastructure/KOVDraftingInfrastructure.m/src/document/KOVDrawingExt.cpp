/*
 * Serves as the root of a drawing, keeping its dimension settings as attributes and passing sheet
 * events on. Formats come from the separate formats interface of the same object. Changes of
 * current sheet go to the page manager, and a removed sheet passes through the display and the
 * sheet container before the page manager. Each collaborator is looked up on the drawing at the
 * time of the call, so no state is held here.
 */
#include "KOVDftFormats.h"
#include "KOVDrawingAdapter.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwTraces.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"
#include "KOVRep.h"
#include "ties/KOVIAlias.h"
#include "ties/KOVIDescendants.h"
#include "ties/KOVIDrawing.h"
#include "ties/KOVISpecObject.h"
#include "ties/LifeCycleObject.h"

using Keys = KOVKeySetDraftCatalog;

/// The drawing root: its dimension settings, its formats, and whom it tells about its sheets.
class KOVDrawingExt : public KOVDrawingAdapter {
  KOV_CLASS(KOVDrawingExt, KOVBaseUnknown, DataExtension, "DrwDrawing");

 public:
  bool GetDimAssociativity() {
    return Attributes()->GetBoolean(Keys::GetKeyDrwDrawingDimAssociativity());
  }
  void SetDimAssociativity(bool associative) {
    Attributes()->SetBoolean(Keys::GetKeyDrwDrawingDimAssociativity(), associative);
  }

  int GetDimUnicity() { return Attributes()->GetInteger(Keys::GetKeyDrwDrawingDimUnicity()); }
  void SetDimUnicity(int unicity) {
    Attributes()->SetInteger(Keys::GetKeyDrwDrawingDimUnicity(), unicity);
  }

  KOVListValKOVISpecObject_var GetFormatList() {
    KOVListValKOVISpecObject_var available;
    // The result code is dropped: a caller gets an empty list both when the drawing has no formats
    // interface and when it has no formats to offer.
    if (KOVIDftDrawingFormats_var formats = GetImpl()) formats->GetAvailableFormats(available);
    return available;
  }
  KOVListValKOVISpecObject_var GetFormatListByName(const KOVUnicodeString& /*name*/) {
    return GetFormatList();
  }

 private:
  KOVISpecAttrAccess_var Attributes() const { return GetImpl(); }

  HRESULT DoDispatchSetCurrentSheet(const KOVISheet_var& sheet) override {
    KOVTraceScope scope(
        drawingTrace,
        "[DRW] Dispatching a Sheet has been set as current (via KOVISheetPageManager.");
    // An absent sheet gives E_UNEXPECTED, while a drawing without a page manager gives E_FAIL.
    if (!Present(sheet)) return E_UNEXPECTED;
    KOVISheetPageManager_var pages = GetImpl();
    return pages ? pages->SetCurrentSheet(sheet) : E_FAIL;
  }

  // The display lets go of the sheet first; the page manager hears of it only once it has gone.
  HRESULT DoDispatchRemoveSheet(const KOVBaseUnknown_var& object, int mode) override {
    KOVTraceScope scope(
        drawingTrace, "[DRW] WARNING: DoDispatchRemoveSheet still uses the KOVISheetPageManager.");
    // Taken before the removal, because the page manager needs the sheet after it has left the
    // container.
    KOVISheet_var sheet = object;
    KOVI2DGeoVisu_var visu = object;
    if (!Present(visu)) return E_UNEXPECTED;
    // Only a sheet that has a representation is on display and needs the event; one without it
    // goes straight to the container.
    if (visu->GetRep()) {
      drawingTrace.Indented("%s[DRW] Dispatching delete for %#x\n", object);
      KOVDibVisuEventsToolbox::DispatchDelete(object.Impl());
    }

    KOVIDibSheetsContainerModification_var sheets = GetImpl();
    // If the container does not let go of the sheet, the page manager is not told, so it does not
    // drop a sheet that is still there.
    if (!Present(sheets) || !Succeeded(sheets->RemoveSheet(object))) return E_UNEXPECTED;
    KOVISheetPageManager_var pages = GetImpl();
    return pages ? pages->RemoveSheet(sheet, mode) : E_FAIL;
  }

  bool IsNotHlrView(const KOVBaseUnknown_var& object) override { return !Is<KOVIHlrView>(object); }
  bool IsHookEnabled() override { return true; }
  // The root name is the object's own name, for reading here and for writing below, so the two
  // cannot drift apart.
  KOVUnicodeString GetRootName() override { return GetName(); }
  HRESULT SetRootName(const KOVUnicodeString& name) override { return SetName(name); }
};

KOV_REGISTER_TIE(KOVIAlias, KOVDrawingExt);
KOV_REGISTER_TIE(KOVIDescendants, KOVDrawingExt);
KOV_REGISTER_TIE(KOVIDrawing, KOVDrawingExt);
KOV_REGISTER_TIE(KOVISpecObject, KOVDrawingExt);
KOV_REGISTER_TIE(LifeCycleObject, KOVDrawingExt);
