/*
 * Reads and writes a view's origin, angle and scale as literals on its make-up object, which
 * RetrieveViewMakeUp supplies. Reads give neutral values once a template is detected, and writes
 * check the literal's type first. The origin passes through a pair of hooks, one before it is
 * stored and one after it is read, so a derived class can store a shifted point. The first
 * observer added starts one subscriber that listens to the literals and turns their changes into
 * observer calls. Removing the last observer, or destroying the adapter, stops it.
 */
#include "KOVDftViewPositioningAdapter.h"

#include <cstdio>

#include "KOVDbiInstCount.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftPlacementOperation.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDifTemplate.h"

namespace {

using Change = KOVDftVMUInternalListener::Change;
using KOVDftViewPositioningObserverOperation =
    KOVDftPlacementOperation<KOVIDftViewPositioningObserver>;

constinit KOVDbiInstCount subscriberCount("KOVDftViewPositioningAdapterVMUObserver");

// Adds to the listener only a token, held as long as the object lives, that ties it to
// subscriberCount.
class KOVDftViewPositioningAdapterVMUObserver : public KOVDftVMUInternalListener {
  KOV_CLASS(KOVDftViewPositioningAdapterVMUObserver, KOVEventSubscriber, Component);

 public:
  using KOVDftVMUInternalListener::KOVDftVMUInternalListener;

 private:
  KOVDbiInstCount::Token counted_{subscriberCount};
};

/// Prints each change of a view's placement.
class __TSTViewPositioningObserver : public KOVIDftViewPositioningObserver {
  KOV_CLASS(__TSTViewPositioningObserver, KOVIDftViewPositioningObserver, Component, "KOVNull");

 public:
  explicit __TSTViewPositioningObserver(const KOVBaseUnknown_var& view) : view_(view) {}

  void OnPostScaleModified(const KOVBaseUnknown_var& /*positioning*/) override { Print(__func__); }
  void OnPostAngleModified(const KOVBaseUnknown_var& /*positioning*/) override { Print(__func__); }
  void OnPostPositionModified(const KOVBaseUnknown_var& /*positioning*/) override {
    Print(__func__);
  }

 private:
  void Print(const char* notification) const {
    const KOVIAlias_var alias = view_.Lock();
    const KOVUnicodeString name = alias ? alias->GetAlias() : "No Name";
    const KOVIDftViewPositioning_var positioning = view_.Lock();
    if (!Present(positioning)) return;
    const KOVMathPoint2D origin = positioning->GetOrigin();
    std::printf("%s %s X=%g, Y=%g, Scale=%g, Angle=%g\n", notification, name.c_str(), origin.x,
                origin.y, positioning->GetScale(), positioning->GetAngle());
  }

  // Locked anew for each notification. If the view is gone by then, Print returns before it
  // reaches printf.
  KOVBaseUnknown_WR view_;
};

// Gives 0 for a missing make-up, a missing literal and a literal without a real value, so a caller
// cannot tell these cases from a stored 0.
double ReadLiteral(const KOVBaseUnknown_var& makeUp, KOVAttr name) {
  if (!Present(makeUp, "")) return 0;
  const KOVIQntParm_var literal = KOVDfsPrivateSpecToolbox::GetAttrAsLiteral(makeUp, name);
  const std::optional<double> value = literal ? literal->RealValue() : std::nullopt;
  return Present(value) ? *value : 0;
}

// Checks each link from make-up to literal, value and type before it writes, and turns every
// failure into E_UNEXPECTED. The type name must match exactly: "Real" for X, Y and Scale, "ANGLE"
// for Angle.
HRESULT WriteLiteral(const KOVBaseUnknown_var& makeUp, KOVAttr name, double number,
                     std::string_view typeName) {
  if (!Present(makeUp, "")) return E_UNEXPECTED;
  const KOVIQntParm_var literal = KOVDfsPrivateSpecToolbox::GetAttrAsLiteral(makeUp, name);
  if (!Present(literal)) return E_UNEXPECTED;
  const KOVIValue_var value = literal->Value();
  if (!Present(value)) return E_UNEXPECTED;
  const KOVIType_var type = value->Type();
  if (!Present(type) || !Holds(type->Name() == typeName)) return E_UNEXPECTED;
  return Succeeded(literal->SetValue(number)) ? S_OK : E_UNEXPECTED;
}

}  // namespace

KOV_REGISTER_BOA(KOVIDftViewPositioningObserver, __TSTViewPositioningObserver);

KOVDftViewPositioningAdapter::KOVDftViewPositioningAdapter() = default;

KOVDftViewPositioningAdapter::~KOVDftViewPositioningAdapter() {
  // The subscriber's callback holds a plain pointer to this adapter, so it has to be stopped
  // before the adapter goes away.
  if (subscriber_) subscriber_->Stop();
}

KOVBaseUnknown_var KOVDftViewPositioningAdapter::__GetMakeupPropertiesOwner() {
  // The environment is read once per process. Setting the variable after the first call has no
  // effect.
  static const bool printChanges = KOVGetEnv("TST_VIEWPOSITIONING") != nullptr;
  if (printChanges && !testObserver_) {
    // Set testObserver_ before adding it. AddViewPosObserver may start the subscriber, whose
    // literal getters come back into this method, and the set member is what keeps that second
    // pass from creating another observer.
    testObserver_ = KOVNew<__TSTViewPositioningObserver>(GetImpl());
    AddViewPosObserver(testObserver_);
  }
  return RetrieveViewMakeUp();
}

// Either object can mark a template: the make-up itself, or the PLM representation found for this
// adapter.
bool KOVDftViewPositioningAdapter::_IsDifTemplate(const KOVBaseUnknown_var& makeUp) {
  return Is<KOVIDifTemplateLibraryAccess>(makeUp) ||
         Is<KOVIDifTemplateLibraryAccess>(KOVDibPLMComponentsToolbox::GetPLMRepresentation(this));
}

// For a template the literal is not read at all and the neutral value is returned: 0 for the
// angle, 1.0 for the scale.
double KOVDftViewPositioningAdapter::ReadUnlessTemplate(KOVAttr name, double neutral) {
  const KOVBaseUnknown_var makeUp = __GetMakeupPropertiesOwner();
  return _IsDifTemplate(makeUp) ? neutral : ReadLiteral(makeUp, name);
}

// Null has two meanings here: the view belongs to a template, or the make-up has no such literal.
KOVIQntParm_var KOVDftViewPositioningAdapter::LiteralUnlessTemplate(KOVAttr name) {
  const KOVBaseUnknown_var makeUp = __GetMakeupPropertiesOwner();
  if (_IsDifTemplate(makeUp)) return nullptr;
  return KOVDfsPrivateSpecToolbox::GetAttrAsLiteral(makeUp, name);
}

KOVMathPoint2D KOVDftViewPositioningAdapter::GetOrigin() {
  const KOVBaseUnknown_var makeUp = __GetMakeupPropertiesOwner();
  KOVMathPoint2D origin;
  // For a template the origin keeps the value of a default-constructed point, and still goes
  // through the hook below.
  if (!_IsDifTemplate(makeUp)) origin = {ReadLiteral(makeUp, "X"), ReadLiteral(makeUp, "Y")};
  if (FAILED(PostProcessGetOrigin(origin.x, origin.y))) Report("Internal error");
  return origin;
}

double KOVDftViewPositioningAdapter::GetAngle() { return ReadUnlessTemplate("Angle", 0); }
double KOVDftViewPositioningAdapter::GetScale() { return ReadUnlessTemplate("Scale", 1.0); }

KOVIQntParm_var KOVDftViewPositioningAdapter::GetXAsLiteral() { return LiteralUnlessTemplate("X"); }
KOVIQntParm_var KOVDftViewPositioningAdapter::GetYAsLiteral() { return LiteralUnlessTemplate("Y"); }
KOVIQntParm_var KOVDftViewPositioningAdapter::GetAngleAsLiteral() {
  return LiteralUnlessTemplate("Angle");
}
KOVIQntParm_var KOVDftViewPositioningAdapter::GetScaleAsLiteral() {
  return LiteralUnlessTemplate("Scale");
}

HRESULT KOVDftViewPositioningAdapter::SetOrigin(const KOVMathPoint2D& origin) {
  const KOVIDibTolerancesManager_var tolerances = GetImpl();
  if (!Present(tolerances)) return E_UNEXPECTED;
  // The limit is exclusive and applies to both signs. With a bound of 1000, -999 passes and 1000
  // is refused. A NaN is refused too, since its comparison is false.
  const double bound = tolerances->GetTolerance(KOVToleranceKind::MaximumCoordinate);
  auto isWithinBound = [bound](const KOVMathPoint2D& point) {
    return std::abs(point.x) < bound && std::abs(point.y) < bound;
  };
  if (!Holds(isWithinBound(origin))) return E_UNEXPECTED;
  const KOVBaseUnknown_var makeUp = __GetMakeupPropertiesOwner();
  if (!Present(makeUp, "")) return E_UNEXPECTED;

  // The hook may move the point, so the bound is tested a second time on what will be stored. With
  // a bound of 1000, an x of 990 that the hook moves to 1010 is refused before anything is
  // written.
  KOVMathPoint2D position = origin;
  if (FAILED(PreProcessSetOrigin(position.x, position.y))) Report("Internal error");
  const bool written = Holds(isWithinBound(position)) &&
                       Succeeded(WriteLiteral(makeUp, "X", position.x, "Real")) &&
                       Succeeded(WriteLiteral(makeUp, "Y", position.y, "Real"));
  return written ? S_OK : E_UNEXPECTED;
}

HRESULT KOVDftViewPositioningAdapter::SetScale(double scale) {
  const KOVIDibTolerancesManager_var tolerances = GetImpl();
  if (!Present(tolerances)) return E_UNEXPECTED;
  // Unlike the coordinate bound, both limits are inclusive.
  if (!Holds(tolerances->GetTolerance(KOVToleranceKind::MinimumScale) <= scale &&
             scale <= tolerances->GetTolerance(KOVToleranceKind::MaximumScale))) {
    return E_UNEXPECTED;
  }
  return WriteLiteral(__GetMakeupPropertiesOwner(), "Scale", scale, "Real");
}

// No range is checked here; the number goes to the literal as given. The literal must be of type
// "ANGLE", not "Real".
HRESULT KOVDftViewPositioningAdapter::SetAngle(double angle) {
  return WriteLiteral(__GetMakeupPropertiesOwner(), "Angle", angle, "ANGLE");
}

// The default pair of hooks leaves the point alone. Overrides have to undo each other, or
// GetOrigin will not return what SetOrigin was given. If this one takes 5 from x and the other
// adds 5, an x of 20 is stored as 15 and read back as 20.
HRESULT KOVDftViewPositioningAdapter::PreProcessSetOrigin(double& /*x*/, double& /*y*/) {
  return S_OK;
}

HRESULT KOVDftViewPositioningAdapter::PostProcessGetOrigin(double& /*x*/, double& /*y*/) {
  return S_OK;
}

HRESULT KOVDftViewPositioningAdapter::AddViewPosObserver(
    const KOVIDftViewPositioningObserver_var& observer) {
  if (!Present(observer, "")) return E_UNEXPECTED;
  // Started on demand, so a view without observers listens to nothing.
  if (!subscriber_) StartSubscriber();
  return observers_.AddListener(observer);
}

HRESULT KOVDftViewPositioningAdapter::RemoveViewPosObserver(
    const KOVIDftViewPositioningObserver_var& observer) {
  if (!Present(observer, "")) return E_UNEXPECTED;
  const HRESULT status = observers_.RemoveListener(observer);
  // The member is emptied before Stop is called, so a later AddViewPosObserver finds it null and
  // starts a new subscriber.
  if (subscriber_ && observers_.GetListenersCount() == 0) std::exchange(subscriber_, {})->Stop();
  return status;
}

void KOVDftViewPositioningAdapter::StartSubscriber() {
  auto subscriber = KOVNew<KOVDftViewPositioningAdapterVMUObserver>([this](Change change) {
    KOVDftViewPositioningObserverOperation operation(change, this);
    if (FAILED(observers_.InvokeClients(operation))) Report("Failed to invoke clients");
  });
  // Has to be set before the getters below run. They can register the printing observer through
  // AddViewPosObserver, which would start a second subscriber if this member were still null.
  subscriber_ = subscriber.Get();
  const KOVBaseUnknown_var makeUp = RetrieveViewMakeUp();
  // LiteralUnlessTemplate gives null for a template, so there would be nothing to listen to.
  if (!makeUp || _IsDifTemplate(makeUp)) return;
  subscriber_->Listen(GetXAsLiteral(), Change::Position);
  subscriber_->Listen(GetYAsLiteral(), Change::Position);
  subscriber_->Listen(GetScaleAsLiteral(), Change::Scale);
  subscriber_->Listen(GetAngleAsLiteral(), Change::Angle);
}
