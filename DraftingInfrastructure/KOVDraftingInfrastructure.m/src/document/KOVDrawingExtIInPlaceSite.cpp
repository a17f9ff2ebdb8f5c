#include "ties/KOVInPlaceSite.h"

/// The drawing root is an in-place site of the host's usual kind.
class KOVDrawingExtIInPlaceSite : public KOVExtInPlaceSite {
  KOV_CLASS(KOVDrawingExtIInPlaceSite, KOVBaseUnknown, DataExtension, "DrwDrawing");
};

KOV_REGISTER_TIE(KOVInPlaceSite, KOVDrawingExtIInPlaceSite);
