// How shapes are stored in features, and the extensions and the factory of those features.
#include "KOVSketcher.h"
#include "ties/KOVIDescendants.h"

namespace {

using Points = std::vector<KOVMathPoint2D>;

constexpr const char* kCatalog = "WF2D.feat";
// A sweep that falls short of a full turn by no more than this counts as a whole circle.
constexpr double kAngleTolerance = 1e-9;

// "X" and "Y" are a point's place, a line's start and a conic's centre.
const KOVStartup kGeometry{
    "2DGeometry", kCatalog, "GraphicFeature", {attr::Boolean("Construction")}};
const KOVStartup kPoint{"2DPoint", kCatalog, "2DGeometry", {attr::Real("X"), attr::Real("Y")}};
// Derives from 2DPoint, so it keeps its place in the same X and Y and passes the same kind tests.
const KOVStartup kDatum{DatumStartUpType, kCatalog, "2DPoint"};
const KOVStartup kCurve{"2DCurve", kCatalog, "2DGeometry"};
const KOVStartup kLine{"2DLine",
                       kCatalog,
                       "2DCurve",
                       {attr::Real("X"), attr::Real("Y"), attr::Real("EndX"), attr::Real("EndY")}};
const KOVStartup kPolyline{"2DPolyline",
                           kCatalog,
                           "2DCurve",
                           {attr::List(attr::Real("Coordinates")), attr::Boolean("Closed")}};
const KOVStartup kConic{"2DConic", kCatalog, "2DCurve"};
const KOVStartup kCircle{
    "2DCircle", kCatalog, "2DConic", {attr::Real("X"), attr::Real("Y"), attr::Real("Radius")}};
// An arc is also a 2DCircle, so a test for the circle kind matches arcs as well. Code that must
// tell them apart has to ask for the arc first.
const KOVStartup kArc{"2DArc", kCatalog, "2DCircle", {attr::Real("Start"), attr::Real("End")}};
const KOVStartup kEllipse{
    "2DEllipse",
    kCatalog,
    "2DConic",
    {attr::Real("X"), attr::Real("Y"), attr::Real("Radius"), attr::Real("RadiusY"),
     attr::Real("Angle"), attr::Real("Start"), attr::Real("End")}};
// The control points are features of their own rather than plain numbers, which lets a constraint
// link to a single one of them.
const KOVStartup kSpline{
    "2DSplineCurve", kCatalog, "2DCurve", {attr::List(attr::Component("ControlPoints"))}};

// True for the kind itself and for kinds derived from it.
bool IsOfKind(const KOVFeature& feature, const KOVStartup& kind) {
  return feature.GetMetaObject().IsAKindOf(kind.Type());
}

bool AreFinite(std::initializer_list<double> numbers) {
  return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}

// A curve needs at least two points, and one infinite or NaN coordinate rejects the whole list.
bool AreCurvePoints(const Points& points) {
  return points.size() >= 2 &&
         std::ranges::all_of(points, [](const KOVMathPoint2D& p) { return AreFinite({p.x, p.y}); });
}

/// The kind of feature that holds the shape; null for a shape that none should hold.
const KOVStartup* KindFor(const KOVShape2D& shape) {
  // The choice rests on the shape's values alone. KOVCreateGeometry uses it to pick the feature to
  // create, and Reshape to check that an existing feature can hold the shape, so both accept the
  // same shapes.
  return std::visit(
      KOVCases{
          [](const KOVMathPoint2D& p) { return AreFinite({p.x, p.y}) ? &kPoint : nullptr; },
          [](const KOVSegment2D& s) {
            return AreFinite({s.start.x, s.start.y, s.end.x, s.end.y}) ? &kLine : nullptr;
          },
          [](const KOVPolyline2D& line) {
            return AreCurvePoints(line.points) ? &kPolyline : nullptr;
          },
          [](const KOVArc2D& a) {
            // An end before the start gives a negative difference and so an arc; StoreSweep then
            // brings the end into range. NaN angles pass through here and are caught by the finite
            // check below.
            const KOVStartup* kind =
                a.end - a.start < kFullTurn - kAngleTolerance ? &kArc : &kCircle;
            return a.radius > 0 && AreFinite({a.centre.x, a.centre.y, a.radius, a.start, a.end})
                       ? kind
                       : nullptr;
          },
          [](const KOVEllipse2D& e) {
            // Unlike a circle, an ellipse has one kind for both full and partial sweeps, so its
            // start and end are always stored.
            const bool finite =
                AreFinite({e.centre.x, e.centre.y, e.radiusX, e.radiusY, e.angle, e.start, e.end});
            return finite && e.radiusX > 0 && e.radiusY > 0 ? &kEllipse : nullptr;
          },
          [](const KOVSpline2D& spline) {
            return AreCurvePoints(spline.points) ? &kSpline : nullptr;
          },
      },
      shape);
}

KOVMathPoint2D PlaceOf(const KOVFeature& feature) {
  return {feature.GetDouble("X"), feature.GetDouble("Y")};
}

void Store(KOVFeature& feature, const KOVMathPoint2D& place) {
  feature.SetDouble("X", place.x);
  feature.SetDouble("Y", place.y);
}

// An end that lies before the start is taken in the turn that follows the start.
void StoreSweep(KOVFeature& feature, double start, double end) {
  // The start is stored as given and only the end is adjusted, so that it lies between the start
  // and one full turn after it.
  feature.SetDouble("Start", start);
  // With the start at 3/4 of a turn and the end at 1/4, the gap is half a turn, ceil makes it one,
  // and the end becomes 1 1/4 turns. With the start at 0 and the end at 1 1/2 turns, min cuts the
  // end to one turn.
  feature.SetDouble("End", end < start ? end + kFullTurn * std::ceil((start - end) / kFullTurn)
                                       : std::min(end, start + kFullTurn));
}

void Store(KOVFeature& feature, const KOVSegment2D& line) {
  Store(feature, line.start);
  feature.SetDouble("EndX", line.end.x);
  feature.SetDouble("EndY", line.end.y);
}

void Store(KOVFeature& feature, const KOVPolyline2D& line) {
  std::vector<double> coordinates;
  // The points become one flat list, x before y: (1,2) and (3,4) are stored as 1, 2, 3, 4.
  // KOVShapeOf pairs them again in that order.
  for (const KOVMathPoint2D& point : line.points)
    coordinates.insert(coordinates.end(), {point.x, point.y});
  feature.SetDoubles("Coordinates", coordinates);
  feature.SetBoolean("Closed", line.closed);
}

void Store(KOVFeature& feature, const KOVArc2D& arc) {
  Store(feature, arc.centre);
  feature.SetDouble("Radius", arc.radius);
  // A plain circle declares no Start or End. The test asks for the feature's kind, not the
  // shape's, because an arc feature may also be given a full circle and must then store the whole
  // sweep.
  if (IsOfKind(feature, kArc)) StoreSweep(feature, arc.start, arc.end);
}

void Store(KOVFeature& feature, const KOVEllipse2D& ellipse) {
  Store(feature, ellipse.centre);
  feature.SetDouble("Radius", ellipse.radiusX);
  feature.SetDouble("RadiusY", ellipse.radiusY);
  feature.SetDouble("Angle", ellipse.angle);
  StoreSweep(feature, ellipse.start, ellipse.end);
}

// The control points that stay keep their identity, and with it their constraints.
void Store(KOVFeature& feature, const KOVSpline2D& spline) {
  // Works by position: existing points are overwritten, missing ones are created and those left
  // over are erased. Going from five points to three rewrites points 1 to 3, and the loop at the
  // end then erases whatever stands at position 4 until nothing is there.
  int count = 0;
  for (const KOVMathPoint2D& point : spline.points) {
    // The count is raised before the comparison because the list positions start at one.
    if (++count > feature.GetListSize("ControlPoints"))
      feature.CreateComponent("ControlPoints", kPoint);
    Store(*feature.Target("ControlPoints", count), point);
  }
  while (KOVFeature* surplus = feature.Target("ControlPoints", count + 1)) surplus->Erase();
}

// Picks the Store overload for the type the variant holds. It checks nothing, so callers must have
// passed the shape through KindFor first.
void StoreShape(KOVFeature& feature, const KOVShape2D& shape) {
  std::visit([&](const auto& each) { Store(feature, each); }, shape);
}

// The one way to change the shape of an existing feature, for SetShape as well as Transform. All
// refusals come before the first write, so on failure the feature keeps its old shape.
HRESULT Reshape(KOVFeature& feature, const KOVShape2D& shape) {
  if (feature.IsNull()) return E_FAIL;
  const KOVStartup* kind = KindFor(shape);
  // The feature's kind never changes. A circle feature refuses a quarter arc, since it is no
  // 2DArc, while an arc feature accepts a full circle, since 2DArc derives from 2DCircle.
  if (kind == nullptr || !IsOfKind(feature, *kind)) return E_INVALIDARG;
  StoreShape(feature, shape);
  return S_OK;
}

// The bodies shared by points, curves and splines. The object itself holds no state; each call
// reads or writes the feature it extends.
template <class Interface>
class GeometryExt : public Interface {
 public:
  KOVShape2D GetShape() override { return KOVShapeOf(KOVFeature::Of(this)); }
  HRESULT SetShape(const KOVShape2D& shape) override {
    return Reshape(KOVFeature::Of(this), shape);
  }
  bool IsConstruction() override { return KOVFeature::Of(this).GetBoolean("Construction"); }
  HRESULT SetConstruction(bool construction) override {
    return KOVFeature::Of(this).SetBoolean("Construction", construction);
  }
};

class KOV2DPointExt : public GeometryExt<KOVI2DPoint> {
  KOV_CLASS(KOV2DPointExt, KOVI2DPoint, CodeExtension, "2DPoint");
};

class KOV2DCurveExt : public GeometryExt<KOVI2DCurve> {
  KOV_CLASS(KOV2DCurveExt, KOVI2DCurve, CodeExtension, "2DCurve");
};

class KOV2DSplineExt : public GeometryExt<KOVI2DSplineCurve> {
  KOV_CLASS(KOV2DSplineExt, KOVI2DSplineCurve, CodeExtension, "2DSplineCurve");
};

// Directs the inherited child handling of a spline to its control points.
class KOV2DControlPoints : public KOVSpecDescendantsExt {
  KOV_CLASS(KOV2DControlPoints, KOVBaseUnknown, CodeExtension, "2DSplineCurve");

  KOVAttr ChildListKey() const override { return "ControlPoints"; }
};

class KOV2DGeometryMover : public KOVI2DTransformable {
  KOV_CLASS(KOV2DGeometryMover, KOVI2DTransformable, CodeExtension, "2DGeometry");

 public:
  // Reads the shape, maps it and stores it back. If the mapped shape is invalid, for instance
  // because a coordinate overflowed, or needs another kind of feature, Reshape refuses it and the
  // geometry stays where it was.
  HRESULT Transform(const KOVMathTransformation2D& map) override {
    KOVFeature& self = KOVFeature::Of(this);
    return Reshape(self, KOVTransformed(KOVShapeOf(self), map));
  }
};

class KOV2DGeometryVisu : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOV2DGeometryVisu, KOVI2DGeoVisu, CodeExtension, "2DGeometry");

 public:
  KOV2DRep_var BuildRep() override {
    const KOVFeature& self = KOVFeature::Of(this);
    // Construction geometry stays in the model and can still be constrained, but gives no
    // representation.
    if (IsNull() || self.GetBoolean("Construction")) return nullptr;
    return KOVNew<KOV2DCurveRep>(KOVShapeOf(self), KOVPen::Of(&self));
  }
};

class KOVSketchElementExt : public KOVISketchElement {
  KOV_CLASS(KOVSketchElementExt, KOVISketchElement, CodeExtension, "2DGeometry", "Constraint");

 public:
  KOVISketch_var GetSketch() override {
    // Climbs to the nearest sketch. For a control point the first father is the spline, which is
    // no sketch, so the search goes on above it. Null when no ancestor is a sketch.
    const KOVFeature* above = KOVFeature::Of(this).Father();
    while (above != nullptr && !Is<KOVISketch>(above)) above = above->Father();
    return above;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DPoint, KOV2DPointExt);
KOV_REGISTER_BOA(KOVI2DCurve, KOV2DCurveExt);
KOV_REGISTER_BOA(KOVI2DSplineCurve, KOV2DSplineExt);
KOV_REGISTER_TIE(KOVIDescendants, KOV2DControlPoints);
KOV_REGISTER_BOA(KOVI2DTransformable, KOV2DGeometryMover);
KOV_REGISTER_BOA(KOVI2DGeoVisu, KOV2DGeometryVisu);
KOV_REGISTER_BOA(KOVISketchElement, KOVSketchElementExt);
KOV_REGISTER_BOA(KOVI2DWFFactory, KOVSketchWFFactory);

KOVBaseUnknown_var KOVSketchWFFactory::Create(const KOVShape2D& shape) {
  KOVFeature& sketch = KOVFeature::Of(this);
  // The sketch must be there and take geometry before anything is created, so a refusal leaves the
  // container untouched.
  const KOVFeature_var element =
      IsNull() || !TakesGeometry() ? nullptr : KOVCreateGeometry(shape, sketch.Container());
  // KOVCreateGeometry has already stored the shape, so the plug and the display meet a finished
  // element.
  if (element) KOVAddToSketch(sketch, *element);
  return element;
}

HRESULT KOVSketchWFFactory::InstanciateDetail(const KOVBaseUnknown_var& detail,
                                              const IID& interface, void** instance) {
  const KOVISketchInstantiable_var model = detail;
  if (!model || instance == nullptr) return E_INVALIDARG;
  // The model builds itself through this factory; the caller then receives the result through the
  // interface asked for.
  const KOVBaseUnknown_var created = model->InstanciateIn(this);
  const HRESULT status = HandOut(created, interface, instance);
  if (!created) return E_FAIL;
  // The object exists but lacks the requested interface. The caller gets no pointer to it, so it
  // is deleted rather than left behind in the sketch.
  if (FAILED(status)) KOVFEDelete(created);
  return status;
}

// The element is not yet in any sketch; the caller has to add it, as Create does with
// KOVAddToSketch.
KOVFeature_var KOVCreateGeometry(const KOVShape2D& shape, const KOVBaseUnknown_var& container) {
  const KOVStartup* kind = KindFor(shape);
  KOVFeature_var element = kind != nullptr ? KOVFeature::Create(*kind, container) : nullptr;
  if (element) StoreShape(*element, shape);
  return element;
}

KOVShape2D KOVShapeOf(const KOVFeature& geometry) {
  // Read up front for the kinds that have a place. Polylines and splines declare no X or Y, and
  // their branches do not use it.
  const KOVMathPoint2D place = PlaceOf(geometry);
  const auto number = [&](KOVAttr key) { return geometry.GetDouble(key); };
  if (IsOfKind(geometry, kLine)) return KOVSegment2D{place, {number("EndX"), number("EndY")}};
  // Must come before the circle test: an arc passes that one too and would lose its start and end.
  if (IsOfKind(geometry, kArc))
    return KOVArc2D{place, number("Radius"), number("Start"), number("End")};
  if (IsOfKind(geometry, kCircle)) return KOVArc2D{place, number("Radius")};
  if (IsOfKind(geometry, kEllipse)) {
    return KOVEllipse2D{place,           number("Radius"), number("RadiusY"),
                        number("Angle"), number("Start"),  number("End")};
  }
  if (IsOfKind(geometry, kPolyline)) {
    KOVPolyline2D line{.closed = geometry.GetBoolean("Closed")};
    const std::span<const KOVValue> coordinates = geometry.Values("Coordinates");
    // Starting at the second value and stepping by two reads whole pairs only. From 1, 2, 3, 4, 5
    // come the points (1,2) and (3,4), and the last value is left out.
    for (std::size_t i = 1; i < coordinates.size(); i += 2)
      line.points.push_back({coordinates[i - 1].Real(), coordinates[i].Real()});
    return line;
  }
  if (IsOfKind(geometry, kSpline)) {
    KOVSpline2D spline;
    for (const KOVValue& point : geometry.Values("ControlPoints"))
      spline.points.push_back(PlaceOf(*point.Feature()));
    return spline;
  }
  // Points and datums end here, and so does any feature that matched none of the kinds above.
  return place;
}
