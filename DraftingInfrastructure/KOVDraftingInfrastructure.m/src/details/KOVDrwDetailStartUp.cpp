#include "ties/KOVI2DDetailStartUp.h"

/// Tells which startup the details of a drafting container come from.
class KOVDrwDetailStartUp : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwDetailStartUp, KOVBaseUnknown, CodeExtension, "KOVDrwCont", "KOV2DLCont");

 public:
  HRESULT GetStartUp(KOVUnicodeString& startup, KOVUnicodeString& catalog, int kind) {
    constexpr int kSchematic = 1;
    startup = kind == kSchematic ? "SchDetail" : "DrwDetail";
    catalog = kind == kSchematic ? "KOVSchPlatformModelerDft.feat" : "DraftCatalog.feat";
    return S_OK;
  }
};

KOV_REGISTER_TIE(KOVI2DDetailStartUp, KOVDrwDetailStartUp);
