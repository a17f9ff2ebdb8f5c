#include "KOVDrwDetailAttach.h"

/// Takes annotations into a detail. They are listed through its dress-up.
class KOVDrwDetailExtIAnnSet : public KOVIAnnSet {
  KOV_CLASS(KOVDrwDetailExtIAnnSet, KOVIAnnSet, CachedExtension, "DrwDetail");

 public:
  HRESULT AddAnnotation(const KOVBaseUnknown_var& annotation) override {
    return AttachToDetail(annotation, GetImpl());
  }

  HRESULT ListAnnotations(KOVListValKOVBaseUnknown_var& /*annotations*/) override {
    Report("Not implemented (yet)");
    return E_FAIL;
  }
};

KOV_REGISTER_BOA(KOVIAnnSet, KOVDrwDetailExtIAnnSet);
