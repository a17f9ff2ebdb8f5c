/*
 * Reads and writes two settings in the sheet's attributes: the positioning mode of generated views
 * and the list of generated dimension objects. The mode passes through IsKnown on reading and on
 * writing, so a value other than the two listed there is neither returned nor stored.
 */
#include "KOVDftSheetSettings.h"
#include "KOVKeySetDraftCatalog.h"

/// Keeps a sheet's settings for generated views.
class KOVSheetExtIGenerativeSheet : public KOVIGenerativeSheet {
  KOV_CLASS(KOVSheetExtIGenerativeSheet, KOVIGenerativeSheet, DataExtension, "Sheet");

 public:
  HRESULT SetGenViewsPosMode(int mode) override {
    int current = 0;
    // The stored mode is read first, so a sheet with a missing or unknown mode refuses a new one.
    if (FAILED(GetGenViewsPosMode(current))) {
      KOVErrorLog::Write("FATAL ERROR in KOVEDftSheetAdapter::SetGenViewsPosMode\n");
      return E_FAIL;
    }
    // An unchanged mode is not written, and S_FALSE lets the caller tell this from a change.
    if (mode == current) return S_FALSE;
    if (!IsKnown(mode)) {
      KOVErrorLog::Write(
          "FATAL ERROR in KOVEDftSheetAdapter::SetGenViewsPosMode. Corrupted sheet attribute\n");
      return E_FAIL;
    }
    const KOVISpecAttrAccess_var sheet = GetImpl();
    return sheet && SUCCEEDED(sheet->SetInteger(kMode, mode)) ? S_OK : E_FAIL;
  }

  HRESULT GetGenViewsPosMode(int& mode) override {
    const KOVISpecAttrAccess_var sheet = GetImpl();
    if (!sheet || !sheet->HasValue(kMode) || !IsKnown(sheet->GetInteger(kMode))) {
      KOVErrorLog::Write(
          ">> FATAL ERROR in KOVEDftSheetAdapter::GetGenViewsPosMode. Unknown pos mode.\n");
      return E_FAIL;
    }
    mode = sheet->GetInteger(kMode);
    return S_OK;
  }

  KOVIDrwGenDim_var GetGenDim() override {
    const KOVISpecAttrAccess_var sheet = GetImpl();
    // Positions count from 1, so this is the first entry of the list.
    return sheet ? sheet->GetSpecObject(kGenDim, 1) : nullptr;
  }

  void SetGenDim(const KOVISpecObject_var& dimensions) override {
    if (const KOVISpecAttrAccess_var sheet = GetImpl()) sheet->SetSpecObject(kGenDim, dimensions);
  }

  void RemoveGenDims() override {
    const KOVISpecObject_var sheet = GetImpl();
    const KOVISpecAttrAccess_var attributes = sheet;
    if (!Present(sheet) || !attributes) return;
    // Runs from the last entry to the first, so that positions still to come stay valid if a
    // removal shortens the list; three entries go as 3, 2, 1.
    for (int position = attributes->GetListSize(kGenDim); position >= 1; --position) {
      sheet->Remove(attributes->GetSpecObject(kGenDim, position));
    }
  }

 private:
  static constexpr KOVAttr kMode = KOVKeySetDraftCatalog::GetKeySheetGenViewPosMode();
  static constexpr KOVAttr kGenDim = KOVKeySetDraftCatalog::GetKeySheetGenDim();

  static bool IsKnown(int mode) {
    return mode == KOVGenViewsFixedCenter || mode == KOVGenViewsFixedAxis;
  }
};

KOV_REGISTER_BOA(KOVIGenerativeSheet, KOVSheetExtIGenerativeSheet);
