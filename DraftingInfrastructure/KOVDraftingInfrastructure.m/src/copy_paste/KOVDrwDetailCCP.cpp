/*
 * Settles pasted dittos and details once their copies exist. AdjustForPaste works out the real
 * target, places the copy and then gives it a name. A ditto is added to a view or sub-sketch after
 * a check that it would not end up inside its own detail; a detail gets its annotations checked
 * and, on a detail sheet, a make-up that carries it. Failures travel up as HRESULTs and become one
 * KOVDrwError at the top; when that is thrown, Settle catches it and deletes the copy.
 */
#include "KOVDetails.h"
#include "KOVDftAggregation.h"
#include "KOVDftModelToolbox.h"
#include "KOVDifTemplate.h"
#include "KOVDrwCCP.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwElement.h"
#include "KOVDrwError.h"
#include "KOVEnvironment.h"
#include "KOVModelEvents.h"
#include "KOVQntRelation.h"
#include "KOVSketch.h"

using namespace ccp;

namespace {

// Placing a ditto

KOVISpecObject_var DestinationOfDitto(const KOVISpecObject_var& target) {
  // A view or sub-sketch takes the ditto itself. A sheet passes it to its current view, and any
  // other target to the current view of the drawing's current sheet. The result is null when no
  // sheet can be found.
  if (Is<KOVIView>(target) || Is<KOVISubSketch>(target)) return target;
  KOVISheet_var sheet = target;
  if (!sheet) {
    const KOVIDrawing_var drawing = KOVDftModelToolbox::FindDrawing(target->GetFeatContainer());
    if (drawing) sheet = drawing->GetCurrentSheet();
  }
  return sheet ? sheet->GetCurrentView() : nullptr;
}

bool WouldContainItself(KOVISpecObject_var destination, const KOVI2DDetail_var& detail) {
  while (destination && !Is<KOVI2DDetail>(destination)) destination = destination->GetFather();
  // Stays false when the destination lies in no detail, for then there is nothing the ditto could
  // close a circle with.
  bool cycle = false;
  if (destination) KOVDbiDittoServices::KOVCheckForDetailCycle(destination, detail, cycle);
  return cycle;
}

HRESULT PlaceDitto(const KOVI2DDitto_var& ditto, const KOVISpecObject_var& target) {
  const KOVISpecObject_var destination = DestinationOfDitto(target);
  if (!Present(destination)) return E_UNEXPECTED;
  const KOVIView_var detail = ditto->Detail();
  if (!Present(detail) || !Holds(!WouldContainItself(destination, detail))) return E_UNEXPECTED;
  const KOVISpecAttribute_var elements = destination->GetAttribute("_FtrList");
  // From here on the destination changes, so the checks above must come first. Further down, the
  // ditto is connected before its creation is announced.
  if (!Present(elements) || !Succeeded(elements->SetSpecObject(ditto))) return E_UNEXPECTED;

  if (const KOVIDftAggregatedObject_var aggregated = ditto) {
    if (!Succeeded(aggregated->AddToOwner(destination))) return E_UNEXPECTED;
    if (const KOVIRedrawEvent_var viewers = destination) viewers->Redraw();
  }
  KOVDibVisuEventsToolbox::Connect(destination, ditto);
  KOVDibVisuEventsToolbox::DispatchCreate(ditto, destination);
  return S_OK;
}

// Placing a detail

/// Annotations cannot be trusted after a paste unless the annotation integration has seen them.
void CheckAnnotations(const KOVIView_var& detail) {
  using Check = HRESULT(const KOVISpecObject_var& component, const KOVIDrwDressUp_var& dressUp);
  const KOVIDrwDressUp_var dressUp = detail ? detail->GetDressUp() : nullptr;
  if (!Present(dressUp)) return;
  static auto* const check = reinterpret_cast<Check*>(
      KOVGetFunctionAddress("KOVAnnotationDftIntegration", "KOVDrwAnnDynServices_AfterCCPCheck"));

  Objects components;
  dressUp->GetComponents(KOVISpecObject::ClassId(), components);
  for (const KOVISpecObject_var component : components) {
    if (!Present(component)) continue;
    // When the integration's check function cannot be found, nothing can vouch for the annotations
    // and they are deleted.
    if (check == nullptr) {
      KOVDftModelToolbox::DeleteSpec(component);
    } else if (FAILED(check(component, dressUp))) {
      component->Build();
      KOVDibVisuEventsToolbox::Connect(dressUp, component);
    }
  }
}

KOVIDftViewMakeUp_var FindOrCreateMakeUp(const KOVBaseUnknown_var& detail,
                                         const KOVISpecObject_var& sheet) {
  KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(detail);
  if (makeUp) return makeUp;
  const KOVIDrwFactory_var factory = sheet->GetFeatContainer();
  if (!Present(factory)) return nullptr;
  factory->CreateViewMakeUp(makeUp.Id(), makeUp.Out());
  // A new make-up is handed out once it is tied to the detail; otherwise the caller gets null and
  // the placing fails.
  const bool tied =
      Present(makeUp) && Succeeded(KOVDfsPrivateSpecToolbox::SetViewOnMakeup(makeUp, detail));
  return tied ? makeUp : nullptr;
}

HRESULT DropViewLink(const KOVIDftViewMakeUp_var& makeUp) {
  KOVIDftViewMakeUp_var reference;
  KOVBaseUnknown_var link;
  makeUp->GetViewLink(reference.Out(), link.Out());
  // A make-up without a link has nothing to drop, which counts as success.
  if (!link) return S_OK;
  const KOVIQntRelation_var relation = link;
  if (!Present(relation)) return E_UNEXPECTED;
  relation->Desactivate();
  KOVDftModelToolbox::DeleteSpec(relation);
  return S_OK;
}

HRESULT ConnectDetail(const KOVIDescendants_var& detail, const KOVIDftViewMakeUp_var& makeUp) {
  if (!Present(detail)) return E_UNEXPECTED;
  KOVDibVisuEventsToolbox::Connect(makeUp, detail);
  KOVListValKOVISpecObject_var children;
  detail->GetDirectChildren(KOVIModelEvents::ClassName(), children);
  for (const KOVISpecObject_var& child : children) {
    if (Present(child)) KOVDibVisuEventsToolbox::Connect(detail, child);
  }
  return S_OK;
}

HRESULT PlaceDetail(const KOVBaseUnknown_var& detail, const KOVISpecObject_var& target) {
  CheckAnnotations(detail);
  const KOVISheet_var sheet = target;
  // On a template library, or anything that is not a sheet, the annotation check is all that is
  // done, and that counts as success.
  if (Is<KOVIDifTemplateLibraryAccess>(target) || !sheet) return S_OK;
  bool isDetailSheet = true;
  sheet->IsDetail(&isDetailSheet);
  if (!Holds(isDetailSheet)) return E_UNEXPECTED;

  const KOVIDftViewMakeUp_var makeUp = FindOrCreateMakeUp(detail, target);
  if (!makeUp || FAILED(DropViewLink(makeUp))) return E_UNEXPECTED;
  // Read before AddView and written back after it, so the detail keeps its scale whatever AddView
  // sets.
  double scale = 1;
  makeUp->GetScale(&scale);
  if (!Succeeded(sheet->AddView(makeUp, true))) return E_UNEXPECTED;
  makeUp->SetScale(scale);

  if (FAILED(ConnectDetail(detail, makeUp))) return E_UNEXPECTED;
  using Activation = KOVDfsViewActivationToolbox;
  Activation::SetActivationState(sheet->GetCurrentView(), Activation::Mode::Display,
                                 Activation::State::Active);
  return S_OK;
}

/// A target inside a sheet, such as one of its values, stands for the sheet: a detail left outside
/// it would be kept but never shown.
KOVISpecObject_var PlaceOfDetail(const KOVISpecObject_var& target) {
  // The nearest sheet, library or drawing wins, the target itself included. With none above it,
  // the target is returned as it came.
  for (KOVISpecObject_var above = target; above; above = above->GetFather()) {
    if (Is<KOVISheet>(above) || Is<KOVIDifTemplateLibraryAccess>(above) || Is<KOVIDrawing>(above))
      return above;
  }
  return target;
}

HRESULT Place(const KOVBaseUnknown_var& element, const KOVISpecObject_var& target) {
  if (!Present(element) || !Present(target)) return E_UNEXPECTED;
  const KOVXHContext frame;
  if (const KOVI2DDitto_var ditto = element) return PlaceDitto(ditto, target);
  return Present(KOVI2DDetail_var(element)) ? PlaceDetail(element, target) : E_UNEXPECTED;
}

}  // namespace

/// Settles a pasted ditto in its view, or a pasted detail on its sheet, under a name of its own.
class KOVDrwDetailCCP : public KOVIDrwElement {
  KOV_CLASS(KOVDrwDetailCCP, KOVIDrwElement, DataExtension, "DrwDetail");

 public:
  void AdjustForPaste(const KOVISpecObject_var& pastedOn) override {
    const KOVISpecObject_var target = Is<KOVI2DDetail>(this) ? PlaceOfDetail(pastedOn) : pastedOn;
    if (FAILED(Place(GetImpl(), target))) {
      // When this throws, the naming below is skipped.
      KOVDrwError(kNothingPaste, kFeatureErrors, KOVDrwError::Behaviour::ShowIfPossible)
          .ThrowOrShow();
    }
    AdjustPastedName(GetImpl(), target);
  }

  HRESULT GetPointedElements(Objects& inDrawing, Objects& outside) override {
    // Reports no pointed elements at all, and empties both lists so that nothing the caller had in
    // them remains.
    inDrawing.RemoveAll();
    outside.RemoveAll();
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDrwElement, KOVDrwDetailCCP);
