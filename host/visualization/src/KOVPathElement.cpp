#include "KOVPathElement.h"

#include "KOVFeature.h"

KOVPathElement_var KOVPathElement::Through(const KOVBaseUnknown_var& leaf) {
  if (!leaf) return nullptr;
  auto path = KOVNew<KOVPathElement>(leaf);
  if (KOVFeature_var feature = leaf) {
    for (KOVFeature* above = feature->Father(); above != nullptr; above = above->Father()) {
      path->elements_.InsertAt(1, above);
    }
  }
  return path;
}
