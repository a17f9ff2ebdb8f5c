/*
 * Names the drafting types of a package and lists the components of a feature that answer a given
 * type, without a sheet's alias and scale.
 */
#include "KOVDbiKnowledge.h"

#include "KOVDrawingModel.h"
#include "KOVFeature.h"
#include "KOVKeySetDraftCatalog.h"

namespace {

const KOVQntPackage kPackage{"DrwPackage",
                             {"DrwDrawing", "Sheet", "View", "DrwDetail", "DrwDitto"}};

}  // namespace

void KOVDbiParmPublisherAdapter::GetDirectChildren(const char* type,
                                                   KOVListValKOVISpecObject_var& children) {
  const KOVFeature& self = KOVFeature::Of(this);
  const bool isSheet = Is<KOVISheet>(&self);
  self.ForEachComponent([&](KOVFeature& child) {
    // Keys are bare names: a component under a make-up's "Scale" matches too, hence the separate
    // test for a sheet.
    const bool comesFirst = child.FatherKey() == KOVKeySetDraftCatalog::GetKeySheetAlias() ||
                            child.FatherKey() == KOVKeySetDraftCatalog::GetKeySheetScale();
    if (!(isSheet && comesFirst) && child.Answers(type)) children.Append(&child);
  });
}
