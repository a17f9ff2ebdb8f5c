/*
 * Keeps a link as a container plus a feature id and hands both back through checked getters. The
 * setters must run first, since the getters fail on a null container or id 0.
 */
#include "KOVDftBRepModeLinkImpl.h"

#include "ties/KOVIDftBRepModeLink.h"

KOV_REGISTER_TIE(KOVIDftBRepModeLink, KOVDftBRepModeLinkImpl);

HRESULT KOVDftBRepModeLinkImpl::SetContainer(const KOVILinkableObject_var& container) {
  if (!container) return E_INVALIDARG;
  container_ = container;
  return S_OK;
}

HRESULT KOVDftBRepModeLinkImpl::SetIdFeature(int id) {
  id_ = id;
  return S_OK;
}

HRESULT KOVDftBRepModeLinkImpl::GetContainer(const IID& identity, void** out) const {
  if (out == nullptr) return E_INVALIDARG;
  return container_ ? container_->QueryInterface(identity, out) : E_FAIL;
}

HRESULT KOVDftBRepModeLinkImpl::GetIdFeature(int* id) const {
  if (id == nullptr) return E_INVALIDARG;
  if (id_ == 0) return E_FAIL;
  *id = id_;
  return S_OK;
}

// Two links are equal when their containers and ids match. Without a container, a link equals only
// what the base class accepts.
bool KOVDftBRepModeLinkImpl::IsEqual(const KOVBaseUnknown* other) const {
  if (KOVBaseUnknown::IsEqual(other)) return true;
  const KOVHandle<KOVDftBRepModeLinkImpl> link = other;
  return link && link->container_ && link->container_->IsEqual(container_.Get()) &&
         link->id_ == id_;
}
