#include "KOVDrwGenerative.h"
#include "KOVViewExtIDescendantAdapter.h"
#include "ties/KOVIDescendants.h"

/// The children of a view. What its hidden-line view generates is not among them.
class KOVViewExtIDescendant : public KOVViewExtIDescendantAdapter {
  KOV_CLASS(KOVViewExtIDescendant, KOVViewExtIDescendantAdapter, CachedExtension, "View");

  bool CanScanChild(const KOVISpecObject_var& child) override { return !Is<KOVIHlrView>(child); }
};

KOV_REGISTER_TIE(KOVIDescendants, KOVViewExtIDescendant);
