#include "KOVDftStyleToolbox.h"
#include "KOVFeature.h"
#include "KOVStandardDefinition.h"

namespace {

constexpr const char* kSheetStyleType = "Sheet";

const KOVStartup kSheetWithStyle{"DrwSheetBase", {attr::String("StyleName")}};

class KOVDftSheetStyle : public KOVIDftStyle {
  KOV_CLASS(KOVDftSheetStyle, KOVIDftStyle, Component);

 public:
  explicit KOVDftSheetStyle(const KOVDrwStdSheetStyle& style) : style_(style) {}

  KOVUnicodeString GetName() const override { return style_.name; }
  KOVUnicodeString GetType() const override { return kSheetStyleType; }

  HRESULT GetValue(std::string_view name, KOVUnicodeString& value) const override {
    using enum KOVSheetStyleOrientation;
    if (name == "Format") {
      value = style_.format;
    } else if (name == "Orientation") {
      const bool upright = style_.orientation == Portrait || style_.orientation == PortraitOnly;
      value = upright ? "Portrait" : "Landscape";
    } else if (name == "GenViewsPosMode") {
      value = style_.fixedAxis ? "FixedAxis" : "FixedCenter";
    } else {
      return E_FAIL;
    }
    return S_OK;
  }

 private:
  const KOVDrwStdSheetStyle& style_;
};

HRESULT TakePaper(const KOVIDftSheetFormat_var& sheet, const KOVIDftStyle& style) {
  KOVUnicodeString value;
  if (SUCCEEDED(style.GetValue("Format", value))) {
    const KOVStandardDefinition* standard = KOVStandardDefinition::Of(sheet);
    const KOVDrwStdSheetFormat* format =
        standard != nullptr ? standard->FindFormat(value) : nullptr;
    if (format == nullptr) return E_INVALIDARG;
    if (const HRESULT status = sheet->SetSheetFormat(*format); FAILED(status)) return status;
  }
  if (FAILED(style.GetValue("Orientation", value))) return S_OK;
  return sheet->SetSheetOrientation(value == "Portrait" ? KOVSheetOrientation::Portrait
                                                        : KOVSheetOrientation::Landscape);
}

KOVIDftStyle_var FindStyle(const KOVStandardDefinition& standard, std::string_view type,
                           std::string_view name) {
  if (type != kSheetStyleType) return KOVDftStyleToolbox::FindGeometryStyle(type, name);
  const KOVDrwStdSheetStyle* style = standard.FindSheetStyle(name);
  return style != nullptr ? KOVNew<KOVDftSheetStyle>(*style) : nullptr;
}

}  // namespace

HRESULT KOVDftElementWithStyleForSheetAdapter::SetStyle(const KOVIDftStyle_var& style) {
  const KOVIDftSheetFormat_var sheet = GetImpl();
  if (!sheet || !style || style->GetType() != kSheetStyleType) return E_INVALIDARG;
  if (const HRESULT status = TakePaper(sheet, *style); FAILED(status)) return status;
  KOVFeature::Of(this).SetString("StyleName", style->GetName());
  return DoApplySheetStyle(style);
}

HRESULT KOVDftElementWithStyleForSheetAdapter::GetCompliantStyleTypes(
    KOVListValKOVUnicodeString& types) {
  types = {kSheetStyleType};
  return S_OK;
}

HRESULT KOVDftStandardToolbox::ApplyStyle(const KOVBaseUnknown_var& element,
                                          std::string_view styleType, std::string_view styleName,
                                          DftStyleApplyContext context) {
  const KOVIDftElementWithStyle_var styled = element;
  const KOVStandardDefinition* standard = KOVStandardDefinition::Of(element);
  if (!styled || standard == nullptr) return E_INVALIDARG;
  const KOVIDftStyle_var style = FindStyle(*standard, styleType, styleName);
  KOVListValKOVUnicodeString types;
  if (!style || FAILED(styled->GetStyleTypes(types)) || types.Locate(styleType) == 0) {
    return E_INVALIDARG;
  }
  return styled->ApplyGraphicProperties(style, context);
}
