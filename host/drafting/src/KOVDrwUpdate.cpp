#include "KOVDrwUpdate.h"

#include "KOVDetails.h"
#include "KOVDrawingModel.h"
#include "KOVFeature.h"

namespace {

constexpr KOVAttr kDependencies = "UpdateDependencies";

bool LiesBelow(const KOVFeature& feature, const KOVFeature& ancestor) {
  const KOVFeature* above = feature.Father();
  while (above != nullptr && above != &ancestor) above = above->Father();
  return above != nullptr;
}

// A feature that declares no dependencies depends on its components.
bool IsDeeplyUpToDate(KOVFeature& root) {
  if (!root.IsUpToDate()) return false;
  std::vector<KOVFeature_var> open{&root};
  std::unordered_set<const KOVFeature*> shared;
  auto visitOnce = [&](KOVFeature* feature) {
    if (feature != nullptr && shared.insert(feature).second) open.emplace_back(feature);
  };
  while (!open.empty()) {
    const KOVFeature_var feature = std::move(open.back());
    open.pop_back();
    if (!feature->IsUpToDate()) return false;
    // An external detail is a copy, which does not follow its source.
    if (!Is<KOVI2DDetail>(feature)) visitOnce(feature->Target(KOVFeature::kReference));
    if (const KOVIDrwUpdateObservable_var observable = feature) {
      for (const KOVFeature_var dependency : observable->GetListDependencies()) {
        visitOnce(dependency.Get());
      }
    } else {
      feature->ForEachComponent([&](KOVFeature& component) { open.emplace_back(&component); });
    }
  }
  return true;
}

bool IsLocked(const KOVIDrwLock_var& view) {
  bool locked = false;
  return view && SUCCEEDED(view->GetLockStatus(locked)) && locked;
}

}  // namespace

KOVListValKOVISpecObject_var KOVCompDrwUpdateAdapter::GetListDependencies() {
  return ListOf<KOVISpecObject>(KOVFeature::Of(this).GetSpecObjects(kDependencies));
}

bool KOVCompDrwUpdateAdapter::IsDrwUpToDate() { return IsDeeplyUpToDate(KOVFeature::Of(this)); }

HRESULT KOVCompDrwUpdateAdapter::OnUpdateStatusChanged(bool upToDate) {
  return upToDate ? S_FALSE : OnCacheInvalid();
}

HRESULT KOVCompDrwUpdateAdapter::AddUpdateDependencies(
    const KOVListValKOVBaseUnknown_var& dependencies) {
  KOVFeature& self = KOVFeature::Of(this);
  for (const KOVFeature_var dependency : dependencies) {
    if (!dependency) return E_INVALIDARG;
    if (LiesBelow(*dependency, self) || self.GetPosition(kDependencies, dependency) > 0) continue;
    if (FAILED(self.SetSpecObject(kDependencies, dependency))) return E_FAIL;
  }
  return S_OK;
}

HRESULT KOVCompDrwUpdateAdapter::OnCacheInvalid() {
  KOVFeature::Of(this).SetUpToDate(false);
  return S_OK;
}

HRESULT KOVCompDrwUpdateAdapter::Upgrade() { return OnCacheInvalid(); }

HRESULT KOVDrwUpdateToolbox::AddDependency(const KOVBaseUnknown_var& dependent,
                                           const KOVBaseUnknown_var& dependency) {
  const KOVIDrwUpdateListener_var listener = dependent;
  return listener && dependency ? listener->AddUpdateDependencies({dependency}) : E_INVALIDARG;
}

int KOVDrwUpdateToolbox::UpdateDependencies(const KOVBaseUnknown_var& dependent,
                                            const KOVBaseUnknown_var& domain) {
  const KOVIDrwUpdateObservable_var observable = dependent;
  const KOVFeature_var self = dependent;
  if (!observable || !self) return kUpdateFailed;
  bool failed = false;
  for (const KOVISpecObject_var& dependency : observable->GetListDependencies()) {
    const KOVFeature_var feature = dependency;
    if (!feature) continue;
    const bool locked = IsLocked(feature);
    const KOVIUpgradeDrwUpdate_var upgradable = feature;
    if (upgradable && !locked && FAILED(upgradable->Upgrade())) failed = true;
    // A sheet is always entered: one of its views may be up to date and yet of an old version.
    if (!Is<KOVISheet>(feature) && IsDeeplyUpToDate(*feature)) continue;
    if (dependency->Update(domain) != kUpdateSucceeded && !locked) failed = true;
  }
  self->SetUpToDate(!failed);
  return failed ? kUpdateFailed : kUpdateSucceeded;
}

HRESULT KOVDbiVersionAdapter::GetVersion(int& version) {
  const KOVFeature& self = KOVFeature::Of(this);
  const KOVAttr key = KOVAttr::Named(GetVersionSpecAttr());
  version = self.GetInteger(key);
  return self.HasKey(key) ? S_OK : E_FAIL;
}

HRESULT KOVDbiVersionAdapter::SetVersion(int version) {
  return KOVFeature::Of(this).SetInteger(KOVAttr::Named(GetVersionSpecAttr()), version);
}
