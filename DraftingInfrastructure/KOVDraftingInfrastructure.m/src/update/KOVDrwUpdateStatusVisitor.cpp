#include "KOVQntParameters.h"

/// Known to the dictionary by name only: it is abstract, and nothing creates one.
class KOVDrwUpdateStatusVisitor : public KOVVisitorAdapter {
  KOV_CLASS(KOVDrwUpdateStatusVisitor, KOVVisitorAdapter, Component, "KOVNull");
};

KOV_REGISTER_BOA(KOVIVisitor, KOVDrwUpdateStatusVisitor);
