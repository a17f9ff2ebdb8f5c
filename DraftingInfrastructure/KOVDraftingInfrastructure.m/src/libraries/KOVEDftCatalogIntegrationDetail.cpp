#include "KOVIDftCatalogIntegration.h"

/// A detail goes into a catalog without keywords.
class KOVEDftCatalogIntegrationDetail : public KOVIDftCatalogIntegration {
  KOV_CLASS(KOVEDftCatalogIntegrationDetail, KOVIDftCatalogIntegration, CachedExtension,
            "DrwDetail");

 public:
  HRESULT GetKeywords(KOVListValKOVDftCLGKeyword& keywords) override {
    return Holds(keywords.IsEmpty()) ? S_OK : E_UNEXPECTED;
  }
};

KOV_REGISTER_BOA(KOVIDftCatalogIntegration, KOVEDftCatalogIntegrationDetail);
