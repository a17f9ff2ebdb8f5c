/*
 * Lets a "DrwDetail" object carry a version stamp, with all behaviour inherited from the adapter
 * it derives from.
 */
#include "ties/KOVIDbiSetVersion.h"

/// The "DftVersion" stamp of a detail.
class KOVDrwDetailExtIDftVersion : public KOVDbiVersionAdapter {
  KOV_CLASS(KOVDrwDetailExtIDftVersion, KOVDbiVersionAdapter, CachedExtension, "DrwDetail");
};

KOV_REGISTER_TIE(KOVIDbiSetVersion, KOVDrwDetailExtIDftVersion);
KOV_REGISTER_BOA(KOVIDftVersion, KOVDrwDetailExtIDftVersion);
