#pragma once

#include "HostTest.h"
#include "TestDrawing.h"

/// A test with a drawing, which must pass the audit when the test ends.
class DrawingTest : public HostTest, public TestDrawing {
 public:
  ~DrawingTest() override;
};
