#pragma once

#include "KOVDftCLGKeyword.h"

KOV_HANDLES(KOVIDftCatalogIntegration);

/// Answered by the objects of a detail sheet that go into a catalog, with keywords of their own.
class KOV_EXPORT KOVIDftCatalogIntegration : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftCatalogIntegration, KOVBaseUnknown,
                IID::Parse("BE9748DD-DD38-43A5-94CD-7FE52C2CD33D"));

 public:
  /// Appends the object's keywords.
  virtual HRESULT GetKeywords(KOVListValKOVDftCLGKeyword& keywords) = 0;
};
