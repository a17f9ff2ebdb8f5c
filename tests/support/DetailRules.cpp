// What must hold of details and dittos in every document.
#include "Audit.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"

namespace {

// External details lie free in containers of their own.
const AuditRule kDetailHasSheet([](KOVFeature& feature) -> const char* {
  if (!feature.IsAKindOf("DrwDetail") || !Is<KOVI2DDetail>(&feature) || feature.Father()) {
    return nullptr;
  }
  return KOVDftModelToolbox::FindDrawing(feature.Container()) ? "is a detail on no sheet" : nullptr;
});

const AuditRule kDittoHasDetail([](KOVFeature& feature) -> const char* {
  const KOVI2DDitto_var ditto = &feature;
  if (!ditto) return nullptr;
  const KOVFeature_var detail = KOVI2DDetail_var(ditto->Detail());
  if (!detail) return "is a ditto without a living detail";
  return detail->Document() == feature.Document() ? nullptr : "shows another document's detail";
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
