// What shows of a view, and where.
#pragma once

#include <filesystem>

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDftFramingDefinition, KOVIDibVisu2DBE, KOVIDftCatalogWriter);

/// A polygon in a view's coordinates. While it is available, the sheet shows only what lies in it.
/// A view has no framing until its points are first set; until then the rest answers E_FAIL.
class KOVIDftFramingDefinition : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFramingDefinition, KOVBaseUnknown);

 public:
  /// `points` holds x and y of each of `count` points. A count below 1 keeps the present ones.
  virtual HRESULT SetFramePoints(const double* points, int count) = 0;
  /// E_INVALIDARG unless `count` is the number of points.
  virtual HRESULT GetFramePoints(int count, double* points) = 0;
  virtual HRESULT GetFramingState(bool* available, int* count, bool* status) = 0;
  virtual HRESULT SetFramingAvailability(bool available) = 0;
  virtual HRESULT SetFramingStatus(bool status) = 0;
};

/// Answered by views and details.
class KOVIDibVisu2DBE : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibVisu2DBE, KOVBaseUnknown);

 public:
  static constexpr int kEmpty = 1;
  static constexpr int kBounded = 2;
  static constexpr int kFramed = 3;

  /// The box around what the sheet shows of the view; with the status `kEmpty` it is not written.
  /// E_FAIL for a view without a make-up.
  virtual HRESULT GetBounds(int& status, float& xMin, float& xMax, float& yMin, float& yMax) = 0;
};

/// Where a drawing document answers this, its conversion serves the format "catalog".
class KOVIDftCatalogWriter : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftCatalogWriter, KOVBaseUnknown);

 public:
  /// The path is the physical id of the chapter that takes the details.
  virtual HRESULT WriteCatalog(const std::filesystem::path& path) = 0;
};
