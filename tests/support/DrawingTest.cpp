/*
 * Audits the drawing as the test ends, unless `document` is null.
 */
#include "DrawingTest.h"

DrawingTest::~DrawingTest() {
  if (document) {
    EXPECT_THAT(Audit(document), testing::IsEmpty());
  }
}
