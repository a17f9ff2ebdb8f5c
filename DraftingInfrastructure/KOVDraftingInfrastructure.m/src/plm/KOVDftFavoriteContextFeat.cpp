// Reading, checking and changing a favourite context.
#include "KOVDftFavoriteContextFeat.h"

#include "KOVDftLinkHelpers.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVPLMOpen.h"
#include "KOVUniversalLink.h"

KOV_REGISTER_BOA(KOVIDftFCPriv, KOVDftFavoriteContextFeat);

namespace {

using namespace favorite_context;
using Components = KOVDbiPLMComponentsToolbox;

constexpr const char* kProductContext = "ProductContext";
constexpr const char* kFilterList = "FilterList";
constexpr const char* kFilterMark = "_3dm";

// S_OK when the component is loaded or in the database. Otherwise sets `bits` in the status word.
HRESULT Locate(const KOVIAdpPLMIdentificator_var& component, unsigned bits, unsigned& status) {
  if (!Present(component)) return E_UNEXPECTED;
  if (Components::FindInSession(component)) return S_OK;
  const HRESULT found = Components::FindInDatabase(component);
  if (!Succeeded(found)) return E_UNEXPECTED;
  if (found == S_OK) return S_OK;
  status |= bits;
  return kNotValid;
}

KOVIAdpPLMIdentificator_var FatherOf(const KOVIAdpPLMIdentificator_var& instance) {
  const KOVIPLMComponent_var loaded = Components::FindInSession(instance);
  const KOVIPLMComponent_var father = loaded ? Components::GetSessionFather(loaded) : nullptr;
  return father ? Components::GetAdpId(father) : Components::GetDatabaseFather(instance);
}

PLMIOmbVirtualObjectDescriptor_var NewPath(const KOVListValKOVIPLMComponent_var& instances,
                                           const KOVIPLMComponent_var& repInstance) {
  PLMIOmbVirtualObjectDescriptor_var path = NewDescriptor();
  if (!Present(path)) return nullptr;
  if (!instances.IsEmpty() && !Succeeded(path->SetPath(instances))) return nullptr;
  if (repInstance && !Succeeded(path->SetRepInstance(repInstance))) return nullptr;
  return path;
}

PLMIOmbVirtualObjectDescriptor_var PathOf(const KOVIOmbVirtualObject_var& object) {
  KOVListValKOVIPLMComponent_var instances;
  if (!Succeeded(object->GetPathComponents(instances))) return nullptr;
  const KOVIPLMComponent_var repInstance = object->GetRepComponent();
  return Present(repInstance) ? NewPath(instances, repInstance) : nullptr;
}

PLMIOmbVirtualObjectDescriptor_var CopyOf(const PLMIOmbVirtualObjectDescriptor_var& path) {
  KOVListValKOVIPLMComponent_var instances;
  return Succeeded(path->GetPath(instances)) ? NewPath(instances, path->GetRepInstance()) : nullptr;
}

// Leaves `path` null when the stored value is no path. False when it is one that cannot be read.
bool ReadPath(const KOVBaseUnknown_var& stored, PLMIOmbVirtualObjectDescriptor_var& path) {
  const KOVIOmbVirtualObject_var object = stored;
  path = object ? PathOf(object) : PLMIOmbVirtualObjectDescriptor_var(stored);
  return !object || Holds(bool(path));
}

}  // namespace

KOVIPLMComponent_var KOVDftFavoriteContextFeat::Representation() const {
  return Components::GetPLMRepresentation(GetImpl());
}

KOVISpecAttrAccess_var KOVDftFavoriteContextFeat::AttributesWith(KOVAttr key) const {
  KOVISpecAttrAccess_var attributes = GetImpl();
  return Present(attributes) && Present(attributes->HasKey(key)) ? attributes : nullptr;
}

HRESULT KOVDftFavoriteContextFeat::LocateRoot(KOVIAdpPLMIdentificator_var& root,
                                              unsigned& status) const {
  root = nullptr;
  status = 0;
  const KOVISpecAttrAccess_var attributes = AttributesWith(kProductContext);
  if (!attributes) return E_UNEXPECTED;
  if (!attributes->HasValue(kProductContext)) return S_FALSE;

  KOVList<KOVIAdpPLMIdentificator_var> relations;
  const HRESULT listed = Components::GetDirectPLMRelationFromAttribut(
      attributes, attributes->FindKey(kProductContext), relations);
  if (!Holds(SUCCEEDED(listed) && !relations.IsEmpty())) return E_UNEXPECTED;

  HRESULT result = Locate(relations[1], kBadRoot | kBadPath, status);
  if (result != S_OK) return result;
  root = relations.Size() == 1 ? relations[1] : FatherOf(relations[1]);
  if (!root) {
    status |= kBadRoot | kBadPath;
    return kNotValid;
  }
  for (int position = 2; position <= relations.Size() && result == S_OK; ++position) {
    result = Locate(relations[position], kBadPath, status);
  }
  return result;
}

HRESULT KOVDftFavoriteContextFeat::Read(Context& context, unsigned* status) {
  context = {};
  KOVIAdpPLMIdentificator_var rootId;
  unsigned located = 0;
  const HRESULT result = LocateRoot(rootId, located);
  if (status != nullptr) *status = located;
  if (result == S_FALSE) return S_FALSE;
  if (result == kNotValid) return rootId ? ReadRootOfBrokenPath(rootId, context, status) : result;
  if (!Succeeded(result)) return E_UNEXPECTED;

  KOVBaseUnknown_var stored;
  if (const KOVISpecAttrAccess_var attributes = AttributesWith(kProductContext)) {
    attributes->GetExternalObject(kProductContext, KOVFlavorParam::Load, stored);
  }
  if (!stored) return S_FALSE;
  if (!ReadPath(stored, context.path)) return E_UNEXPECTED;
  context.root = context.path ? context.path->GetRoot() : KOVIPLMComponent_var(stored);
  return status != nullptr ? Check(context, *status) : S_OK;
}

HRESULT KOVDftFavoriteContextFeat::ReadRootOfBrokenPath(const KOVIAdpPLMIdentificator_var& rootId,
                                                        Context& context, unsigned* status) {
  context.root = Components::FindOrOpen(openedRoots_, rootId);
  if (!Present(context.root)) return E_UNEXPECTED;
  if (status == nullptr) return kNotValid;
  const HRESULT valid = IsRootValid(context.root);
  if (FAILED(valid)) return valid;
  if (valid == S_FALSE) *status |= kBadRoot | kBadPath;
  return kNotValid;
}

HRESULT KOVDftFavoriteContextFeat::Check(const Context& context, unsigned& status) const {
  if (context.path) {
    const HRESULT valid =
        KOVDftFavoriteContextServices().IsPathValid(Representation(), context.path);
    if (!Succeeded(valid)) return E_UNEXPECTED;
    if (valid == S_FALSE) status |= kBadPath;
  }
  const HRESULT valid = IsRootValid(context.root);
  if (FAILED(valid)) return valid;
  if (valid == S_FALSE) status |= kBadRoot;
  return status == 0 ? S_OK : kNotValid;
}

HRESULT KOVDftFavoriteContextFeat::IsRootValid(const KOVIPLMComponent_var& root) const {
  const KOVIPLMComponent_var representation = Representation();
  if (!Present(root) || !Present(representation)) return E_UNEXPECTED;
  const HRESULT valid = KOVDftFavoriteContextServices().IsRootProductValid(representation, root);
  return Succeeded(valid) ? valid : E_UNEXPECTED;
}

HRESULT KOVDftFavoriteContextFeat::CheckRootProduct() {
  Context context;
  if (const HRESULT read = Read(context); read != S_OK) return read;
  if (context.path) return S_OK;
  const HRESULT valid = IsRootValid(context.root);
  return valid == S_FALSE ? kNotValid : valid;
}

HRESULT KOVDftFavoriteContextFeat::GetStatus(unsigned& status) {
  Context context;
  const HRESULT read = Read(context, &status);
  KOVListValKOVBaseUnknown_var filters;
  if (!Succeeded(ReadFilters(filters))) return E_UNEXPECTED;
  for (const KOVBaseUnknown_var& filter : filters) {
    if (Present(KOVIPLMComponent_var(filter)) && CheckFilter(filter) == S_OK) continue;
    status |= kBadFilter;
    return kNotValid;
  }
  return read;
}

HRESULT KOVDftFavoriteContextFeat::GetRootProduct(KOVIPLMComponent_var& root) {
  root = nullptr;
  Context context;
  if (const HRESULT read = Read(context); read != S_OK) return read;
  root = context.root;
  return Present(root) ? S_OK : E_UNEXPECTED;
}

HRESULT KOVDftFavoriteContextFeat::GetRootProductId(KOVIAdpPLMIdentificator_var& root) {
  unsigned status = 0;
  return LocateRoot(root, status);
}

HRESULT KOVDftFavoriteContextFeat::GetProductPath(PLMIOmbVirtualObjectDescriptor_var& path) {
  path = nullptr;
  Context context;
  if (const HRESULT read = Read(context); read != S_OK) return read;
  path = context.path;
  return path ? S_OK : S_FALSE;
}

HRESULT KOVDftFavoriteContextFeat::GetStoredProductPath(PLMIOmbVirtualObjectDescriptor_var& path) {
  path = nullptr;
  const KOVISpecAttrAccess_var attributes = AttributesWith(kProductContext);
  if (!attributes) return E_UNEXPECTED;
  KOVBaseUnknown_var stored;
  const HRESULT read =
      attributes->GetExternalObject(kProductContext, KOVFlavorParam::Loaded, stored);
  if (read == E_ACCESSDENIED || !stored) return kNotReadable;
  if (!ReadPath(stored, path)) return E_UNEXPECTED;
  return path ? read : kNotAPath;
}

HRESULT KOVDftFavoriteContextFeat::Store(const KOVBaseUnknown_var& value) {
  const KOVISpecAttrAccess_var attributes = AttributesWith(kProductContext);
  if (!attributes || !Present(value)) return E_UNEXPECTED;
  return Succeeded(attributes->SetExternalObject(kProductContext, value)) ? S_OK : E_UNEXPECTED;
}

HRESULT KOVDftFavoriteContextFeat::SetRootProduct(const KOVIPLMComponent_var& root, bool noCheck) {
  Context context;
  if (Read(context) == S_OK) return kAlreadySet;
  if (!noCheck &&
      KOVDftFavoriteContextServices().IsRootProductValid(Representation(), root) != S_OK) {
    return kNotValid;
  }
  return Store(KOVILinkableObject_var(root));
}

HRESULT KOVDftFavoriteContextFeat::SetProductPath(const PLMIOmbVirtualObjectDescriptor_var& path,
                                                  bool noCheck) {
  if (!Present(path)) return E_UNEXPECTED;
  Context context;
  Read(context);
  if (context.path) return kAlreadySet;
  if (context.root) {
    const KOVIPLMComponent_var root = path->GetRoot();
    if (!Present(root)) return E_UNEXPECTED;
    if (root != context.root) return kOtherRoot;
  }
  if (!noCheck) {
    const KOVIPLMComponent_var representation = Representation();
    if (!Present(representation)) return E_UNEXPECTED;
    if (KOVDftFavoriteContextServices().IsPathValid(representation, path) != S_OK) {
      return kPathNotValid;
    }
  }

  const PLMIOmbVirtualObjectDescriptor_var copy = CopyOf(path);
  if (!Present(copy)) return E_UNEXPECTED;
  copy->SetLeaf(GetImpl());
  KOVIOmbUniversalLink_var link;
  KOVOmbCuteUniversalLink::Create(copy, link);
  return Store(link);
}

HRESULT KOVDftFavoriteContextFeat::RemoveProductPath() {
  Context context;
  const HRESULT read = Read(context);
  if (context.IsEmpty()) return kNoContext;
  if (!context.path) {
    // A path that has lost an instance reads as its root, and goes back to it all the same.
    return read == kNotValid ? Store(KOVILinkableObject_var(context.root)) : S_OK;
  }
  if (!context.root) return Succeeded(Clear()) ? S_OK : E_UNEXPECTED;
  if (!Succeeded(context.path->Reset())) return E_UNEXPECTED;
  return Store(KOVILinkableObject_var(context.root));
}

HRESULT KOVDftFavoriteContextFeat::Clear() {
  HRESULT result = S_OK;
  for (KOVAttr key : {KOVAttr(kProductContext), KOVAttr(kFilterList)}) {
    const KOVISpecAttrAccess_var attributes = AttributesWith(key);
    if (!attributes || !Succeeded(attributes->Unset(key))) result = E_UNEXPECTED;
  }
  return result;
}

HRESULT KOVDftFavoriteContextFeat::RequireContext() {
  Context context;
  const HRESULT read = Read(context);
  if (read == kNotValid) return kNotValid;
  if (read == S_FALSE) return kNoContext;
  return Succeeded(read) && Present(!context.IsEmpty()) ? S_OK : E_UNEXPECTED;
}

HRESULT KOVDftFavoriteContextFeat::CheckFilter(const KOVBaseUnknown_var& filter) {
  const KOVIWSPPVS_var workspace = filter;
  if (!Present(workspace)) return E_UNEXPECTED;
  const KOVIAlias_var name = filter;
  if (!name || name->GetAlias().find(kFilterMark) == KOVUnicodeString::npos) return E_FAIL;

  const KOVIAdpPLMIdentificator_var filtered = workspace->GetFilteredProduct();
  if (!Present(filtered)) return E_UNEXPECTED;
  // A path that has lost an instance still names its root, and a filter of that root stays good.
  Context context;
  Read(context);
  const KOVIAdpPLMIdentificator_var rootId = Components::GetAdpId(context.root);
  bool same = false;
  if (!Present(rootId) || !Succeeded(filtered->IsSameAs(rootId, same))) return E_UNEXPECTED;
  return same ? S_OK : E_FAIL;
}

HRESULT KOVDftFavoriteContextFeat::ReadFilters(KOVListValKOVBaseUnknown_var& filters) const {
  const KOVISpecAttrAccess_var attributes = AttributesWith(kFilterList);
  if (!attributes) return E_UNEXPECTED;
  for (int index = 1; index <= attributes->GetListSize(kFilterList); ++index) {
    KOVBaseUnknown_var filter;
    attributes->GetExternalObject(kFilterList, KOVFlavorParam::Load, filter, index);
    if (Is<KOVILinkableObject>(filter)) filters.Append(filter);
  }
  return S_OK;
}

HRESULT KOVDftFavoriteContextFeat::WriteFilters(const KOVListValKOVBaseUnknown_var& filters) {
  const KOVISpecAttrAccess_var attributes = AttributesWith(kFilterList);
  if (!attributes || !Succeeded(attributes->Unset(kFilterList))) return E_UNEXPECTED;
  for (int index = 1; const KOVBaseUnknown_var& filter : filters) {
    if (!Present(KOVILinkableObject_var(filter)) ||
        !Succeeded(attributes->SetExternalObject(kFilterList, filter, index++))) {
      return E_UNEXPECTED;
    }
  }
  return S_OK;
}

HRESULT KOVDftFavoriteContextFeat::GetFilters(KOVListValKOVBaseUnknown_var& filters) {
  Context context;
  const HRESULT read = Read(context);
  return read == S_OK ? ReadFilters(filters) : read;
}

HRESULT KOVDftFavoriteContextFeat::AddFilter(const KOVBaseUnknown_var& filter, bool noCheck) {
  if (!Present(filter)) return E_UNEXPECTED;
  if (const HRESULT context = RequireContext(); context != S_OK) return context;
  if (!noCheck && FAILED(CheckFilter(filter))) return E_FAIL;
  KOVListValKOVBaseUnknown_var filters;
  if (FAILED(ReadFilters(filters))) return E_UNEXPECTED;
  if (filters.Locate(filter) != 0) return S_FALSE;
  filters.Append(filter);
  return WriteFilters(filters);
}

HRESULT KOVDftFavoriteContextFeat::RemoveFilter(const KOVBaseUnknown_var& filter) {
  if (!Present(filter)) return E_UNEXPECTED;
  if (const HRESULT context = RequireContext(); context != S_OK) return context;
  KOVListValKOVBaseUnknown_var filters;
  if (FAILED(ReadFilters(filters))) return E_UNEXPECTED;
  const int position = filters.Locate(filter);
  if (position == 0) return kFilterNotListed;
  filters.RemovePosition(position);
  return WriteFilters(filters);
}
