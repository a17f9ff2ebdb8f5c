/*
 * Cuts a view loose from the part it was generated from while keeping it in the drawing. Isolate
 * checks that the view may be changed, notes its type, opens the sketch for editing and leaves the
 * cutting to IsolateInternal. That treats the annotations, then the constraints, then the link to
 * the part, and last the step special to the kind of view. The noted type is written back if the
 * cutting has changed it.
 */
#include "KOVExtIISolateViewAdapter.h"

#include "KOVDftModelToolbox.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwElement.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVScopeGuard.h"
#include "KOVSketchElements.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

// If the pointed elements cannot be obtained the answer is false, so IsolateElements keeps the
// element.
bool PointsAtOthers(const KOVIDrwElement_var& element) {
  KOVListValKOVBaseUnknown_var inDrawing;
  KOVListValKOVBaseUnknown_var outside;
  return element && SUCCEEDED(element->GetPointedElements(inDrawing, outside)) &&
         !(inDrawing.IsEmpty() && outside.IsEmpty());
}

void IsolateElements(const KOVListValKOVISpecObject_var& elements) {
  for (const KOVISpecObject_var& element : elements) {
    if (!element) continue;
    const KOVIIsolate_var isolable = element;
    // An element that can isolate itself is deleted if that fails. One that cannot is deleted if
    // it still points at something, in the drawing or outside; the others stay.
    const bool stillTied = isolable ? FAILED(isolable->Isolate()) : PointsAtOthers(element);
    if (stillTied) KOVDftModelToolbox::DeleteSpec(element);
  }
}

HRESULT CutFromPart(const KOVIDrwResult_var& result) {
  const KOVIIsolate_var hiddenLineView = result->GetResult();
  // A failure here is reported but does not stop the cut: the result is removed from the view and
  // the keys are unset all the same.
  if (hiddenLineView) Succeeded(hiddenLineView->Isolate(), "Isolate HLRView FAILED");
  const KOVISpecObject_var view = result;
  if (!Present(view)) return E_UNEXPECTED;
  if (hiddenLineView) view->Remove(hiddenLineView);

  const KOVISpecAttrAccess_var attributes = view;
  if (!Present(attributes)) return E_UNEXPECTED;
  attributes->Unset(Keys::GetKeyViewPart());
  attributes->Unset(Keys::GetKeyViewDoc());
  return S_OK;
}

HRESULT WriteViewType(const KOVISpecAttrAccess_var& view, KOVDrwViewType type) {
  if (!Present(view) || !Present(view->HasKey(Keys::GetKeyViewType()))) return E_UNEXPECTED;
  view->SetInteger(Keys::GetKeyViewType(), static_cast<int>(type));
  return S_OK;
}

}  // namespace

HRESULT KOVExtIISolateViewAdapter::Isolate(KOVListValKOVBaseUnknown_var* isolated) {
  const KOVIView_var view = GetImpl();
  if (!Present(view)) return E_UNEXPECTED;
  // A view that is not generative is refused before anything is changed.
  if (view->IsNotGenerative() != 0) return E_FAIL;

  const KOVIDrwLock_var lock = view;
  if (!Present(lock)) return E_UNEXPECTED;
  bool locked = false;
  if (Succeeded(lock->GetLockStatus(locked), "Unable to retrieve the view lock status.") &&
      locked) {
    return E_FAIL;
  }

  // A section, detail or projection has its type from its definition, which no longer counts.
  const KOVDrwViewType type = view->GetViewType();
  const KOVISketch_var sketch = view;
  if (!Present(sketch)) return E_UNEXPECTED;
  {
    // An edition that the caller had already opened stays open. One opened here is closed when the
    // block ends, also if the isolation fails, and before the type is written.
    const bool wasOpen = sketch->InEdition();
    if (!wasOpen) sketch->OpenEdition();
    const KOVScopeGuard close([&] {
      if (!wasOpen) sketch->CloseEdition();
    });
    if (!Succeeded(IsolateInternal())) return E_UNEXPECTED;
  }
  // The type is asked again, since without its definition the view may now answer another one.
  // Nothing is written if it is the same.
  if (view->GetViewType() != type && !Succeeded(WriteViewType(view, type))) return E_UNEXPECTED;

  if (isolated != nullptr) isolated->Append(GetImpl());
  return S_OK;
}

HRESULT KOVExtIISolateViewAdapter::IsolateInternal() {
  const KOVIView_var view = GetImpl();
  if (!Present(view)) return E_UNEXPECTED;
  // A view may have no dress-up; its constraints are still treated.
  if (const KOVIDrwDressUp_var dressUp = view->GetDressUp()) {
    KOVListValKOVBaseUnknown_var annotations;
    dressUp->GetComponents(KOVIIsolate::ClassId(), annotations);
    IsolateElements(ListOf<KOVISpecObject>(annotations));
  }

  const KOVIDescendants_var descendants = view;
  if (!Present(descendants)) return E_UNEXPECTED;
  KOVListValKOVISpecObject_var constraints;
  descendants->GetDirectChildren(KOVI2DHybConstraint::ClassName(), constraints);
  IsolateElements(constraints);

  // A view that is no KOVIDrwResult has no part link to cut and goes straight to the specific
  // step.
  if (const KOVIDrwResult_var result = view; result && FAILED(CutFromPart(result))) {
    return E_UNEXPECTED;
  }
  return Succeeded(DoSpecificIsolate()) ? S_OK : E_UNEXPECTED;
}
