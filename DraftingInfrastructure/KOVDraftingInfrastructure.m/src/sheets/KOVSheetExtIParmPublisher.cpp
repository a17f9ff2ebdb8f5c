/*
 * Shows a visitor the sheet's alias parameter, then its scale parameter, and then leaves the
 * remaining children to KOVQntBasicAdapter.
 */
#include "KOVDbiKnowledge.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIParmPublisher.h"

/// Publishes a sheet's name and scale before its other children.
class KOVSheetExtIParmPublisher : public KOVDbiParmPublisherAdapter {
  KOV_CLASS(KOVSheetExtIParmPublisher, KOVBaseUnknown, DataExtension, "Sheet", "Sheet2DL");

 public:
  void VisitChildren(KOVIVisitor* visitor, int recursively) override {
    const KOVISpecAttrAccess_var sheet = GetImpl();
    if (!Present(visitor, "") || !Present(sheet)) return;
    for (const KOVAttr key :
         {KOVKeySetDraftCatalog::GetKeySheetAlias(), KOVKeySetDraftCatalog::GetKeySheetScale()}) {
      const KOVBaseUnknown_var parameter = sheet->GetSpecObject(key);
      // A missing alias or scale ends the whole visit: without an alias, neither the scale nor the
      // other children are reached.
      if (!Present(parameter, "")) return;
      visitor->Visit(parameter.Get());
    }
    KOVQntBasicAdapter::VisitChildren(visitor, recursively);
  }
};

KOV_REGISTER_TIE(KOVIParmPublisher, KOVSheetExtIParmPublisher);
