/*
 * Counts the features that point at a given one, leaving out its father; -1 means that the feature
 * or its attribute access is absent.
 */
#include "KOVDftCleanToolbox.h"

int KOVDftCleanToolbox::GetNbFeaturePointingElements(const KOVISpecObject_var& feature) {
  if (!Present(feature, "")) return -1;
  const KOVISpecAttrAccess_var attributes = feature;
  if (!attributes) return -1;
  const KOVListValKOVBaseUnknown_var pointing =
      attributes->ListPointingObjects(KOVISpecObject::ClassId());
  const KOVISpecObject_var father = feature->GetFather();
  return pointing.Size() - (father && pointing.Locate(father) != 0 ? 1 : 0);
}
