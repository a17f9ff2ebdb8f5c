#include "KOVDrwUpdate.h"

#include <unordered_map>
#include <unordered_set>

#include "KOVDetails.h"
#include "KOVDrawingModel.h"
#include "KOVFeature.h"
#include "details/KOVDetailModel.h"

namespace {

constexpr KOVAttr kDependencies = "UpdateDependencies";

/// One level of the running update. What is learnt about details holds until the outermost ends.
class UpdateLevel {
 public:
  UpdateLevel() { ++depth; }
  UpdateLevel(const UpdateLevel&) = delete;
  UpdateLevel& operator=(const UpdateLevel&) = delete;
  ~UpdateLevel() {
    if (--depth == 0) results.clear();
  }

  static bool IsDeep() { return depth > kDeepestRecursion; }

  static void Settle(const KOVFeature& detail, int result) {
    if (depth > 0) results[&detail] = result;
  }

  static std::optional<int> ResultOf(const KOVFeature& detail) {
    const auto found = results.find(&detail);
    return found != results.end() ? std::optional(found->second) : std::nullopt;
  }

 private:
  static constexpr int kDeepestRecursion = 8;
  static inline int depth = 0;
  static inline std::unordered_map<const KOVFeature*, int> results;
};

/// The details nested in `outer` that the update has yet to meet, each after those that it holds.
KOVListValKOVISpecObject_var UnsettledDetailsIn(KOVFeature& outer) {
  struct Step {
    KOVFeature* detail;
    bool leaving = false;
  };
  KOVListValKOVISpecObject_var ordered;
  std::vector<Step> open{{&outer}};
  std::unordered_set<const KOVFeature*> entered;
  while (!open.empty()) {
    const auto [detail, leaving] = open.back();
    open.pop_back();
    if (leaving) ordered.Append(detail);
    if (!entered.insert(detail).second) continue;
    if (detail != &outer) open.push_back({detail, true});
    for (const KOVFeature_var& ditto : detailing::DittosIn(*detail)) {
      KOVFeature* nested = detailing::DetailOf(*ditto);
      if (nested != nullptr && !UpdateLevel::ResultOf(*nested)) open.push_back({nested});
    }
  }
  return ordered;
}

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
  std::vector<const KOVFeature*> details;
  auto visitOnce = [&](KOVFeature* feature) {
    if (feature != nullptr && shared.insert(feature).second) open.emplace_back(feature);
  };
  while (!open.empty()) {
    const KOVFeature_var feature = std::move(open.back());
    open.pop_back();
    if (!feature->IsUpToDate()) return false;
    if (Is<KOVI2DDetail>(feature)) {
      // Its reference is left out: an external detail is a copy, which does not follow its source.
      const auto known = feature.Get() != &root ? UpdateLevel::ResultOf(*feature) : std::nullopt;
      if (known == kUpdateFailed) return false;
      if (known) continue;
      details.push_back(feature.Get());
    } else {
      visitOnce(feature->Target(KOVFeature::kReference));
    }
    if (const KOVIDrwUpdateObservable_var observable = feature) {
      for (const KOVFeature_var dependency : observable->GetListDependencies()) {
        visitOnce(dependency.Get());
      }
    } else {
      feature->ForEachComponent([&](KOVFeature& component) { open.emplace_back(&component); });
    }
  }
  for (const KOVFeature* detail : details) UpdateLevel::Settle(*detail, kUpdateSucceeded);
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
  const UpdateLevel level;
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

int KOVDrwUpdateToolbox::UpdateDetail(const KOVBaseUnknown_var& detail,
                                      const KOVBaseUnknown_var& domain,
                                      const std::function<int()>& update) {
  const KOVFeature_var feature = detail;
  if (!feature || UpdateLevel::ResultOf(*feature) == kUpdateFailed) return kUpdateFailed;
  const UpdateLevel level;
  // It counts as failed until it is done, which also ends a circle in a damaged drawing.
  UpdateLevel::Settle(*feature, kUpdateFailed);
  if (UpdateLevel::IsDeep()) {
    // A failure among these comes up again through the ditto that shows it.
    for (const KOVISpecObject_var& nested : UnsettledDetailsIn(*feature)) {
      if (nested) nested->Update(domain);
    }
  }
  const int result = update();
  if (feature) UpdateLevel::Settle(*feature, result);
  return result;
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
