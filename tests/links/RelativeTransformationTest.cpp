/*
 * Checks, on one worked case, the matrix that takes a point from a part through the assembly into
 * a drawing view.
 */
#include "KOVDrawingModel.h"
#include "LinkTest.h"
#include "TestDrawing.h"

namespace {

using RelativeTransformationTest = LinkTest;

TEST_F(RelativeTransformationTest, LeadsFromThePartThroughTheAssemblyIntoTheView) {
  const TestDrawing drawing;
  // Origin (0, 1, 0), axes along y and z, so the normal is x. The point (100, 11, 0) less the
  // origin is (100, 10, 0), which reads 10 along y, 0 along z and 100 along the normal.
  const KOVMathPlane side{{0, 1, 0}, {0, 1, 0}, {0, 0, 1}};
  KOVIDftView_var view;
  drawing.sheet->NewGeneratedView(std::array{0.0, 0.0}.data(), side, KOVDrwViewType::Right, "Side",
                                  view.Out());
  KOVMathTransformation transformation;
  ASSERT_EQ(Links::GetRelativeTransfo(view, EdgeLink(deep), transformation), S_OK);
  // In the assembly the edge ends at (100, 11, 0).
  EXPECT_EQ(transformation * edge->GetEnd(), (KOVMathPoint{10, 0, 100}));
  EXPECT_EQ(Links::GetRelativeTransfo(view, nullptr, transformation), E_INVALIDARG);
}

}  // namespace
