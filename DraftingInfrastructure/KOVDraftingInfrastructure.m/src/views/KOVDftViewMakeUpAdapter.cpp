/*
 * Keeps the placement of a view in literals on the make-up feature and tells observers when one of
 * them changes. The accessors find the feature and go through ReadLiteral and WriteLiteral, and
 * the axis methods add or take off the subclass's shift. The view is reached through an attribute
 * of the make-up, and links to other make-ups run through the view's positioning link. The first
 * observer starts a listener on the literals themselves, so the setters do not notify anyone
 * directly.
 */
#include "KOVDftViewMakeUpAdapter.h"

#include "KOVDftModelToolbox.h"
#include "KOVDftPlacementOperation.h"
#include "KOVDrwViewLink.h"
#include "KOVKeySetDraftCatalog.h"

namespace {

using Keys = KOVKeySetDraftCatalog;
using Change = KOVDftVMUInternalListener::Change;
using KOVDftVMUObserverOperation = KOVDftPlacementOperation<KOVIDftVMUObserver>;

// Leaves the value alone when the literal is missing or has no real number, so a default set by
// the caller survives the failure.
HRESULT ReadLiteral(const KOVISpecAttrAccess_var& makeUp, KOVAttr key, double& value) {
  const KOVIQntParm_var literal = makeUp->GetSpecObject(key);
  const std::optional<double> number = literal ? literal->RealValue() : std::nullopt;
  value = number.value_or(value);
  return number ? S_OK : E_FAIL;
}

// Changes the literal in place and does not create a missing one. Replacing it instead would leave
// the listener subscribed to the old literal.
HRESULT WriteLiteral(const KOVISpecAttrAccess_var& makeUp, KOVAttr key, double value) {
  const KOVIQntParm_var literal = makeUp->GetSpecObject(key);
  return literal && SUCCEEDED(literal->SetValue(value)) ? S_OK : E_FAIL;
}

// A make-up without the key answers E_UNEXPECTED; one that has the key but no readable literal
// answers E_FAIL.
HRESULT ReadCoordinate(const KOVISpecAttrAccess_var& makeUp, KOVAttr key, double& value) {
  return Present(makeUp->HasKey(key)) ? ReadLiteral(makeUp, key, value) : E_UNEXPECTED;
}

HRESULT WriteCoordinate(const KOVISpecAttrAccess_var& makeUp, KOVAttr key, double value) {
  return Present(makeUp->HasKey(key)) ? WriteLiteral(makeUp, key, value) : E_UNEXPECTED;
}

}  // namespace

KOVDftViewMakeUpAdapter::KOVDftViewMakeUpAdapter() = default;

KOVDftViewMakeUpAdapter::~KOVDftViewMakeUpAdapter() {
  // The listener's callback captures this object, so the subscriptions must end before it is gone.
  if (listener_) listener_->Stop();
}

// Reads of scale, angle and position, and the listener's start, find the feature here, while the
// setters take GetImpl directly.
KOVBaseUnknown_var KOVDftViewMakeUpAdapter::DoGetDelegated() {
  KOVBaseUnknown_var feature = GetImpl();
  if (!feature) Report("Internal error");
  return feature;
}

HRESULT KOVDftViewMakeUpAdapter::Read(KOVAttr key, double* value) {
  if (!Present(value, "")) return E_UNEXPECTED;
  const KOVISpecAttrAccess_var makeUp = DoGetDelegated();
  return Present(makeUp) ? ReadLiteral(makeUp, key, *value) : E_UNEXPECTED;
}

HRESULT KOVDftViewMakeUpAdapter::GetScale(double* scale) {
  return Read(Keys::GetKeyViewMakeUpScale(), scale);
}

HRESULT KOVDftViewMakeUpAdapter::GetAngle(double* angle) {
  return Read(Keys::GetKeyViewMakeUpAngle(), angle);
}

HRESULT KOVDftViewMakeUpAdapter::GetPosition(double* x, double* y) {
  // Both pointers are tested before either is written.
  if (!Present(x, "") || !Present(y, "")) return E_UNEXPECTED;
  const KOVISpecAttrAccess_var makeUp = DoGetDelegated();
  if (!Present(makeUp)) return E_UNEXPECTED;
  const HRESULT status = ReadCoordinate(makeUp, "X", *x);
  // When only Y fails, X has already been handed to the caller.
  return FAILED(status) ? status : ReadCoordinate(makeUp, "Y", *y);
}

HRESULT KOVDftViewMakeUpAdapter::SetScale(double scale) {
  // Negated rather than written as scale <= 0 so that NaN, which compares false, is refused along
  // with zero and negative scales.
  if (!(scale > 0)) {
    Report("Invalid argument: scale must be strictly positive");
    return E_FAIL;
  }
  const KOVISpecAttrAccess_var makeUp = GetImpl();
  if (!Present(makeUp)) return E_UNEXPECTED;
  const HRESULT status = WriteLiteral(makeUp, Keys::GetKeyViewMakeUpScale(), scale);
  if (FAILED(status)) Report("Failed to set a new scale on this makeup.");
  return status;
}

HRESULT KOVDftViewMakeUpAdapter::SetAngle(double angle) {
  const KOVISpecAttrAccess_var makeUp = GetImpl();
  return makeUp ? WriteLiteral(makeUp, Keys::GetKeyViewMakeUpAngle(), angle) : E_FAIL;
}

HRESULT KOVDftViewMakeUpAdapter::SetPosition(double x, double y) {
  const KOVISpecAttrAccess_var makeUp = GetImpl();
  if (!makeUp) return E_FAIL;
  // X and Y are separate literals, both watched as Change::Position, so one move can reach the
  // observers as two events. If Y fails, X keeps its new value.
  const HRESULT status = WriteCoordinate(makeUp, "X", x);
  return FAILED(status) ? status : WriteCoordinate(makeUp, "Y", y);
}

HRESULT KOVDftViewMakeUpAdapter::GetAxisData(double* x, double* y) {
  const HRESULT status = GetPosition(x, y);
  // Success means that both pointers were tested, so they can be dereferenced. With a shift of
  // (20, 10), a position of (100, 50) gives an axis at (120, 60).
  if (SUCCEEDED(status)) MakeUpToAxisPosition(*x, *y);
  return status;
}

HRESULT KOVDftViewMakeUpAdapter::SetAxisData(double x, double y) {
  // Changes the two parameters in place before they are stored: with the same shift, an axis at
  // (120, 60) is stored as position (100, 50).
  AxisToMakeUpPosition(x, y);
  return SetPosition(x, y);
}

HRESULT KOVDftViewMakeUpAdapter::IsFrameVisible(bool* visible) {
  const KOVISpecAttrAccess_var makeUp = GetImpl();
  if (!Present(visible, "") || !Present(makeUp)) return E_UNEXPECTED;
  // Run before the read so that the attribute has a value; KOVDftViewMakeUp writes true when there
  // is none. Asking for the visibility can therefore modify the make-up.
  if (FAILED(InitFrameVisibility())) {
    Report("Failed to initialize the frame visibility.");
    return E_FAIL;
  }
  *visible = makeUp->GetBoolean(Keys::GetKeyViewMakeUpFrameVisu());
  return S_OK;
}

HRESULT KOVDftViewMakeUpAdapter::SetFrameVisibility(bool visible) {
  const KOVISpecAttrAccess_var makeUp = GetImpl();
  return makeUp ? makeUp->SetBoolean(Keys::GetKeyViewMakeUpFrameVisu(), visible) : E_FAIL;
}

// Returned untyped, so that each caller can ask for the interface it needs. Null means a missing
// feature or an unset view alike.
KOVBaseUnknown_var KOVDftViewMakeUpAdapter::FindView() const {
  const KOVISpecAttrAccess_var makeUp = GetImpl();
  return makeUp ? makeUp->GetSpecObject(Keys::GetKeyViewMakeUpView()) : nullptr;
}

HRESULT KOVDftViewMakeUpAdapter::GetView(KOVIDftView** view) {
  const KOVBaseUnknown_var feature = FindView();
  return feature ? HandOut(feature, view) : E_FAIL;
}

HRESULT KOVDftViewMakeUpAdapter::GetView(KOVIView** view) {
  const KOVBaseUnknown_var feature = FindView();
  return feature ? HandOut(feature, view) : E_FAIL;
}

HRESULT KOVDftViewMakeUpAdapter::GetViewLink(KOVIDftViewMakeUp** reference, IUnknown** info) {
  // Either output may be left out by the caller. Those given are cleared first, so that an early
  // failure does not leave an old pointer in them.
  if (reference != nullptr) *reference = nullptr;
  if (info != nullptr) *info = nullptr;
  const KOVIView_var view = FindView();
  if (!view) return E_FAIL;
  const KOVIDbiViewPositioningLink_var link = view;
  if (!Present(link)) return E_UNEXPECTED;

  // A reference that the link knows comes back null when it has no positioning link itself.
  KOVIDbiViewPositioningLink_var referenceLink;
  KOVBaseUnknown_var relation;
  if (FAILED(link->GetViewLink(referenceLink.Out(), nullptr, relation.Out()))) return E_FAIL;
  if (!Present(referenceLink, "")) return E_UNEXPECTED;
  // The relation is handed out only with the make-up it leads to.
  const KOVBaseUnknown_var referenceMakeUp = KOVDftModelToolbox::FindMakeup(referenceLink);
  if (!referenceMakeUp) return E_FAIL;
  if (reference != nullptr) {
    if (const HRESULT status = HandOut(referenceMakeUp, reference); FAILED(status)) return status;
  }
  // This status is not passed on: once the reference has been found, the answer is S_OK whether or
  // not the relation could be handed out.
  HandOut(relation, info);
  return S_OK;
}

HRESULT KOVDftViewMakeUpAdapter::LinkWith(const KOVIDftViewMakeUp_var& reference,
                                          const IUnknown* /*info*/) {
  if (!Present(reference, "")) return E_UNEXPECTED;
  KOVIView_var referenceView;
  if (!Succeeded(reference->GetView(referenceView.Out()))) return E_UNEXPECTED;
  const KOVIView_var view = FindView();
  // While the make-up leads to no view, the positioning link is sought on the make-up feature
  // itself.
  const KOVIDbiViewPositioningLink_var link = view ? KOVBaseUnknown_var(view) : DoGetDelegated();
  if (!Present(link)) return E_UNEXPECTED;
  return link->SetReferenceView(referenceView, KOVDftViewLinkType::Standard, false);
}

HRESULT KOVDftViewMakeUpAdapter::RemoveViewLink() { return E_NOTIMPL; }

HRESULT KOVDftViewMakeUpAdapter::AddVMUObserver(const KOVIDftVMUObserver_var& observer) {
  if (!Present(observer, "")) return E_UNEXPECTED;
  // The listener is made only when the first observer comes. A failed start is reported, yet the
  // observer is still added and the result is that of the adding.
  if (!listener_ && FAILED(StartListener())) Report("Failed to init KOVDftVMUInternalListener!");
  return observers_.AddListener(observer);
}

HRESULT KOVDftViewMakeUpAdapter::RemoveVMUObserver(const KOVIDftVMUObserver_var& observer) {
  // The listener keeps running after the last observer has left; the destructor stops it.
  return Present(observer, "") ? observers_.RemoveListener(observer) : E_UNEXPECTED;
}

HRESULT KOVDftViewMakeUpAdapter::StartListener() {
  listener_ = KOVNew<KOVDftVMUInternalListener>([this](Change change) {
    // The observer list is a member of this object and is in use until InvokeClients returns, so
    // the object must outlive that call.
    const KOVBaseUnknown_var alive = this;  // An observer may delete the make-up.
    // The operation picks the observer's method from the kind of change and passes the make-up
    // feature as the subject.
    KOVDftVMUObserverOperation operation(change, GetImpl());
    if (FAILED(observers_.InvokeClients(operation))) Report("Can't send event to observers");
  });
  const KOVISpecAttrAccess_var makeUp = DoGetDelegated();
  if (!Present(makeUp)) return E_UNEXPECTED;
  // Listen passes over a missing literal, so a make-up that lacks one is still watched for the
  // others. X and Y share one kind, since observers are told of a position and not of a
  // coordinate.
  listener_->Listen(makeUp->GetSpecObject(Keys::GetKeyViewMakeUpScale()), Change::Scale);
  listener_->Listen(makeUp->GetSpecObject(Keys::GetKeyViewMakeUpAngle()), Change::Angle);
  listener_->Listen(makeUp->GetSpecObject(Keys::GetKeyViewMakeUpX()), Change::Position);
  listener_->Listen(makeUp->GetSpecObject(Keys::GetKeyViewMakeUpY()), Change::Position);
  return S_OK;
}
