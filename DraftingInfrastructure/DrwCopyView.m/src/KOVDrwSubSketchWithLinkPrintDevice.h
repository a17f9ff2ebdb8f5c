#pragma once

#include "KOVPrint.h"

/// Prints into a view instead of onto paper.
class KOVDrwSubSketchWithLinkPrintDevice : public KOVPrintDevice {
 public:
  bool IsReady() override { return Present(GetGenerator(), ""); }
};

class KOVDrwSubSketchWithLinkPrintDeviceServices {
 public:
  /// Null unless the target is a view or a sub-sketch with link.
  static KOVPrintDevice_var CreateDevice(const KOVBaseUnknown_var& target);
};
