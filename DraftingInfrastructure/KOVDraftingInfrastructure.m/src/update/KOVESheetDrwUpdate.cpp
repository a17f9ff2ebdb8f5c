/*
 * Gives the update a sheet's views as its dependencies, read from the sheet at each request.
 */
#include "KOVDrawingModel.h"
#include "KOVDrwTraces.h"
#include "ties/KOVIDrwUpdateListener.h"

/// A sheet depends on its views.
class KOVESheetDrwUpdate : public KOVCompDrwUpdateAdapter {
  KOV_CLASS(KOVESheetDrwUpdate, KOVCompDrwUpdateAdapter, DataExtension, "Sheet");

 public:
  KOVListValKOVISpecObject_var GetListDependencies() override {
    KOVTraceScope scope(updateTrace, "KOVESheetDrwUpdate::GetListDependencies", "%s (%#x)\n",
                        __KOVDbiAliasName(this), GetImpl());
    KOVISheet_var sheet = GetImpl();
    // An object that does not answer KOVISheet yields an empty list, just as a sheet without views
    // would.
    if (!Present(sheet)) return {};
    return sheet->GetViewList();
  }
};

KOV_REGISTER_TIE(KOVIDrwUpdateListener, KOVESheetDrwUpdate);
KOV_REGISTER_BOA(KOVIDrwUpdateObservable, KOVESheetDrwUpdate);
