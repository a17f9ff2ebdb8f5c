#pragma once

#include "KOVPrint.h"

class KOVDrwSubSketchWithLinkPrintDeviceServices {
 public:
  /// Null unless the target is a view or a sub-sketch with link.
  static KOVPrintDevice_var CreateDevice(const KOVBaseUnknown_var& target);
};
