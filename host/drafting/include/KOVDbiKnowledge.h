// How drafting features show themselves to the knowledge engine.
#pragma once

#include "KOVQntTypes.h"

/// Publishes a feature's components, except the name and scale of a sheet, which the sheet's own
/// publisher puts first.
class KOVDbiParmPublisherAdapter : public KOVQntBasicAdapter {
 public:
  void GetDirectChildren(const char* type, KOVListValKOVISpecObject_var& children) override;
};

/// The base of the drafting features' instances. Their types are in "DrwPackage".
class KOVDrwInstanceAdapt : public KOVQntInstanceAdapter {};
