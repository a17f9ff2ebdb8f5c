/*
 * Makes one view follow another on the sheet through a relation stored in the follower's make-up.
 * The relation reads the leader's X, Y and Angle and drives the follower's. SetReferenceView
 * checks the request, builds the relation and lets Align fill in its values; the remaining methods
 * find that relation again from the view and read, switch or delete it. No link is kept elsewhere,
 * so the leader is found by going back through the relation's inputs.
 */
#include "KOVDrwViewLink.h"

#include <numbers>
#include <optional>

#include "KOVDftModelToolbox.h"
#include "KOVDrwGenerative.h"
#include "KOVFeature.h"

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
/// A direction shorter than this is none.
constexpr double kShortest = 1e-9;

// The integer switches start at 0, so a new relation drives nothing until Align turns the gaps on.
const KOVStartup kRelation{
    "DrwRelation",
    "DraftCatalog.feat",
    "Relation",
    {attr::Component("Gap"), attr::Component("Angle"), attr::Integer("Xgap", 0),
     attr::Integer("Ygap", 0), attr::Integer("Rotation", 0), attr::Real("ViewRefAngle", 0.0),
     attr::Real("FoldingDirection", 0.0), attr::Integer("RelationMode", 0),
     attr::Real("XOffset", 0.0), attr::Real("YOffset", 0.0)}};
const KOVStartup kControl{"DrwControlRelation", "DraftCatalog.feat", "Relation"};
const KOVStartup kLinkedMakeUp{"ViewMakeUp", {attr::Component("Relation")}};

KOVFeature_var MakeUpOf(const KOVBaseUnknown_var& view) {
  return KOVDftModelToolbox::FindMakeup(view);
}

KOVIDrwRelation_var RelationOf(const KOVBaseUnknown_var& view) {
  const KOVFeature_var makeUp = MakeUpOf(view);
  return makeUp ? makeUp->Target("Relation") : nullptr;
}

/// The make-up that a make-up follows, or null.
KOVFeature* LeaderOf(const KOVFeature& makeUp) {
  // CreateRelation adds the leader's X as the first input, and the father of that X is the
  // leader's make-up.
  const KOVFeature* relation = makeUp.Target("Relation");
  const KOVFeature* x = relation != nullptr ? relation->Target("In", 1) : nullptr;
  return x != nullptr ? x->Father() : nullptr;
}

bool HasFollowers(const KOVFeature& makeUp) {
  // The make-up's own relation uses X too, as an output, so it is left out by its father. X must
  // exist here, which CanBeLinked has established for SetReferenceView.
  return std::ranges::any_of(makeUp.Target("X")->Users(), [&](const KOVValue& user) {
    return user.Feature()->IsAKindOf("DrwRelation") && user.Feature()->Father() != &makeUp;
  });
}

bool WouldCloseCircle(const KOVFeature& makeUp, const KOVFeature& leader) {
  // A make-up that nobody follows can close a circle only with itself. Otherwise the leaders above
  // are walked: if B follows A, linking A to B starts at B, reaches A and is refused. The walk
  // relies on the existing links being free of circles.
  if (!HasFollowers(makeUp)) return &leader == &makeUp;
  const KOVFeature* above = &leader;
  while (above != nullptr && above != &makeUp) above = LeaderOf(*above);
  return above != nullptr;
}

/// A make-up's values as they stand.
struct Placement {
  explicit Placement(const KOVFeature& feature) : view(feature.Target("View")) {
    const KOVIDftViewMakeUp_var makeUp = &feature;
    makeUp->GetPosition(&position.x, &position.y);
    makeUp->GetAxisData(&axis.x, &axis.y);
    makeUp->GetAngle(&angle);
  }

  KOVIView_var view;
  KOVMathPoint2D position;
  KOVMathPoint2D axis;
  double angle = 0;
};

bool CanBeLinked(const KOVFeature_var& makeUp) {
  // Relation need only be a known key, as it is empty before the first link, but X, Y and Angle
  // must have values because CreateRelation wires them up.
  return Is<KOVIDftViewMakeUp>(makeUp) && makeUp->HasKey("Relation") && makeUp->HasValue("X") &&
         makeUp->HasValue("Y") && makeUp->HasValue("Angle");
}

bool IsKnown(KOVDftViewLinkType type) {
  // This holds as long as the link types stay contiguous from Standard to Parallel.
  return type >= KOVDftViewLinkType::Standard && type <= KOVDftViewLinkType::Parallel;
}

/// The direction on the sheet in which the follower looks, as the leader shows it.
std::optional<double> LineOfSight(const Placement& follower, const Placement& leader) {
  const KOVIGenerSpec_var looking = follower.view;
  const KOVIGenerSpec_var showing = leader.view;
  if (!looking || !showing) return std::nullopt;
  const KOVMathVector normal = looking->GetProjectionPlane().Normal();
  const KOVMathPlane plane = showing->GetProjectionPlane();
  // The follower's normal is expressed in the leader's plane, then turned by the leader's angle on
  // the sheet: a normal along u gives the leader's angle itself.
  const KOVMathVector2D sight{normal.Dot(plane.u), normal.Dot(plane.v)};
  // Parallel planes leave nothing of the normal in the leader's plane, so there is no direction to
  // give.
  if (sight.Norm() < kShortest) return std::nullopt;
  return leader.angle + sight.Angle();
}

bool IsSection(const KOVIView_var& view) {
  return view && (view->GetViewType() == KOVDrwViewType::Section ||
                  view->GetViewType() == KOVDrwViewType::SectionCut);
}

double DirectionOf(KOVDftViewLinkType type, const Placement& follower, const Placement& leader) {
  const std::optional<double> sight = LineOfSight(follower, leader);
  const double present = (follower.axis - leader.axis).Angle();
  if (type == KOVDftViewLinkType::Standard) {
    // Without a line of sight, the present direction snaps to the nearest quarter turn from the
    // leader's angle: with the leader at 0 and the follower at 100 degrees, 1.11 rounds to 1 and
    // gives 90 degrees.
    return sight.value_or(leader.angle +
                          kQuarterTurn * std::round((present - leader.angle) / kQuarterTurn));
  }
  // Keeping the present direction makes the line pass through both axes as they are, so aligning
  // does not shift the view.
  if (!sight || !IsSection(follower.view)) return present;
  return type == KOVDftViewLinkType::Parallel ? *sight + kQuarterTurn : *sight;
}

/// Drives both coordinates, and moves the view to the nearest point of its line.
HRESULT Align(const KOVIDrwRelation_var& relation, KOVDftViewLinkType type) {
  KOVFeature& stored = KOVFeature::Of(relation.Get());
  const KOVFeature* leaderMakeUp = LeaderOf(*stored.Father());
  if (leaderMakeUp == nullptr) return E_FAIL;
  const Placement follower(*stored.Father());
  const Placement leader(*leaderMakeUp);
  const double direction = DirectionOf(type, follower, leader);
  // The relation works on positions, while it is the axes that must lie on one line.
  const KOVMathVector2D offsets =
      (follower.position - follower.axis) - (leader.position - leader.axis);

  // The relation is inactive while its values change, so that it does not act on a half-written
  // set, and it is marked out of date before it is activated again.
  relation->Desactivate();
  relation->SetXgapOn();
  relation->SetYgapOn();
  relation->SetRelationMode(static_cast<int>(type));
  // Adding the offset to the distance between axes gives the distance between positions: with the
  // follower at (10, 5), its axis at (8, 5) and the leader's both at (0, 0), the offset is (2, 0).
  stored.SetDouble("XOffset", offsets.x);
  stored.SetDouble("YOffset", offsets.y);
  stored.SetDouble("ViewRefAngle", leader.angle);
  stored.SetDouble("FoldingDirection", follower.angle - leader.angle);
  relation->SetAngle(direction);
  // The gap is signed and keeps only the part along the line: axes (30, 4) apart with direction 0
  // give 30, and the 4 across the line is lost.
  KOVIQntParm_var(stored.Target("Gap"))
      ->SetValue((follower.axis - leader.axis).Dot(KOVDirectionAt(direction)));
  relation->SetNotUpdated();
  relation->Activate();
  return S_OK;
}

/// A relation that drives nothing yet, with its control.
KOVFeature_var CreateRelation(KOVFeature& makeUp, const KOVFeature& leader) {
  KOVFeature_var relation = makeUp.CreateComponent("Relation", kRelation);
  const KOVIQntParmFactory_var factory = makeUp.Container();
  relation->SetSpecObject("Gap", factory->CreateReal("Gap", 0));
  relation->SetSpecObject("Angle", factory->CreateAngle("Angle", 0));
  // X must stay first, since LeaderOf reads the first input.
  for (KOVAttr value : {KOVAttr("X"), KOVAttr("Y"), KOVAttr("Angle")}) {
    relation->SetSpecObject("In", leader.Target(value));
    relation->SetSpecObject("Out", makeUp.Target(value));
  }

  // The control works the other way round from the relation: it takes the follower's coordinates
  // and the angle as inputs, and has the gap as its output.
  const KOVFeature_var control = relation->CreateComponent("Controls", kControl);
  for (const KOVFeature* in : {makeUp.Target("X"), makeUp.Target("Y"), relation->Target("Angle")}) {
    control->SetSpecObject("In", in);
  }
  control->SetSpecObject("Out", relation->Target("Gap"));
  return relation;
}

}  // namespace

HRESULT KOVExtILinkPositionAdapter::GetReferenceView(KOVBaseUnknown_var& reference) {
  const KOVFeature_var makeUp = MakeUpOf(GetImpl());
  const KOVFeature* leader = makeUp ? LeaderOf(*makeUp) : nullptr;
  reference = leader != nullptr ? leader->Target("View") : nullptr;
  return reference ? S_OK : E_FAIL;
}

HRESULT KOVExtILinkPositionAdapter::SetReferenceView(const KOVBaseUnknown_var& reference,
                                                     KOVDftViewLinkType type, bool keepAngle) {
  const KOVFeature_var makeUp = MakeUpOf(GetImpl());
  const KOVFeature_var leader = MakeUpOf(reference);
  // E_FAIL concerns the state of this view, E_INVALIDARG the reference or type passed in.
  if (!CanBeLinked(makeUp) || IsPositionImposed()) return E_FAIL;
  if (!CanBeLinked(leader) || leader->Document() != makeUp->Document() || !IsKnown(type)) {
    return E_INVALIDARG;
  }
  if (WouldCloseCircle(*makeUp, *leader)) return E_FAIL;

  // The former link goes only after every check has passed, so a refused request leaves it in
  // place.
  if (KOVFeature* former = makeUp->Target("Relation")) former->Erase();
  const KOVFeature_var relation = CreateRelation(*makeUp, *leader);
  relation->SetBoolean("Rotation", !keepAngle);
  return Align(relation, type);
}

HRESULT KOVExtILinkPositionAdapter::LinkWith(const KOVBaseUnknown_var& reference,
                                             KOVDftViewLinkType type) {
  return SetReferenceView(reference, type, false);
}

HRESULT KOVExtILinkPositionAdapter::AlignedWithReferenceView(KOVDftViewLinkType type) {
  const KOVIDrwRelation_var relation = RelationOf(GetImpl());
  if (!relation) return E_FAIL;
  return IsKnown(type) ? Align(relation, type) : E_INVALIDARG;
}

HRESULT KOVExtILinkPositionAdapter::UnAlignedWithReferenceView() {
  const KOVIDrwRelation_var relation = RelationOf(GetImpl());
  return relation ? DeAlign(relation) : E_FAIL;
}

HRESULT KOVExtILinkPositionAdapter::IsAlignedWithReferenceView(bool& aligned) {
  const KOVIDrwRelation_var relation = RelationOf(GetImpl());
  // One driven coordinate is enough to count as aligned. A view with a relation that drives
  // neither still answers S_OK, with false.
  aligned = relation && (relation->GetXgap() != 0 || relation->GetYgap() != 0);
  return relation ? S_OK : E_FAIL;
}

HRESULT KOVExtILinkPositionAdapter::GetViewLink(KOVIDbiViewPositioningLink** reference,
                                                KOVDftViewLinkType* type, IUnknown** info) {
  KOVBaseUnknown_var referenceView;
  const HRESULT status = GetReferenceView(referenceView);
  // Both outputs are handed out on failure as well, then with null, while the type keeps the
  // caller's value if there is no relation.
  HandOut(referenceView, reference);
  HandOut(SUCCEEDED(status) ? RelationOf(GetImpl()).Impl() : nullptr, info);
  if (type != nullptr) GetPositionLinkMode(*type);
  return status;
}

HRESULT KOVExtILinkPositionAdapter::GetPositionLinkMode(KOVDftViewLinkType& type) {
  const KOVIDrwRelation_var relation = RelationOf(GetImpl());
  if (!relation) return E_FAIL;
  int mode = 0;
  relation->GetRelationMode(mode);
  type = static_cast<KOVDftViewLinkType>(mode);
  return S_OK;
}

HRESULT KOVExtILinkPositionAdapter::ChangePositionLinkMode(KOVDftViewLinkType type) {
  if (!RelationOf(GetImpl())) return E_FAIL;
  return IsLinkModeAllowed(static_cast<int>(type)) ? AlignedWithReferenceView(type) : E_INVALIDARG;
}

HRESULT KOVExtILinkPositionAdapter::RemoveViewLink() {
  const KOVIDrwRelation_var relation = RelationOf(GetImpl());
  return relation ? KOVFEDelete(relation) : E_FAIL;
}

HRESULT KOVExtILinkPositionAdapter::ChangeOrientLinkMode(bool turnsWithReference) {
  const KOVIDrwRelation_var relation = RelationOf(GetImpl());
  if (!relation) return E_FAIL;
  // Switching off leaves the stored angle alone, so it may be outdated by the time the rotation is
  // switched on again.
  if (!turnsWithReference) {
    relation->SetRotationOff();
    return S_OK;
  }
  // The difference is stored before the switch is turned on: a reference angle of 30 degrees and a
  // view at 50 store 20.
  KOVFeature& stored = KOVFeature::Of(relation.Get());
  // The view keeps the angle that it has now.
  stored.SetDouble("FoldingDirection",
                   Placement(*stored.Father()).angle - stored.GetDouble("ViewRefAngle"));
  relation->SetRotationOn();
  return S_OK;
}

HRESULT KOVExtILinkPositionAdapter::GetOrientLinkMode(bool& turnsWithReference) {
  const KOVIDrwRelation_var relation = RelationOf(GetImpl());
  turnsWithReference = relation && relation->GetRotation() != 0;
  return relation ? S_OK : E_FAIL;
}

HRESULT KOVDftGenerativeModelToolbox::ComputeDeAlignment(const KOVIView_var& view,
                                                         const KOVIQntRelation_var& relation) {
  const KOVIDrwRelation_var own = RelationOf(view);
  if (!own || own != relation) return E_INVALIDARG;
  // The relation itself remains, so the view still has its reference and can be aligned again.
  own->SetXgapOff();
  own->SetYgapOff();
  return S_OK;
}

HRESULT KOVDftGenerativeModelToolbox::ComputeDeleteAndAlignment(
    const KOVIView_var& view, const KOVIDrwRelation_var& relation) {
  // Null is ruled out first, as a view without a relation would otherwise match it.
  return relation && RelationOf(view) == relation ? KOVFEDelete(relation) : E_INVALIDARG;
}

HRESULT KOVDftGenerativeModelToolbox::GetDrwAlgoPosOnMakeUp(const KOVIDftViewMakeUp_var& makeUp,
                                                            int& algorithm) {
  const KOVFeature_var feature = makeUp;
  // The output is left untouched when no relation positions the make-up.
  if (!feature || !feature->HasValue("Relation")) return E_FAIL;
  algorithm = kPositionedByRelation;
  return S_OK;
}
