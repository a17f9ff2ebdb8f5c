// What must hold of view alignments in every document.
#include "Audit.h"

namespace {

const AuditRule kRelationsAreWhole([](KOVFeature& feature) -> const char* {
  if (!feature.IsAKindOf("DrwRelation")) return nullptr;
  if (feature.GetListSize("In") < 2 || feature.GetListSize("Out") < 2) {
    return "a view relation has lost one of its views";
  }
  return feature.HasValue("Gap") && feature.HasValue("Angle")
             ? nullptr
             : "a view relation has lost its gap or its direction";
});

}  // namespace
