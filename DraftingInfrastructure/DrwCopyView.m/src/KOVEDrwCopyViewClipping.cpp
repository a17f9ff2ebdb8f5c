#include "KOVDrwSubSketchCatalog.h"
#include "KOVIDrwCopyViewClippingPriv.h"
#include "KOVIDrwCopyViewLayerProperty.h"
#include "ties/KOVIDrwCopyViewClipping.h"
#include "ties/KOVIDrwCopyViewClippingPriv.h"

/// The polygon of a copy view, and one feature of properties per layer.
class KOVEDrwCopyViewClipping : public KOVIDrwCopyViewClipping {
  KOV_CLASS(KOVEDrwCopyViewClipping, KOVIDrwCopyViewClipping, DataExtension, "DftCopyViewClipping");

 public:
  HRESULT SetLayerProperties(const KOVVisPropertiesValues* values) override {
    if (!Present(values, "") || !Holds(values->layer.has_value())) return E_UNEXPECTED;
    ResetCache();
    KOVIDrwCopyViewLayerProperty_var property;
    if (!Succeeded(_FindLayer(*values->layer, property))) return E_UNEXPECTED;
    if (!property) property = _CreateLayerProperty();
    ResetCache();
    return UnexpectedUnless(Present(property) && Succeeded(property->SetPropertyValues(values)));
  }

  HRESULT GetNbLayerProperties(int& count) override {
    if (!Succeeded(_BuildCache())) return E_UNEXPECTED;
    count = properties_.Size();
    return S_OK;
  }

  HRESULT GetLayerPropertiesAt(int position, KOVVisPropertiesValues** values) override {
    if (values == nullptr || *values != nullptr) return E_FAIL;
    if (!Succeeded(_BuildCache())) return E_UNEXPECTED;
    if (position < 1 || position > properties_.Size()) return E_FAIL;
    return UnexpectedUnless(Succeeded(properties_[position]->GetPropertyValues(values)));
  }

  HRESULT GetLayerProperties(int layer, KOVVisPropertiesValues** values) override {
    if (values == nullptr || *values != nullptr) return E_FAIL;
    return WithLayer(layer,
                     [&](const auto& property) { return property->GetPropertyValues(values); });
  }

  HRESULT RemoveLayerProperties(int layer) override {
    return WithLayer(layer, [&](const auto& property) {
      ResetCache();
      return KOVFEDelete(property);
    });
  }

  HRESULT SetPolygon(const std::vector<double>& polygon) override {
    const KOVISpecAttrAccess_var attributes = AttributesWith(kPolygon, this);
    if (!attributes) return E_UNEXPECTED;
    if (polygon.size() % 2 != 0) return E_FAIL;
    return UnexpectedUnless(Succeeded(attributes->SetDoubles(kPolygon, polygon)));
  }

  HRESULT GetPolygon(std::vector<double>& polygon) override {
    polygon.clear();
    const KOVISpecAttrAccess_var attributes = AttributesWith(kPolygon, this);
    if (!attributes) return E_UNEXPECTED;
    polygon = attributes->GetDoubles(kPolygon);
    return S_OK;
  }

  HRESULT GetShow3Layers(std::vector<int>& layers) override {
    layers.clear();
    if (!Succeeded(_BuildCache())) return E_UNEXPECTED;
    for (int position = 1; position <= properties_.Size(); ++position) {
      KOVShowMode show{};
      if (!Succeeded(properties_[position]->GetShow(show))) return E_UNEXPECTED;
      if (show == KOVShowMode::Suppressed) layers.push_back(static_cast<int>(layers_[position]));
    }
    return S_OK;
  }

  HRESULT ApplyLayerProperties(const KOVIVisProperties_var& element) override {
    KOVVisPropertiesValues values;
    if (!Present(element) ||
        !Succeeded(element->GetVisProperties(values, KOVVisPropertyKind::Layer)) ||
        !Holds(values.layer.has_value())) {
      return E_UNEXPECTED;
    }
    return WithLayer(*values.layer,
                     [&](const auto& property) { return property->ApplyToElement(element); });
  }

  HRESULT ResetCache() {
    layers_.RemoveAll();
    properties_.RemoveAll();
    return S_OK;
  }

 private:
  static constexpr KOVAttr kPolygon = "PolygonDef";
  static constexpr KOVAttr kProperties = "LayerProperties";

  /// S_FALSE when the layer has no properties.
  template <class Action>
  HRESULT WithLayer(unsigned layer, Action action) {
    KOVIDrwCopyViewLayerProperty_var property;
    if (!Succeeded(_FindLayer(layer, property))) return E_UNEXPECTED;
    return property ? UnexpectedUnless(Succeeded(action(property))) : S_FALSE;
  }

  HRESULT _FindLayer(unsigned layer, KOVIDrwCopyViewLayerProperty_var& property) {
    if (!Succeeded(_BuildCache())) return E_UNEXPECTED;
    const int position = layers_.Locate(layer);
    property = position > 0 ? properties_[position] : nullptr;
    return S_OK;
  }

  /// Keeps a cache that still fits the list, which an undo may have changed.
  HRESULT _BuildCache() {
    const KOVISpecAttrAccess_var attributes = AttributesWith(kProperties, this);
    if (!attributes) return E_UNEXPECTED;
    const auto lives = [](const auto& property) { return static_cast<bool>(property); };
    if (properties_.Size() == attributes->GetListSize(kProperties) &&
        std::ranges::all_of(properties_, lives))
      return S_OK;

    ResetCache();
    for (const KOVIDrwCopyViewLayerProperty_var property :
         attributes->GetSpecObjects(kProperties)) {
      unsigned layer = 0;
      if (!Present(property) || !Succeeded(property->GetLayer(layer))) return E_UNEXPECTED;
      layers_.Append(layer);
      properties_.Append(property);
    }
    return S_OK;
  }

  KOVBaseUnknown_var _CreateLayerProperty() {
    const KOVISpecAttrAccess_var attributes = AttributesWith(kProperties, this);
    KOVBaseUnknown_var created =
        attributes ? NewSubSketchFeature("LayerProperty", GetImpl()) : nullptr;
    return created && Succeeded(attributes->SetSpecObject(kProperties, created)) ? created
                                                                                 : nullptr;
  }

  KOVList<unsigned> layers_;
  KOVList<KOVIDrwCopyViewLayerProperty_var> properties_;  // parallel to the layers
};

KOV_REGISTER_TIE(KOVIDrwCopyViewClipping, KOVEDrwCopyViewClipping);
KOV_REGISTER_TIE(KOVIDrwCopyViewClippingPriv, KOVEDrwCopyViewClipping);
