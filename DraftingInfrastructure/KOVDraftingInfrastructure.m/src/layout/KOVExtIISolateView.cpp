#include "KOVExtIISolateViewAdapter.h"
#include "ties/KOVIIsolate.h"

/// Isolates a view of a drawing.
class KOVExtIISolateView : public KOVExtIISolateViewAdapter {
  KOV_CLASS(KOVExtIISolateView, KOVExtIISolateViewAdapter, DataExtension, "View");
};

KOV_REGISTER_TIE(KOVIIsolate, KOVExtIISolateView);
