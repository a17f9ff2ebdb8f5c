#pragma once

#include "KOVObjectModel.h"

/// Goes between the components of the product data and the drawings inside them.
class KOV_EXPORT KOVDfsPLMComponentsToolbox {
 public:
  /// The drawing root of a component, which is loaded if need be; null when it holds none.
  static KOVBaseUnknown_var GetDrawing(const KOVBaseUnknown_var& component);
  /// Whether the object is a sheet of a drawing that is in the product data.
  static HRESULT GetPLMSheetContext(const KOVBaseUnknown_var& object, bool& isInContext);
};
