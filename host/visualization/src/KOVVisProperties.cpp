/*
 * Keeps the graphic properties of a feature in its own "Vis..." attributes and converts between
 * those and the optional members of KOVVisPropertiesValues. ForEachProperty ties a kind to its key
 * and member; PropertiesOf, GetVisProperties and SetVisProperties walk it, with Read and Write
 * choosing the encoding from the member's type. The keys there must match the ones declared in
 * kGraphicFeature. The free functions below the registration read the same attributes without
 * going through the interface.
 */
#include "KOVVisProperties.h"

#include "KOVGraphicFeature.h"

namespace {

using Kind = KOVVisPropertyKind;
using Values = KOVVisPropertiesValues;

// No initial values: an element pays only for what is set on it.
const KOVStartup kGraphicFeature{
    "GraphicFeature",
    "Visualization.feat",
    kFeatureType,
    {attr::Integer("VisColor"), attr::Integer("VisOpacity"), attr::Integer("VisSymbol"),
     attr::Integer("VisLineType"), attr::Integer("VisWidth"), attr::Boolean("VisInheritance"),
     attr::Integer("VisLayer"), attr::Integer("VisShow"), attr::Integer("VisPick"),
     attr::Integer("VisLowInt"), attr::Integer("VisRenderingStyle"), attr::String("VisEffect")}};

// Thickness n stands for entry n - 1, so thickness 3 is 0.5.
constexpr std::array kWidths{0.18, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

/// Calls `visit` with the kind, the key and the member of each property.
template <class Visit>
void ForEachProperty(Visit visit) {
  // The members are optionals of different types, so a visitor has to be a generic lambda.
  visit(Kind::Color, KOVAttr("VisColor"), &Values::color);
  visit(Kind::Opacity, KOVAttr("VisOpacity"), &Values::opacity);
  visit(Kind::Symbol, KOVAttr("VisSymbol"), &Values::symbol);
  visit(Kind::LineType, KOVAttr("VisLineType"), &Values::lineType);
  visit(Kind::Width, KOVAttr("VisWidth"), &Values::width);
  visit(Kind::Inheritance, KOVAttr("VisInheritance"), &Values::inheritance);
  visit(Kind::Layer, KOVAttr("VisLayer"), &Values::layer);
  visit(Kind::Show, KOVAttr("VisShow"), &Values::show);
  visit(Kind::Pick, KOVAttr("VisPick"), &Values::pick);
  visit(Kind::LowInt, KOVAttr("VisLowInt"), &Values::lowInt);
  visit(Kind::RenderingStyle, KOVAttr("VisRenderingStyle"), &Values::renderingStyle);
  visit(Kind::Effect, KOVAttr("VisEffect"), &Values::effect);
}

template <class T>
T Read(const KOVFeature& feature, KOVAttr key) {
  if constexpr (std::is_same_v<T, KOVUuid>) {
    return KOVUuid(feature.GetString(key));
  } else if constexpr (std::is_same_v<T, KOVColor>) {
    // Red lies in bits 16 to 23, green in 8 to 15, blue in 0 to 7. The casts to unsigned char drop
    // the higher bits: 0x102030 gives 16, 32 and 48.
    const auto packed = static_cast<unsigned>(feature.GetInteger(key));
    return {static_cast<unsigned char>(packed >> 16U), static_cast<unsigned char>(packed >> 8U),
            static_cast<unsigned char>(packed)};
  } else {
    return static_cast<T>(feature.GetInteger(key));
  }
}

template <class T>
HRESULT Write(KOVFeature& feature, KOVAttr key, const T& value) {
  if constexpr (std::is_same_v<T, KOVUuid>) {
    return feature.SetString(key, value.Text());
  } else if constexpr (std::is_same_v<T, KOVColor>) {
    // The reverse of the shifts in Read: 16, 32 and 48 give 1056816, which is 0x102030.
    return feature.SetInteger(key, (value.red * 256 + value.green) * 256 + value.blue);
  } else {
    return feature.SetInteger(key, static_cast<int>(value));
  }
}

/// Reads only the attributes of the wanted kind; the others keep their defaults.
Values PropertiesOf(const KOVFeature& feature, Kind wanted = Kind::All) {
  constexpr KOVPen kPen{};
  // KOVPen::Of dereferences color, opacity, width and lineType without a test, so these four must
  // stay set here.
  Values values{.color = kPen.color,
                .opacity = kPen.opacity,
                .lineType = kPen.lineType,
                .width = kPen.width,
                .inheritance = false,
                .layer = 0,
                .show = KOVShowMode::Shown};
  ForEachProperty([&]<class T>(Kind kind, KOVAttr key, std::optional<T> Values::* member) {
    // Without the HasValue test, an unset attribute would overwrite the default given above.
    if ((wanted == kind || wanted == Kind::All) && feature.HasValue(key)) {
      values.*member = Read<T>(feature, key);
    }
  });
  return values;
}

// Holds no values of its own: reads and writes go to the attributes of the feature that it
// extends.
class KOVVisPropertiesExt : public KOVIVisProperties {
  KOV_CLASS(KOVVisPropertiesExt, KOVIVisProperties, CodeExtension, "GraphicFeature");

 public:
  HRESULT GetVisProperties(Values& values, Kind wanted, KOVVisGeometryKind /*geometry*/) override {
    if (IsNull()) return E_FAIL;
    const Values all = PropertiesOf(KOVFeature::Of(this), wanted);
    ForEachProperty([&](Kind kind, KOVAttr /*key*/, auto member) {
      // Members of other kinds keep what the caller had in them, but a wanted one is overwritten
      // even when the result is empty.
      if (wanted == kind || wanted == Kind::All) values.*member = all.*member;
    });
    return S_OK;
  }

  HRESULT SetVisProperties(const Values& values, Kind wanted,
                           KOVVisGeometryKind /*geometry*/) override {
    HRESULT status = S_OK;
    ForEachProperty([&](Kind kind, KOVAttr key, auto member) {
      // An empty member is skipped, so its attribute keeps its value. After the first failure
      // nothing more is written, and what was written before it stays.
      if (SUCCEEDED(status) && (wanted == kind || wanted == Kind::All) && values.*member) {
        status = Write(KOVFeature::Of(this), key, *(values.*member));
      }
    });
    return status;
  }

  HRESULT HasGeometryKind(KOVVisGeometryKind geometry) override {
    // S_FALSE is a success code too, so a caller has to compare with S_OK instead of using
    // SUCCEEDED.
    return geometry == KOVVisGeometryKind::Global || geometry == OwnKind() ? S_OK : S_FALSE;
  }

  HRESULT GetGeometryKind(KOVVisGeometryKind& geometry) override {
    geometry = OwnKind();
    return S_OK;
  }

 private:
  KOVVisGeometryKind OwnKind() const {
    if (GetImpl()->IsAKindOf("2DPoint")) return KOVVisGeometryKind::Point;
    return GetImpl()->IsAKindOf("Sketch") ? KOVVisGeometryKind::Assembly : KOVVisGeometryKind::Line;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIVisProperties, KOVVisPropertiesExt);

double KOVWidthOfThickness(int thickness) {
  // Out of range input takes the nearest end: 0 gives 0.18 and 9 gives 2.0.
  return kWidths[std::clamp<int>(thickness, 1, kWidths.size()) - 1];
}

int KOVThicknessOfWidth(double width) {
  // For 0.4 the distances to 0.35 and 0.5 are about 0.05 and 0.1, so the result is 2. On a tie
  // min_element keeps the first entry, the thinner one.
  const auto nearest =
      std::ranges::min_element(kWidths, {}, [&](double each) { return std::abs(each - width); });
  return static_cast<int>(nearest - kWidths.begin()) + 1;
}

KOVPen KOVPen::Of(const KOVBaseUnknown* element) {
  const KOVFeature_var feature = element;
  if (!feature) return {};
  const Values values = PropertiesOf(*feature);
  return {*values.color, *values.opacity, *values.width, *values.lineType};
}

bool KOVIsShown(const KOVFeature& feature) {
  return Read<KOVShowMode>(feature, "VisShow") == KOVShowMode::Shown;
}

std::optional<KOVColor> KOVImposedColor(const KOVFeature& feature) {
  // An empty result tells the caller that the feature imposes no color; VisColor is not read then.
  if (!feature.GetBoolean("VisInheritance")) return std::nullopt;
  return Read<KOVColor>(feature, "VisColor");
}
