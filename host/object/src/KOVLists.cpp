#include "KOVLists.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace {

bool IsList(const KOVBaseUnknown_var& item) {
  return item && typeid(*item.Get()) == typeid(KOVIUnknownListImpl);
}

}  // namespace

KOVIUnknownListImpl::~KOVIUnknownListImpl() {
  if (std::ranges::none_of(items_, IsList)) return;
  // The items go in their order, as they would from within the list, but a list that this one
  // was the last to hold first gives up its own items to this walk, so that lists in lists go
  // one after the other and not each from within the one that holds it.
  std::vector<KOVBaseUnknown_var> doomed;
  const auto take = [&doomed](KOVListValKOVBaseUnknown_var& items) {
    for (int position = items.Size(); position >= 1; --position) {
      doomed.push_back(std::move(items[position]));
    }
    items.RemoveAll();
  };
  take(items_);
  while (!doomed.empty()) {
    const KOVBaseUnknown_var next = std::move(doomed.back());
    doomed.pop_back();
    if (!IsList(next)) continue;
    auto& list = static_cast<KOVIUnknownListImpl&>(*next.Get());
    if (list.References() == 1) take(list.items_);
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
