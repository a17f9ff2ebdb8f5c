#include "KOVDftPLMServices.h"

/// The application keys of a drawing's representation are the host's, no more and no fewer.
class KOVEDrawingDibAppKeys : public KOVDibAppKeysPLMAdapter {
  KOV_CLASS(KOVEDrawingDibAppKeys, KOVIDibAppKeys, CachedExtension, "PCCMemRPXRepReference");

 public:
  int CountOwnKeys() override { return 0; }
  int CountHiddenKeys() override { return 0; }
};

KOV_REGISTER_BOA(KOVIDibAppKeys, KOVEDrawingDibAppKeys);
