#include "KOVLists.h"

HRESULT KOVIUnknownListImpl::Count(unsigned* count) const {
  if (count == nullptr) return E_INVALIDARG;
  *count = items_.Size();
  return S_OK;
}

HRESULT KOVIUnknownListImpl::Item(unsigned position, IUnknown** item) const {
  if (position >= static_cast<unsigned>(items_.Size())) return E_INVALIDARG;
  return HandOut(items_[static_cast<int>(position) + 1], item);
}

HRESULT KOVIUnknownListImpl::Add(unsigned position, const KOVBaseUnknown_var& item) {
  if (!item) return E_INVALIDARG;
  items_.InsertAt(static_cast<int>(std::min<unsigned>(position, items_.Size())) + 1, item);
  return S_OK;
}
