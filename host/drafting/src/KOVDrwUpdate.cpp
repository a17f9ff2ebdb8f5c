#include "KOVDrwUpdate.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "KOVAddressTable.h"
#include "KOVDetails.h"
#include "KOVDrawingModel.h"
#include "KOVFeature.h"
#include "KOVScopeGuard.h"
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
    if (--depth == 0) {
      results.Clear();
      failedDrawings.Clear();
      taken.Clear();
      takingRuns.clear();
      ForgetStale();
      ForgetListed();
    }
  }

  static bool IsDeep() { return depth > kDeepestRecursion; }

  /// Starts a run that updates `held`, the drawings below a deep one, from the innermost: each of
  /// them finds those below it done, and need not look for them again. A drawing that the run does
  /// not hold, as one of another document that a view's update updates, still looks for its own.
  static std::size_t StartTaking(const std::vector<KOVFeature_var>& held) {
    const std::size_t run = takingRuns.size();
    takingRuns.push_back(true);
    for (const KOVFeature_var& drawing : held) *taken.Insert(drawing.Get()).first = run;
    return run;
  }

  static void EndTaking(std::size_t run) { takingRuns[run] = false; }

  static bool IsBeingTaken(const KOVFeature& drawing) {
    const std::size_t* run = taken.Find(&drawing);
    return run != nullptr && takingRuns[*run];
  }

  /// A drawing that failed below a deep one fails again untried, as long as nothing in it changes.
  static void SettleFailed(const KOVFeature& drawing) {
    if (depth == 0) return;
    *failedDrawings.Insert(&drawing).first = drawing.ChangeStamp();
  }

  static bool HasFailedAsItIs(const KOVFeature& drawing) {
    const KOVFeature::Stamp* failedAt = failedDrawings.Find(&drawing);
    return failedAt != nullptr && *failedAt == drawing.ChangeStamp();
  }

  static void Settle(const KOVFeature& detail, int result) {
    if (depth == 0) return;
    *results.Insert(&detail).first = result;
    // A walk that found this detail out of date may now pass it.
    if (result == kUpdateSucceeded) ForgetStale();
  }

  /// Whether a walk of this update found something out of date below `feature`, and nothing has
  /// come up to date since: then a walk that meets it can stop there.
  static bool IsKnownStale(const KOVFeature& feature) {
    return staleAt == KOVFeature::LatestStamp() && stale.Contains(&feature);
  }

  static void NoteStale(const KOVFeature& feature) {
    if (depth == 0) return;
    if (staleAt != KOVFeature::LatestStamp()) {
      ForgetStale();
      staleAt = KOVFeature::LatestStamp();
    }
    stale.Insert(&feature);
  }

  static std::optional<int> ResultOf(const KOVFeature& detail) {
    const int* found = results.Find(&detail);
    return found != nullptr ? std::optional(*found) : std::nullopt;
  }

  /// The dependencies that `feature` listed to a walk of this update, while no feature has been
  /// edited since: they would list the same again, so a later walk need not ask.
  static std::optional<std::span<KOVFeature* const>> KnownDependencies(const KOVFeature& feature) {
    const Listed* found = listedAt == KOVFeature::Edits() ? listed.Find(&feature) : nullptr;
    if (found == nullptr) return std::nullopt;
    return std::span<KOVFeature* const>(listedFeatures).subspan(found->first, found->count);
  }

  static void NoteDependencies(const KOVFeature& feature, std::span<KOVFeature* const> features) {
    if (depth == 0) return;
    if (listedAt != KOVFeature::Edits()) {
      ForgetListed();
      listedAt = KOVFeature::Edits();
    }
    // The features go first, so that an entry never points past them.
    const auto first = static_cast<std::uint32_t>(listedFeatures.size());
    listedFeatures.insert(listedFeatures.end(), features.begin(), features.end());
    listed.Insert(&feature, {first, static_cast<std::uint32_t>(features.size())});
  }

 private:
  static constexpr int kDeepestRecursion = 8;

  /// Where a feature's dependencies lie in `listedFeatures`.
  struct Listed {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  static void ForgetStale() {
    if (!stale.Empty()) stale.Clear();
  }

  static void ForgetListed() {
    listed.Clear();
    std::vector<KOVFeature*>().swap(listedFeatures);
  }

  static inline int depth = 0;
  static inline KOVAddressTable<int> results;
  static inline KOVAddressTable<KOVFeature::Stamp> failedDrawings;
  static inline KOVAddressTable<std::size_t> taken;
  static inline std::vector<bool> takingRuns;
  static inline KOVAddressTable<> stale;
  static inline KOVFeature::Stamp staleAt = 0;
  static inline KOVAddressTable<Listed> listed;
  static inline std::vector<KOVFeature*> listedFeatures;
  static inline std::uint64_t listedAt = 0;
};

/// What lies below `outer` by the steps that `pushInner(feature, push)` names with `push`, each
/// once and after all that it leads to, `outer` left out. The feature pushed last is taken first.
template <class PushInner>
std::vector<KOVFeature_var> InnermostFirst(KOVFeature& outer, PushInner pushInner) {
  struct Step {
    KOVFeature* feature;
    bool leaving = false;
  };
  std::vector<KOVFeature_var> ordered;
  std::vector<Step> open{{&outer}};
  KOVAddressTable<> entered;
  while (!open.empty()) {
    const auto [feature, leaving] = open.back();
    open.pop_back();
    if (leaving) {
      ordered.emplace_back(feature);
      continue;
    }
    if (!entered.Insert(feature).second) continue;
    if (feature != &outer) open.push_back({feature, true});
    pushInner(*feature, [&](KOVFeature* inner) { open.push_back({inner}); });
  }
  return ordered;
}

/// The details nested in `outer` that the update has yet to meet, each after those that it holds.
/// They are asked for their update only when their turn comes, when the update meets them anyway.
std::vector<KOVFeature_var> UnsettledDetailsIn(KOVFeature& outer) {
  return InnermostFirst(outer, [](const KOVFeature& detail, const auto& push) {
    // Visited in place, as a list of them would hold each ditto for nothing.
    detailing::ForEachDittoIn(detail, [&](const KOVFeature& ditto) {
      KOVFeature* nested = detailing::DetailOf(ditto);
      if (nested != nullptr && !UpdateLevel::ResultOf(*nested)) push(nested);
    });
  });
}

bool IsLocked(const KOVIDrwLock_var& view) {
  bool locked = false;
  return view && SUCCEEDED(view->GetLockStatus(locked)) && locked;
}

/// The drawings that the update of `outer` reaches below it: through its sheets and their views,
/// then what a view holds that is out of date, as its sketch's update does; each comes after those
/// that it holds, and those side by side come in the order of their sheets and views. A locked view
/// stays as it is, with all that it holds, and what a sheet or a drawing holds other than through
/// its views is not theirs to update.
std::vector<KOVFeature_var> DrawingsHeldIn(KOVFeature& outer) {
  return InnermostFirst(outer, [](KOVFeature& drawing, const auto& push) {
    std::vector<KOVFeature*> inner;
    const KOVIDrawing_var root = &drawing;
    for (const KOVISheet_var sheet : root ? root->GetSheetList() : KOVListValKOVISpecObject_var()) {
      for (const KOVFeature_var view :
           sheet ? sheet->GetViewList() : KOVListValKOVISpecObject_var()) {
        if (!view || view->IsUpToDate() || IsLocked(view)) continue;
        view->ForEachBelow([&](KOVFeature& below) {
          if (below.IsUpToDate()) return false;
          if (!Is<KOVIDrawing>(&below)) return true;
          inner.push_back(&below);
          return false;
        });
      }
    }
    // Those found first are taken first, as the update of their sheets and views takes them.
    for (auto found = inner.rbegin(); found != inner.rend(); ++found) push(*found);
  });
}

bool LiesBelow(const KOVFeature& feature, const KOVFeature& ancestor) {
  const KOVFeature* above = feature.Father();
  while (above != nullptr && above != &ancestor) above = above->Father();
  return above != nullptr;
}

// A feature that declares no dependencies depends on its components.
bool IsDeeplyUpToDate(KOVFeature& root) {
  if (!root.IsUpToDate() || UpdateLevel::IsKnownStale(root)) return false;
  // The root and the details that the walk has entered, each with the index of the one through
  // which it came, so that what is found out of date marks the whole way to it.
  struct Entered {
    KOVFeature* feature;
    int way;
  };
  // What a listing names lives on in the drawing, as the update's memory of listings relies on.
  using Step = Entered;
  std::vector<Entered> entered{{&root, -1}};
  std::vector<Step> open{{&root, 0}};
  KOVAddressTable<> shared;
  std::vector<KOVFeature*> listing;
  auto visitOnce = [&](KOVFeature* feature, int way) {
    if (feature != nullptr && shared.Insert(feature).second) open.push_back({feature, way});
  };
  auto outOfDate = [&](int way) {
    for (; way >= 0; way = entered[way].way) UpdateLevel::NoteStale(*entered[way].feature);
    return false;
  };
  while (!open.empty()) {
    auto [feature, way] = open.back();
    open.pop_back();
    if (!feature->IsUpToDate()) return outOfDate(way);
    if (Is<KOVI2DDetail>(feature)) {
      // Its reference is left out: an external detail is a copy, which does not follow its source.
      if (feature != &root) {
        const auto known = UpdateLevel::ResultOf(*feature);
        if (known == kUpdateFailed) return outOfDate(way);
        if (known) continue;
        if (UpdateLevel::IsKnownStale(*feature)) return outOfDate(way);
        entered.push_back({feature, way});
        way = static_cast<int>(entered.size()) - 1;
      }
    } else {
      visitOnce(feature->Target(KOVFeature::kReference), way);
    }
    if (const auto known = UpdateLevel::KnownDependencies(*feature)) {
      for (KOVFeature* dependency : *known) visitOnce(dependency, way);
    } else if (const KOVIDrwUpdateObservable_var observable = feature) {
      listing.clear();
      for (const KOVFeature_var dependency : observable->GetListDependencies()) {
        visitOnce(dependency.Get(), way);
        if (dependency) listing.push_back(dependency.Get());
      }
      UpdateLevel::NoteDependencies(*feature, listing);
    } else {
      feature->ForEachComponent([&](KOVFeature& component) { open.push_back({&component, way}); });
    }
  }
  for (std::size_t at = Is<KOVI2DDetail>(&root) ? 0 : 1; at < entered.size(); ++at) {
    UpdateLevel::Settle(*entered[at].feature, kUpdateSucceeded);
  }
  return true;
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

namespace {

/// The passes over dependencies that are running, the innermost last, each with whether it, or a
/// pass of a sheet of its drawing below it, upgraded a feature. The upgrades of a drawing that a
/// view holds are that drawing's own: they concern no feature of the drawing that holds it.
struct Pass {
  const KOVFeature* dependent = nullptr;
  bool ofDrawing = false;
  bool upgraded = false;
  /// Whether it upgrades. The pass that follows one that upgraded, and the passes of the sheets
  /// that it enters, do not: all is upgraded already, except what cannot tell its version, which
  /// would read as old again and be put out of date anew.
  bool upgrading = true;
};
std::vector<Pass> passes;

void NoteUpgrade() {
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
    pass->upgraded = true;
    if (pass->ofDrawing) break;
  }
}

/// One pass over the dependencies: each is upgraded when `upgrading`, then updated unless it is up
/// to date. Answers whether one failed.
bool UpgradeAndUpdateEach(KOVIDrwUpdateObservable& observable, const KOVBaseUnknown_var& domain,
                          bool upgrading) {
  bool failed = false;
  for (const KOVISpecObject_var& dependency : observable.GetListDependencies()) {
    const KOVFeature_var feature = dependency;
    if (!feature) continue;
    const bool locked = IsLocked(feature);
    const KOVIUpgradeDrwUpdate_var upgradable = feature;
    const HRESULT upgraded = upgradable && !locked && upgrading ? upgradable->Upgrade() : S_FALSE;
    if (FAILED(upgraded)) failed = true;
    if (upgraded == S_OK) NoteUpgrade();
    // A sheet is always entered: one of its views may be up to date and yet of an old version.
    if (!Is<KOVISheet>(feature) && IsDeeplyUpToDate(*feature)) continue;
    if (dependency->Update(domain) != kUpdateSucceeded && !locked) failed = true;
  }
  return failed;
}

}  // namespace

int KOVDrwUpdateToolbox::UpdateDependencies(const KOVBaseUnknown_var& dependent,
                                            const KOVBaseUnknown_var& domain) {
  const KOVIDrwUpdateObservable_var observable = dependent;
  const KOVFeature_var self = dependent;
  if (!observable || !self) return kUpdateFailed;
  const UpdateLevel level;
  const std::size_t pass = passes.size();
  // A sheet entered by the pass of its drawing upgrades as that pass does.
  const bool upgrading =
      passes.empty() || passes.back().dependent != self->Father() || passes.back().upgrading;
  passes.push_back({self.Get(), Is<KOVIDrawing>(self), false, upgrading});
  const KOVScopeGuard ended([] { passes.pop_back(); });
  bool failed = UpgradeAndUpdateEach(*observable, domain, upgrading);
  // An upgrade puts its feature out of date, and with it what shows that feature, which the pass
  // may have updated already: a detail that holds a ditto of one upgraded after it. One more pass,
  // which finds them all upgraded, brings them up to date.
  if (!failed && passes[pass].upgraded) {
    passes[pass].upgrading = false;
    failed = UpgradeAndUpdateEach(*observable, domain, false);
  }
  self->SetUpToDate(!failed);
  return failed ? kUpdateFailed : kUpdateSucceeded;
}

int KOVDrwUpdateToolbox::UpdateDrawing(const KOVBaseUnknown_var& drawing,
                                       const KOVBaseUnknown_var& domain) {
  const KOVFeature_var feature = drawing;
  if (!feature) return UpdateDependencies(drawing, domain);
  if (UpdateLevel::HasFailedAsItIs(*feature)) return kUpdateFailed;
  if (UpdateLevel::IsDeep() && !UpdateLevel::IsBeingTaken(*feature)) {
    const std::vector<KOVFeature_var> below = DrawingsHeldIn(*feature);
    const std::size_t run = UpdateLevel::StartTaking(below);
    const KOVScopeGuard done([run] { UpdateLevel::EndTaking(run); });
    for (const KOVFeature_var& held : below) {
      const KOVISpecObject_var updatable = held;
      if (!updatable || held->IsUpToDate()) continue;
      // One that fails fails the view that holds it when that asks again, as its update would.
      if (updatable->Update(domain) != kUpdateSucceeded) UpdateLevel::SettleFailed(*held);
    }
  }
  return UpdateDependencies(drawing, domain);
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
    for (const KOVFeature_var& nested : UnsettledDetailsIn(*feature)) {
      // As for a dependency of a view, one that is up to date is not asked.
      if (IsDeeplyUpToDate(*nested)) continue;
      if (const KOVISpecObject_var updatable = nested) updatable->Update(domain);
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
