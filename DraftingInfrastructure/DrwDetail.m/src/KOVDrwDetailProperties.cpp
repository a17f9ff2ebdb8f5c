#include "ties/KOVI2DProperties.h"

/// To the host's 2D tools a detail is geometry, with no properties of its own.
class KOVDrwDetailProperties : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwDetailProperties, KOVBaseUnknown, CodeExtension, "DrwDetail");

 public:
  HRESULT GetElementType(unsigned char& type) {
    type = EltType_GEOM;
    return S_OK;
  }
  HRESULT GetElementSubType(int& subType) {
    subType = 0;
    return S_OK;
  }
  HRESULT ResetProperties() { return S_OK; }
};

KOV_REGISTER_TIE(KOVI2DProperties, KOVDrwDetailProperties);
