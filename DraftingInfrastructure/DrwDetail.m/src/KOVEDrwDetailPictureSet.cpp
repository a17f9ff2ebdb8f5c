/*
 * Finds a detail's pictures by filtering its feature list, and adds one by attaching it to the
 * detail, so no separate list has to be kept in step.
 */
#include "KOVDibFeatPropertiesServices.h"
#include "KOVDrwDetailAttach.h"
#include "KOVDrwPicture.h"

/// The pictures of a detail, which lie among its other elements.
class KOVEDrwDetailPictureSet : public KOVIDibPictureSet {
  KOV_CLASS(KOVEDrwDetailPictureSet, KOVIDibPictureSet, CachedExtension, "DrwDetail");

 public:
  HRESULT ListPictures(KOVListValKOVBaseUnknown_var& pictures) override {
    KOVListValKOVBaseUnknown_var elements;
    if (!Succeeded(KOVDibFeatPropertiesServices::GetFeatureList(GetImpl(), "_FtrList", elements))) {
      return E_UNEXPECTED;
    }
    // Appends, so entries that the caller's list already holds stay in front.
    pictures.AppendAll(ListOf<KOVIDibPicture>(elements));
    return S_OK;
  }

  HRESULT AddPicture(const KOVBaseUnknown_var& picture) override {
    return AttachToDetail(picture, GetImpl());
  }
};

KOV_REGISTER_BOA(KOVIDibPictureSet, KOVEDrwDetailPictureSet);
