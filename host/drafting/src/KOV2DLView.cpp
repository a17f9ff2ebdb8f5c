/*
 * Lets a "View2DL" feature answer KOVI2DLView, adding no members.
 */
#include "KOVDftViewPositioning.h"

namespace {

class KOV2DLView : public KOVI2DLView {
  KOV_CLASS(KOV2DLView, KOVI2DLView, CodeExtension, "View2DL");
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DLView, KOV2DLView);
