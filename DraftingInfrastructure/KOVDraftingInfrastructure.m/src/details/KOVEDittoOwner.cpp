/*
 * Tells the family adapter which interface marks an owner of dittos and which one its aggregated
 * objects have, for five feature types.
 */
#include "ties/KOVIDittoOwner.h"

/// Lets views, details and sub-sketches hold dittos.
class KOVEDittoOwner : public KOVEViewFamilyOwnerAdapter {
  KOV_CLASS(KOVEDittoOwner, KOVBaseUnknown, DataExtension, "View", "View2DL", "DrwDetail",
            "DftSubSketch", "DftSubSketchWithLink");

 public:
  const IID& GetOwnerInterfaceID() const override { return KOVIDittoOwner::ClassId(); }
  const char* GetAggregatedObjectInterfaceName() const override { return "KOVI2DDitto"; }
};

KOV_REGISTER_TIE(KOVIDittoOwner, KOVEDittoOwner);
