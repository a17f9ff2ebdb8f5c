#include "KOV2DbSettings.h"

#include "KOVDftModelToolbox.h"
#include "KOVFeature.h"
#include "KOVSettings.h"

namespace {

using Numbers = std::vector<int>;

const KOVSettingRepository::Defaults kDraftingDefaults{
    "DraftingOptions",
    {{"DimDesignMode", Numbers{0}},
     {"FilterGeneratedElements", Numbers{0}},
     {"FilterGeneratedElementsColor", Numbers{128, 128, 128}},
     {"CalloutLastUpdateFailed", Numbers{1}},
     {"CalloutLastUpdateFailedColor", Numbers{255, 128, 0}},
     {"PatternContourPitch", Numbers{0}},
     {"PatternContourPitchThickness", Numbers{1}},
     {"Drw_settings_DiagElts", Numbers{1}},
     {"Drw_settings_DiagOverDefinedEltsColor", Numbers{160, 0, 160}},
     {"Drw_settings_DiagNotConsistentEltsColor", Numbers{200, 0, 0}},
     {"Drw_settings_DiagNotChangedEltsColor", Numbers{120, 80, 40}},
     {"Drw_settings_DiagWellDefinedEltsColor", Numbers{0, 160, 0}}}};

// Only a container of 3D annotations has a value here.
const KOVStartup kAnnotationMode{"KOVDrwCont", {attr::Boolean("TPSMode")}};

class KOVDftFTAContainerExt : public KOVIDftFTAContainer {
  KOV_CLASS(KOVDftFTAContainerExt, KOVIDftFTAContainer, CachedExtension, "KOVDrwCont");

 public:
  HRESULT IsInTPSMode() override {
    return KOVFeature::Of(this).GetBoolean("TPSMode") ? S_OK : S_FALSE;
  }
};

bool HoldsAnnotations(const KOVBaseUnknown& container) {
  return KOVFeature::Of(&container).HasValue("TPSMode");
}

}  // namespace

KOV_REGISTER_BOA(KOVIDftFTAContainer, KOVDftFTAContainerExt, HoldsAnnotations);

HRESULT KOVMakeFTAContainer(const KOVIContainer_var& container, bool inTPSMode) {
  const KOVFeature_var feature = container;
  return feature ? feature->SetBoolean("TPSMode", inTPSMode) : E_INVALIDARG;
}

bool KOVDfsPrivateSpecToolbox::IsADftFTAContainer(const KOVBaseUnknown_var& container) {
  return IsKindOf(container, "KOVDrwCont") && HoldsAnnotations(*container);
}
