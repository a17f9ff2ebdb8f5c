// What must hold of details and dittos in every document.
#include "Audit.h"
#include "KOVDetails.h"
#include "KOVDrwDressUp.h"

namespace {

const AuditRule kDittoHasDetail([](KOVFeature& feature) -> const char* {
  const KOVI2DDitto_var ditto = &feature;
  if (!ditto) return nullptr;
  const KOVFeature_var detail = KOVI2DDetail_var(ditto->Detail());
  if (!detail) return "is a ditto without a living detail";
  return detail->Document() == feature.Document() ? nullptr : "shows another document's detail";
});

// What a ditto shows is its detail's; of its own it holds only its copies of the detail's texts.
const AuditRule kDittoHoldsOnlyItsOwnTexts([](KOVFeature& feature) -> const char* {
  if (!Is<KOVI2DDitto>(&feature)) return nullptr;
  const KOVFeature* detail = feature.Target(KOVFeature::kReference);
  for (const KOVFeature_var& component : feature.Components()) {
    const KOVFeature* source = component->Target(KOVFeature::kReference);
    while (source != nullptr && source != detail) source = source->Father();
    if (component->FatherKey() != KOVAttr("_FtrList") || !Is<KOVIDrwText>(component) ||
        source == nullptr) {
      return "is a ditto that holds what is no copy of a text of its detail";
    }
  }
  return nullptr;
});

// Climbs from the detail to those that show it, which is the other way round than the host's check.
const AuditRule kNoDetailInsideItself([](KOVFeature& feature) -> const char* {
  if (!Is<KOVI2DDetail>(&feature)) return nullptr;
  KOVObjectSet holders;
  holders.Insert(&feature);
  for (int next = 1; next <= holders.List().Size(); ++next) {
    for (const KOVFeature_var ditto :
         KOVDfsDetailServices::KOVGetDittosFromDetail(holders.List()[next])) {
      for (const KOVFeature* above = ditto->Father(); above != nullptr; above = above->Father()) {
        if (above == &feature) return "is a detail inside itself";
        if (Is<KOVI2DDetail>(above)) holders.Insert(above);
      }
    }
  }
  return nullptr;
});

}  // namespace
