#include "KOVDftStyleToolbox.h"

#include <charconv>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x808080;
constexpr int kSolid = 1;
constexpr int kDashed = 3;

class KOVDftGraphicStyle : public KOVIDftStyle {
  KOV_CLASS(KOVDftGraphicStyle, KOVIDftStyle, Component);

 public:
  KOVDftGraphicStyle(std::string_view type, std::string_view name,
                     KOVDftStyleToolbox::Values values)
      : type_(type), name_(name), values_(std::move(values)) {}

  KOVUnicodeString GetName() const override { return name_; }
  KOVUnicodeString GetType() const override { return type_; }

  HRESULT GetValue(std::string_view name, KOVUnicodeString& value) const override {
    const auto found = values_.find(name);
    if (found == values_.end()) return E_FAIL;
    value = std::to_string(found->second);
    return S_OK;
  }

 private:
  KOVUnicodeString type_;
  KOVUnicodeString name_;
  KOVDftStyleToolbox::Values values_;
};

/// False for a value that is there but is no number.
bool ReadNumber(const KOVIDftStyle& style, const std::string& name, std::optional<int>& number) {
  KOVUnicodeString text;
  if (FAILED(style.GetValue(name, text))) return true;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number.emplace()) == std::from_chars_result{end};
}

KOVColor ColorOf(unsigned packed) {
  return {static_cast<unsigned char>(packed >> 16U), static_cast<unsigned char>(packed >> 8U),
          static_cast<unsigned char>(packed)};
}

}  // namespace

KOVIDftStyle_var KOVDftStyleToolbox::CreateStyle(std::string_view type, std::string_view name,
                                                 Values values) {
  return KOVNew<KOVDftGraphicStyle>(type, name, std::move(values));
}

KOVIDftStyle_var KOVDftStyleToolbox::FindGeometryStyle(std::string_view type,
                                                       std::string_view name) {
  const bool isConstruction = type == "ConstructionPoint" || type == "ConstructionCurve";
  if (name != "Default" || !(isConstruction || type == "Point" || type == "Curve")) return nullptr;
  return CreateStyle(type, name,
                     {{"Color", isConstruction ? kGrey : kBlack},
                      {"LineType", isConstruction ? kDashed : kSolid},
                      {"Thickness", isConstruction ? 1 : 2},
                      {"ControlPoints/Color", kGrey}});
}

HRESULT KOVDftStyleToolbox::SetGraphicProperties(const KOVIDftStyle_var& style,
                                                 std::string_view path,
                                                 const KOVIVisProperties_var& target,
                                                 DftStyleApplyContext /*context*/) {
  if (!style || !target) return E_INVALIDARG;
  const std::string prefix = path.empty() ? std::string() : std::string(path) + '/';
  KOVVisPropertiesValues values;
  std::optional<int> color;
  if (!ReadNumber(*style, prefix + "Color", color) ||
      !ReadNumber(*style, prefix + "LineType", values.lineType) ||
      !ReadNumber(*style, prefix + "Thickness", values.width) ||
      !ReadNumber(*style, prefix + "Symbol", values.symbol)) {
    return E_INVALIDARG;
  }
  if (color) values.color = ColorOf(*color);
  return target->SetVisProperties(values);
}
