/*
 * Implements what views share on top of a sketch: name and name text, dress-up, plane listeners,
 * removal and update. Most methods reach other interfaces of the same object through GetImpl and
 * allow for one being absent. Dimensions and texts are kept by the dress-up, and calls about them
 * have no effect while the view has none. Update runs in a fixed order: lock, hybrid constraints,
 * dittos, generative view, then sketch. The last two steps and the position of the name are hooks
 * that a class such as KOVView fills in.
 */
#include "KOVViewAdapter.h"

#include "KOVDbiApplicativeRemove.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftViewName.h"
#include "KOVDftViewPlane.h"
#include "KOVDftViewPositioning.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwTraces.h"
#include "KOVFrmEditor.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"
#include "KOVSettings.h"
#include "KOVSketchElements.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

constexpr int kDisplayNamingVersion = 1;

// The style that the property toolbars give a name text.
constexpr int kTextStyleFamily = 3;
constexpr int kViewNameStyle = 12;

// Carries one plane change to the listeners: SetAxisData builds it on the stack and InvokeClients
// applies it. It holds a reference to the sender for as long as it lives.
class PlaneNotification : public KOVDbiInvokeOperation {
 public:
  explicit PlaneNotification(KOVBaseUnknown_var sender) : sender_(std::move(sender)) {}

  HRESULT Invoke(const KOVBaseUnknown_var& listener) override {
    const KOVIViewPlaneObserver_var observer = listener;
    if (!observer) return E_FAIL;
    observer->OnPlaneChanged(sender_);
    return S_OK;
  }

 private:
  KOVBaseUnknown_var sender_;
};

int ReadTextSetting(const char* key) {
  // Stands when there is no settings repository, so name and scale are shown by default.
  int value = 1;
  if (const auto* options = KOVSettingRepository::GetRepository("DraftingOptions")) {
    options->ReadAttr(key, &value);
  }
  return value;
}

HRESULT ApplyEditorProperties(const KOVIDrwText_var& text) {
  const KOVFrmEditor_var editor = KOVFrmEditor::GetCurrentEditor();
  // Having no editor is not an error. The text keeps the properties it was created with, and no
  // display event is sent.
  if (!editor) return S_OK;
  const KOVIDrwPropTBManager_var toolbars = editor;
  if (!Present(toolbars)) return E_UNEXPECTED;
  // Inactive toolbars leave the text's properties alone, but the display is still told about the
  // text below.
  if (toolbars->IsActive()) {
    const KOVIDrwTextProperties_var properties = text;
    if (!Present(properties)) return E_UNEXPECTED;
    toolbars->ApplyTextProperties(properties);
    toolbars->ApplyStyle(properties, kTextStyleFamily, kViewNameStyle, false);
    int changes = 0;
    properties->Refresh(&changes);
  }
  KOVDibVisuEventsToolbox::DispatchModify(text);
  return S_OK;
}

}  // namespace

KOVUnicodeString KOVViewAdapter::GetDisplayName() const {
  KOVUnicodeString name = KOVSketchExtISpecObject::GetDisplayName();
  KOVDrwViewType type = KOVDrwViewType::Untyped;
  // The cast is needed because GetViewTypeForName is not const. If the type cannot be had, the
  // sketch's own display name is used.
  if (!Succeeded(const_cast<KOVViewAdapter*>(this)->GetViewTypeForName(&type))) return name;
  if (const char* key = KOVDbiViewToolbox::GetKeyForNls(type)) {
    // The name goes in holding the sketch's display name. For a type without a key this step is
    // skipped and that name stands.
    KOVDbiViewToolbox::GetViewNameValueFromNLS(kDisplayNamingVersion, key, name);
  }
  return name;
}

// The creation type is the starting value, which ComputeGenerativeViewType may replace or leave
// alone. If the creation type cannot be read, the generative step is skipped and the view is
// Untyped.
KOVDrwViewType KOVViewAdapter::GetViewType() {
  KOVDrwViewType type = KOVDrwViewType::Untyped;
  if (SUCCEEDED(KOVDfsPrivateSpecToolbox::GetCreationViewType(GetImpl(), type))) {
    Succeeded(ComputeGenerativeViewType(type), "Failed to retrieve the view type");
  }
  return type;
}

KOVUnicodeString KOVViewAdapter::GetComment() {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  return attributes ? attributes->GetString(Keys::GetKeyViewComment()) : KOVUnicodeString();
}

void KOVViewAdapter::SetComment(const KOVUnicodeString& comment) {
  if (const KOVISpecAttrAccess_var attributes = GetImpl()) {
    attributes->SetString(Keys::GetKeyViewComment(), comment);
  }
}

KOVISheet_var KOVViewAdapter::GetSheet() { return GetFather(); }

KOVISketch_var KOVViewAdapter::GetSketch() { return GetImpl(); }

int KOVViewAdapter::IsCurrent() {
  // A view whose father is not a sheet is never current.
  const KOVISheet_var sheet = GetSheet();
  return sheet && IsEqual(sheet->GetCurrentView().Get()) ? 1 : 0;
}

KOVListValKOVISpecObject_var KOVViewAdapter::GetOleSiteList() {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (!attributes) return {};
  return ListOf<KOVISpecObject>(attributes->GetSpecObjects(Keys::GetKeyViewOLESiteList()));
}

// The dress-up

KOVIDrwDressUp_var KOVViewAdapter::GetDressUp() {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  return attributes ? attributes->GetSpecObject(Keys::GetKeyViewDrwDressUp()) : nullptr;
}

void KOVViewAdapter::SetDressUp(const KOVIDrwDressUp_var& dressUp) {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  // A null dress-up is ignored, so this method cannot be used to take one away.
  if (!dressUp || !attributes) return;
  attributes->SetSpecObject(Keys::GetKeyViewDrwDressUp(), dressUp);
  // The attribute is set first, so whoever reacts to the creation event can already reach the
  // dress-up through the view.
  AnnounceChild(dressUp);
}

// Connects the view's events to the child before the creation event goes out. False means that the
// view has no model events and neither step was taken.
bool KOVViewAdapter::AnnounceChild(const KOVBaseUnknown_var& child) {
  const KOVIModelEvents_var events = GetImpl();
  if (!events) return false;
  events->ConnectTo(child);
  KOVDibVisuEventsToolbox::DispatchCreate(child, events);
  return true;
}

void KOVViewAdapter::AddDimension(const KOVISpecObject_var& dimension) {
  if (const KOVIDrwDressUp_var dressUp = GetDressUp()) dressUp->AddDimension(dimension);
}

void KOVViewAdapter::RemoveDimension(const KOVISpecObject_var& dimension) {
  if (const KOVIDrwDressUp_var dressUp = GetDressUp()) dressUp->RemoveDimension(dimension);
}

void KOVViewAdapter::ListDimensions(KOVListValKOVISpecObject_var& dimensions) {
  // Without a dress-up the caller's list is left as it was, not emptied.
  if (const KOVIDrwDressUp_var dressUp = GetDressUp()) dressUp->ListDimensions(dimensions);
}

void KOVViewAdapter::ListDimensions(KOVListValKOVISpecObject_var& lengths,
                                    KOVListValKOVISpecObject_var& angles,
                                    KOVListValKOVISpecObject_var& radii,
                                    KOVListValKOVISpecObject_var& diameters) {
  if (const KOVIDrwDressUp_var dressUp = GetDressUp()) {
    dressUp->ListDimensions(lengths, angles, radii, diameters);
  }
}

void KOVViewAdapter::AddText(const KOVISpecObject_var& text) {
  if (const KOVIDrwDressUp_var dressUp = GetDressUp()) dressUp->AddText(text);
}

void KOVViewAdapter::RemoveText(const KOVISpecObject_var& text) {
  if (const KOVIDrwDressUp_var dressUp = GetDressUp()) dressUp->RemoveText(text);
}

KOVListValKOVISpecObject_var KOVViewAdapter::GetTextList() {
  const KOVIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->GetTextList() : KOVListValKOVISpecObject_var();
}

// The sketch's own constraints are collected first, then those of the dress-up are appended.
// S_FALSE means that there was no dress-up or that it gave no list; the sketch's constraints are
// in the result all the same.
HRESULT KOVViewAdapter::RetrieveHybConstraints(KOVListValKOVBaseUnknown_var& constraints) {
  if (!Succeeded(KOVSketchExtISpecObject::RetrieveHybConstraints(constraints))) return E_UNEXPECTED;
  const KOVIDrwDressUp_var dressUp = GetDressUp();
  if (!dressUp) return S_FALSE;
  std::optional<KOVListValKOVBaseUnknown_var> elements;
  if (!Succeeded(dressUp->ListDressUpElements(elements))) return E_UNEXPECTED;
  if (!elements) return S_FALSE;
  constraints.AppendAll(ListOf<KOVI2DHybConstraint>(*elements));
  return S_OK;
}

// The name

KOVIViewName_var KOVViewAdapter::GetViewName() {
  const KOVIViewNameOwner_var owner = GetImpl();
  return Present(owner) ? owner->GetViewName() : nullptr;
}

KOVISpecObject_var KOVViewAdapter::GetViewNameAsLiteral() {
  const KOVIViewNameOwner_var owner = GetImpl();
  if (!Present(owner)) return nullptr;
  KOVISpecObject_var literal = owner->GetViewNameAsLiteral();
  // The result of this check is not used: a null literal goes back to the caller as it is.
  Present(literal);
  return literal;
}

void KOVViewAdapter::AddViewName(int mode) {
  const KOVIViewNameOwner_var owner = GetImpl();
  // The name is updated before any text is made, and a failed update also prevents the text.
  if (Present(owner) && Succeeded(owner->UpdateViewName()) && mode > KOVIView::kNameOnly) {
    AddTextInView(mode);
  }
}

HRESULT KOVViewAdapter::AddTextInView(int mode) {
  const KOVISpecObject_var view = GetImpl();
  if (!Present(view)) return E_UNEXPECTED;
  if (mode == KOVIView::kNameOnly) return S_OK;
  // The full mode shows both parts whatever the settings say. Other modes follow the settings:
  // with ViewName 0 and ViewScale 1, the text shows the scale alone.
  const int showName = mode == KOVIView::kNameTextFull ? 1 : ReadTextSetting("ViewName");
  const int showScale = mode == KOVIView::kNameTextFull ? 1 : ReadTextSetting("ViewScale");
  if (showName == 0 && showScale == 0) return S_OK;

  const KOVIDftViewPositioning_var positioning = view;
  if (!Present(positioning)) return E_UNEXPECTED;
  const double scale = positioning->GetScale();
  // Needs a defined start value, since ComputeNamePosition may succeed without setting it, as
  // KOVView's does for a view without generated geometry.
  KOVMathPoint2D position;
  ComputeNamePosition(&scale, &position.x, &position.y);

  if (showName != 1 && showScale != 1) return S_OK;
  const KOVIDrwText_var text = KOVDbiViewToolbox::CreateTextFromViewName(
      view, view, position, showName != 0, showScale != 0);
  return Present(text) ? ApplyEditorProperties(text) : E_UNEXPECTED;
}

// The plane

HRESULT KOVViewAdapter::SetAxisData(const double* origin, const double* first,
                                    const double* second) {
  // The axes are set before the listeners are called, so a listener that reads the plane gets the
  // new one. The status returned is that of this call; what the listeners answer does not change
  // it.
  const HRESULT status = KOVSketchExtISpecObject::SetAxisData(origin, first, second);
  const KOVBaseUnknown_var sender = GetImpl();
  Present(sender, "No sender available");
  PlaneNotification notification(sender);
  planeListeners_.InvokeClients(notification);
  return status;
}

HRESULT KOVViewAdapter::AddPlaneListener(const KOVBaseUnknown_var& listener) {
  // Refuses other objects at once, because PlaneNotification can deliver only to a
  // KOVIViewPlaneObserver.
  if (!Present(Is<KOVIViewPlaneObserver>(listener))) return E_UNEXPECTED;
  return planeListeners_.AddListener(listener);
}

HRESULT KOVViewAdapter::RemovePlaneListener(const KOVBaseUnknown_var& listener) {
  return planeListeners_.RemoveListener(listener);
}

HRESULT KOVViewAdapter::GetAssociated3DPlane(KOVMathPlane& plane) {
  double o[3];
  double u[3];
  double v[3];
  // The plane is written only on success: o becomes its origin, u and v its two directions.
  if (!Succeeded(GetAxisData(o, u, v))) return E_UNEXPECTED;
  plane = {{o[0], o[1], o[2]}, {u[0], u[1], u[2]}, {v[0], v[1], v[2]}};
  return S_OK;
}

// Removal and update

void KOVViewAdapter::Remove(const KOVBaseUnknown_var& object, int closing) {
  // Here a failure code means that the object is not a start-up. Start-ups, and removals with a
  // nonzero closing, skip the hook and the delete event and go straight to the base class.
  if (FAILED(KOVSpecIsAStartUp(object)) && closing == 0) {
    if (const KOVIDbiApplicativeRemove_var hook = object) {
      // The hook is told whether the view itself is about to be removed. If it fails, that is
      // reported and the removal goes on.
      Succeeded(hook->BeforeRemove(KOVSpecObjServices::WillBeRemoved(GetImpl())),
                "Applicative remove FAILED");
    }
    // Sent before the base class removes the object, while receivers can still query it.
    KOVDibVisuEventsToolbox::DispatchDelete(object);
  }
  KOVSketchExtISpecObject::Remove(object, closing);
}

HRESULT KOVViewAdapter::AddUpdateDependency(const KOVIDrwUpdateObservable_var& dependency) {
  if (!Present(dependency)) return E_UNEXPECTED;
  return Succeeded(KOVDrwUpdateToolbox::AddDependency(GetImpl(), dependency)) ? S_OK : E_UNEXPECTED;
}

int KOVViewAdapter::Build() {
  const KOVI2DGeoVisu_var visualization = GetImpl();
  // Without a visual representation there is nothing to redraw, which counts as success.
  if (!visualization || !visualization->GetRep()) return kUpdateSucceeded;
  const HRESULT status = KOVDibVisuEventsToolbox::DispatchModify(GetImpl());
  return Succeeded(status, "View build failed") ? kUpdateSucceeded : kUpdateFailed;
}

int KOVViewAdapter::Update(const KOVBaseUnknown_var& domain) {
  const KOVTraceScope scope(updateTrace, "KOVViewAdapter::Update", "%s [%#x]\n",
                            __KOVDbiAliasName(this), GetImpl());
  const bool locked = IsLocked();
  updateTrace.Indented("%sView is%s locked\n", locked ? "" : " not");
  // Tested before any step that changes the view, so a locked one is left as it was.
  if (locked) return ManageLockedViewError();

  if (const KOVISketchExternalReferences_var references = GetImpl()) {
    updateTrace.Indented("%sSynchronizing hybrid constraints\n");
    references->SynchronizeHybridConstraints();
  }
  UpdateDittos(domain);
  // Only kUpdateFailed stops here. After any other result the sketch is updated too, and its
  // result becomes that of the whole update.
  if (UpdateGenerativeView() == kUpdateFailed) return kUpdateFailed;
  return UpdateViewSketch(domain);
}

// A view without a lock interface counts as unlocked, and so does one whose lock status cannot be
// read.
bool KOVViewAdapter::IsLocked() {
  const KOVIDrwLock_var lock = GetImpl();
  bool locked = false;
  return lock && Succeeded(lock->GetLockStatus(locked), "could not get lock status") && locked;
}

int KOVViewAdapter::ManageLockedViewError() {
  const KOVTraceScope scope(updateTrace, "KOVViewAdapter::ManageLockedViewError", "%s [%#x]\n",
                            __KOVDbiAliasName(this), GetImpl());
  return kUpdateFailed;
}

void KOVViewAdapter::UpdateDittos(const KOVBaseUnknown_var& domain) {
  const KOVIDescendants_var descendants = GetImpl();
  if (!Present(descendants, "View is not a KOVIDescendants")) return;
  updateTrace.Indented("%sUpdating dittos children\n");
  KOVListValKOVISpecObject_var dittos;
  // Asks for direct children only; a ditto nested deeper is not updated from here.
  descendants->GetDirectChildren(KOVI2DDitto::ClassName(), dittos);
  for (const KOVISpecObject_var& ditto : dittos) {
    // The result is not looked at, so a ditto that reports failure stops neither the remaining
    // dittos nor the view's own update.
    if (ditto) ditto->Update(domain);
  }
}
