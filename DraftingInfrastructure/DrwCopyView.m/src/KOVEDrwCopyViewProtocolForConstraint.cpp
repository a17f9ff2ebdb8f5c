#include "KOVDrwCopyView.h"

/// A constraint of the source takes part in a copy view as a leaf.
class KOVEDrwCopyViewProtocolForConstraint : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForConstraint, KOVIDrwCopyViewProtocol, DataExtension,
            "ConstraintDYS");
};

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForConstraint);
