#pragma once

#include "KOVDetails.h"

/// The mechanics of dittos. Each operation passes its arguments unchecked to the one of the same
/// name in the host's KOVDbiDittoServices, which has the full rules.
class KOV_EXPORT KOVDfsDittoServices {
 public:
  /// With a `mode` other than 0, gives each ditto its own copy of a text of its detail.
  static HRESULT BecomeModifiable(const KOVBaseUnknown_var& text, int mode);
  /// Places a detail at the origin of a view, detail or sub-sketch, but never inside itself.
  static HRESULT CreateDitto(const KOVISketch_var& sketch, const KOVBaseUnknown_var& detail,
                             KOVI2DDitto** ditto);
  /// Replaces a ditto by plain elements; with `deep`, the dittos nested in it too. The list may be
  /// null.
  static HRESULT Explode(const KOVI2DDitto_var& ditto, bool deep,
                         const KOVIUnknownList_var& elements);
  /// S_OK while an explosion runs.
  static HRESULT ExplodeContext();
  /// Copies one element to where the ditto shows it.
  static HRESULT ExplodeObject(const KOVBaseUnknown_var& child, const KOVI2DDitto_var& ditto,
                               KOVBaseUnknown** copy);
  /// Turns an external detail into one of a detail sheet.
  static HRESULT Exposes(const KOVI2DDetail_var& detail, const IID& interface, void** exposed,
                         const KOVISheet_var& sheet);
  /// The six coefficients of a placement.
  static HRESULT Get2DMatrix(double* matrix, double x, double y, double directionX,
                             double directionY, double scaleX, double scaleY, bool mirrorX,
                             bool mirrorY);
  /// Appends the elements that a ditto shows.
  static HRESULT GetDittoChildrenList(const KOVI2DDitto_var& ditto,
                                      const KOVIUnknownList_var& children);
  /// Appends those of them that it owns.
  static HRESULT GetTrueDittoChildrenList(const KOVI2DDitto_var& ditto,
                                          const KOVIUnknownList_var& children);
  /// S_OK when the ditto's detail is external.
  static HRESULT IsDittoExposable(const KOVI2DDitto_var& ditto);
  static HRESULT IsGeomCompatibleModel(const KOVBaseUnknown_var& first,
                                       const KOVBaseUnknown_var& second, bool& compatible);
  static bool IsInsideRefreshDittosVisu();
  static HRESULT IsModifiable(const KOVBaseUnknown_var& element, bool& modifiable);
  /// Makes an external detail forget its source.
  static HRESULT IsolateFromExternalReference(const KOVBaseUnknown_var& object);
  /// `mode` is a KOVDittoRefresh.
  static HRESULT RefreshDittosVisu(const KOVI2DDetail_var& detail, int mode);
  /// Makes a ditto, or all the dittos of a detail, show another detail.
  static HRESULT ReplaceDetail(const KOVBaseUnknown_var& replaced, const KOVBaseUnknown_var& detail,
                               bool keepOwnTexts, bool refresh, bool dropUnused, bool rename);
  static HRESULT SetPosition(const KOVI2DDitto_var& ditto, double ux, double uy, double vx,
                             double vy, double x, double y, bool refresh);
  static HRESULT VisitDittoChildren(const KOVI2DDitto_var& ditto, KOVIVisitor* visitor);
  static HRESULT VisitTrueDittoChildren(const KOVI2DDitto_var& ditto, KOVIVisitor* visitor);
};
