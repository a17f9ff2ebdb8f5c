// The kinds of element that take part in a copy view much as the host's adapters have it.
#include "KOVDrwCopyView.h"

class KOVEDrwCopyViewProtocolForConstraint : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForConstraint, KOVIDrwCopyViewProtocol, DataExtension,
            "ConstraintDYS");
};

class KOVEDrwCopyViewProtocolForDitto : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForDitto, KOVIDrwCopyViewProtocol, DataExtension, "2DDetail");
};

class KOVEDrwCopyViewProtocolForGeom : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForGeom, KOVIDrwCopyViewProtocol, DataExtension, "2DGeometry");
};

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

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForConstraint);
KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForDitto);
KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForGeom);
KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForDrwSubSketch);
KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForSketchSupportAndOrigin);
