#include "KOVDrwSubSketchCatalog.h"
#include "KOVIDrwCopyViewLayerProperty.h"
#include "ties/KOVIDrwCopyViewLayerProperty.h"

namespace {

using Kind = KOVVisPropertyKind;
using Values = KOVVisPropertiesValues;

constexpr int kOpaque = 255;

/// Calls `visit` with the key, the kind and the member of each property that is stored as it is,
/// until it answers false.
template <class Visit>
bool AllPlainProperties(Visit visit) {
  return visit(KOVAttr("SymbolType"), Kind::Symbol, &Values::symbol) &&
         visit(KOVAttr("LineType"), Kind::LineType, &Values::lineType) &&
         visit(KOVAttr("Width"), Kind::Width, &Values::width) &&
         visit(KOVAttr("Show"), Kind::Show, &Values::show) &&
         visit(KOVAttr("Pick"), Kind::Pick, &Values::pick) &&
         visit(KOVAttr("LowInt"), Kind::LowInt, &Values::lowInt) &&
         visit(KOVAttr("RenderingStyle"), Kind::RenderingStyle, &Values::renderingStyle);
}

/// Red, green, blue and opacity, from the highest byte down.
int PackColor(const KOVColor& color, int opacity) {
  return static_cast<int>(unsigned{color.red} << 24U | unsigned{color.green} << 16U |
                          unsigned{color.blue} << 8U | static_cast<unsigned char>(opacity));
}

void UnpackColor(int packed, Values& values) {
  const auto byte = [&](unsigned shift) {
    return static_cast<unsigned char>(static_cast<unsigned>(packed) >> shift);
  };
  values.color = KOVColor{byte(24), byte(16), byte(8)};
  values.opacity = byte(0);
}

}  // namespace

/// The looks of one layer. Every read goes to the attributes, so it also follows an undo.
class KOVEDrwCopyViewPropertyFeature : public KOVBaseUnknown {
  KOV_CLASS(KOVEDrwCopyViewPropertyFeature, KOVIDrwCopyViewLayerProperty, DataExtension,
            "LayerProperty");

 public:
  HRESULT GetLayer(unsigned& layer) const {
    layer = 0;
    Values values;
    if (!Succeeded(_ReadAttributes(values))) return E_UNEXPECTED;
    layer = values.layer.value_or(0);
    return S_OK;
  }

  HRESULT GetShow(KOVShowMode& show) const {
    show = KOVShowMode{};
    Values values;
    if (!Succeeded(_ReadAttributes(values))) return E_UNEXPECTED;
    show = values.show.value_or(KOVShowMode::Shown);
    return S_OK;
  }

  HRESULT SetPropertyValues(const Values* values) {
    return UnexpectedUnless(Present(values, "") && Succeeded(_WriteAttributes(*values)));
  }

  HRESULT GetPropertyValues(Values** out) const {
    if (out == nullptr || *out != nullptr) return E_FAIL;
    Values values;
    if (!Succeeded(_ReadAttributes(values))) return E_UNEXPECTED;
    *out = new Values(std::move(values));
    return S_OK;
  }

  HRESULT ApplyToElement(const KOVIVisProperties_var& element) const {
    Values values;
    KOVVisGeometryKind geometry{};
    if (!Present(element) || !Succeeded(_ReadAttributes(values)) ||
        !Succeeded(element->GetGeometryKind(geometry))) {
      return E_UNEXPECTED;
    }
    const auto apply = [&](Kind kind, const auto& property) {
      return !property || Succeeded(element->SetVisProperties(values, kind, geometry));
    };
    return UnexpectedUnless(apply(Kind::Color, values.color) &&
                            apply(Kind::Opacity, values.color) &&
                            AllPlainProperties([&](KOVAttr /*key*/, Kind kind, auto member) {
                              return apply(kind, values.*member);
                            }) &&
                            apply(Kind::Effect, values.effect));
  }

 private:
  HRESULT _ReadAttributes(Values& values) const {
    const KOVISpecAttrAccess_var attributes = AttributesWith("Layer", this);
    if (!attributes) return E_UNEXPECTED;
    if (!attributes->HasValue("Layer")) return E_FAIL;

    values.layer = attributes->GetInteger("Layer");
    if (attributes->HasValue("Color")) UnpackColor(attributes->GetInteger("Color"), values);
    if (attributes->HasValue("EffectID"))
      values.effect = KOVUuid(attributes->GetString("EffectID"));
    const auto read = [&]<class T>(KOVAttr key, Kind /*kind*/, std::optional<T> Values::* member) {
      if (attributes->HasValue(key)) values.*member = static_cast<T>(attributes->GetInteger(key));
      return Present(attributes->HasKey(key));
    };
    return UnexpectedUnless(Present(attributes->HasKey("Color")) && AllPlainProperties(read) &&
                            Present(attributes->HasKey("EffectID")));
  }

  HRESULT _WriteAttributes(const Values& values) {
    const KOVISpecAttrAccess_var attributes = AttributesWith("Layer", this);
    if (!attributes || !Holds(values.layer.has_value())) return E_UNEXPECTED;

    const auto write = [&](KOVAttr key, const auto& property) {
      return !property || Succeeded(attributes->SetInteger(key, static_cast<int>(*property)));
    };
    std::optional<int> color;
    if (values.color) color = PackColor(*values.color, values.opacity.value_or(kOpaque));
    return UnexpectedUnless(
        write("Layer", values.layer) && write("Color", color) &&
        AllPlainProperties(
            [&](KOVAttr key, Kind /*kind*/, auto member) { return write(key, values.*member); }) &&
        (!values.effect || Succeeded(attributes->SetString("EffectID", values.effect->Text()))));
  }
};

KOV_REGISTER_TIE(KOVIDrwCopyViewLayerProperty, KOVEDrwCopyViewPropertyFeature);
