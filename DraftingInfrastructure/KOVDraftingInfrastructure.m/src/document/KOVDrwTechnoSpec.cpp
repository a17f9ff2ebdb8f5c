#include "KOVDeepCopy.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrawingServices.h"

namespace {

constexpr const char* kTechnoFeatures = "TechnoFeatures";

/// Counted from 1; 0 when the feature is not in the list.
int PositionOf(const KOVBaseUnknown_var& feature, const KOVISpecAttribute& list) {
  for (int position = 1; position <= list.GetSize(); ++position) {
    if (feature->IsEqual(list.GetSpecObject(position).Get())) return position;
  }
  return 0;
}

}  // namespace

/// Keeps the features that applications attach to a drafting object, in a list of components that
/// is made on first need.
class KOVDrwTechnoSpec : public KOVIDrwTechnoSpec {
  KOV_CLASS(KOVDrwTechnoSpec, KOVIDrwTechnoSpec, CachedExtension, "View", "HlrViewFeat", "Sheet",
            "DrwDrawing", "Layout2DL", "Sheet2DL", "View2DL");

 public:
  HRESULT AddTechnoFeature(const KOVBaseUnknown_var& feature) override {
    if (!Is<KOVISpecObject>(feature)) return E_INVALIDARG;
    const KOVISpecAttribute_var list = List();
    if (!list || PositionOf(feature, *list) != 0) return E_FAIL;
    return list->SetSpecObject(feature);
  }

  HRESULT RemoveTechnoFeature(const KOVBaseUnknown_var& feature) override {
    if (!feature) return E_INVALIDARG;
    const KOVISpecAttribute_var list = Holder()->GetAttribute(kTechnoFeatures);
    if (!list) return E_FAIL;
    const int position = PositionOf(feature, *list);
    return position != 0 ? list->UnsetAt(position) : E_INVALIDARG;
  }

  HRESULT ListTechnoFeatures(const IID& interface, KOVTechnoScope scope,
                             KOVListValKOVBaseUnknown_var* features) override {
    using enum KOVTechnoScope;
    if (features == nullptr) return E_INVALIDARG;
    HRESULT status = E_INVALIDARG;
    if (scope == Own || scope == OwnAndAncestors) status = ListOwn(interface, *features);
    if (scope != Ancestors && scope != OwnAndAncestors) return status;
    for (KOVISpecObject_var father = Holder()->GetFather(); Is<KOVIDrwTechnoSpec>(father);
         father = father->GetFather()) {
      status = KOVIDrwTechnoSpec_var(father)->ListTechnoFeatures(interface, Own, features);
    }
    return status;
  }

  HRESULT CopyTechnoFeatures(const KOVListValKOVBaseUnknown_var* features) override {
    if (features == nullptr) return E_INVALIDARG;
    for (const KOVBaseUnknown_var& feature : *features) CopyTechnoFeature(feature);
    return S_OK;
  }

  HRESULT CopyTechnoFeature(const KOVBaseUnknown_var& feature) override {
    if (!Is<KOVISpecObject>(feature)) return E_INVALIDARG;
    const KOVISpecAttribute_var list = List();
    if (!list) return E_FAIL;
    // Beside its holder, so that the original may lie in another document.
    const KOVISpecObject_var copy = InstanciateForCopy(feature, {}, Holder()->GetFeatContainer());
    if (!copy) return E_FAIL;
    // A new copy is in no list, so copying many features need not search the list for each.
    const HRESULT status = list->SetSpecObject(copy);
    // A copy that the list refuses would be left in the container with no owner.
    if (FAILED(status)) KOVDftModelToolbox::DeleteSpec(copy);
    return status;
  }

 private:
  KOVISpecObject_var Holder() const { return GetImpl(); }

  /// Made on first need; null when it cannot be.
  KOVISpecAttribute_var List() const {
    if (KOVISpecAttribute_var list = Holder()->GetAttribute(kTechnoFeatures)) return list;
    return Holder()->AddAttribute(kTechnoFeatures, KOVAttrKind::List, KOVAttrKind::Component);
  }

  HRESULT ListOwn(const IID& interface, KOVListValKOVBaseUnknown_var& features) const {
    const KOVISpecAttribute_var list = Holder()->GetAttribute(kTechnoFeatures);
    if (!list) return E_INVALIDARG;
    const int before = features.Size();
    for (const KOVBaseUnknown_var& feature : list->GetSpecObjects()) {
      KOVBaseUnknown_var answer;
      if (SUCCEEDED(HandOut(feature, interface, answer.Out()))) features.Append(answer);
    }
    return features.Size() > before ? S_OK : E_INVALIDARG;
  }
};

KOV_REGISTER_BOA(KOVIDrwTechnoSpec, KOVDrwTechnoSpec);
