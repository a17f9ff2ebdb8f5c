/*
 * Gives the update a drawing's sheets as its dependencies, read from the drawing at each request.
 */
#include "KOVDrawingModel.h"
#include "KOVDrwTraces.h"
#include "ties/KOVIDrwUpdateListener.h"

/// A drawing depends on its sheets.
class KOVEDrawingDrwUpdate : public KOVCompDrwUpdateAdapter {
  KOV_CLASS(KOVEDrawingDrwUpdate, KOVCompDrwUpdateAdapter, DataExtension, "DrwDrawing");

 public:
  KOVListValKOVISpecObject_var GetListDependencies() override {
    KOVTraceScope scope(updateTrace, "KOVEDrawingDrwUpdate::GetListDependencies", "%s (%#x)\n",
                        __KOVDbiAliasName(this), GetImpl());
    KOVIDrawing_var drawing = GetImpl();
    // An object that does not answer KOVIDrawing yields an empty list, which a caller cannot tell
    // from a drawing without sheets.
    if (!Present(drawing)) return {};
    return drawing->GetSheetList();
  }
};

KOV_REGISTER_TIE(KOVIDrwUpdateListener, KOVEDrawingDrwUpdate);
KOV_REGISTER_BOA(KOVIDrwUpdateObservable, KOVEDrawingDrwUpdate);
