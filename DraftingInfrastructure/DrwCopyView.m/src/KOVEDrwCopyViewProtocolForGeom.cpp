#include "KOVDrwCopyView.h"

/// The 2D geometry of the source takes part in a copy view as leaves.
class KOVEDrwCopyViewProtocolForGeom : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForGeom, KOVIDrwCopyViewProtocol, DataExtension, "2DGeometry");
};

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForGeom);
