/*
 * Finishes the paste of a sub-sketch: it is appended to the children of the target, refreshed, and
 * then announced with a creation event. The event comes last, when the sub-sketch already has its
 * place.
 */
#include "KOVModelEvents.h"
#include "KOVSketch.h"
#include "ties/KOVIDrwElement.h"

/// Settles a pasted sub-sketch among the children of the target.
class KOVEDrwElementForDrwSubSketch : public KOVIDrwElement {
  KOV_CLASS(KOVEDrwElementForDrwSubSketch, KOVIDrwElement, DataExtension, "DftSubSketch",
            "DftSubSketchWithLink", "SubSketch");

 public:
  void AdjustForPaste(const KOVISpecObject_var& target) override {
    // A target that cannot have children skips only this step; the refresh and the event still
    // follow.
    if (const KOVIDescendants_var father = target) father->Append(GetImpl());
    if (const KOVISubSketch_var subSketch = GetImpl()) subSketch->Refresh();
    KOVCreate creation(GetImpl(), target);
    if (const KOVIModelEvents_var events = GetImpl()) events->Dispatch(creation);
  }

  HRESULT GetPointedElements(KOVListValKOVBaseUnknown_var& /*inDrawing*/,
                             KOVListValKOVBaseUnknown_var& /*outside*/) override {
    return E_FAIL;
  }
};

KOV_REGISTER_TIE(KOVIDrwElement, KOVEDrwElementForDrwSubSketch);
