#include "KOVLegacyModel.h"

#include "KOVFeature.h"

namespace {

using Description = KOVAnnotationStandardDescription;

const KOVStartup kAnnotationContainer{"Y1AnndCont",
                                      "",
                                      kContainerType,
                                      {attr::String("Standard"), attr::String("ParentStandard"),
                                       attr::Integer("Version"), attr::Integer("Release")}};

class KOVAnnotationStandardExt : public KOVIAnnotationStandard {
  KOV_CLASS(KOVAnnotationStandardExt, KOVIAnnotationStandard, CachedExtension, "Y1AnndCont");

 public:
  HRESULT GetStandardOf(const NORVAEntity& entity, Description& standard) const override {
    if (entity.Standard().name.empty()) return E_FAIL;
    standard = entity.Standard();
    return S_OK;
  }

  bool HasStandard(const Description& standard) const override {
    const KOVFeature& self = KOVFeature::Of(this);
    return standard == Description{self.GetString("Standard"), self.GetString("ParentStandard"),
                                   self.GetInteger("Version"), self.GetInteger("Release")};
  }

  HRESULT SetStandard(const Description& standard) override {
    KOVFeature& self = KOVFeature::Of(this);
    self.SetString("ParentStandard", standard.parent);
    self.SetInteger("Version", standard.version);
    self.SetInteger("Release", standard.release);
    return self.SetString("Standard", standard.name);
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIAnnotationStandard, KOVAnnotationStandardExt);
