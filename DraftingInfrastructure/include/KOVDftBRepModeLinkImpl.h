#pragma once

#include "KOVDftLinks.h"

/// A link into a part that is loaded in B-rep mode. Clients get it from KOVDfsLinksToolbox, and use
/// it as a KOVIDftBRepModeLink. A copy names the same container and feature.
class KOV_EXPORT KOVDftBRepModeLinkImpl : public KOVBaseUnknown {
  KOV_CLASS(KOVDftBRepModeLinkImpl, KOVBaseUnknown, Component, "KOVNull");

 public:
  HRESULT SetContainer(const KOVILinkableObject_var& container);
  HRESULT SetIdFeature(int id);
  /// E_FAIL while no container is set.
  HRESULT GetContainer(const IID& identity, void** out) const;
  /// E_FAIL while the id is 0.
  HRESULT GetIdFeature(int* id) const;

  /// Links are equal when they have the same container and the same id.
  bool IsEqual(const KOVBaseUnknown* other) const override;

 private:
  KOVILinkableObject_var container_;
  int id_ = 0;
};
