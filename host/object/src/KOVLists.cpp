#include "KOVLists.h"

bool KOVObjectSet::Addresses::Contains(const void* address) const {
  if (address == nullptr || count_ == 0) return false;
  for (std::size_t at = SlotOf(address); slots_[at] != nullptr;
       at = (at + 1) & (slots_.size() - 1)) {
    if (slots_[at] == address) return true;
  }
  return false;
}

void KOVObjectSet::Addresses::Grow() {
  constexpr std::size_t kFirstSlots = 16;
  const std::vector<const void*> old =
      std::exchange(slots_, std::vector<const void*>(std::max(kFirstSlots, 2 * slots_.size())));
  for (const void* address : old) {
    if (address == nullptr) continue;
    std::size_t at = SlotOf(address);
    while (slots_[at] != nullptr) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = address;
  }
}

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
