#pragma once

#include "KOVPrint.h"

/// Prints into a view instead of onto paper.
class KOVDrwSubSketchWithLinkPrintDevice : public KOVPrintDevice {
 public:
  bool IsReady() override { return Present(GetGenerator(), ""); }
};
