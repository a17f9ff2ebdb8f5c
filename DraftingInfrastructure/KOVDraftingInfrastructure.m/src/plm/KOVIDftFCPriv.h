/*
 * Sets out what the stored favourite context must offer to its part. KOVDftFavoriteContextImpl
 * looks for a feature by the class name of this interface, calls it with the caller's own
 * arguments and returns its result unchanged. Once the feature exists, its implementation
 * therefore decides every answer; the part's own codes stand only for a feature that is missing.
 */
#pragma once

#include "KOVDftFavoriteContext.h"

KOV_HANDLES(KOVIDftFCPriv);

/// The feature that stores a favourite context. Its part passes on to it the operations of
/// KOVIDftFavoriteContextAccess, KOVIDftFavoriteContextPrivate and KOVIDftFCOpenPriv.
class KOVIDftFCPriv : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFCPriv, KOVBaseUnknown, IID::Parse("7DDEA6C5-ED6C-4B87-AE33-4666E6FEA8FD"));

 public:
  virtual HRESULT CheckRootProduct() = 0;
  // When called through the part, `status` comes in as 0.
  virtual HRESULT GetStatus(unsigned& status) = 0;
  virtual HRESULT GetRootProduct(KOVIPLMComponent_var& root) = 0;
  virtual HRESULT GetRootProductId(KOVIAdpPLMIdentificator_var& root) = 0;
  virtual HRESULT GetProductPath(PLMIOmbVirtualObjectDescriptor_var& path) = 0;
  virtual HRESULT GetFilters(KOVListValKOVBaseUnknown_var& filters) = 0;
  virtual HRESULT SetRootProduct(const KOVIPLMComponent_var& root, bool noCheck) = 0;
  virtual HRESULT SetProductPath(const PLMIOmbVirtualObjectDescriptor_var& path, bool noCheck) = 0;
  virtual HRESULT RemoveProductPath() = 0;
  virtual HRESULT AddFilter(const KOVBaseUnknown_var& filter, bool noCheck) = 0;
  virtual HRESULT RemoveFilter(const KOVBaseUnknown_var& filter) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT OpenInEditor() = 0;
  virtual HRESULT Open(KOVOmbLifeCycleRootsBag& bag) = 0;
  virtual HRESULT GetStoredProductPath(PLMIOmbVirtualObjectDescriptor_var& path) = 0;
};
