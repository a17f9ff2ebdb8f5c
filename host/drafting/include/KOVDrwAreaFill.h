// Area fills and their patterns. This host keeps them, and does not draw them.
#pragma once

#include <span>

#include "KOVMath2D.h"
#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDrwAreaFill, KOVIDrwPattern, KOVIPatternMappingTable);

/// A hatching, which any number of area fills may share.
class KOVIDrwPattern : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwPattern, KOVBaseUnknown);

 public:
  virtual double GetAngle() const = 0;
  virtual double GetPitch() const = 0;
};

/// Owns the patterns of a container, which gets one with its first pattern.
class KOVIPatternMappingTable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPatternMappingTable, KOVBaseUnknown);

 public:
  virtual KOVListValKOVBaseUnknown_var GetPatterns() const = 0;
};

/// A polygon with a pattern, in the dress-up of a view or detail.
class KOVIDrwAreaFill : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwAreaFill, KOVBaseUnknown);

 public:
  virtual std::vector<KOVMathPoint2D> GetContour() const = 0;
  virtual KOVIDrwPattern_var GetPattern() const = 0;
  /// The pattern must be of the same document. One without a father joins the mapping table.
  virtual HRESULT SetPattern(const KOVIDrwPattern_var& pattern) = 0;
};

/// The container's pattern of that angle and pitch, made if need be. Null unless the pitch is
/// positive.
KOVIDrwPattern_var KOVGetDrwPattern(const KOVIContainer_var& container, double angle, double pitch);

/// Null without a view, a pattern of its document, and three points.
KOVIDrwAreaFill_var KOVCreateDrwAreaFill(const KOVBaseUnknown_var& view,
                                         std::span<const KOVMathPoint2D> contour,
                                         const KOVIDrwPattern_var& pattern);
