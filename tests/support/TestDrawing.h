// A drawing in a few lines, for tests and benchmarks.
#pragma once

#include "KOVDftClient.h"
#include "KOVDftModelToolbox.h"
#include "KOVPart.h"
#include "KOVSketchElements.h"

/// A new ISO drawing with one sheet. A step that fails leaves its handle empty.
struct TestDrawing {
  KOVDocument_var document = KOVDocument::New("KOVDrawing");
  KOVIContainer_var container = document->GetRootContainer();
  KOVIDftDrawing_var drawing = KOVDftModelToolbox::CreateDrawing(container);
  KOVIDftSheet_var sheet = KOVIDrawing_var(drawing)->GetCurrentSheet();

  KOVIDftSheet_var AddSheet(const wchar_t* name = nullptr, bool isDetail = false) const {
    KOVIDftSheet_var added;
    drawing->AddSheet(added.Out(), name, isDetail);
    return added;
  }

  /// A view onto the xy plane that is linked to no part, on the first sheet unless told otherwise.
  KOVIDftView_var AddView(const KOVUnicodeString& name = "View", KOVMathPoint2D at = {},
                          KOVDrwViewType type = KOVDrwViewType::Front,
                          const KOVIDftSheet_var& on = {}) const {
    KOVIDftView_var view;
    (on ? on : sheet)->NewGeneratedView(std::array{at.x, at.y}.data(), {}, type, name, view.Out());
    return view;
  }

  /// The same, linked to a part. It shows the part after its first update.
  KOVIDftView_var AddGeneratedView(const KOVDocument_var& part,
                                   const KOVUnicodeString& name = "View",
                                   KOVMathPoint2D at = {}) const {
    KOVIDftView_var view = AddView(name, at);
    KOVIView_var(view)->SetLinkedDocument(part);
    return view;
  }

  /// A detail, on a detail sheet that the first call adds.
  KOVIDftView_var AddDetail(const KOVUnicodeString& name = "Detail") {
    if (!detailSheet) detailSheet = AddSheet(L"Details", true);
    KOVIDftView_var detail;
    detailSheet->NewView(std::array{0.0, 0.0}.data(), name, detail.Out());
    return detail;
  }

  int Update() const { return KOVISpecObject_var(drawing)->Update(); }

  KOVIDftSheet_var detailSheet;
};

inline KOVBaseUnknown_var DrawLine(const KOVI2DWFFactory_var& view, KOVMathPoint2D start = {0, 0},
                                   KOVMathPoint2D end = {10, 0}) {
  return view->CreateLine(start, end);
}

/// A part that is a box from the origin to (x, y, z).
inline KOVDocument_var NewBoxPart(double x, double y, double z) {
  KOVDocument_var part = KOVDocument::New("KOVPart");
  const KOVMathPoint outline[] = {{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0}};
  KOVPartOf(part)->AddPrism(outline, {0, 0, z});
  return part;
}
