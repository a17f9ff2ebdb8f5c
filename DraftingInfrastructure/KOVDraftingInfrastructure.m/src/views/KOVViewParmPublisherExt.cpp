#include "KOVDbiKnowledge.h"
#include "ties/KOVIParmPublisher.h"

/// Shows the knowledge engine the parameters of a view and of the features that belong to it.
class KOVViewParmPublisherExt : public KOVDbiParmPublisherAdapter {
  KOV_CLASS(KOVViewParmPublisherExt, KOVBaseUnknown, DataExtension, "View", "ViewMakeUp",
            "DrwDressUp", "View2DL", "ViewMakeUp2DL", "ViewName");
};

KOV_REGISTER_TIE(KOVIParmPublisher, KOVViewParmPublisherExt);
