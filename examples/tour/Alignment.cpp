// Aligned views follow their reference, and the history takes every step back.
#include "KOVMath2D.h"
#include "Tour.h"

namespace {

// Neither part of the step is zero, so the checks below would notice a view that follows in one
// direction only.
constexpr KOVMathVector2D kMove{10, 4};

KOVMathPoint2D AxisOf(const KOVIDftView_var& view) {
  KOVMathPoint2D axis;
  Require(view->GetAxisData(&axis.x, &axis.y));
  return axis;
}

}  // namespace

std::string AlignViews(Tour& tour) {
  KOVTransaction aligning(tour.document);
  Require(tour.top->AlignWith(tour.front));
  Require(tour.side->AlignWith(tour.front));
  aligning.Commit();

  const KOVMathPoint2D top = AxisOf(tour.top);
  const KOVMathPoint2D side = AxisOf(tour.side);
  // Reads both axes anew at each call and compares them with the places after the alignment, so
  // any shift that the alignment itself caused does not count.
  auto haveMovedBy = [&](const KOVMathVector2D& step) {
    return (AxisOf(tour.top) - (top + step)).Norm() < 1e-9 &&
           (AxisOf(tour.side) - (side + step)).Norm() < 1e-9;
  };

  // The move has a transaction of its own: one undo takes it back and leaves the alignment.
  KOVTransaction moving(tour.document);
  const KOVMathPoint2D target = AxisOf(tour.front) + kMove;
  Require(tour.front->SetAxisData(target.x, target.y));
  moving.Commit();
  Require(haveMovedBy(kMove));
  Require(tour.document->Undo());
  Require(haveMovedBy({}));
  Require(tour.document->Redo());
  Require(haveMovedBy(kMove));
  return "Aligned the top and left views on the front view, moved it, undid and redid the move";
}
