// What details and dittos answer.
#include <unordered_set>

#include "KOVDetailModel.h"
#include "KOVDrawingModel.h"
#include "KOVDrwSubscriber.h"
#include "KOVModelEvents.h"
#include "KOVSketcher.h"
#include "ties/KOVI2DTransformable.h"
#include "ties/KOVISketchInstantiable.h"

using namespace detailing;

namespace {

// Checks the out pointer before it writes, so a getter that yields one value can end in this call
// and return its status.
template <class T>
HRESULT Tell(const T& value, T* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = value;
  return S_OK;
}

/// Whether a ditto is deleted, or its document closed: a handle held from before then reads
/// nothing.
bool IsGone(const KOVFeature& ditto) { return ditto.IsNull() || ditto.Document() == nullptr; }

// Answers for details only. Details and dittos share the type 2DDetail, and the predicate given
// when each class is registered decides which of them a feature answers through. InstanciateIn is
// not an override: it is reached through the tie to KOVISketchInstantiable.
class KOV2DDetail : public KOVI2DDetail {
  KOV_CLASS(KOV2DDetail, KOVI2DDetail, CodeExtension, "2DDetail");

 public:
  KOVBaseUnknown_var InstanciateIn(const KOVISketch_var& sketch) {
    KOVI2DDitto_var ditto;
    // The handle starts out null and only CreateDitto fills it. The status is not returned, so a
    // caller has to test the handle.
    KOVDbiDittoServices::CreateDitto(sketch, this, ditto.Out());
    return ditto;
  }
};

// Reads and writes a ditto's placement as one matrix. Both writers go through Place: Set2DMatrix
// replaces the whole placement, while Transform, reached through the tie to KOVI2DTransformable,
// builds on the present one.
class KOV2DDitto : public KOVI2DDitto {
  KOV_CLASS(KOV2DDitto, KOVI2DDitto, CodeExtension, "2DDetail");

 public:
  HRESULT GetDetail(const IID& interface, void** detail) override {
    return HandOut(DetailOf(KOVFeature::Of(this)), interface, detail);
  }

  HRESULT Get2DMatrix(double* matrix) override {
    if (matrix == nullptr) return E_INVALIDARG;
    // Both checks come before the copy, so on failure the caller's array keeps what it held. The
    // array needs room for everything that Coefficients yields.
    if (IsGone(KOVFeature::Of(this))) return E_FAIL;
    std::ranges::copy(Map().Coefficients(), matrix);
    return S_OK;
  }

  HRESULT Set2DMatrix(const double* matrix) override {
    if (matrix == nullptr) return E_INVALIDARG;
    return Place(KOVFeature::Of(this), KOVMathTransformation2D::FromCoefficients(matrix), true);
  }

  HRESULT Transform(const KOVMathTransformation2D& map) {
    // The given map stands to the left of the present one. The order matters as soon as either of
    // them turns or scales, because such maps do not commute with shifts.
    return Place(KOVFeature::Of(this), map * Map(), true);
  }

 private:
  KOVMathTransformation2D Map() const { return Placement::Of(KOVFeature::Of(this)).Map(); }
};

// Offers the same placement as separate values. Getters take a fresh Placement from the feature
// for each call, and setters write the attribute and then let Announce tell the display, so
// nothing is cached here.
class KOVDftDitto : public KOVIDftDitto {
  KOV_CLASS(KOVDftDitto, KOVIDftDitto, CodeExtension, "2DDetail");

 public:
  HRESULT GetPosition(double* x, double* y) override {
    // Both pointers are tested before either is written, so a failing call never fills in x alone.
    if (x == nullptr || y == nullptr) return E_INVALIDARG;
    if (IsGone(Self())) return E_FAIL;
    const KOVMathPoint2D position = Now().position;
    Tell(position.x, x);
    return Tell(position.y, y);
  }
  HRESULT GetAngle(double* angle) override { return Read(&Placement::angle, angle); }
  HRESULT GetScale(double* scale) override { return Read(&Placement::scale, scale); }
  HRESULT IsFlipped(bool* flipped) override { return Read(&Placement::flipped, flipped); }

  HRESULT SetPosition(double x, double y) override {
    // Both coordinates are tested before the first write, so a NaN in y cannot leave the ditto
    // moved in x only. The display is told once, after the second write, and does not hear of the
    // position in between.
    if (!std::isfinite(x) || !std::isfinite(y)) return E_INVALIDARG;
    Self().SetDouble("DittoX", x);
    return Announce(Self().SetDouble("DittoY", y));
  }

  HRESULT SetAngle(double angle) override {
    return std::isfinite(angle) ? Announce(Self().SetDouble("DittoTurn", angle)) : E_INVALIDARG;
  }

  HRESULT SetScale(double scale, bool refresh) override {
    // std::isnormal turns away zero, subnormal numbers, infinities and NaN, and the second test
    // turns away negative numbers: 0.5 passes, while 0, -1 and 1e-310 do not. Mirroring is held in
    // the flipped flag, not in the sign of the scale.
    if (!std::isnormal(scale) || scale < 0) return E_INVALIDARG;
    const HRESULT status = Self().SetDouble("DittoRatio", scale);
    // With refresh false the scale is stored but not announced, so a caller can make several
    // changes and let the last one update the display.
    return refresh ? Announce(status) : status;
  }

  // Toggles from the state just read, so two calls bring the ditto back to where it was.
  HRESULT Flip() override { return Announce(Self().SetBoolean("DittoFlip", !Now().flipped)); }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }
  Placement Now() const { return Placement::Of(Self()); }

  // Takes a pointer to a member of Placement, so that the one-value getters share one order of
  // checks: a null pointer gives E_INVALIDARG even for a ditto that is gone, and nothing is
  // written on failure.
  template <class T>
  HRESULT Read(T Placement::* part, T* out) const {
    if (out == nullptr) return E_INVALIDARG;
    return IsGone(Self()) ? E_FAIL : Tell(Now().*part, out);
  }

  // Tells the display only of a write that succeeded, and passes the status through so that
  // setters can return the call directly.
  HRESULT Announce(HRESULT status) const {
    if (SUCCEEDED(status)) KOVDibVisuEventsToolbox::DispatchModifyPositionMatrix(this);
    return status;
  }
};

/// A ditto is found through its detail, so it is connected until it is told otherwise.
class KOVDittoSubscriber : public KOVIDrwSubscriber {
  // The flag has to be kept for each ditto, so this is a data extension, while the classes around
  // it hold no fields and are code extensions.
  KOV_CLASS(KOVDittoSubscriber, KOVIDrwSubscriber, DataExtension, "2DDetail");

 public:
  HRESULT Subscribe() override { return Connect(); }
  HRESULT Unsubscribe() override { return RemoveConnections(); }
  bool IsConnected() override { return connected_; }
  // std::exchange gives back the former flag, so S_FALSE means that nothing changed. As the flag
  // starts true, the first Connect answers S_FALSE; RemoveConnections then gives S_OK, and a
  // second one S_FALSE. Both codes pass SUCCEEDED.
  HRESULT Connect() override { return std::exchange(connected_, true) ? S_FALSE : S_OK; }
  HRESULT RemoveConnections() override { return std::exchange(connected_, false) ? S_OK : S_FALSE; }

 private:
  bool connected_ = true;
};

class KOVDetailStandard : public KOVIStandard {
  KOV_CLASS(KOVDetailStandard, KOVIStandard, CodeExtension, "2DDetail");

 public:
  HRESULT GetSource(const IID& interface, void** source) override {
    // A local detail or ditto has no source, so HandOut gets null for it. Otherwise the source is
    // whatever the kReference link points at.
    return HandOut(IsLocal() ? nullptr : KOVFeature::Of(this).Target(KOVFeature::kReference),
                   interface, source);
  }
  bool IsLocal() override { return !KOVFeature::Of(this).GetBoolean(kExternal); }
};

// Draws details and dittos alike. A detail is drawn as a sketch; a ditto is a bag that carries its
// placement and holds either the detail's shared representation or, where it has elements of its
// own, its children.
class KOVDetailVisu : public KOVSketchVisu {
  KOV_CLASS(KOVDetailVisu, KOVI2DGeoVisu, CodeExtension, "2DDetail");

 public:
  KOV2DRep_var BuildRep() override {
    if (IsDetail(*this)) return KOVSketchVisu::BuildRep();
    const KOVFeature& ditto = KOVFeature::Of(this);
    // Lives until the method returns, so it spans both the nested builds and the filling of the
    // bag.
    const Construction construction;
    const bool showsDetailWhole = !ditto.HasValue(kElements);
    if (KOVFeature* detail = DetailOf(ditto); detail != nullptr && showsDetailWhole)
      BuildNestedFirst(*detail);
    // The placement sits on the bag and not on what it holds. The shared representation can
    // therefore stay in the detail's coordinates and serve several dittos at different places.
    const auto rep = KOVNew<KOV2DBagRep>(Placement::Of(ditto).Map());
    if (showsDetailWhole) {
      rep->AddChild(SharedRepOf(DetailOf(ditto)));
    } else {
      for (const KOVFeature_var& child : ChildrenOf(ditto)) rep->AddElement(child);
    }
    return rep;
  }

  /// A ditto with texts of its own adds the elements that it shows one by one, so that those
  /// nested deeply through such dittos are built first too.
  std::optional<std::vector<KOVBaseUnknown_var>> GetLinkedElements() override {
    const KOVFeature& ditto = KOVFeature::Of(this);
    // An absent result differs from an empty one: it is the answer of a detail and of a ditto that
    // shows its detail whole, while an empty list comes from a ditto with elements of its own but
    // no children.
    if (IsDetail(*this) || !ditto.HasValue(kElements)) return std::nullopt;
    std::vector<KOVBaseUnknown_var> shown;
    for (const KOVFeature_var& child : ChildrenOf(ditto)) shown.emplace_back(child);
    return shown;
  }

 private:
  /// Builds the shared representations of the details that dittos below `detail` show whole, and
  /// of those that they show, innermost first: each then finds those that it needs built, so that
  /// the calls do not go deeper with the nesting. The walk passes through a ditto with texts of its
  /// own without building its detail's, which that ditto does not show. The representation of
  /// `detail` itself is left to its caller.
  static void BuildNestedFirst(KOVFeature& detail) {
    if (IsShared(&detail)) return;
    // One detail on the current path of the walk, with the dittos in it and the position of the
    // next one to visit. These lists count from 1, so a detail is finished once next exceeds
    // Size().
    struct Open {
      KOVFeature* detail;
      Features dittos;
      bool isShownWhole;
      int next = 1;
    };
    // Each detail is entered once, however many dittos refer to it. The starting detail is in the
    // set from the outset, so a chain that leads back to it ends as well.
    std::unordered_set<const KOVFeature*> seen{&detail};
    std::vector<Open> open;
    open.push_back({&detail, DittosIn(detail), false});
    while (!open.empty()) {
      Open& top = open.back();
      if (top.next <= top.dittos.Size()) {
        const KOVFeature& ditto = *top.dittos[top.next++];
        KOVFeature* nested = DetailOf(ditto);
        if (nested != nullptr && !IsShared(nested) && seen.insert(nested).second) {
          open.push_back({nested, DittosIn(*nested), !ditto.HasValue(kElements)});
        }
        // The push may have moved the vector's storage and left top dangling, so the loop starts
        // over and takes the reference afresh.
        continue;
      }
      // Copied out before pop_back destroys the entry that top refers to.
      KOVFeature* done = top.detail;
      const bool isShownWhole = top.isShownWhole;
      open.pop_back();
      // A detail is built after all that was opened below it. If A shows B and B shows C, the
      // stack grows to A, B, C; C is popped and built, then B, which finds C ready, and A is
      // popped unbuilt.
      if (isShownWhole) SharedRepOf(done);
    }
  }
};

/// A ditto shows the geometry of its detail, and holds none of its own.
class KOVDetailWFFactory : public KOVSketchWFFactory {
  KOV_CLASS(KOVDetailWFFactory, KOVSketchWFFactory, CodeExtension, "2DDetail");

 protected:
  bool TakesGeometry() const override { return IsDetail(*this); }
};

class KOVDetailFactory : public KOVI2DDetailFactory {
  KOV_CLASS(KOVDetailFactory, KOVI2DDetailFactory, CodeExtension, kContainerType);

 public:
  HRESULT CreateDetail(const IID& interface, void** detail, int kind) override {
    if (detail == nullptr) return E_INVALIDARG;
    *detail = nullptr;
    KOVUnicodeString startup = "DrwDetail";
    KOVUnicodeString catalog = "DraftCatalog.feat";
    // A container that answers KOVI2DDetailStartUp may replace both names according to kind. For
    // one that does not, the defaults above stand and kind has no effect.
    const KOVI2DDetailStartUp_var choice = this;
    if (choice && FAILED(choice->GetStartUp(startup, catalog, kind))) return E_FAIL;

    KOVISpecObject_var created;
    if (FAILED(KOVOsmSUHandler(startup, "", catalog).Instanciate(created, this))) return E_FAIL;
    const HRESULT status = HandOut(created, interface, detail);
    // The feature already exists in the container by now. If it cannot be handed out through the
    // interface asked for, it is deleted, so that a failed call leaves no stray detail.
    if (FAILED(status)) KOVFEDelete(created);
    return status;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DDetail, KOV2DDetail, IsDetail);
KOV_REGISTER_TIE(KOVISketchInstantiable, KOV2DDetail, IsDetail);
KOV_REGISTER_BOA(KOVI2DDitto, KOV2DDitto, IsDitto);
KOV_REGISTER_TIE(KOVI2DTransformable, KOV2DDitto, IsDitto);
KOV_REGISTER_BOA(KOVIDftDitto, KOVDftDitto, IsDitto);
KOV_REGISTER_BOA(KOVIDrwSubscriber, KOVDittoSubscriber, IsDitto);
// Registered without a predicate, as is the display class below: both answer for details and
// dittos, and KOVDetailVisu tells them apart itself.
KOV_REGISTER_BOA(KOVIStandard, KOVDetailStandard);
KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVDetailVisu);
KOV_REGISTER_BOA(KOVI2DDetailFactory, KOVDetailFactory);
KOV_REGISTER_BOA(KOVI2DWFFactory, KOVDetailWFFactory);
