#pragma once

#include "KOVDftFavoriteContext.h"

KOV_HANDLES(KOVIDftFavoriteContextPrivate);

extern KOV_EXPORT const IID IID_KOVIDftFavoriteContextPrivate;

/// Changes the favourite context of a part, whose document answers it. The results named here are
/// those of `favorite_context`. With `noCheck`, an argument is stored even if it does not suit the
/// part. On a part that never had a context, all but the two setters answer S_FALSE.
class KOV_EXPORT KOVIDftFavoriteContextPrivate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFavoriteContextPrivate, KOVBaseUnknown, IID_KOVIDftFavoriteContextPrivate);

 public:
  /// `kAlreadySet` while a valid context is stored; `kNotValid` for a root without the part.
  virtual HRESULT SetRootProduct(const KOVIPLMComponent_var& root, bool noCheck) = 0;
  /// Refused with `kAlreadySet`, `kOtherRoot` or `kPathNotValid`.
  virtual HRESULT SetProductPath(const PLMIOmbVirtualObjectDescriptor_var& path, bool noCheck) = 0;
  /// Keeps the root of the path.
  virtual HRESULT RemoveProductPath() = 0;
  /// E_FAIL unless it filters the root and has "_3dm" in its name; S_FALSE when it is listed.
  virtual HRESULT AddFilter(const KOVBaseUnknown_var& filter, bool noCheck) = 0;
  virtual HRESULT RemoveFilter(const KOVBaseUnknown_var& filter) = 0;
  /// Forgets root, path and filters.
  virtual HRESULT Clear() = 0;
};
