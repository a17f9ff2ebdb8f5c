// A linked copy of a view in one line, for tests and benchmarks.
#pragma once

#include "KOVDrwCopyView.h"
#include "KOVSketchElements.h"

/// A sub-sketch in `father` with a clipping, linked to `source` and not yet synchronised.
struct TestCopyView {
  TestCopyView(const KOVBaseUnknown_var& father, const KOVBaseUnknown_var& source,
               const std::vector<double>& polygon = {}) {
    KOVBaseUnknown_var created;
    KOVIDrwSubSketchWithLinkFactory_var(father)->Create(created);
    link = created;
    KOVIDrwCopyViewClippingFactory_var(father)->CreateClipping(created);
    clipping = created;
    clipping->SetPolygon(polygon);
    link->AddClipping(clipping);
    link->SetSourceView(source);
  }

  int Status() const {
    int status = -1;
    link->GetSynchronizeStatus(status);
    return status;
  }

  template <class I = KOVI2DWFGeometry>
  KOVListValKOVBaseUnknown_var Elements() const {
    return KOVISketch_var(link)->GetComponents(I::ClassName());
  }

  KOVIDrwSubSketchWithLink_var link;
  KOVIDrwCopyViewClipping_var clipping;
};
