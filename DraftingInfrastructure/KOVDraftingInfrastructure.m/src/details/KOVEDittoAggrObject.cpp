#include "ties/KOVIDftAggregatedObject.h"

/// Places a ditto under an owner of dittos.
class KOVEDittoAggrObject : public KOVEDftAggrObjectAdapter {
  KOV_CLASS(KOVEDittoAggrObject, KOVBaseUnknown, DataExtension, "DrwDetail");

 public:
  const IID& GetOwnerInterfaceID() const override { return KOVIDittoOwner::ClassId(); }
};

KOV_REGISTER_TIE(KOVIDftAggregatedObject, KOVEDittoAggrObject);
