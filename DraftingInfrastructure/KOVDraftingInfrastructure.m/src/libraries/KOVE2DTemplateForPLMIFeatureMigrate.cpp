#include "KOVDbiLibraryOperations.h"
#include "KOVDbiLibraryToolbox.h"
#include "ties/PLMIFeatureMigrate.h"

/// Moves a feature that served as a template within a drawing into the product data.
class KOVE2DTemplateForPLMIFeatureMigrate : public PLMEFeatureMigrateAdpter {
  KOV_CLASS(KOVE2DTemplateForPLMIFeatureMigrate, KOVBaseUnknown, DataExtension, "DrwDetail",
            "DrwText", "DrwTable", "DrwAnnLabel");

 public:
  HRESULT Migrate(KOVUnicodeString& physicalId) override {
    KOVOmbLifeCycleRootsBag bag;
    library::Objects templates;
    if (!Succeeded(KOVDbiLibraryToolbox::CreatePLMTemplateFromFeatures({GetImpl()}, bag, templates,
                                                                       KOVBaseUnknown_var()))) {
      return E_UNEXPECTED;
    }
    if (templates.IsEmpty() || !Is<KOVIPLMComponent>(templates[1])) return E_UNEXPECTED;
    const std::optional<KOVUnicodeString> id = library::PhysicalIdOf(templates[1]);
    if (!id) return E_UNEXPECTED;
    physicalId = *id;
    return S_OK;
  }
};

KOV_REGISTER_TIE(PLMIFeatureMigrate, KOVE2DTemplateForPLMIFeatureMigrate);
