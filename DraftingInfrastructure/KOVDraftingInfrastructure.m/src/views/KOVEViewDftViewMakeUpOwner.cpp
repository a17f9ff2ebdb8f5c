/*
 * Finds the make-up of a view through a toolbox search that runs on each call, with no result kept
 * here, and reports an object that is not a KOVIView.
 */
#include "KOVDftModelToolbox.h"
#include "KOVDftViewPositioning.h"

/// Leads from a view or detail to its make-up.
class KOVEViewDftViewMakeUpOwner : public KOVIDftViewMakeUpOwner {
  KOV_CLASS(KOVEViewDftViewMakeUpOwner, KOVIDftViewMakeUpOwner, DataExtension, "View", "View2DL",
            "DrwDetail");

 public:
  KOVBaseUnknown_var GetViewMakeUp() override {
    const KOVIView_var view = GetImpl();
    if (!view) Report("Internal error");
    return KOVDftModelToolbox::FindMakeup(view);
  }
};

KOV_REGISTER_BOA(KOVIDftViewMakeUpOwner, KOVEViewDftViewMakeUpOwner);
