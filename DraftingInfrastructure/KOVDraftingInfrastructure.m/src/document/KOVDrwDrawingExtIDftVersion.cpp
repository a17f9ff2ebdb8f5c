/*
 * Ties the version interfaces of a drawing root to its Version attribute; all other behaviour
 * comes from the base adapter.
 */
#include "ties/KOVIDbiSetVersion.h"

/// The version of a drawing root.
class KOVDrwDrawingExtIDftVersion : public KOVDbiVersionAdapter {
  KOV_CLASS(KOVDrwDrawingExtIDftVersion, KOVIDftVersion, CachedExtension, "DrwDrawing");

 public:
  const char* GetVersionSpecAttr() override { return "Version"; }
};

KOV_REGISTER_BOA(KOVIDftVersion, KOVDrwDrawingExtIDftVersion);
KOV_REGISTER_TIE(KOVIDbiSetVersion, KOVDrwDrawingExtIDftVersion);
