#include "KOVDfsDittoServices.h"
#include "KOVDrwElementProtocols.h"
#include "KOVScopeGuard.h"
#include "KOVSketch.h"

/// When the links of a detail have changed, points its elements at their references again and has
/// its dittos redrawn.
class KOVDftDetailLinksEventExt : public KOVIDrwLinksEvent {
  KOV_CLASS(KOVDftDetailLinksEventExt, KOVIDrwLinksEvent, CachedExtension, "DrwDetail");

 public:
  void PreLinksEvent() override {}

  void PostLinksEvent() override {
    const KOVISpecObject_var feature = GetImpl();
    const KOVISketch_var sketch = feature;
    if (!Present(sketch)) return;
    const KOVI2DDetail_var detail = feature;
    if (!detail) {
      Report("Not a KOVI2DDetail");
      return;
    }
    {
      sketch->OpenEdition(0);
      const KOVScopeGuard close([&] { sketch->CloseEdition(1, 0); });
      KOVDfsDittoServices::RefreshDittosVisu(detail, kDittoWithdrawn);
      RetargetElementsOf(feature);
    }
    sketch->OpenEdition(0);
    const KOVScopeGuard close([&] { sketch->CloseEdition(0, 0); });
    KOVDfsDittoServices::RefreshDittosVisu(detail, kDittoRestored);
  }

 private:
  static void RetargetElementsOf(const KOVISpecObject_var& detail) {
    const KOVIDescendants_var descendants = detail;
    if (!Present(descendants)) return;
    KOVListValKOVISpecObject_var elements;
    descendants->GetAllChildren(KOVISpecObject::ClassName(), elements);
    for (const KOVISpecObject_var& element : elements) {
      const KOVISpecObject_var reference = element->GetReference();
      if (const KOVIDrwForLocalRef_var instance = reference ? element : nullptr) {
        instance->SetLocalReference(detail, reference);
      }
    }
  }
};

KOV_REGISTER_BOA(KOVIDrwLinksEvent, KOVDftDetailLinksEventExt);
