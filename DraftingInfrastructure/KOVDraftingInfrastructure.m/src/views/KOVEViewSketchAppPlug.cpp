#include "ties/KOVIDftSktEltsObservable.h"
#include "ties/KOVISketchApplPlug.h"

/// What the sketcher calls around its work on the elements of a view or detail.
class KOVEViewSketchAppPlug : public KOVEViewSketchAppPlugAdapter {
  KOV_CLASS(KOVEViewSketchAppPlug, KOVBaseUnknown, DataExtension, "View", "DrwDetail");

 public:
  HRESULT BeforeCreation() override { return E_NOTIMPL; }
};

KOV_REGISTER_TIE(KOVISketchApplPlug, KOVEViewSketchAppPlug);
KOV_REGISTER_TIE(KOVIDftSktEltsObservable, KOVEViewSketchAppPlug);
