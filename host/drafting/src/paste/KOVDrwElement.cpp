/*
 * Finds pasted drawing elements and views their place in the target. An annotation or area fill
 * joins the dress-up of the view it lands in, or a sub-sketch; a view joins a sheet, and then has
 * its link, geometry and operators adjusted. Where there is no place, RaiseNoPlace ends the paste
 * with an exception, so code after it can rely on a place.
 */
#include "KOVDrwElement.h"

#include "KOVCutAndPaste.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwError.h"
#include "KOVDrwSubSketch.h"
#include "KOVFeature.h"
#include "KOVModelEvents.h"

namespace {

[[noreturn]] void RaiseNoPlace() {
  throw KOVDrwError("NothingPaste", "DraftingFeatureErrorCatalog", KOVDrwError::Behaviour::Throw);
}

/// The view that the target is or lies in, or else the current view of its sheet.
KOVIView_var ViewOfTarget(KOVFeature_var target) {
  for (; target; target = target->Father()) {
    // A ditto is passed over although it may count as a view, and the search goes on to what holds
    // it.
    if (Is<KOVIView>(target) && !Is<KOVI2DDitto>(target)) return target;
    if (const KOVISheet_var sheet = target) return sheet->GetCurrentView();
  }
  return nullptr;
}

void JoinSheet(const KOVIView_var& view, KOVFeature_var target) {
  while (target && !Is<KOVISheet>(target)) target = target->Father();
  // A sheet has its own main view and background view.
  if (view->GetViewType() == KOVDrwViewType::Main ||
      view->GetViewType() == KOVDrwViewType::Background) {
    view->SetViewType(KOVDrwViewType::NotGenerative);
  }
  const KOVISheet_var sheet = target;
  if (!sheet || FAILED(sheet->AddView(view, nullptr))) {
    // The view belongs to no sheet at this point, so it is deleted through its make-up before the
    // exception leaves.
    KOVFEDelete(KOVDftModelToolbox::FindMakeup(view));
    RaiseNoPlace();
  }
  KOVDibVisuEventsToolbox::DispatchCreate(view, sheet);
}

class KOVDrwAnnotationElement : public KOVDrwElement {
  KOV_CLASS(KOVDrwAnnotationElement, KOVIDrwElement, CachedExtension, "DrwAnnotation",
            "DrwAreaFill");
};

}  // namespace

KOV_REGISTER_BOA(KOVIDrwElement, KOVDrwAnnotationElement);

void KOVDrwElement::AdjustForPaste(const KOVISpecObject_var& target) {
  const KOVIView_var view = ViewOfTarget(target);
  KOVIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  // A sub-sketch takes the element itself, ahead of the view that it lies in.
  if (Is<KOVIDrwSubSketch>(target)) dressUp = target;
  if (!dressUp || FAILED(dressUp->AddElement(GetImpl()))) RaiseNoPlace();
}

HRESULT KOVDrwElement::GetPointedElements(KOVListValKOVBaseUnknown_var& inDrawing,
                                          KOVListValKOVBaseUnknown_var& outside) {
  const KOVFeature& self = KOVFeature::Of(this);
  for (const KOVISpecAttrKey_var& key : self.ListKeys()) {
    for (const KOVValue& value : self.Values(key)) {
      if (value.GetTag() == KOVValue::Tag::External) outside.Append(value.Object());
      // Shared resources, such as the pattern of an area fill, are left out of the list: an
      // element points to them without depending on that one copy.
      if (value.GetTag() == KOVValue::Tag::Link && !Is<KOVISharedResource>(value.Object())) {
        inDrawing.Append(value.Object());
      }
    }
  }
  return S_OK;
}

void KOVDrwViewCCPAdapter::AdjustForPaste(const KOVISpecObject_var& target) {
  // A view that has come with its sheet keeps its place there, and its link to another view.
  if (KOVFeature::Of(this).Father() == nullptr) {
    JoinSheet(GetImpl(), target);
    DoAdjustViewLink();
  }
  // These two steps apply to each pasted view, including one that came with its sheet.
  DoAdjustGeneratedGeometry(target);
  DoAdjustGenerativeOperators();
}
