// What must hold of view alignments in every document.
#include "Audit.h"

namespace {

const AuditRule kRelationsAreWhole([](KOVFeature& feature) -> const char* {
  if (!feature.IsAKindOf("DrwRelation")) return nullptr;
  return feature.GetListSize("In") < 2 || feature.GetListSize("Out") < 2
             ? "a view relation has lost one of its views"
             : nullptr;
});

}  // namespace
