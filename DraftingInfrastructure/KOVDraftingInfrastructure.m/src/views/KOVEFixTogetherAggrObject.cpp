#include "ties/KOVIDftAggregatedObject.h"

/// Places a fix-together group under a view or detail.
class KOVEFixTogetherAggrObject : public KOVEDftAggrObjectAdapter {
  KOV_CLASS(KOVEFixTogetherAggrObject, KOVBaseUnknown, DataExtension, "2DFixTogether");

 public:
  const IID& GetOwnerInterfaceID() const override { return KOVIFixTogetherOwner::ClassId(); }
};

KOV_REGISTER_TIE(KOVIDftAggregatedObject, KOVEFixTogetherAggrObject);
