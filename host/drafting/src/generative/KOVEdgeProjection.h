// The projection of straight edges onto a view. Hidden lines are not removed.
#pragma once

#include "KOVDrwGenerative.h"
#include "KOVPart.h"
#include "KOVShape2D.h"

/// All that decides what a view shows of a part.
struct KOVProjectionRecipe {
  struct Band {
    double left;
    double right;
  };

  /// The recipe as a list that can be stored, and compared with another.
  std::vector<double> Numbers() const;

  KOVMathPlane plane;
  /// With a section, the plane cuts the part.
  std::optional<KOVDrwSectionKind> section;
  std::optional<KOVArc2D> window;
  std::vector<Band> breaks;
};

/// Segments, and for a section cut the points where edges pierce the plane, in the order of the
/// edges. Edges that are seen end on give nothing, and those that coincide give one segment. Nor
/// does a stretch whose image is not finite, as that of an end that is not a number.
std::vector<KOVShape2D> ProjectEdges(const KOVList<KOVIPartEdge_var>& edges,
                                     const KOVProjectionRecipe& recipe);
