// What must hold of sheets in every document.
#include "Audit.h"
#include "KOVDftModelToolbox.h"

namespace {

// A rule answers null when it holds or does not concern the feature, and otherwise the words of
// the complaint.
const AuditRule kViewsArePlaced([](KOVFeature& feature) -> const char* {
  if (!feature.IsAKindOf("DrwSheetBase")) return nullptr;
  if (feature.Father() == nullptr) return "it lies in no drawing";
  // The loop below starts from the views, so a make-up beyond their number would slip past it;
  // comparing the counts first catches that.
  if (feature.GetListSize("ViewList") != feature.GetListSize("MakeUpList")) {
    return "it has not as many make-ups as views";
  }
  for (const KOVBaseUnknown_var& view : feature.GetSpecObjects("ViewList")) {
    const KOVFeature_var makeUp = KOVDftModelToolbox::FindMakeup(view);
    if (!makeUp || makeUp->Father() != &feature || makeUp->GetSpecObject("View") != view) {
      return "one of its views has no make-up of its own there";
    }
  }
  return nullptr;
});

const AuditRule kViewsAreDressed([](KOVFeature& feature) -> const char* {
  // A detail passes without a dress-up, even where it is a view as well.
  if (!feature.IsAKindOf("View") || feature.IsAKindOf("2DDetail")) return nullptr;
  return feature.Target("DrwDressUp") == nullptr ? "it has no dress-up" : nullptr;
});

const AuditRule kMakeUpsAreWhole([](KOVFeature& feature) -> const char* {
  if (!feature.IsAKindOf("DrwMakeUpBase")) return nullptr;
  for (KOVAttr value : {KOVAttr("X"), KOVAttr("Y"), KOVAttr("Scale"), KOVAttr("Angle")}) {
    // A make-up of a type without one of these attributes passes; the complaint is about a key
    // that is there and has no value.
    if (feature.HasKey(value) && !feature.HasValue(value))
      return "a make-up has lost one of its values";
  }
  return nullptr;
});

}  // namespace
