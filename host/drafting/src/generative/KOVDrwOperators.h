// The features that define one view on another, and what they do to the projection of a part.
#pragma once

#include <vector>

#include "KOVDrwGenerative.h"
#include "KOVFeature.h"

/// Below this, two points of the model are one.
constexpr double kModelTolerance = 1e-7;

// The attributes of a view that hold its operators.
constexpr KOVAttr kDetail = "DetailOperator";
constexpr KOVAttr kSection = "SectionOperator";
constexpr KOVAttr kProjection = "ProjectionOperator";
constexpr KOVAttr kBreaks = "Breaks";

// The attributes of an operator. Its figure is four numbers: the ends of a cutting line, the origin
// and the tip of a line of sight, the centre and a point of a circle, or two corners of a band.
constexpr KOVAttr kReferenceView = "ReferenceView";
constexpr KOVAttr kFigure = "Figure";

struct KOVFigure {
  explicit KOVFigure(const KOVFeature& definition)
      : from{definition.GetDouble(kFigure, 1), definition.GetDouble(kFigure, 2)},
        to{definition.GetDouble(kFigure, 3), definition.GetDouble(kFigure, 4)} {}

  double Length() const { return (to - from).Norm(); }
  KOVMathDirection2D Along() const { return 1 / Length() * (to - from); }
  KOVMathDirection2D Left() const { return {-Along().y, Along().x}; }

  KOVMathPoint2D from;
  KOVMathPoint2D to;
};

/// The plane that an operator gives its view; none while it has no reference view.
std::optional<KOVMathPlane> PlaneDefinedBy(const KOVFeature& definition);
