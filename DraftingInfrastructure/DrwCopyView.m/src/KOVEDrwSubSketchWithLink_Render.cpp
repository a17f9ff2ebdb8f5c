// Turning what a linked sub-sketch shows into content of the view that holds it.
#include "KOVDbiCCPToolbox.h"
#include "KOVDibView.h"
#include "KOVDrwSubSketchCatalog.h"
#include "KOVDrwSubSketchWithLinkPrintDeviceServices.h"
#include "KOVEDrwSubSketchWithLink.h"
#include "KOVIDrwSubSketchWithLinkPriv.h"
#include "KOVScopeGuard.h"
#include "KOVSketchElements.h"

namespace {

// Looks at the direct children only and takes the first scissor bag. Without one the whole rep is
// returned, and null stays null.
KOV2DRep_var ScissorBagOrWhole(const KOV2DRep_var& rep) {
  if (!rep) return nullptr;
  for (const KOV2DRep_var& child : rep->GetChildren()) {
    if (IsKindOf(child, KOV2DScissorBagRep::ClassName())) return child;
  }
  return rep;
}

bool RefreshAnnotations(const KOVListValKOVBaseUnknown_var& elements) {
  for (const KOVIDrwAnnotation_var& annotation : ListOf<KOVIDrwAnnotation>(elements)) {
    double width = 0;
    double height = 0;
    // The extent is not used, but an annotation that cannot give it ends the refresh and fails the
    // rendering.
    if (!Succeeded(annotation->GetExtent(width, height))) return false;
    annotation->Refresh();
  }
  return true;
}

}  // namespace

HRESULT KOVEDrwSubSketchWithLink::RenderIntoFatherView() {
  // Forgets the rep of an earlier rendering, which PrintInto would otherwise print again.
  renderedRep_ = nullptr;
  const KOVISubSketch_var subSketch = GetImpl();
  KOVBaseUnknown_var father;
  // The order of the conditions is the order of the work: geometry is printed before annotations
  // are pasted, and a failure of the first leaves out the second.
  return UnexpectedUnless(Holds(Present(subSketch) && Succeeded(subSketch->GetFather(father)) &&
                                Present(father) && RenderGeometry(father) &&
                                RenderAnnotations(father)));
}

bool KOVEDrwSubSketchWithLink::RenderGeometry(const KOVBaseUnknown_var& father) {
  const KOVISketchEditor_var editor = father;
  if (!Present(editor) || !Succeeded(editor->BeginEditing(0))) return false;
  const KOVI2DGeoVisu_var visu = GetImpl();
  KOVVisManager* manager = KOVVisManager::GetVisManager();
  if (!Present(visu) || !Present(manager, "")) return false;

  const auto viewpoint = KOVNew<KOV2DViewpoint>();
  if (!Succeeded(manager->AttachTo(KOVPathElement(visu), viewpoint, {KOVI2DGeoVisu::ClassId()})))
    return false;
  bool printed = false;
  bool detached = false;
  {
    // Detaches the viewpoint when the inner block ends, also if PrintInto returns false or throws.
    // The block must close before the return below, which reads what the guard has stored in
    // detached.
    const KOVScopeGuard detach([&] { detached = Succeeded(manager->DetachFrom(viewpoint)); });
    printed = PrintInto(father, *visu);
  }
  return printed && detached;
}

bool KOVEDrwSubSketchWithLink::PrintInto(const KOVBaseUnknown_var& father, KOVI2DGeoVisu& visu) {
  KOV2DRep_var rep = ScissorBagOrWhole(visu.GetRep());
  // A rep handed over since the rendering began takes precedence, but the sub-sketch must still
  // have one of its own.
  if (renderedRep_ != nullptr) {
    if (!Present(rep)) return false;
    rep = renderedRep_;
  }
  const KOVPrintDevice_var device =
      KOVDrwSubSketchWithLinkPrintDeviceServices::CreateDevice(father);
  if (!Present(device, "")) return false;
  // The options add no offset, scaling or margin to the geometry. Annotations, by contrast, get
  // their placement in a step of their own.
  device->Print(rep, {.position = {0, 0}, .scale = 1, .mapToPaper = false, .margin = 0});
  return true;
}

bool KOVEDrwSubSketchWithLink::RenderAnnotations(const KOVBaseUnknown_var& father) {
  const KOVIDrwSubSketchWithLinkPriv_var self = GetImpl();
  const KOVISketch_var sketch = father;
  Objects annotations;
  if (!Present(self) || !Succeeded(self->ListAnnotations(annotations)) || !Present(sketch) ||
      !Succeeded(sketch->OpenEdition(1))) {
    return false;
  }
  Objects pasted;
  // With no annotations the paste is skipped, and the sketch is still evaluated at the end.
  if (!annotations.IsEmpty() && !Succeeded(KOVDbiCCPToolbox::DirectPaste(
                                    annotations, KOVNew<KOVPathElement>(father), pasted))) {
    return false;
  }
  if (!RefreshAnnotations(annotations) || !RefreshAnnotations(pasted)) return false;

  // Only the pasted annotations are moved, by the origin, angle and scale of the sub-sketch; the
  // originals stay where they are.
  if (const KOVITransfo2D_var move = KOVSktFactory::GetInstance()->CreateTransfo2D(sketch)) {
    move->SetMode(KOVITransfo2D::Mode::Move);
    move->SetTransformation(Placement());
    move->SetElements(pasted);
    move->Run();
  }
  // The evaluation comes after the move, so that it sees the annotations at their final place.
  return Succeeded(sketch->OpenEdition(1)) && Succeeded(sketch->Evaluate());
}

KOVMathTransformation2D KOVEDrwSubSketchWithLink::Placement() const {
  const KOVISubSketch_var subSketch = GetImpl();
  double scale = 1;
  double angle = 0;
  KOVMathPoint2D origin;
  // If one of the three values cannot be read, none is applied, and a default transformation is
  // returned instead of a partial one.
  if (!subSketch || FAILED(subSketch->GetScale(scale)) || FAILED(subSketch->GetAngle(angle)) ||
      FAILED(subSketch->GetOrigin(origin))) {
    return {};
  }
  return KOVMathTransformation2D::Placement(origin, angle, scale);
}
