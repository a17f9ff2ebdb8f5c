/*
 * Gives each test a fresh drawing with something to place, and short ways to write texts, to list
 * the texts a ditto has of its own and to check the box of what an object draws. Members are built
 * in the order of their declaration, so the detail must stay above the line that is drawn in it.
 */
#pragma once

#include <numbers>

#include "DrawingTest.h"
#include "KOVDrwDressUp.h"
#include "TestDittos.h"

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// A view, and a detail "Bolt" that holds one line from (0, 0) to (10, 0).
class DetailTest : public DrawingTest {
 protected:
  KOVIDftView_var view = AddView();
  KOVIDftView_var bolt = AddDetail("Bolt");
  KOVI2DWFGeometry_var line = DrawLine(bolt);

  static KOVBaseUnknown_var DetailOf(const KOVI2DDitto_var& ditto) { return ditto->Detail(); }

  static KOVIDrwText_var Write(const KOVIDrwAnnotationFactory_var& owner, const char* text) {
    return owner->CreateText(text, {1, 1});
  }

  static KOVListValKOVBaseUnknown_var OwnTextsOf(const KOVIDftDittoServices_var& ditto) {
    const auto children = KOVNew<KOVIUnknownListImpl>();
    EXPECT_EQ(ditto->GetTrueDittoChildrenList(children), S_OK);
    return children->Items();
  }

  /// Expects the box around all that an object shows.
  static void ExpectShows(const KOVI2DGeoVisu_var& object, const KOVMathBox2D& expected,
                          const KOVHere& where = KOVHere::current()) {
    // Adds the caller's place to a failure here; the default argument takes it at the call.
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
    const KOVMathBox2D box = object->BuildRep()->GetBoundingElement();
    EXPECT_THAT((std::array{box.xMin, box.yMin, box.xMax, box.yMax}),
                testing::Pointwise(testing::DoubleNear(1e-9),
                                   {expected.xMin, expected.yMin, expected.xMax, expected.yMax}));
  }
};
