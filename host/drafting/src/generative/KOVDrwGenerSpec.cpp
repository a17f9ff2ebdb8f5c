// The generative side of a view. Its plane is the plane of its sketch.
#include "KOVDrawingModel.h"
#include "KOVDrwOperators.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVSketch.h"
#include "ties/KOVIDrwResult.h"

namespace {

constexpr int kWithLetters = 1;
/// In the view's coordinates: between the geometry and the arrow that looks at it.
constexpr double kArrowClearance = 5;

// Detail, section and projection are single components, so a view has at most one of each, while
// breaks form a list.
const KOVStartup kGenerativeView{
    "View",
    {attr::Component("DetailOperator"), attr::Component("SectionOperator"),
     attr::Component("ProjectionOperator"), attr::List(attr::Component("Breaks")),
     attr::Real("AxisOffsetX"), attr::Real("AxisOffsetY")}};

/// The view itself, and then each view after the one that it is defined on.
KOVObjectSet ViewsDerivedFrom(const KOVFeature& view) {
  KOVObjectSet derived;
  derived.Insert(&view);
  // The list grows while it is walked, which also reaches views derived from derived ones: with B
  // defined on A and C on B, starting from A gives A, B, C. A view already in the set is not added
  // again, so the walk ends.
  for (int position = 1; position <= derived.List().Size(); ++position) {
    // What points at a view through kReferenceView is an operator; the view that it defines is the
    // operator's father.
    for (const KOVValue& user : KOVFeature::Of(derived.List()[position].Get()).Users()) {
      if (user.Feature()->HasKey(kReferenceView)) derived.Insert(user.Feature()->Father());
    }
  }
  return derived;
}

HRESULT WritePlane(const KOVISketch_var& view, const KOVMathPlane& plane) {
  const std::array origin{plane.origin.x, plane.origin.y, plane.origin.z};
  const std::array u{plane.u.x, plane.u.y, plane.u.z};
  const std::array v{plane.v.x, plane.v.y, plane.v.z};
  // The axis data goes in as three arrays of three numbers: origin, u and v. A null view gives
  // E_FAIL.
  return view ? view->SetAxisData(origin.data(), u.data(), v.data()) : E_FAIL;
}

/// Gives a view the plane of its section, or else of its projection or its detail.
void FollowOperator(const KOVFeature& view) {
  // The first operator found in this order decides, even if it yields no plane because its
  // reference view is gone. The view then keeps the plane it has.
  for (const KOVAttr key : {kSection, kProjection, kDetail}) {
    const KOVFeature* definition = view.Target(key);
    if (definition == nullptr) continue;
    if (const auto plane = PlaneDefinedBy(*definition)) WritePlane(&view, *plane);
    return;
  }
}

/// Where an arrow along `sight` points at what the view shows.
KOVMathPoint2D ArrowTipFor(const KOVIDrwResult_var& view, const KOVMathDirection2D& sight) {
  const KOVIHlrView_var generated = view->GetResult();
  // A view with no generated result, or whose result has no box, counts as a point at the origin.
  const KOVDraftingBox2D box =
      (generated ? generated->GetBox() : std::nullopt).value_or(KOVDraftingBox2D{0, 0, 0, 0});
  // Half the extent of the box along the sight. For a box 100 wide and 40 high seen along (1, 0)
  // it is 50, so with the clearance of 5 the tip lies 55 to the left of the centre, just outside
  // the geometry.
  const double reach = (std::abs(sight.x) * box.Width() + std::abs(sight.y) * box.Height()) / 2;
  const KOVMathPoint2D centre{box.xMin + box.Width() / 2, box.yMin + box.Height() / 2};
  return centre - (reach + kArrowClearance) * sight;
}

class KOVGenerSpecExt : public KOVIGenerSpec {
  KOV_CLASS(KOVGenerSpecExt, KOVIGenerSpec, CachedExtension, "View");

 public:
  HRESULT SetProjectionPlane(const KOVMathPlane& plane) override {
    const HRESULT status = WritePlane(GetImpl(), plane);
    // The derived views take their planes from this one, so they turn only once it has been
    // written.
    if (SUCCEEDED(status)) TurnDerivedViews();
    return status;
  }

  KOVMathPlane GetProjectionPlane() override {
    double o[3];
    double u[3];
    double v[3];
    const KOVISketch_var sketch = GetImpl();
    // A failed read gives a default plane and not an error, so callers cannot tell the two apart.
    if (!sketch || FAILED(sketch->GetAxisData(o, u, v))) return {};
    return {{o[0], o[1], o[2]}, {u[0], u[1], u[2]}, {v[0], v[1], v[2]}};
  }

  HRESULT Initialize(int /*options*/) override {
    if (IsNull()) return E_FAIL;
    // Deletes what each key holds until nothing is left, which empties the list of breaks one by
    // one. A deletion that fails ends the loop for its key, since the value would still be there
    // on the next round.
    for (const KOVAttr key : {kDetail, kSection, kProjection, kBreaks}) {
      while (Self().HasValue(key) && SUCCEEDED(KOVFEDelete(Self().Target(key)))) continue;
    }
    // The offset is written only if it differs from zero, so a view that has none is not modified.
    return GetAxisOffset() == KOVMathVector2D{} ? S_OK : SetAxisOffset({});
  }

  KOVMathVector2D GetAxisOffset() override {
    return {Self().GetDouble("AxisOffsetX"), Self().GetDouble("AxisOffsetY")};
  }
  HRESULT SetAxisOffset(const KOVMathVector2D& offset) override {
    // One test covers both components, because the norm is not finite if either of them is not.
    if (!std::isfinite(offset.Norm())) return E_INVALIDARG;
    Self().SetDouble("AxisOffsetX", offset.x);
    return Self().SetDouble("AxisOffsetY", offset.y);
  }

  KOVBaseUnknown_var GetReference() override {
    const KOVIView_var view = GetImpl();
    return view ? view->GetLinkedDocument() : nullptr;
  }
  KOVISpecObject_var GetDetail() override { return Self().Target(kDetail); }
  KOVISpecObject_var GetSection() override { return Self().Target(kSection); }
  KOVISpecObject_var GetProjection() override { return Self().Target(kProjection); }
  KOVListValKOVISpecObject_var GetFurtherSpecifications() override {
    return ListOf<KOVISpecObject>(Self().GetSpecObjects(kBreaks));
  }
  KOVDrwSectionKind GetSectionKind() override {
    const KOVFeature* section = Self().Target(kSection);
    // Without a section the answer is the enumerator whose value is 0.
    return static_cast<KOVDrwSectionKind>(section != nullptr ? section->GetInteger("Kind") : 0);
  }

  KOVIProjection_var DefineProjection(const KOVIView_var& reference,
                                      const KOVMathVector2D& sight) override {
    if (!CanDefineOn(reference, sight)) return nullptr;
    // The sight may have any length above the tolerance. It is scaled to length 1 for placing the
    // tip, and the check above has ruled out a division by zero. The figure keeps the sight as
    // given, since only its direction is used later.
    const KOVMathPoint2D tip = ArrowTipFor(reference, 1 / sight.Norm() * sight);
    return Settle(NewOperator(kProjection, "DrwProjectionOperator", tip, tip + sight), reference);
  }

  KOVISection_var DefineSection(const KOVIView_var& reference, const KOVMathPoint2D& start,
                                const KOVMathPoint2D& end, KOVDrwSectionKind kind) override {
    if (!CanDefineOn(reference, end - start)) return nullptr;
    const KOVFeature_var section = NewOperator(kSection, "DrwSectionOperator", start, end);
    // Stored before Settle, so the kind is in place when the view is named and the callout made.
    section->SetInteger("Kind", static_cast<int>(kind));
    return Settle(section, reference);
  }

  KOVIDetail_var DefineDetail(const KOVIView_var& reference, const KOVMathPoint2D& centre,
                              double radius) override {
    // The circle is kept as its centre and a point on its rim: centre (10, 20) and radius 5 become
    // the figure 10, 20, 15, 20. A negative radius would give a figure of the same length, so it
    // is refused by its sign.
    const KOVMathPoint2D rim = centre + KOVMathVector2D{radius, 0};
    if (radius < 0 || !CanDefineOn(reference, rim - centre)) return nullptr;
    return Settle(NewOperator(kDetail, "DrwDetailOperator", centre, rim), reference);
  }

  KOVIDrwBrokenLines_var AddBreak(double left, double right) override {
    const KOVIView_var view = GetImpl();
    // The right edge must exceed the left one by at least the tolerance, so edges in the wrong
    // order are refused too: 30 and 10 give -20.
    if (!view || !std::isfinite(right - left) || right - left < kModelTolerance) return nullptr;
    // A break does not go through Settle: it has no reference view and changes no plane, and its
    // callout belongs to this very view. Only the x values of its figure count; the height comes
    // from the generated box when it is drawn.
    const KOVFeature_var band = NewOperator(kBreaks, "DrwBrokenLines", {left, 0}, {right, 0});
    view->FindOrCreateCallout(band, kWithLetters);
    return band;
  }

  // KOVIDrwResult

  KOVISpecObject_var GetResult() {
    return Self().Target(KOVKeySetDraftCatalog::GetKeyViewHlrViewattr());
  }
  bool HasGeometry() {
    const KOVIDrwResult_var generated = GetResult();
    return generated && generated->HasGeometry();
  }
  HRESULT Publish() {
    const KOVIDrwResult_var generated = GetResult();
    // S_FALSE tells that there was nothing to publish, which still passes SUCCEEDED.
    return generated ? generated->Publish() : S_FALSE;
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }

  // Accepts a reference only if it is generative, in the same document, and neither this view nor
  // derived from it. If B is defined on A, then A cannot be defined on B, since each plane would
  // then depend on the other. An extent that is not finite or not above the tolerance has no
  // usable direction.
  bool CanDefineOn(const KOVIView_var& reference, const KOVMathVector2D& extent) const {
    return !IsNull() && std::isfinite(extent.Norm()) && extent.Norm() > kModelTolerance &&
           Is<KOVIGenerSpec>(reference) && KOVDocumentOf(reference) == Self().Document() &&
           !ViewsDerivedFrom(Self()).Contains(reference);
  }

  KOVFeature_var NewOperator(KOVAttr key, const char* lateType, const KOVMathPoint2D& from,
                             const KOVMathPoint2D& to) const {
    // A new section, projection or detail replaces the former one under its key, while breaks are
    // kept side by side.
    if (key != kBreaks && Self().HasValue(key)) KOVFEDelete(Self().Target(key));
    KOVFeature_var definition = KOVFeature::Create(lateType, Self().Container());
    definition->SetDoubles(kFigure, std::array{from.x, from.y, to.x, to.y});
    Self().SetSpecObject(key, definition);
    return definition;
  }

  KOVFeature_var Settle(const KOVFeature_var& definition, const KOVIView_var& reference) const {
    // The link has to come first: PlaneDefinedBy finds the reference plane through it and gives
    // nothing without it.
    definition->SetSpecObject(kReferenceView, reference);
    // This view takes its plane before the derived views are turned, because theirs are computed
    // from it.
    FollowOperator(Self());
    TurnDerivedViews();
    const KOVIView_var view = GetImpl();
    // A reference without a linked document leaves the one that this view already has.
    if (const KOVILinkableObject_var part = reference->GetLinkedDocument()) {
      view->SetLinkedDocument(part);
    }
    view->AddViewName(0);
    // The callout goes in the reference view, whose coordinates the figure is given in.
    reference->FindOrCreateCallout(definition, kWithLetters);
    return definition;
  }

  void TurnDerivedViews() const {
    for (const KOVBaseUnknown_var& view : ViewsDerivedFrom(Self())) {
      // This view is left out: following its own operator here would overwrite a plane just given
      // through SetProjectionPlane. The others come in the order of derivation, so each reads a
      // reference plane that is already turned.
      if (view != GetImpl()) FollowOperator(KOVFeature::Of(view.Get()));
    }
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIGenerSpec, KOVGenerSpecExt);
KOV_REGISTER_TIE(KOVIDrwResult, KOVGenerSpecExt);
