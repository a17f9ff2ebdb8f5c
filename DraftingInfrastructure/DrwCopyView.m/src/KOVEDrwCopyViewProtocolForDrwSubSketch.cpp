#include "KOVDrwCopyView.h"

/// A sub-sketch of the source view is not taken apart.
class KOVEDrwCopyViewProtocolForDrwSubSketch : public KOVEDrwCopyViewProtocolAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForDrwSubSketch, KOVIDrwCopyViewProtocol, DataExtension,
            "DftSubSketch", "DftSubSketchWithLink");

 public:
  HRESULT GetChildrenToAnalyse(KOVListValKOVBaseUnknown_var& children) override {
    children.RemoveAll();
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForDrwSubSketch);
