/*
 * Defines the DrwGenDim startup, which keeps a list of links, and registers its KOVIDrwGenDim
 * extension, which adds no members.
 */
#include "KOVDftSheetSettings.h"
#include "KOVStartup.h"

namespace {

const KOVStartup kGenDim{
    "DrwGenDim", "DraftCatalog.feat", kFeatureType, {attr::List(attr::Link("Dimensions"))}};

class KOVDrwGenDimExt : public KOVIDrwGenDim {
  KOV_CLASS(KOVDrwGenDimExt, KOVIDrwGenDim, CachedExtension, "DrwGenDim");
};

}  // namespace

KOV_REGISTER_BOA(KOVIDrwGenDim, KOVDrwGenDimExt);
