#include "ties/KOVIDbiSetVersion.h"

/// The "DftVersion" stamp of a view.
class KOVEDrwViewVersion : public KOVDbiVersionAdapter {
  KOV_CLASS(KOVEDrwViewVersion, KOVDbiVersionAdapter, CachedExtension, "View");
};

KOV_REGISTER_TIE(KOVIDbiSetVersion, KOVEDrwViewVersion);
KOV_REGISTER_BOA(KOVIDftVersion, KOVEDrwViewVersion);
