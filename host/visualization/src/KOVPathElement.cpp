#include "KOVPathElement.h"

#include <vector>

#include "KOVFeature.h"

namespace {

std::uint64_t selectedChanges = 0;

}  // namespace

std::uint64_t KOVPathElement::SelectedChanges() { return selectedChanges; }

void KOVPathElement::Changed() const {
  if (selected_) ++selectedChanges;
}

KOVPathElement_var KOVPathElement::Through(const KOVBaseUnknown_var& leaf) {
  if (!leaf) return nullptr;
  // The fathers are met from the leaf up and listed from the top down, each in constant time.
  std::vector<KOVFeature*> fathers;
  if (KOVFeature_var feature = leaf) {
    for (KOVFeature* above = feature->Father(); above != nullptr; above = above->Father()) {
      fathers.push_back(above);
    }
  }
  auto path = KOVNew<KOVPathElement>();
  for (auto above = fathers.rbegin(); above != fathers.rend(); ++above) {
    path->elements_.Append(*above);
  }
  path->AddChildElement(leaf);
  return path;
}
