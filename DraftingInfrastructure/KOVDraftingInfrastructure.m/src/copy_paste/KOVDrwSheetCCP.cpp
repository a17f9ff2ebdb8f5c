#include "KOVDbiProtectedServices.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftViewPositioning.h"
#include "KOVDrawingAdapter.h"
#include "KOVDrwViewLink.h"
#include "ties/KOVIDrwElement.h"

namespace {

void ReconnectTree(const KOVBaseUnknown_var& feature) {
  KOVDbiProtectedServices::KOVDoVisuConnections(feature);
  KOVListValKOVISpecObject_var components;
  KOVDfsPrivateSpecToolbox::ListComponents(feature, KOVISpecObject::ClassName(), components);
  for (const KOVISpecObject_var& component : components) ReconnectTree(component);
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
  void AdjustForPaste(const KOVISpecObject_var& target) override {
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

    // Settling a view may change the list, which is therefore read again at each step.
    for (int position = 1; position <= sheet->GetViewList().Size(); ++position) {
      const KOVIDrwElement_var view = sheet->GetViewList()[position];
      if (view) view->AdjustForPaste(target);
      if (!Relink(view)) return;
    }
  }
};

KOV_REGISTER_TIE(KOVIDrwElement, KOVDrwSheetCCP);
