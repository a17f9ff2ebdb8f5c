#include "KOVDetailModel.h"

#include <optional>
#include <span>
#include <unordered_set>

#include "KOVDeepCopy.h"
#include "KOVDftAggregation.h"
#include "KOVDrwContainers.h"
#include "KOVDrwDressUp.h"
#include "KOVModelEvents.h"
#include "KOVSketcher.h"

namespace detailing {
namespace {

constexpr double kShapeTolerance = 1e-9;

KOVFeature* OwnTextFor(const KOVFeature& ditto, const KOVFeature* text) {
  for (const KOVValue& own : ditto.Values(kElements)) {
    if (text != nullptr && own.Feature()->Target(KOVFeature::kReference) == text) {
      return own.Feature();
    }
  }
  return nullptr;
}

bool LieTogether(const KOVFeature& first, const KOVFeature& second) {
  return first.Container() == second.Container() ||
         KOVDbiDocumentServices::IsSameDrwLogicalLocation(&first, &second) == S_OK;
}

/// What a detail stands for in other drawings. A copy stands for what its mirror was made for,
/// which the mirror still names once that has closed with its document.
KOVBaseUnknown* IdentityOf(KOVFeature& detail) {
  const KOVFeature* place = detail.Container();
  if (IsKindOf(place, "KOVDrwMirrorCont")) {
    const std::span<const KOVValue> source = place->Values("Source");
    if (!source.empty()) return source[0].Object();
  }
  return &OriginalOf(detail);
}

/// Finds or makes the local form of one detail. A copy that it makes joins `fresh`.
KOVFeature_var Localize(KOVFeature& detail, const KOVFeature& target,
                        KOVDbiMirrorContFinder& mirrors, Features& fresh) {
  if (LieTogether(detail, target)) return &detail;
  KOVFeature& original = OriginalOf(detail);
  if (LieTogether(original, target)) return &original;

  const KOVIContainer_var mirror = mirrors.GetMirrorCont(IdentityOf(detail));
  if (!mirror) return nullptr;
  if (KOVFeature_var known = mirror->FindMember(KOVI2DDetail::ClassName())) return known;

  KOVFeature_var copy = InstanciateForCopy(&detail, {}, mirror);
  if (!copy) return nullptr;
  copy->SetBoolean(kExternal, true);
  copy->SetSpecObject(KOVFeature::kReference, &original);
  copy->Unset("MakeUp");
  copy->Unset("UpdateDependencies");
  fresh.Append(copy);
  return copy;
}

/// Whether a walk from the placed detail through what details show comes to the target. Alone,
/// the walk down can go far: through each copy to its source, it visits the copies that every
/// document below holds. So the same walk runs up from the target, by the back-links of what shows
/// it, in turns with the walk down, and whichever has seen all that it can reach first answers.
/// What another document has ever linked to may be shown from where no back-link leads: there the
/// walk up gives up, and the walk down answers alone.
class ContainmentSearch {
 public:
  ContainmentSearch(KOVFeature& placed, KOVFeature& target)
      : placed_(placed), target_(target), down_(placed), up_(target) {}

  bool Run() {
    while (KOVFeature* detail = down_.Next()) {
      if (detail == &target_) return true;
      LookDownFrom(*detail);
      while (upMayAnswer_ && upSteps_ <= downSteps_) {
        if (const std::optional<bool> answer = LookUp()) return *answer;
      }
    }
    return false;
  }

 private:
  /// Features found, and those whose neighbours are still to be looked at.
  class Frontier {
   public:
    explicit Frontier(KOVFeature& start) : open_{&start}, seen_{&start} {}
    /// Whether the feature is new to the search.
    bool Reach(KOVFeature* feature) {
      if (feature == nullptr || !seen_.insert(feature).second) return false;
      open_.push_back(feature);
      return true;
    }
    KOVFeature* Next() {
      if (open_.empty()) return nullptr;
      KOVFeature* next = open_.back();
      open_.pop_back();
      return next;
    }

   private:
    std::vector<KOVFeature*> open_;
    std::unordered_set<const KOVFeature*> seen_;
  };

  void LookDownFrom(KOVFeature& detail) {
    // The walk up takes as many steps as the walk down finds features, not as it looks at them.
    const auto reach = [&](KOVFeature* next) { downSteps_ += down_.Reach(next) ? 1 : 0; };
    // A copy stands for its source: it comes home to the source's document as the source, and
    // the source may have come to show more than the copy took with it.
    reach(&OriginalOf(detail));
    ForEachDittoIn(detail, [&](const KOVFeature& ditto) { reach(DetailOf(ditto)); });
  }

  /// One step up, so that the turns stay even however many show one feature: the next feature to
  /// look from, the next that links to it, or the next father above a ditto of it. Answers once
  /// the placed detail is found, or all that shows the target has been seen.
  std::optional<bool> LookUp() {
    ++upSteps_;
    if (climbing_ != nullptr) {
      // What holds a ditto shows its detail, up to the first ditto, which the walk down does not
      // enter.
      up_.Reach(climbing_);
      climbing_ = Is<KOVI2DDitto>(climbing_) ? nullptr : climbing_->Father();
    } else if (nextUser_ < users_.size()) {
      KOVFeature& user = *users_[nextUser_++].Feature();
      if (user.Target(KOVFeature::kReference) != shown_) return std::nullopt;
      up_.Reach(&user);  // as a copy of it, or as a ditto that shows it
      if (Is<KOVI2DDitto>(&user)) climbing_ = user.Father();
    } else {
      shown_ = up_.Next();
      if (shown_ == nullptr) return false;
      if (shown_ == &placed_) return true;
      upMayAnswer_ = !shown_->IsLinkedFromOtherDocuments();
      // Nothing changes during the search, so what links to the feature stays where it is.
      users_ = shown_->Instances();
      nextUser_ = 0;
    }
    return std::nullopt;
  }

  KOVFeature& placed_;
  KOVFeature& target_;
  Frontier down_;
  Frontier up_;
  std::size_t downSteps_ = 0;
  std::size_t upSteps_ = 0;
  bool upMayAnswer_ = true;
  KOVFeature* shown_ = nullptr;
  std::span<const KOVValue> users_;
  std::size_t nextUser_ = 0;
  KOVFeature* climbing_ = nullptr;
};

}  // namespace

bool IsDitto(const KOVBaseUnknown& object) {
  const KOVFeature& feature = KOVFeature::Of(&object);
  return feature.HasValue("DittoRatio") ||
         (feature.HasValue(KOVFeature::kReference) && !feature.GetBoolean(kExternal));
}

bool IsDetail(const KOVBaseUnknown& object) { return !IsDitto(object); }

Placement Placement::Of(const KOVFeature& ditto) {
  return {{ditto.GetDouble("DittoX"), ditto.GetDouble("DittoY")},
          ditto.GetDouble("DittoTurn"),
          ditto.HasValue("DittoRatio") ? ditto.GetDouble("DittoRatio") : 1,
          ditto.GetBoolean("DittoFlip")};
}

std::optional<Placement> Placement::Of(const KOVMathTransformation2D& map) {
  const bool flipped = map.Determinant() < 0;
  const KOVMathVector2D u = flipped ? -map.u : map.u;
  const double distortion = (map.v - KOVMathVector2D{-u.y, u.x}).Norm();
  const bool keepsShapes = std::isnormal(u.Norm()) && distortion <= kShapeTolerance * u.Norm();
  if (!keepsShapes || !std::isfinite(map.origin.x + map.origin.y)) return std::nullopt;
  return Placement{map.origin, u.Angle(), u.Norm(), flipped};
}

KOVMathTransformation2D Placement::Map() const {
  KOVMathTransformation2D map = KOVMathTransformation2D::Placement(position, angle, scale);
  if (flipped) map.u = -map.u;
  return map;
}

HRESULT Place(KOVFeature& ditto, const KOVMathTransformation2D& map, bool refresh) {
  const std::optional<Placement> placement = Placement::Of(map);
  if (!placement || ditto.IsNull()) return E_INVALIDARG;
  // Going through the map would round an angle that has not changed.
  if (map != Placement::Of(ditto).Map()) {
    ditto.SetDouble("DittoX", placement->position.x);
    ditto.SetDouble("DittoY", placement->position.y);
    ditto.SetDouble("DittoTurn", placement->angle);
    ditto.SetDouble("DittoRatio", placement->scale);
    ditto.SetBoolean("DittoFlip", placement->flipped);
  }
  if (refresh) KOVDibVisuEventsToolbox::DispatchModifyPositionMatrix(&ditto);
  return S_OK;
}

KOVFeature* DetailAround(KOVFeature& feature) {
  KOVFeature* above = &feature;
  while (above != nullptr && !Is<KOVI2DDetail>(above)) above = above->Father();
  return above;
}

KOVFeature& OriginalOf(KOVFeature& detail) {
  KOVFeature* source = detail.Target(KOVFeature::kReference);
  return source != nullptr ? *source : detail;
}

Features DittosOf(const KOVFeature& detail) {
  Features dittos;
  for (const KOVValue& instance : detail.Instances()) {
    if (Is<KOVI2DDitto>(instance.Object())) dittos.Append(instance.Feature());
  }
  return dittos;
}

Features DittosIn(const KOVFeature& detail) {
  Features dittos;
  ForEachDittoIn(detail, [&](KOVFeature& ditto) { dittos.Append(&ditto); });
  return dittos;
}

Features ChildrenOf(const KOVFeature& ditto) {
  Features children;
  if (const KOVFeature* detail = DetailOf(ditto)) {
    detail->ForEachComponent([&](KOVFeature& element) {
      if (!Is<KOVI2DGeoVisu>(&element)) return;
      KOVFeature* own = OwnTextFor(ditto, &element);
      children.Append(own != nullptr ? own : &element);
    });
  }
  return children;
}

bool WouldContainItself(KOVFeature& owner, KOVFeature& placed) {
  KOVFeature* target = DetailAround(owner);
  return target != nullptr && ContainmentSearch(placed, *target).Run();
}

bool MayHold(KOVFeature& owner, const KOVFeature& member) {
  KOVFeature* shown = Is<KOVI2DDitto>(&member) ? DetailOf(member) : nullptr;
  return !Is<KOVI2DDitto>(&owner) && (shown == nullptr || !WouldContainItself(owner, *shown));
}

KOVFeature_var LocalDetailFor(KOVFeature& detail, const KOVFeature& target) {
  Features fresh;
  KOVDbiMirrorContFinder mirrors(&target);
  KOVFeature_var local = Localize(detail, target, mirrors, fresh);
  for (int next = 1; next <= fresh.Size(); ++next) {
    for (const KOVFeature_var& ditto : DittosIn(*fresh[next])) {
      KOVFeature* nested = DetailOf(*ditto);
      if (const KOVFeature_var copy =
              nested != nullptr ? Localize(*nested, target, mirrors, fresh) : nullptr) {
        Show(*ditto, *copy, true);
      }
    }
  }
  return local;
}

void AddOwnText(KOVFeature& ditto, KOVFeature& text) {
  const KOVFeature_var own = InstanciateForCopy(&text, {}, ditto.Container());
  own->SetSpecObject(KOVFeature::kReference, &text);
  ditto.SetSpecObject(kElements, own);
}

void Show(KOVFeature& ditto, KOVFeature& detail, bool keepOwnTexts) {
  if (DetailOf(ditto) != &detail) ditto.SetSpecObject(KOVFeature::kReference, &detail);
  // Mostly neither holds a text that a ditto may change, and then there is nothing to match.
  if (!ditto.HasValue(kElements) && !detail.HasValue(kModifiableTexts)) return;
  const Features own = ListOf<KOVFeature>(ditto.GetSpecObjects(kElements));
  const Features texts = ListOf<KOVFeature>(detail.GetSpecObjects(kModifiableTexts));
  const int kept = keepOwnTexts ? std::min(own.Size(), texts.Size()) : 0;
  for (int at = 1; at <= kept; ++at) own[at]->SetSpecObject(KOVFeature::kReference, texts[at]);
  for (int at = kept + 1; at <= own.Size(); ++at) KOVFEDelete(own[at]);
  for (int at = kept + 1; at <= texts.Size(); ++at) AddOwnText(ditto, *texts[at]);
}

void AddToOwner(KOVFeature& owner, KOVFeature& element) {
  if (Is<KOVI2DDitto>(&element)) {
    if (const KOVIDittoOwner_var family = &owner) family->Append(&element);
  } else if (const KOVIDbiPrivateViewElt_var annotation = &element) {
    annotation->AttachToView(&owner);
  }
  if (element.Father() == nullptr) KOVAddToSketch(owner, element);
}

}  // namespace detailing
