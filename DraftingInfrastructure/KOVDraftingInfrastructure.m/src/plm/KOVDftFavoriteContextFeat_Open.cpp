// Opening a part in its favourite context.
#include "KOVDftFavoriteContextFeat.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVFrmEditor.h"
#include "KOVPLMOpen.h"
#include "KOVPart.h"

namespace {

using namespace favorite_context;
using Components = KOVDbiPLMComponentsToolbox;
using Identifiers = KOVList<KOVIAdpPLMIdentificator_var>;

constexpr unsigned kContextMode = 0x4804020;
constexpr unsigned kFilteredMode = 0x4004884;

struct Opening {
  KOVIPLMComponent_var root;
  KOVIPLMComponent_var representation;
  /// The stored path, down to the instance of the representation.
  KOVListValKOVIPLMComponent_var path;
  Identifiers identifiers;
  bool filtered = false;

  void Add(const KOVIAdpPLMIdentificator_var& identifier) {
    if (Present(identifier)) identifiers.Append(identifier);
  }
};

void AddSelection(Opening& opening, const KOVIWSPPVS_var& filter) {
  opening.filtered = true;
  const KOVIWSPPVSResult_var result = Present(filter) ? filter->GetResult() : nullptr;
  if (!result) return;
  Identifiers selection;
  const HRESULT status = result->GetResults(selection);
  for (const KOVIAdpPLMIdentificator_var& identifier : selection) opening.Add(identifier);
  Succeeded(status, "GetResults FAILED");
}

bool AddPath(Opening& opening, const PLMIOmbVirtualObjectDescriptor_var& path) {
  KOVListValKOVIPLMComponent_var instances;
  if (!Succeeded(path->GetPath(instances))) return false;
  if (const KOVIPLMComponent_var last = path->GetRepInstance()) instances.Append(last);
  for (const KOVIPLMComponent_var& instance : instances) {
    if (!Present(instance)) continue;
    opening.path.Append(instance);
    opening.Add(Components::GetAdpId(instance));
  }
  return true;
}

bool AddParents(Opening& opening) {
  const KOVIAdpPLMIdentificator_var root = Components::GetAdpId(opening.root);
  const KOVIAdpPLMIdentificator_var part = Components::GetAdpId(opening.representation);
  if (!Present(root) || !Present(part)) return false;
  Identifiers parents;
  bool unique = true;
  if (KOVDftFavoriteContextServices().CheckPLMParent(root, part, parents, unique) == S_OK) {
    for (const KOVIAdpPLMIdentificator_var& parent : parents) opening.Add(parent);
  }
  return true;
}

HRESULT Load(const Opening& opening, const KOVIPLMOpen_var& service, KOVOmbLifeCycleRootsBag& bag) {
  KOVRPXNavOpenParameters parameters;
  parameters.SetModeValue(kContextMode);
  if (opening.filtered) parameters.SetModeValue(kFilteredMode);

  KOVListValKOVIPLMComponent_var components;
  for (const KOVIAdpPLMIdentificator_var& identifier : opening.identifiers) {
    const KOVIPLMComponent_var component = Components::CreateSimplePLMComponent(identifier);
    if (Present(component)) components.Append(component);
  }
  KOVListValKOVBaseUnknown_var opened;
  const HRESULT status = service->Open(components, {opening.root}, parameters, opened);
  for (const KOVBaseUnknown_var& object : opened) {
    if (Present(KOVIPLMComponent_var(object))) Succeeded(bag.InsertRoot(object.Impl()));
  }
  return Succeeded(status, "Open FAILED") ? S_OK : E_FAIL;
}

KOVIPart_var PartAtEndOf(const KOVPathElement& path) {
  const auto occurrence = path.Find<KOVIPLMNavRepOccurrence>();
  if (!Present(occurrence)) return nullptr;
  const KOVIPLMNavRepReference_var representation = occurrence->GetRepReference();
  KOVIContainer_var container;
  if (!Present(representation) ||
      !Succeeded(Components::GetApplicativContainer(representation, "KOVPrtCont", container))) {
    return nullptr;
  }
  const KOVIPrtContainer_var features = container;
  return Present(features) ? features->GetPart() : nullptr;
}

HRESULT ActivatePart(const KOVIEditor_var& root, const KOVListValKOVIPLMComponent_var& instances) {
  if (!Present(root)) return E_UNEXPECTED;
  const KOVFrmEditor_var editor = root->GetEditor();
  if (!Present(editor)) return E_UNEXPECTED;

  KOVPathElement_var path = KOVNew<KOVPathElement>(editor->GetUIActiveObject());
  for (const KOVIPLMComponent_var& instance : instances) {
    const KOVIBuildPath_var step = instance;
    if (!Present(step)) return E_UNEXPECTED;
    path = step->ExtendPath(*path);
    if (!Holds(bool(path))) return E_UNEXPECTED;
  }
  const KOVIPart_var part = PartAtEndOf(*path);
  if (!Present(part)) return E_UNEXPECTED;
  path->AddChildElement(part);
  editor->SetUIActiveObject(*path);
  return S_OK;
}

HRESULT Show(const Opening& opening, const KOVIPLMOpen_var& service) {
  const KOVIPLMEditorRoots_var content = KOVPLMServices::CreatePLMEditorRoots();
  if (!Present(content, "Illegal call")) return E_UNEXPECTED;
  content->SetRoots({opening.root});
  KOVList<KOVFrmEditor_var> editors;
  const HRESULT opened = service->OpenEditors({content}, editors);
  if (opened == S_FALSE) return kEditorDeclined;
  if (!Succeeded(opened)) return E_UNEXPECTED;
  if (!opening.path.IsEmpty()) return ActivatePart(opening.root, opening.path);

  // Where the root holds the part more than once, the choice is left to the user.
  KOVListValKOVIPLMComponent_var parents;
  bool unique = true;
  if (!Succeeded(KOVDftFavoriteContextServices().CheckPLMParent(
          opening.root, opening.representation, parents, unique))) {
    return E_UNEXPECTED;
  }
  return unique && !parents.IsEmpty() ? ActivatePart(opening.root, parents) : S_OK;
}

HRESULT Run(const Opening& opening, KOVOmbLifeCycleRootsBag& bag, bool show) {
  const KOVIPLMOpen_var service = KOVPLMServices::GetOpenServices();
  if (!Present(service, "Illegal call")) return E_UNEXPECTED;
  const HRESULT loaded = Load(opening, service, bag);
  return SUCCEEDED(loaded) && show ? Show(opening, service) : loaded;
}

}  // namespace

HRESULT KOVDftFavoriteContextFeat::ReadForOpening(Context& context) {
  unsigned status = 0;
  const HRESULT checked = GetStatus(status);
  if (checked == S_FALSE) return kNoContext;
  // A path that has lost an instance opens without it, but only when nothing else is wrong: an
  // invalid filter keeps the context from opening as well.
  const bool onlyPathIsBroken = checked == kNotValid && status == kBadPath;
  if (checked == kNotValid && !onlyPathIsBroken) return kNotValid;
  if (!Holds(checked == S_OK || onlyPathIsBroken)) return E_UNEXPECTED;

  const HRESULT read = Read(context);
  if (onlyPathIsBroken) context.path = nullptr;
  return (onlyPathIsBroken || Succeeded(read)) && Present(context.root) ? S_OK : E_UNEXPECTED;
}

HRESULT KOVDftFavoriteContextFeat::OpenContext(KOVOmbLifeCycleRootsBag& bag, bool show) {
  Context context;
  if (const HRESULT read = ReadForOpening(context); read != S_OK) return read;
  Opening opening{context.root, Representation()};
  KOVListValKOVBaseUnknown_var filters;
  if (!Present(opening.representation) || !Succeeded(ReadFilters(filters))) return E_UNEXPECTED;

  for (const KOVBaseUnknown_var& filter : filters) AddSelection(opening, filter);
  if (!(context.path ? AddPath(opening, context.path) : AddParents(opening))) return E_UNEXPECTED;
  const KOVIAdpPLMIdentificator_var root = Components::GetAdpId(context.root);
  if (!Present(root)) return E_UNEXPECTED;
  opening.Add(root);

  const HRESULT result = Run(opening, bag, show);
  if (result == kEditorDeclined) return result;
  return Succeeded(result) ? S_OK : E_UNEXPECTED;
}

HRESULT KOVDftFavoriteContextFeat::Open(KOVOmbLifeCycleRootsBag& bag) {
  return OpenContext(bag, false);
}

HRESULT KOVDftFavoriteContextFeat::OpenInEditor() {
  KOVOmbLifeCycleRootsBag bag;
  return OpenContext(bag, true);
}
