#include "ties/KOVIDftViewNameObservable.h"

/// Gives a view the host's ownership of a name, and the listeners to it.
class KOVEDftViewNameOwner : public KOVDbiViewNameOwnerAdapter {
  KOV_CLASS(KOVEDftViewNameOwner, KOVDbiViewNameOwnerAdapter, DataExtension, "View");
};

KOV_REGISTER_BOA(KOVIViewNameOwner, KOVEDftViewNameOwner);
KOV_REGISTER_TIE(KOVIDftViewNameObservable, KOVEDftViewNameOwner);
