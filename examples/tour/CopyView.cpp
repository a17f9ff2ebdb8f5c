/*
 * Places a linked, clipped copy of the front view on the sheet's main view and checks that it
 * follows its source. The copy gets its clipping and source before it is first synchronized; only
 * then are its elements counted, so that a slot drawn on the source must raise the count by one.
 */
#include "KOVDrwCopyView.h"
#include "KOVDrwDressUp.h"
#include "KOVSketch.h"
#include "KOVSketchElements.h"
#include "Tour.h"

std::string LinkCopyView(Tour& tour) {
  KOVIDftView_var mainView;
  Require(tour.sheet->GetMainView(mainView.Out()));
  KOVBaseUnknown_var created;
  Require(KOVIDrwSubSketchWithLinkFactory_var(mainView)->Create(created));
  // `created` is used again for the clipping, so the copy needs a handle of its own.
  const KOVIDrwSubSketchWithLink_var copy = created;
  Require(KOVISubSketch_var(copy)->SetOrigin({275, 80}));
  Require(KOVIDrwAnnotationFactory_var(mainView)->CreateText("Linked copy", {293, 72}));

  Require(KOVIDrwCopyViewClippingFactory_var(copy)->CreateClipping(created));
  const KOVIDrwCopyViewClipping_var clipping = created;
  const KOVVisPropertiesValues blue{.color = KOVColor{0, 80, 200}, .layer = 0};
  // Corners as x, y pairs: the left half of the 120 wide view, with a margin of 0.5 around its
  // outline.
  Require(clipping->SetPolygon({-0.5, -0.5, 60, -0.5, 60, 70.5, -0.5, 70.5}));
  Require(clipping->SetLayerProperties(&blue));
  Require(copy->AddClipping(clipping));
  Require(copy->SetSourceView(tour.front));
  Require(copy->Synchronize());

  const auto count = [&] { return KOVIGeometricalElement_var(copy)->GetShapes().size(); };
  const std::size_t before = count();
  // The edit is a slot that the part does not have, drawn on the view: the copy shows it at once.
  Require(KOVI2DWFFactory_var(tour.front)
              ->CreatePolyline({{12, 50}, {32, 50}, {32, 58}, {12, 58}}, true));
  Require(copy->Synchronize());
  Require(before > 0 && count() == before + 1);
  return "Linked a clipped, blue copy to the front view; a slot drawn there took it from " +
         std::to_string(before) + " to " + std::to_string(count()) + " elements";
}
