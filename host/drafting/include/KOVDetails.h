// Details, which are drawn once, and dittos, which show a detail somewhere else.
//
// Both are features of the startup "2DDetail" or of "DrwDetail", which derives from it. A detail
// answers KOVI2DDetail and a ditto KOVI2DDitto; none answers both. A ditto's reference is its
// detail, which lies in the same document: one from elsewhere is first copied into a mirror
// container, and is then called external.
#pragma once

#include "KOVDocument.h"
#include "KOVMath2D.h"

KOV_HANDLES(KOVI2DDetail, KOVI2DDitto, KOVIDftDitto, KOVIStandard, KOVI2DDetailFactory,
            KOVIDftDetailServices, KOVIDftDittoServices, KOVIDbiDittoVisuParamProvider, KOVISketch,
            KOVISheet, KOVIVisitor);

class KOVI2DDetail : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DDetail, KOVBaseUnknown);
};

class KOVI2DDitto : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DDitto, KOVBaseUnknown);

 public:
  /// E_NOINTERFACE and null when the ditto shows nothing.
  virtual HRESULT GetDetail(const IID& interface, void** detail) = 0;
  /// The six coefficients of the map from the detail to the ditto's owner.
  virtual HRESULT Get2DMatrix(double* matrix) = 0;
  /// E_INVALIDARG unless the map keeps shapes.
  virtual HRESULT Set2DMatrix(const double* matrix) = 0;

  /// The detail, ready to be converted to any interface; or null.
  KOVBaseUnknown_var Detail() {
    KOVBaseUnknown_var detail;
    GetDetail(detail.Id(), detail.Out());
    return detail;
  }
};

/// The client interface of a ditto. It shows the point p of its detail at
/// position + scale * R(angle) * p, after mirroring p in the y axis if it is flipped. A setter
/// answers E_INVALIDARG for a number that is not finite.
class KOVIDftDitto : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftDitto, KOVBaseUnknown);

 public:
  virtual HRESULT GetPosition(double* x, double* y) = 0;
  virtual HRESULT GetAngle(double* angle) = 0;
  virtual HRESULT GetScale(double* scale) = 0;
  virtual HRESULT IsFlipped(bool* flipped) = 0;

  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  /// The scale must be positive. With `refresh` the viewers are told.
  virtual HRESULT SetScale(double scale, bool refresh = true) = 0;
  virtual HRESULT Flip() = 0;
};

/// Tells the copies of external details from what a document has drawn itself.
class KOVIStandard : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIStandard, KOVBaseUnknown);

 public:
  /// The detail that an external one is a copy of. E_NOINTERFACE and null when it is gone, and for
  /// what is local.
  virtual HRESULT GetSource(const IID& interface, void** source) = 0;
  virtual bool IsLocal() = 0;
};

/// Answered by every container.
class KOVI2DDetailFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DDetailFactory, KOVBaseUnknown);

 public:
  /// An empty detail without a father. The container's KOVI2DDetailStartUp picks the startup for
  /// `kind`; without one it is "DrwDetail".
  virtual HRESULT CreateDetail(const IID& interface, void** detail, int kind = 0) = 0;
};

/// What a client may ask of a detail; see KOVDbiDittoServices.
class KOVIDftDetailServices : public IUnknown {
  KOV_INTERFACE(KOVIDftDetailServices, IUnknown);

 public:
  virtual HRESULT RefreshDittosVisu() = 0;
  virtual HRESULT BecomeModifiable(const KOVBaseUnknown_var& element, int mode) = 0;
};

/// What a client may ask of a ditto; see KOVDbiDittoServices.
class KOVIDftDittoServices : public IUnknown {
  KOV_INTERFACE(KOVIDftDittoServices, IUnknown);

 public:
  virtual HRESULT VisitDittoChildren(KOVIVisitor* visitor) = 0;
  virtual HRESULT VisitTrueDittoChildren(KOVIVisitor* visitor) = 0;
  virtual HRESULT GetDittoChildrenList(const KOVIUnknownList_var& children) = 0;
  virtual HRESULT GetTrueDittoChildrenList(const KOVIUnknownList_var& children) = 0;
};

/// A drawing's choice of the priority with which a screen shows its dittos.
class KOVIDbiDittoVisuParamProvider : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiDittoVisuParamProvider, KOVBaseUnknown);

 public:
  virtual HRESULT SetAdvancedVisuPriority(bool advanced) = 0;
  virtual HRESULT GetAdvancedVisuPriority(bool& advanced) = 0;
};

namespace KOV {
/// What `RefreshDittosVisu` tells the viewers of each ditto.
enum KOVDittoRefresh { kDittoModified = 1, kDittoWithdrawn = 2, kDittoRestored = 3 };
}  // namespace KOV
using KOV::KOVDittoRefresh;

/// Every operation answers E_INVALIDARG for a missing or unsuitable argument, and then changes
/// nothing. Lists are appended to.
class KOVDbiDittoServices {
 public:
  /// A ditto at the origin of `sketch`; a detail of another document is copied first. E_FAIL when a
  /// detail would come to contain itself.
  static HRESULT CreateDitto(const KOVISketch_var& sketch, const KOVBaseUnknown_var& detail,
                             KOVI2DDitto** ditto);
  /// Whether a ditto of `placed` in `target` would make a detail contain itself, at any depth.
  static HRESULT KOVCheckForDetailCycle(const KOVI2DDetail_var& target,
                                        const KOVI2DDetail_var& placed, bool& cycle);

  /// Makes a ditto, or all the dittos of a detail, show `detail`. `keepOwnTexts` hands a ditto's
  /// own texts on to the new detail's modifiable ones, in their order; `dropUnused` deletes an
  /// external detail that has lost its last ditto; `rename` names the ditto after the new detail.
  /// E_FAIL when a detail would come to contain itself.
  static HRESULT ReplaceDetail(const KOVBaseUnknown_var& replaced, const KOVBaseUnknown_var& detail,
                               bool keepOwnTexts, bool refresh, bool dropUnused, bool rename);

  /// The map for a position, the direction of the x axis and two scales, each axis mirrored or not.
  static HRESULT Get2DMatrix(double* matrix, double x, double y, double directionX,
                             double directionY, double scaleX, double scaleY, bool mirrorX,
                             bool mirrorY);
  /// Places a ditto by the six coefficients of its map.
  static HRESULT SetPosition(const KOVI2DDitto_var& ditto, double ux, double uy, double vx,
                             double vy, double x, double y, bool refresh);

  /// Replaces a ditto by copies of what it shows, and lists them if there is a list. With `deep`
  /// the dittos among them are exploded too.
  static HRESULT Explode(const KOVI2DDitto_var& ditto, bool deep,
                         const KOVIUnknownList_var& elements);
  /// S_OK while an explosion runs, S_FALSE otherwise.
  static HRESULT ExplodeContext();
  /// Copies one of the ditto's children to where the ditto shows it. The ditto stays.
  static HRESULT ExplodeObject(const KOVBaseUnknown_var& child, const KOVI2DDitto_var& ditto,
                               KOVBaseUnknown** copy);

  /// With a `mode` other than 0, gives each ditto of the text's detail, present and future, a text
  /// of its own in its place. With 0 they show the detail's again. S_FALSE when it is so already.
  static HRESULT BecomeModifiable(const KOVBaseUnknown_var& text, int mode);
  static HRESULT IsModifiable(const KOVBaseUnknown_var& element, bool& modifiable);

  /// A ditto's children are the elements that it shows. Its true children are those that it owns.
  static HRESULT GetDittoChildrenList(const KOVI2DDitto_var& ditto,
                                      const KOVIUnknownList_var& children);
  static HRESULT GetTrueDittoChildrenList(const KOVI2DDitto_var& ditto,
                                          const KOVIUnknownList_var& children);
  /// A visit ends at the first failure, and answers it.
  static HRESULT VisitDittoChildren(const KOVI2DDitto_var& ditto, KOVIVisitor* visitor);
  static HRESULT VisitTrueDittoChildren(const KOVI2DDitto_var& ditto, KOVIVisitor* visitor);

  /// S_OK when the ditto's detail is external, and so can be exposed; S_FALSE otherwise.
  static HRESULT IsDittoExposable(const KOVI2DDitto_var& ditto);
  /// Turns an external detail into a detail of the detail sheet `sheet`, which its dittos then
  /// show.
  static HRESULT Exposes(const KOVI2DDetail_var& detail, const IID& interface, void** exposed,
                         const KOVISheet_var& sheet);
  /// Makes an external detail, or that of a ditto, forget its source. S_FALSE when it has none.
  static HRESULT IsolateFromExternalReference(const KOVBaseUnknown_var& object);
  /// Whether the drawings of two objects have worlds of the same size.
  static HRESULT IsGeomCompatibleModel(const KOVBaseUnknown_var& first,
                                       const KOVBaseUnknown_var& second, bool& compatible);

  /// Sends a model event for each connected ditto that shows the detail, directly or through
  /// others. `mode` is a KOVDittoRefresh.
  static HRESULT RefreshDittosVisu(const KOVI2DDetail_var& detail, int mode);
  static bool IsInsideRefreshDittosVisu();
};

class KOVDfsDetailServices {
 public:
  /// The dittos of a detail within its document, oldest first.
  static KOVListValKOVBaseUnknown_var KOVGetDittosFromDetail(const KOVBaseUnknown_var& detail);
  /// Appends the same.
  static HRESULT GetTrueDittoList(const KOVI2DDetail_var& detail,
                                  const KOVIUnknownList_var& dittos);
  static bool HasDittos(const KOVBaseUnknown_var& detail);

  /// The detail as the container of the feature `target` can use it: itself when it lies there, and
  /// otherwise its copy in a mirror container. The copy is made once, with the details nested in
  /// it.
  static HRESULT CopyExternalDetail(const KOVBaseUnknown_var& detail,
                                    const KOVBaseUnknown_var& target, const IID& interface,
                                    void** copy);

  /// The user's setting "LightWeightMode" of the repository "DraftingDetails", off until written.
  /// It asks applications to leave the looks of dittos to their details.
  static bool IsLightWeightModeActivated();
};
