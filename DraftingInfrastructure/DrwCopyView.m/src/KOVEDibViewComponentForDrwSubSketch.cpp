#include "KOVDibView.h"
#include "KOVSketch.h"

/// A sub-sketch belongs to the view that holds it.
class KOVEDibViewComponentForDrwSubSketch : public KOVIDibViewComponent {
  KOV_CLASS(KOVEDibViewComponentForDrwSubSketch, KOVIDibViewComponent, DataExtension,
            "DftSubSketch");

 public:
  KOVIDibView_var GetView() override {
    const KOVISubSketch_var subSketch = GetImpl();
    KOVBaseUnknown_var father;
    if (!Present(subSketch) || !Succeeded(subSketch->GetFather(father))) return nullptr;
    KOVIDibView_var view = father;
    return Present(view) ? view : nullptr;
  }
};

KOV_REGISTER_BOA(KOVIDibViewComponent, KOVEDibViewComponentForDrwSubSketch);
