#include "KOVDrawingServicesAdapter.h"
#include "ties/KOVIDrawingServices.h"

/// The services of a 2D layout, which hides no lines and takes no standard this way.
class KOVLayout2DLExtIDrawingServices : public KOVDrawingServicesAdapter {
  KOV_CLASS(KOVLayout2DLExtIDrawingServices, KOVBaseUnknown, DataExtension, "Layout2DL");

 public:
  KOVHLRComputer* GetHlrMotor() override {
    Report("GetHlrMotor is deprecated for 2dl");
    return nullptr;
  }

  void SetStandard(const KOVUnicodeString& /*name*/) override {
    Report("SetStandard is deprecated for 2dl");
  }

  void OnServicesStateChange(ComponentState /*to*/) override {}
};

KOV_REGISTER_TIE(KOVIDrawingServices, KOVLayout2DLExtIDrawingServices);
