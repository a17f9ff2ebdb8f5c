#include "KOVPLMCatalogs.h"

/// Tells the host's catalogs that they may list details.
class KOVDbiPLMICatalogIntegrationExt : public PLMICatalogIntegration {
  KOV_CLASS(KOVDbiPLMICatalogIntegrationExt, PLMICatalogIntegration, CachedExtension, "DrwDetail");
};

KOV_REGISTER_BOA(PLMICatalogIntegration, KOVDbiPLMICatalogIntegrationExt);
