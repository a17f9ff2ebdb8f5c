// The picture of a line that tells how often, and how deep in the stack, it was drawn: for the
// tests of walks whose depth of calls must not follow the data.
#pragma once

#include <bit>
#include <cstdint>

#include "KOVRep.h"
#include "KOVSpecObject.h"

/// Where the frame of its caller lies.
inline std::intptr_t StackPosition() {
  return std::bit_cast<std::intptr_t>(__builtin_frame_address(0));
}

/// Far less than the calls of a road that goes one level deeper for each level of the data take.
constexpr std::intptr_t kShortStack = 100'000;

/// Draws `shape`, and notes each time it is drawn and where on the stack.
struct RecordedLine : KOV2DGeoVisuAdapter {
  explicit RecordedLine(KOVSegment2D drawn) : shape(drawn) {}
  KOV2DRep_var BuildRep() override {
    ++count;
    frame = StackPosition();
    return KOVNew<KOV2DCurveRep>(shape);
  }
  KOVSegment2D shape;
  int count = 0;
  std::intptr_t frame = 0;
};

/// Builds with `status`, and notes each build and where on the stack.
struct CountedBuild : KOVIFeatureBuild {
  HRESULT Build() override {
    ++count;
    frame = StackPosition();
    return status;
  }
  int count = 0;
  std::intptr_t frame = 0;
  HRESULT status = S_OK;
};
