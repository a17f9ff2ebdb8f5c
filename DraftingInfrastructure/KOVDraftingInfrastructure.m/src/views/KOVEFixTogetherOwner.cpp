#include "ties/KOVIFixTogetherOwner.h"

/// Lets views and details hold groups of elements that are fixed together.
class KOVEFixTogetherOwner : public KOVEViewFamilyOwnerAdapter {
  KOV_CLASS(KOVEFixTogetherOwner, KOVBaseUnknown, DataExtension, "View", "View2DL", "DrwDetail");

 public:
  const IID& GetOwnerInterfaceID() const override { return KOVIFixTogetherOwner::ClassId(); }
  const char* GetAggregatedObjectInterfaceName() const override { return "KOVI2DFixTogether"; }
};

KOV_REGISTER_TIE(KOVIFixTogetherOwner, KOVEFixTogetherOwner);
