#include "KOVViewExtIDescendantAdapter.h"
#include "ties/KOVIDescendants.h"

/// The children of a view of a 2D layout.
class KOVView2DLExtIDescendant : public KOVViewExtIDescendantAdapter {
  KOV_CLASS(KOVView2DLExtIDescendant, KOVViewExtIDescendantAdapter, CachedExtension, "View2DL");

  bool CanScanChild(const KOVISpecObject_var& /*child*/) override { return true; }
};

KOV_REGISTER_TIE(KOVIDescendants, KOVView2DLExtIDescendant);
