// The styles of 2D geometry.
#pragma once

#include <map>

#include "KOVDftStyles.h"
#include "KOVVisProperties.h"

/// The graphic values of a style are the numbers "Color" (as 0xRRGGBB), "LineType", "Thickness" and
/// "Symbol". Those for a part of the element have its path before them: "ControlPoints/Color".
class KOVDftStyleToolbox {
 public:
  using Values = std::map<KOVUnicodeString, int, std::less<>>;

  static KOVIDftStyle_var CreateStyle(std::string_view type, std::string_view name, Values values);
  /// Every standard has a style "Default" for each type of point and curve. Null for any other.
  static KOVIDftStyle_var FindGeometryStyle(std::string_view type, std::string_view name);

  /// Sets what the style has under `path`, and leaves the other properties. A value that is no
  /// number gives E_INVALIDARG and changes nothing. This host treats both contexts alike.
  static HRESULT SetGraphicProperties(const KOVIDftStyle_var& style, std::string_view path,
                                      const KOVIVisProperties_var& target,
                                      DftStyleApplyContext context);
};
