// What a sketch holds: geometry and constraints.
//
// The startups "2DPoint", "2DLine", "2DPolyline", "2DCircle", "2DArc", "2DEllipse" and
// "2DSplineCurve" derive from "2DGeometry"; "ConstraintDYS", "ConstraintHYB", "ConstraintPRT" and
// "ConstraintDRW" derive from "Constraint".
#pragma once

#include "KOVSketch.h"

KOV_HANDLES(KOVISketchElement, KOVI2DWFGeometry, KOVI2DPoint, KOVI2DCurve, KOVI2DSplineCurve,
            KOVI2DTransformable, KOVICst, KOVI2DHybConstraint, KOVI2DWFFactory,
            KOVI2DConstraintFactory, KOVISketchInstantiable, KOVITransfo2D);

/// Answered by geometry and constraints.
class KOVISketchElement : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchElement, KOVBaseUnknown);

 public:
  /// The nearest sketch above the element.
  virtual KOVISketch_var GetSketch() = 0;
};

/// Answered by all that can be moved within a sketch: geometry, sub-sketches, annotations, dittos.
class KOVI2DTransformable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DTransformable, KOVBaseUnknown);

 public:
  /// E_INVALIDARG, and no change, for a map whose result the element cannot hold.
  virtual HRESULT Transform(const KOVMathTransformation2D& map) = 0;
};

class KOVI2DWFGeometry : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DWFGeometry, KOVBaseUnknown);

 public:
  virtual KOVShape2D GetShape() = 0;
  /// E_INVALIDARG for a shape of another kind, or one that the factory would refuse.
  virtual HRESULT SetShape(const KOVShape2D& shape) = 0;

  /// Construction geometry helps to draw, and is not drawn itself.
  virtual bool IsConstruction() = 0;
  virtual HRESULT SetConstruction(bool construction) = 0;
};

class KOVI2DPoint : public KOVI2DWFGeometry {
  KOV_INTERFACE(KOVI2DPoint, KOVI2DWFGeometry);
};

/// All geometry but points.
class KOVI2DCurve : public KOVI2DWFGeometry {
  KOV_INTERFACE(KOVI2DCurve, KOVI2DWFGeometry);
};

/// Its control points are points, which it lists through KOVIDescendants.
class KOVI2DSplineCurve : public KOVI2DCurve {
  KOV_INTERFACE(KOVI2DSplineCurve, KOVI2DCurve);
};

/// A constraint on up to three elements. It is stored, not solved.
class KOVICst : public KOVBaseUnknown {
  KOV_INTERFACE(KOVICst, KOVBaseUnknown);

 public:
  /// Counted from 1; null beyond the last.
  virtual KOVBaseUnknown_var GetElement(int index) = 0;
  virtual double GetValue() = 0;
};

/// Makes an element follow geometry from outside its sketch.
class KOVI2DHybConstraint : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DHybConstraint, KOVBaseUnknown);

 public:
  /// Gives the element the shape of what it follows. E_FAIL when either is gone.
  virtual HRESULT Synchronize() = 0;
};

/// Answered by every sketch; appends geometry to it. A creation answers null, and changes nothing,
/// for numbers that are not finite, a radius that is not positive or too few points.
class KOVI2DWFFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DWFFactory, KOVBaseUnknown);

 public:
  virtual KOVBaseUnknown_var Create(const KOVShape2D& shape) = 0;
  /// A new instance, in this sketch, of an object that answers KOVISketchInstantiable.
  virtual HRESULT InstanciateDetail(const KOVBaseUnknown_var& detail, const IID& interface,
                                    void** instance) = 0;

  KOVBaseUnknown_var CreatePoint(const KOVMathPoint2D& point) { return Create(point); }
  KOVBaseUnknown_var CreateLine(const KOVMathPoint2D& start, const KOVMathPoint2D& end) {
    return Create(KOVSegment2D{start, end});
  }
  KOVBaseUnknown_var CreatePolyline(std::vector<KOVMathPoint2D> points, bool closed = false) {
    return Create(KOVPolyline2D{std::move(points), closed});
  }
  KOVBaseUnknown_var CreateCircle(const KOVMathPoint2D& centre, double radius) {
    return Create(KOVArc2D{centre, radius});
  }
  KOVBaseUnknown_var CreateArc(const KOVMathPoint2D& centre, double radius, double start,
                               double end) {
    return Create(KOVArc2D{centre, radius, start, end});
  }
  KOVBaseUnknown_var CreateEllipse(const KOVMathPoint2D& centre, const KOVMathVector2D& axis,
                                   double radiusX, double radiusY, double start = 0,
                                   double end = KOV::kFullTurn) {
    return Create(KOVEllipse2D{centre, radiusX, radiusY, axis.Angle(), start, end});
  }
  KOVBaseUnknown_var CreateSpline(std::vector<KOVMathPoint2D> points) {
    return Create(KOVSpline2D{std::move(points)});
  }
};

/// Answered by details.
class KOVISketchInstantiable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchInstantiable, KOVBaseUnknown);

 public:
  /// Null when the object cannot be shown in that sketch.
  virtual KOVBaseUnknown_var InstanciateIn(const KOVISketch_var& sketch) = 0;
};

/// Answered by every sketch; appends constraints to it, or answers null.
class KOVI2DConstraintFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DConstraintFactory, KOVBaseUnknown);

 public:
  /// On one to three features of the sketch's document.
  virtual KOVBaseUnknown_var CreateConstraint(const KOVListValKOVBaseUnknown_var& elements,
                                              double value = 0,
                                              std::string_view lateType = "ConstraintDYS") = 0;
  /// A copy of the geometry `source`, of any document, with the "ConstraintHYB" that keeps it so.
  /// Answers the constraint, whose first element is the copy.
  virtual KOVBaseUnknown_var CreateHybConstraint(const KOVBaseUnknown_var& source) = 0;
};

/// Moves several elements of one sketch.
class KOVITransfo2D : public KOVBaseUnknown {
  KOV_INTERFACE(KOVITransfo2D, KOVBaseUnknown);

 public:
  enum class Mode { Move = 0, Duplicate = 1 };

  virtual void SetMode(Mode mode) = 0;
  virtual void SetTransformation(const KOVMathTransformation2D& map) = 0;
  virtual void SetElements(const KOVListValKOVBaseUnknown_var& elements) = 0;
  /// Passes over what does not answer KOVI2DTransformable, and answers the first failure.
  virtual HRESULT Run() = 0;
};

class KOVSktFactory {
 public:
  static KOVSktFactory* GetInstance();
  /// Null without a sketch.
  KOVITransfo2D_var CreateTransfo2D(const KOVISketch_var& sketch) const;
};
