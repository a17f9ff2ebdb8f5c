#include "KOVDrwCopyView.h"

/// The support and the origin of a sketch leave nothing in a copy.
class KOVEDrwCopyViewProtocolForSketchSupportAndOrigin : public KOVEDrwCopyViewProtocolAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForSketchSupportAndOrigin, KOVIDrwCopyViewProtocol,
            DataExtension, "SketchSupport", "Origin");

 public:
  HRESULT GetChildrenToAnalyse(KOVListValKOVBaseUnknown_var& children) override {
    children.RemoveAll();
    return S_OK;
  }

  HRESULT GetResultOfClipping(const KOVBaseUnknown_var& /*clipping*/,
                              const KOVBaseUnknown_var& /*target*/,
                              KOVListValKOVBaseUnknown_var& results) override {
    results.RemoveAll();
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForSketchSupportAndOrigin);
