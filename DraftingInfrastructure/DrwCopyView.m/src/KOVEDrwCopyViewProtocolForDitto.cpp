#include "KOVDrwCopyView.h"

/// A ditto of the source takes part in a copy view as a leaf.
class KOVEDrwCopyViewProtocolForDitto : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForDitto, KOVIDrwCopyViewProtocol, DataExtension, "2DDetail");
};

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForDitto);
