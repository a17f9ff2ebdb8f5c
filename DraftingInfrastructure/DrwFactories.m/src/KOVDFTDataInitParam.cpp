/*
 * Collects a standard, a sheet style and an optional orientation, checks them against each other,
 * and later applies them to the drawing of a container. The public initialisers end in `Fill`,
 * which can succeed only once per object. Until it has, `SetDrwSheetOrientationParam` and
 * `InitializeDFTData` refuse to work. An empty style name stands for a standard from which no
 * first style can be had.
 */
#include "KOVDFTDataInitParam.h"

#include "KOVDftModelToolbox.h"
#include "KOVDftPLMServices.h"

namespace {

using SheetStyles = KOVList<KOVDrwStdSheetStyle>;

HRESULT ListSheetStyles(const KOVIDbiStyleProvider_var& provider, SheetStyles& styles) {
  // Cleared before the provider is checked, so entries of an earlier listing do not survive a
  // failure.
  styles.RemoveAll();
  return Present(provider) ? provider->ListSheetStyles(styles) : E_UNEXPECTED;
}

/// Empty for a standard without sheet styles.
std::optional<KOVUnicodeString> FirstSheetStyle(const KOVIDftStdProvider_var& provider) {
  SheetStyles styles;
  if (FAILED(ListSheetStyles(provider, styles)) || styles.IsEmpty()) return std::nullopt;
  // The list counts from 1, and the test above makes sure that this entry exists.
  return styles[1].name;
}

std::optional<KOVDrwStdSheetStyle> FindSheetStyle(const KOVIDftStdProvider_var& provider,
                                                  const KOVUnicodeString& name) {
  SheetStyles styles;
  if (!Succeeded(ListSheetStyles(provider, styles))) return std::nullopt;
  const auto found = std::ranges::find(styles, name, &KOVDrwStdSheetStyle::name);
  if (found == styles.end()) return std::nullopt;
  return *found;
}

bool Allows(const KOVDrwStdSheetStyle& style, KOVSheetOrientation orientation) {
  switch (style.orientation) {
    case KOVSheetStyleOrientation::PortraitOnly:
      return orientation == KOVSheetOrientation::Portrait;
    case KOVSheetStyleOrientation::LandscapeOnly:
      return orientation == KOVSheetOrientation::Landscape;
    // A style that fixes neither orientation accepts both.
    default:
      return true;
  }
}

/// Each declaration decides by itself whether it applies.
void DeclareStreams(const KOVIDftAlternativeStream_var& representation) {
  if (!representation) return;
  representation->AddAlternativeStream("CGM");
  representation->AddAlternativeStream("SVG");
}

}  // namespace

HRESULT KOVDFTDataInitParam::InitializeDFTDataInitParam(const KOVIDftStdProvider_var& provider) {
  // Tested before `FirstSheetStyle` uses the provider; `Fill` repeats the test for the callers
  // that come to it directly.
  if (!Holds(!initialised_) || !Present(provider, "")) return E_UNEXPECTED;
  return Fill(provider, FirstSheetStyle(provider).value_or(""), std::nullopt);
}

HRESULT KOVDFTDataInitParam::InitializeDFTDataInitParam(const KOVIDftStdProvider_var& provider,
                                                        const KOVUnicodeString& sheetStyle) {
  return Fill(provider, sheetStyle, std::nullopt);
}

HRESULT KOVDFTDataInitParam::InitializeDFTDataInitParam(const KOVIDftStdProvider_var& provider,
                                                        const KOVUnicodeString& sheetStyle,
                                                        KOVSheetOrientation orientation) {
  return Fill(provider, sheetStyle, orientation);
}

HRESULT KOVDFTDataInitParam::Fill(const KOVIDftStdProvider_var& provider,
                                  const KOVUnicodeString& sheetStyle,
                                  std::optional<KOVSheetOrientation> orientation) {
  if (!Holds(!initialised_) || !Present(provider, "")) return E_UNEXPECTED;
  provider_ = provider;
  // The style has to come first, because the orientation is checked against `sheetStyle_`. If
  // either is refused, `initialised_` stays false and the object can be initialised again with
  // other values.
  initialised_ = SUCCEEDED(SetDrwSheetStyleImpl(provider, sheetStyle)) &&
                 (!orientation || SUCCEEDED(SetDrwSheetOrientationParamImpl(*orientation)));
  return initialised_ ? S_OK : E_FAIL;
}

HRESULT KOVDFTDataInitParam::SetDrwSheetStyleImpl(const KOVIDftStdProvider_var& provider,
                                                  const KOVUnicodeString& sheetStyle) {
  // With a standard that lists A0 and A1, the name "A1" passes, while "A2" and an empty name both
  // give E_FAIL. The empty name passes only where `FirstSheetStyle` finds nothing.
  const bool allowed = sheetStyle.empty() ? !FirstSheetStyle(provider)
                                          : FindSheetStyle(provider, sheetStyle).has_value();
  if (!allowed) return E_FAIL;
  sheetStyle_ = sheetStyle;
  return S_OK;
}

HRESULT KOVDFTDataInitParam::SetDrwSheetOrientationParam(KOVSheetOrientation orientation) {
  return Holds(initialised_) ? SetDrwSheetOrientationParamImpl(orientation) : E_UNEXPECTED;
}

HRESULT KOVDFTDataInitParam::SetDrwSheetOrientationParamImpl(KOVSheetOrientation orientation) {
  // Without a sheet style nothing limits the orientation. With one, the style is looked up again
  // by its name: for a portrait-only style, Landscape gives E_FAIL and the earlier `orientation_`
  // is kept.
  if (!sheetStyle_.empty()) {
    if (!Present(provider_)) return E_UNEXPECTED;
    const std::optional<KOVDrwStdSheetStyle> style = FindSheetStyle(provider_, sheetStyle_);
    if (!Holds(style.has_value())) return E_UNEXPECTED;
    if (!Allows(*style, orientation)) return E_FAIL;
  }
  orientation_ = orientation;
  return S_OK;
}

HRESULT KOVDFTDataInitParam::InitializeDFTData(const KOVIContainer_var& container) const {
  if (!Holds(initialised_) || !Present(container, "")) return E_UNEXPECTED;
  const KOVIDrawing_var drawing = KOVDftModelToolbox::FindDrawing(container);
  KOVIPLMComponent_var representation;
  if (!Present(drawing) ||
      !Succeeded(KOVPLMComponentInterfacesServices::GetPLMComponentOf(drawing, representation))) {
    return E_UNEXPECTED;
  }
  DeclareStreams(representation);
  // The standard goes first, and if it cannot be applied the sheet is not touched.
  return ApplyStandard(container) && SetUpSheet(drawing->GetCurrentSheet()) ? S_OK : E_UNEXPECTED;
}

bool KOVDFTDataInitParam::ApplyStandard(const KOVIContainer_var& container) const {
  const KOVILinkableObject_var linkable = container;
  const KOVIDftGlobalStandardManager_var manager = linkable ? linkable->GetDocument() : nullptr;
  if (!Present(manager)) return false;
  // A manager of the kind `KOVDrawing` is told which container takes the standard; any other gets
  // the call without a container.
  return Succeeded(IsKindOf(manager, "KOVDrawing")
                       ? manager->ApplyStandardToContainer(container, provider_)
                       : manager->ApplyStandard(provider_));
}

// The steps run from general to specific: default format, then style, then orientation. An
// orientation that was asked for is thus written last, and without one the sheet keeps what the
// earlier steps gave it.
bool KOVDFTDataInitParam::SetUpSheet(const KOVIDftSheetFormat_var& sheet) const {
  KOVDrwStdSheetFormat format;
  if (!Present(sheet) ||
      !Succeeded(KOVDfsFormatManagementToolbox::GetDefaultFormatForSheet(sheet, format)) ||
      !Succeeded(sheet->SetSheetFormat(format))) {
    return false;
  }
  if (!sheetStyle_.empty() && !Succeeded(KOVDftStandardToolbox::ApplyStyle(
                                  sheet, "Sheet", sheetStyle_, DftStyleApplyContext::Creation))) {
    return false;
  }
  return !orientation_ || Succeeded(sheet->SetSheetOrientation(*orientation_));
}
