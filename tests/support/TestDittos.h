// Placing a ditto in one line, for tests and benchmarks.
#pragma once

#include "KOVDfsDittoServices.h"
#include "KOVSketch.h"

/// Empty when the placement is refused.
inline KOVIDftDitto_var PlaceDitto(const KOVISketch_var& owner, const KOVBaseUnknown_var& detail,
                                   KOVMathPoint2D at = {}, double angle = 0, double scale = 1) {
  KOVI2DDitto_var created;
  if (FAILED(KOVDfsDittoServices::CreateDitto(owner, detail, created.Out()))) return nullptr;
  KOVIDftDitto_var ditto = created;
  ditto->SetPosition(at.x, at.y);
  ditto->SetAngle(angle);
  ditto->SetScale(scale);
  return ditto;
}
