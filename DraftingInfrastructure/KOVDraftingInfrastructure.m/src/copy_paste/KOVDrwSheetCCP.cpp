#include <cstdint>
#include <vector>

#include "KOVDbiProtectedServices.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftViewPositioning.h"
#include "KOVDrawingAdapter.h"
#include "KOVDrwViewLink.h"
#include "ties/KOVIDrwElement.h"

namespace {

/// Reconnects a feature, then each of its components in turn with all below it, depth first. The
/// walk keeps what is left to do on a stack of its own, as sub-sketches nest as deep as a user
/// stacks them.
void ReconnectTree(const KOVBaseUnknown_var& feature) {
  std::vector<KOVBaseUnknown_var> pending{feature};
  while (!pending.empty()) {
    const KOVBaseUnknown_var next = std::move(pending.back());
    pending.pop_back();
    KOVDbiProtectedServices::KOVDoVisuConnections(next);
    KOVListValKOVISpecObject_var components;
    KOVDfsPrivateSpecToolbox::ListComponents(next, KOVISpecObject::ClassName(), components);
    for (int position = components.Size(); position >= 1; --position) {
      pending.emplace_back(components[position]);
    }
  }
}

/// Builds a view's link to its reference view anew. A view that was not aligned stays where it is.
bool Relink(const KOVIDbiViewPositioningLink_var& link) {
  if (!Present(link)) return false;
  KOVBaseUnknown_var reference;
  if (FAILED(link->GetReferenceView(reference))) return true;
  bool aligned = false;
  link->IsAlignedWithReferenceView(aligned);
  const KOVIDftViewPositioning_var positioning = link;
  if (!Present(positioning)) return false;
  const KOVMathPoint2D origin = positioning->GetOrigin();

  if (!Succeeded(link->AlignedWithReferenceView(KOVDftViewLinkType::Perpendicular)) ||
      !Succeeded(link->RemoveViewLink()) ||
      !Succeeded(link->SetReferenceView(reference, KOVDftViewLinkType::Standard, false))) {
    return false;
  }
  return aligned || (Succeeded(link->UnAlignedWithReferenceView()) &&
                     Succeeded(positioning->SetOrigin(origin)));
}

}  // namespace

/// Appends a pasted sheet to the target drawing, as its current sheet.
class KOVDrwSheetCCP : public KOVDrwElement {
  KOV_CLASS(KOVDrwSheetCCP, KOVIDrwElement, DataExtension, "Sheet", "Sheet2DL");

 public:
  /// A target below the drawing root, such as one of its paper formats, stands for the drawing: a
  /// sheet left outside it would be kept but never shown.
  void AdjustForPaste(const KOVISpecObject_var& pastedOn) override {
    KOVISpecObject_var target = pastedOn;
    while (target && !Is<KOVIDrawing>(target)) target = target->GetFather();
    const KOVIDrawing_var drawing = target;
    const KOVISheet_var sheet = GetImpl();
    if (!drawing || !sheet) return;
    const KOVIView_var currentView = sheet->GetCurrentView();
    Present(currentView, "No current view");

    const KOVIDbiSheetFactory_var factory = drawing;
    if (!Present(factory) || !Succeeded(factory->AppendSheet(sheet))) return;
    drawing->SetCurrentSheet(sheet);
    ReconnectTree(sheet);
    if (currentView) sheet->SetCurrentView(currentView);

    // Settling a view may change the list, which each step therefore takes as it is then: the
    // list is read again once the sheet itself has changed since the last reading.
    KOVListValKOVISpecObject_var views;
    std::uint64_t readAt = 0;
    for (int position = 1;; ++position) {
      const std::uint64_t stamp = KOVDfsPrivateSpecToolbox::GetOwnStamp(sheet);
      if (stamp == 0 || stamp != readAt) {
        views = sheet->GetViewList();
        readAt = stamp;
      }
      if (position > views.Size()) return;
      const KOVIDrwElement_var view = views[position];
      if (view) view->AdjustForPaste(target);
      if (!Relink(view)) return;
    }
  }
};

KOV_REGISTER_TIE(KOVIDrwElement, KOVDrwSheetCCP);
