/*
 * Stores an embedded object as a feature with two strings, the application and its data, and reads
 * them back through KOVIOleSite. KOVCreateOleSite makes one in a container, or returns null if the
 * feature cannot be created.
 */
#include "KOVOleSite.h"

#include "KOVFeature.h"

namespace {

const KOVStartup kSite{
    "KOVOleSite", "Ole.feat", kFeatureType, {attr::String("Application"), attr::String("Data")}};
// Based on the site above, and adds no attributes of its own.
const KOVStartup kDrawingSite{"DrwOleSite", "DraftCatalog.feat", "KOVOleSite"};

class KOVOleSiteExt : public KOVIOleSite {
  KOV_CLASS(KOVOleSiteExt, KOVIOleSite, CachedExtension, "KOVOleSite");

 public:
  KOVUnicodeString GetApplication() const override {
    return KOVFeature::Of(this).GetString("Application");
  }
  std::string GetData() const override { return KOVFeature::Of(this).GetString("Data"); }
};

}  // namespace

KOV_REGISTER_BOA(KOVIOleSite, KOVOleSiteExt);

KOVIOleSite_var KOVCreateOleSite(const KOVIContainer_var& container, std::string_view application,
                                 std::string_view data) {
  const KOVFeature_var site = KOVFeature::Create(kSite, container);
  if (!site) return nullptr;
  site->SetString("Application", application);
  site->SetString("Data", data);
  return site;
}

HRESULT KOVSpecChangeStartUp(const KOVISpecObject_var& feature, const KOVISpecObject_var& startup) {
  if (!feature || FAILED(KOVSpecIsAStartUp(startup))) return E_INVALIDARG;
  // Never changes the feature: S_FALSE says that it already has the metaobject of the startup, and
  // any other startup is answered with E_NOTIMPL.
  return &feature.Impl()->GetMetaObject() == &startup.Impl()->GetMetaObject() ? S_FALSE : E_NOTIMPL;
}
