#include "KOVDocumentProtocols.h"

/// A drawing document agrees to every step of an in-place edition, and has nothing to do for it.
class KOVDrwDocumentSite : public KOVInPlaceSite {
  KOV_CLASS(KOVDrwDocumentSite, KOVInPlaceSite, CachedExtension, "KOVDrawing");

 public:
  int CanInPlaceActivate() override { return 1; }
  int OnInPlaceActivate() override { return 1; }
  int OnInPlaceDeactivate() override { return 1; }
  int OnUIActivate() override { return 1; }
  int OnUIDeactivate() override { return 1; }
};

KOV_REGISTER_BOA(KOVInPlaceSite, KOVDrwDocumentSite);
