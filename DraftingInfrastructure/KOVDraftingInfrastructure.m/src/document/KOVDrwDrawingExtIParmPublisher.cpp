/*
 * Takes the direct children that the base adapter finds and removes hidden sheets before passing
 * them on.
 */
#include "KOVDbiKnowledge.h"
#include "KOVDftModelToolbox.h"
#include "ties/KOVIParmPublisher.h"

/// Publishes the children of a drawing, layout or template root, but no hidden sheet.
class KOVDrwDrawingExtIParmPublisher : public KOVDbiParmPublisherAdapter {
  KOV_CLASS(KOVDrwDrawingExtIParmPublisher, KOVBaseUnknown, DataExtension, "DrwDrawing",
            "Layout2DL", "DIFTextTemplate", "DIFTableTemplate", "DIFLabelTemplate",
            "DIFDetailTemplate");

 public:
  void GetDirectChildren(const char* type, KOVListValKOVISpecObject_var& children) override {
    // Collected apart, so the filter cannot touch entries that the caller's list already holds.
    KOVListValKOVISpecObject_var all;
    KOVDbiParmPublisherAdapter::GetDirectChildren(type, all);
    all.RemoveIf([](const KOVISpecObject_var& child) {
      // The type test comes first, so only sheets are asked whether they are hidden.
      return Is<KOVISheet>(child) && KOVDibPrivateSheetServices::IsAHiddenSheet(child);
    });
    children.AppendAll(all);
  }
};

KOV_REGISTER_TIE(KOVIParmPublisher, KOVDrwDrawingExtIParmPublisher);
