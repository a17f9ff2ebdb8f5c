// Finding one's way in a drawing, and the limits of what it may hold.
#pragma once

#include <cstdint>

#include "KOVDrawingModel.h"
#include "KOVMath2D.h"

KOV_HANDLES(KOVIDibTolerancesManager);

class KOVDftModelToolbox {
 public:
  /// Gives a drafting container its drawing root, with that standard and a first sheet.
  static KOVIDrawing_var CreateDrawing(const KOVIContainer_var& container,
                                       const KOVUnicodeString& standard = "ISO");

  /// The drawing root of a container; empty when it has none.
  static KOVBaseUnknown_var FindDrawing(const KOVBaseUnknown_var& container);
  /// The make-up of a view or detail; empty when it has none.
  static KOVBaseUnknown_var FindMakeup(const KOVBaseUnknown_var& view);

  /// Asks the feature's father to remove it. E_FAIL when it is still there afterwards.
  static HRESULT DeleteSpec(const KOVBaseUnknown_var& feature) { return KOVFEDelete(feature); }
};

class KOVDfsPrivateSpecToolbox {
 public:
  /// Whether a drafting container holds the annotations of a 3D part.
  static bool IsADftFTAContainer(const KOVBaseUnknown_var& container);
  /// The parameter that an attribute holds.
  static KOVBaseUnknown_var GetAttrAsLiteral(const KOVBaseUnknown_var& feature, KOVAttr attribute);
  /// The type that the view was given. Fails, and leaves `type`, when it was given none.
  static HRESULT GetCreationViewType(const KOVBaseUnknown_var& view, KOVDrwViewType& type);
  /// Appends the direct components that answer the interface, in the order of the attributes.
  static HRESULT ListComponents(const KOVBaseUnknown_var& feature, std::string_view interfaceName,
                                KOVListValKOVISpecObject_var& components);
  /// Ties a make-up and a view to each other.
  static HRESULT SetViewOnMakeup(const KOVBaseUnknown_var& makeUp, const KOVBaseUnknown_var& view);
  /// Differs for each state of a feature's own attributes that anything has read, so that what was
  /// read from them can be kept while it stays; a change below the feature leaves it. 0 for what is
  /// no feature, or a feature that has never changed.
  static std::uint64_t GetOwnStamp(const KOVBaseUnknown_var& feature);
};

/// A hidden sheet is the drawing's own business: it is not published, and no paste makes it
/// current.
class KOVDibPrivateSheetServices {
 public:
  static bool IsAHiddenSheet(const KOVBaseUnknown_var& sheet);
  static bool IsAHiddenView(const KOVBaseUnknown_var& view);
};

enum class KOVToleranceKind {
  MaximumCoordinate = 0,
  Angle = 3,
  MinimumScale = 6,
  MaximumScale = 7,
};

/// Answered by views and details.
class KOVIDibTolerancesManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibTolerancesManager, KOVBaseUnknown);

 public:
  virtual double GetTolerance(KOVToleranceKind kind) = 0;
};

/// The tolerances of the drawing that a document, container or feature belongs to.
class KOVDibTolerances {
 public:
  explicit KOVDibTolerances(const KOVBaseUnknown_var& object);

  /// The size of the drawing's world: 1 for ordinary drawings.
  double GetScale() const { return scale_; }
  double GetTolerance(KOVToleranceKind kind) const;

 private:
  double scale_ = 1;
};

/// Converts a view's coordinates to its sheet's, as the view was placed at construction.
/// Without a view or a make-up the two are the same.
class KOVDrwCoordConverter {
 public:
  explicit KOVDrwCoordConverter(const KOVIView_var& view);

  KOVMathPoint2D ViewToSheet(const KOVMathPoint2D& point) const { return toSheet_ * point; }
  const KOVMathTransformation2D& GetTransformation() const { return toSheet_; }

 private:
  KOVMathTransformation2D toSheet_;
};
