#pragma once

#include <optional>

#include "KOVDftStandard.h"

/// The first content of a new drawing: its standard, and the style and orientation of its sheet.
///
/// It is filled once, and checked against the standard then; afterwards it can be applied any
/// number of times. A call at the wrong stage or with a null argument answers E_UNEXPECTED. A style
/// or orientation that the standard does not allow answers E_FAIL, and another fill may be tried.
class KOV_EXPORT KOVDFTDataInitParam {
 public:
  KOVDFTDataInitParam() = default;
  KOVDFTDataInitParam(const KOVDFTDataInitParam&) = default;
  KOVDFTDataInitParam& operator=(const KOVDFTDataInitParam&) = default;
  virtual ~KOVDFTDataInitParam() = default;

  /// With the standard's first sheet style, if it has any.
  HRESULT InitializeDFTDataInitParam(const KOVIDftStdProvider_var& provider);
  /// The name may be empty only for a standard without sheet styles.
  HRESULT InitializeDFTDataInitParam(const KOVIDftStdProvider_var& provider,
                                     const KOVUnicodeString& sheetStyle);
  HRESULT InitializeDFTDataInitParam(const KOVIDftStdProvider_var& provider,
                                     const KOVUnicodeString& sheetStyle,
                                     KOVSheetOrientation orientation);

  /// Without one, the sheet has the orientation of its style.
  HRESULT SetDrwSheetOrientationParam(KOVSheetOrientation orientation);

  /// Applies it all to the drawing of a drafting container, which must be in the product data.
  /// What was done before a failure stays done.
  HRESULT InitializeDFTData(const KOVIContainer_var& container) const;

 private:
  HRESULT Fill(const KOVIDftStdProvider_var& provider, const KOVUnicodeString& sheetStyle,
               std::optional<KOVSheetOrientation> orientation);
  HRESULT SetDrwSheetStyleImpl(const KOVIDftStdProvider_var& provider,
                               const KOVUnicodeString& sheetStyle);
  HRESULT SetDrwSheetOrientationParamImpl(KOVSheetOrientation orientation);
  bool ApplyStandard(const KOVIContainer_var& container) const;
  bool SetUpSheet(const KOVIDftSheetFormat_var& sheet) const;

  bool initialised_ = false;
  KOVIDftStdProvider_var provider_;
  KOVUnicodeString sheetStyle_;
  std::optional<KOVSheetOrientation> orientation_;
};
