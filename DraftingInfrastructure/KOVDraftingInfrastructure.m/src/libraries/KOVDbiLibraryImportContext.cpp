/*
 * Holds the lookups of one library import: from drawing items to their templates, from details to
 * what they show or stand for, and from titles to library items. Finding a template or library
 * item answers null for what is not recorded, so registration comes first; it never replaces a
 * template or item once recorded. GetDependencies and GetResolvedDetail fill their tables on
 * demand.
 */
#include "KOVDbiLibraryImportContext.h"

#include "KOVDbiLibraryOperations.h"

using Context = KOVDbiLibraryImportContext;

namespace {

/// In place of the physical id for a title that several items bear.
constexpr const char* kAmbiguous = "OUT";

}  // namespace

KOVBaseUnknown_var Context::Find(const Table<KOVBaseUnknown_var>& table,
                                 const KOVBaseUnknown_var& key) {
  const auto found = table.find(key);
  return found != table.end() ? found->second : nullptr;
}

KOVBaseUnknown_var Context::GetTemplateMain(const KOVBaseUnknown_var& item) const {
  if (!Present(item)) return nullptr;
  // A source is found in mains_. A component is not, but components_ leads from it back to its
  // main object.
  return Find(mains_.contains(item) ? mains_ : components_, item);
}

KOVBaseUnknown_var Context::GetTemplateComponent(const KOVBaseUnknown_var& item) const {
  if (!Present(item)) return nullptr;
  if (KOVBaseUnknown_var component = Find(components_, item)) return component;
  // An item known only by its main object reaches the component through that.
  const KOVBaseUnknown_var main = Find(mains_, item);
  if (!main) return nullptr;
  KOVBaseUnknown_var component = Find(components_, main);
  Present(component, "");
  return component;
}

HRESULT Context::RegisterTemplate(const KOVBaseUnknown_var& item, const KOVBaseUnknown_var& main,
                                  const KOVBaseUnknown_var& component) {
  if (!Present(item) || !Present(main)) return E_UNEXPECTED;
  if (!mains_.emplace(item, main).second) return S_FALSE;
  components_.insert({{item, component}, {component, main}, {main, component}});
  return S_OK;
}

KOVObjectSet* Context::GetDependencies(const KOVBaseUnknown_var& detail) {
  // A detail not seen before gets an empty set here. The pointer stays good while further details
  // are added, since an unordered_map does not move its elements.
  return Present(detail) && Is<KOVI2DDetail>(detail) ? &dependencies_[detail] : nullptr;
}

HRESULT Context::AddDependency(const KOVBaseUnknown_var& detail,
                               const KOVBaseUnknown_var& dependency) {
  if (!Present(Is<KOVI2DDetail>(detail)) || !Present(Is<KOVI2DDetail>(dependency))) {
    return E_UNEXPECTED;
  }
  return dependencies_[detail].Insert(dependency) ? S_OK : S_FALSE;
}

KOVBaseUnknown_var Context::GetResolvedDetail(const KOVBaseUnknown_var& detail) {
  if (!Present(detail) || !Is<KOVI2DDetail>(detail)) return nullptr;
  const auto [entry, isNew] = resolutions_.try_emplace(detail);
  // A null result is kept as well, so a detail that cannot be resolved is not traced again.
  if (isNew) entry->second = library::ResolveMirrorDetail(detail);
  return entry->second;
}

HRESULT Context::RegisterLibraryItem(const KOVUnicodeString& title,
                                     const KOVUnicodeString& physicalId,
                                     const KOVIPLMComponent_var& component) {
  // The id is tested before the title, so that registering one item twice does not make its own
  // title ambiguous. Title T with id 1 and then id 2 turns T into kAmbiguous, and FindLibraryItem
  // gives null for it.
  if (itemById_.contains(physicalId)) return S_FALSE;
  if (const auto known = idByTitle_.find(title); known != idByTitle_.end()) {
    known->second = kAmbiguous;
    return S_FALSE;
  }
  if (!Present(component)) return E_UNEXPECTED;
  idByTitle_.emplace(title, physicalId);
  itemById_.emplace(physicalId, component);
  return S_OK;
}

KOVIPLMComponent_var Context::FindLibraryItem(const KOVUnicodeString& title) const {
  const auto id = idByTitle_.find(title);
  return id != idByTitle_.end() && id->second != kAmbiguous ? itemById_.at(id->second) : nullptr;
}
