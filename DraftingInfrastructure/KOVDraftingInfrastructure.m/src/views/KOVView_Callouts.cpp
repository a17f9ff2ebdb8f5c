// Callouts live in the view that shows them, and refer to what defines another view.
#include "KOVDftAggregation.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwSubscriber.h"
#include "KOVEnvironment.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVView.h"

namespace {

constexpr KOVAttr kCalloutList = KOVKeySetDraftCatalog::GetKeyViewDrwCalloutList();
constexpr int kBrokenLineMode = 1;

// A callout counts by the element it refers to, not by its own identity, and both kinds that
// GetCalloutList gathers are compared. A null view has no callouts.
bool HasCalloutOf(const KOVIView_var& view, const KOVISpecObject_var& element) {
  return view && std::ranges::any_of(view->GetCalloutList(), [&](const auto& callout) {
           return KOVGetCalloutElement(callout) == element;
         });
}

void CreateAnnotationCallout(const KOVIDrwCalloutSpec_var& element) {
  if (const KOVISection_var section = element) {
    const KOVIAnnCalloutFactory_var factory = section->GetCalloutSupport();
    if (factory) factory->CreateSectionCallout(element);
  } else if (const KOVIProjection_var projection = element) {
    const KOVIAnnCalloutFactory_var factory = projection->GetCalloutSupport();
    if (factory) factory->CreateProjectionCallout(element);
  }
}

}  // namespace

KOVListValKOVISpecObject_var KOVView::GetCalloutList() {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (!attributes) return {};
  KOVListValKOVISpecObject_var callouts =
      ListOf<KOVISpecObject>(attributes->GetSpecObjects(kCalloutList));

  // Annotation callouts are components of the view's dress-up and are absent from kCalloutList, so
  // they are added here. A view without a dress-up, or whose components cannot be read, still
  // returns the callouts of its own list.
  const KOVIView_var view = GetImpl();
  const KOVIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  KOVListValKOVBaseUnknown_var annotations;
  if (dressUp && SUCCEEDED(dressUp->GetComponents(KOVIAnnCallout::ClassId(), annotations))) {
    callouts.AppendAll(ListOf<KOVISpecObject>(annotations));
  }
  return callouts;
}

void KOVView::FindOrCreateCallout(const KOVISpecObject_var& element, int mode) {
  // The check covers the whole drawing, so an element already called out in another view gets no
  // second callout here. When this view has no sheet or drawing the check answers false, and
  // creation goes ahead.
  if (!element || DrawingHasCalloutOf(element)) return;
  // The presence of the variable decides, whatever its value. Annotation callouts take no mode, so
  // `mode` matters to drafting callouts alone.
  if (KOVGetEnv("DRW_CREATE_ANN_CALLOUTS") != nullptr) {
    CreateAnnotationCallout(element);
  } else {
    CreateDraftingCallout(element, mode);
  }
}

bool KOVView::DrawingHasCalloutOf(const KOVISpecObject_var& element) {
  const KOVISheet_var ownSheet = GetSheet();
  const KOVIDrawing_var drawing = ownSheet ? ownSheet->GetDrawing() : nullptr;
  const KOVISpecAttrAccess_var pointed = element;
  if (!drawing || !pointed) return false;
  // Each callout of the element points to it, and lies in its view or in the view's dress-up, so
  // only the views around those that point to it are searched, not the whole drawing.
  const auto users =
      ListOf<KOVISpecObject>(pointed->ListPointingObjects(KOVISpecObject::ClassId()));
  for (const KOVISpecObject_var& user : users) {
    // Other features may point to the element too, so a user that is not a callout of it is
    // dropped before its parents are looked at.
    if (KOVGetCalloutElement(user) != element) continue;
    const KOVISpecObject_var holder = user->GetFather();
    // For a callout in a view's list the father is the view; for one in a dress-up the father is
    // the dress-up and the grandfather is the view. Both are tried, and HasCalloutOf then confirms
    // that the view really lists a callout of the element.
    for (const KOVISpecObject_var& view : {holder, holder ? holder->GetFather() : nullptr}) {
      if (KOVSheetBeyondFixedViews(view, drawing) && HasCalloutOf(view, element)) return true;
    }
  }
  return false;
}

void KOVView::CreateDraftingCallout(const KOVISpecObject_var& element, int mode) {
  const KOVIDrwFactory_var factory = GetFeatContainer();
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (!factory || !attributes) return;
  KOVISpecObject_var callout;
  // Broken lines take the fixed kBrokenLineMode, so the caller's `mode` is ignored for them.
  const HRESULT status =
      Is<KOVIDrwBrokenLines>(element)
          ? factory->CreateBrokenLineCallout(callout.Id(), callout.Out(), element, kBrokenLineMode)
          : factory->CreateCallout(callout.Id(), callout.Out(), element, mode);
  if (FAILED(status) || !callout) return;

  // The callout joins the view's list before it is built, subscribed, announced and given its
  // owner. A failed creation has returned by now, leaving the list unchanged.
  attributes->SetSpecObject(kCalloutList, callout);
  callout->Build();
  if (const KOVIDrwSubscriber_var subscriber = callout) subscriber->Subscribe();
  AnnounceChild(callout);
  if (const KOVIDftAggregatedObject_var aggregated = callout) aggregated->AddToOwner(GetImpl());
}

void KOVView::RemoveViewCallout(const KOVIView_var& view) {
  if (!view) return;
  for (const KOVISpecObject_var& callout : GetCalloutList()) {
    const KOVISpecObject_var element = KOVGetCalloutElement(callout);
    // The callout is matched through the father of its element, since it refers to what defines
    // the other view and not to that view itself. The loop ends at the first match.
    if (element && element->GetFather() == view) return Remove(callout);
  }
}
