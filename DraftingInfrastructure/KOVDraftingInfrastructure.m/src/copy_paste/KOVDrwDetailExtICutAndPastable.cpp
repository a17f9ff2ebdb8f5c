/*
 * Ties the cut-and-paste and post-processing interfaces to an extension of "DrwDetail" that takes
 * its whole behaviour from the adapter it derives from.
 */
#include "KOVDrwDetailCCPAdapter.h"
#include "ties/KOVICutAndPastable.h"
#include "ties/KOVIMmiCCPPostProcess.h"

/// Copies the details and dittos of drawings.
class KOVDrwDetailExtICutAndPastable : public KOVDrwDetailCCPAdapter {
  KOV_CLASS(KOVDrwDetailExtICutAndPastable, KOVBaseUnknown, DataExtension, "DrwDetail");
};

KOV_REGISTER_TIE(KOVICutAndPastable, KOVDrwDetailExtICutAndPastable);
KOV_REGISTER_TIE(KOVIMmiCCPPostProcess, KOVDrwDetailExtICutAndPastable);
