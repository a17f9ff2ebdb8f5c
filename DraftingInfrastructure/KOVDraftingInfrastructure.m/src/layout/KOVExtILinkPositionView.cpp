/*
 * Decides, for the views and details it extends, which positioning link modes their view type
 * admits, hands de-alignment to the generative model toolbox and reports no position as imposed.
 */
#include "KOVDrwViewLink.h"

/// The positioning link of views and details.
class KOVExtILinkPositionView : public KOVExtILinkPositionAdapter {
  KOV_CLASS(KOVExtILinkPositionView, KOVIDbiViewPositioningLink, CachedExtension, "View",
            "DrwDetail");

 public:
  HRESULT DeAlign(const KOVIQntRelation_var& relation) override {
    return KOVDftGenerativeModelToolbox::ComputeDeAlignment(GetImpl(), relation);
  }

  // The two section types take Perpendicular or Parallel, the seven listed before them only
  // Standard. A number that names no link type equals none of these, so it is refused.
  bool IsLinkModeAllowed(int mode) override {
    const KOVIView_var view = GetImpl();
    if (!Present(view)) return false;
    const auto type = static_cast<KOVDftViewLinkType>(mode);
    switch (view->GetViewType()) {
      using enum KOVDrwViewType;
      case Front:
      case Left:
      case Right:
      case Top:
      case Bottom:
      case Rear:
      case Isometric:
        return type == KOVDftViewLinkType::Standard;
      case Section:
      case SectionCut:
        return type == KOVDftViewLinkType::Perpendicular || type == KOVDftViewLinkType::Parallel;
      default:
        return false;
    }
  }

  bool IsPositionImposed() override { return false; }
};

KOV_REGISTER_BOA(KOVIDbiViewPositioningLink, KOVExtILinkPositionView);
