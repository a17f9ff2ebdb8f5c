// Pictures in views and details. This host creates none; an application's features may be some.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDibPicture, KOVIDrwPicture, KOVIDibPictureSet);

class KOVIDibPicture : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibPicture, KOVBaseUnknown);
};

/// A picture, as the clients of a drawing ask for it.
class KOVIDrwPicture : public KOVIDibPicture {
  KOV_INTERFACE(KOVIDrwPicture, KOVIDibPicture);
};

class KOVIDibPictureSet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibPictureSet, KOVBaseUnknown);

 public:
  /// Appends them in their stored order.
  virtual HRESULT ListPictures(KOVListValKOVBaseUnknown_var& pictures) = 0;
  virtual HRESULT AddPicture(const KOVBaseUnknown_var& picture) = 0;
};
