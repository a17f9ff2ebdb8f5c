/*
 * Answers a request to reorder a sheet's views by passing it to the adapter's
 * ReorderViewsAndSections, and turns each failure into E_UNEXPECTED, so callers see no other error
 * code.
 */
#include "KOVDftReorder.h"

/// Reorders the views of a sheet.
class KOVEDftReorderViews : public KOVDftReorderViewsAdapter {
  KOV_CLASS(KOVEDftReorderViews, KOVIDftReorderViews, CachedExtension, "Sheet");

 public:
  HRESULT ReorderViewsAndSectionsOfSheet(const KOVListValKOVISpecObject_var& moved,
                                         const KOVBaseUnknown_var& anchor, bool behind,
                                         KOVListValKOVISpecObject_var& order) override {
    return Succeeded(ReorderViewsAndSections(moved, anchor, behind, order)) ? S_OK : E_UNEXPECTED;
  }
};

KOV_REGISTER_BOA(KOVIDftReorderViews, KOVEDftReorderViews);
