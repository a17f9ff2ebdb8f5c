/*
 * Reads the details, annotations and dittos of drawings for the import and catalog code, and
 * copies or repoints details. CollectCandidates and CollectFromSheet call each other to reduce
 * drawings and sheets to template main objects. CollectDependencies walks from details through
 * their dittos to the details shown and records each link in the context, which resolves mirror
 * copies through ResolveMirrorDetail. List positions count from 1.
 */
#include "KOVDbiLibraryOperations.h"

#include "KOVCutAndPaste.h"
#include "KOVDibFeatPropertiesServices.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVDrwDressUp.h"
#include "KOVIDftCatalogIntegration.h"
#include "KOVPLMLibraries.h"

namespace library {
namespace {

// Anything but S_OK, a failure of the query included, counts as not a start-up.
bool IsNotOwnStartUp(const KOVBaseUnknown_var& feature) {
  return KOVSpecIsAStartUp(feature) != S_OK;
}

void CollectFromSheet(const KOVISheet_var& sheet, KOVObjectSet& candidates) {
  Objects details;
  // The details go back through CollectCandidates, which keeps those that are template main
  // objects. Plain sheets, and sheets whose details cannot be listed, add nothing.
  if (IsDetailSheet(sheet) && Succeeded(ListSheetDetails(sheet, details))) {
    CollectCandidates(details, candidates);
  }
}

}  // namespace

bool IsDetailSheet(const KOVISheet_var& sheet) {
  bool isDetail = false;
  return SUCCEEDED(sheet->IsDetail(&isDetail)) && isDetail;
}

HRESULT CollectCandidates(const Objects& inputs, KOVObjectSet& candidates) {
  for (const KOVBaseUnknown_var& input : inputs) {
    if (!Present(input)) continue;
    if (const KOVIDrawing_var drawing = input) {
      const KOVListValKOVISpecObject_var all = drawing->GetSheetList();
      const KOVList<KOVISheet_var> sheets = ListOf<KOVISheet>(all);
      if (!Present(sheets.Size() == all.Size())) return E_UNEXPECTED;
      for (const KOVISheet_var& sheet : sheets) CollectFromSheet(sheet, candidates);
    } else if (Is<KOVISheet>(input)) {
      CollectFromSheet(input, candidates);
    } else if (Is<KOVIDifTemplateMain>(input)) {
      candidates.Insert(input);
    }
  }
  // Null inputs and objects of other kinds are passed over without changing the result; S_FALSE
  // tells only of an empty input list.
  return inputs.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ListSheetDetails(const KOVISheet_var& sheet, Objects& details) {
  // Both listings below append, so without this a reused list would keep the details of an earlier
  // sheet.
  details.RemoveAll();
  if (FAILED(ListCatalogAnnotations(sheet->GetMainView(), details))) return E_UNEXPECTED;
  ListFreeViews(sheet, details);
  return S_OK;
}

HRESULT ListCatalogAnnotations(const KOVIView_var& mainView, Objects& annotations) {
  if (!Present(mainView)) return E_UNEXPECTED;
  const KOVIDrwDressUp_var dressUp = mainView->GetDressUp();
  Objects components;
  if (!Present(dressUp) ||
      !Succeeded(dressUp->GetComponents(KOVIDftCatalogIntegration::ClassId(), components))) {
    return E_UNEXPECTED;
  }
  for (const KOVBaseUnknown_var& component : components) {
    if (Present(component)) annotations.Append(component);
  }
  return S_OK;
}

void ListFreeViews(const KOVISheet_var& sheet, Objects& views) {
  const KOVListValKOVISpecObject_var all = sheet->GetViewList();
  // The first kFixedViewCount views are left out. Were there 2 of them in a list of 5, positions 3
  // to 5 would be taken; a list no longer than that number gives nothing.
  for (int position = kFixedViewCount + 1; position <= all.Size(); ++position) {
    if (Present(all[position])) views.Append(all[position]);
  }
}

KOVList<KOVI2DDitto_var> ListDittosInFeatureList(const KOVBaseUnknown_var& item) {
  if (!Present(item, "")) return {};
  const KOVISpecAttrAccess_var attributes = item;
  const KOVISpecAttrKey_var key = KOVDibFeatPropertiesServices::GetKey(attributes, "_FtrList");
  // Each refusal is reported once more, as the failure of the listing.
  if (!Holds(Present(key)) || !Holds(Present(attributes)) || !Holds(Holds(attributes->HasKey(key))))
    return {};
  // By position, so that a missing element is reported.
  KOVList<KOVI2DDitto_var> dittos;
  for (int index = 1; index <= attributes->GetListSize(key); ++index) {
    const KOVBaseUnknown_var element = attributes->GetSpecObject(key, index);
    if (!Present(element)) continue;
    if (KOVI2DDitto_var ditto = element) dittos.Append(std::move(ditto));
  }
  return dittos;
}

bool IsInMirrorContainer(const KOVISpecObject_var& detail) {
  if (!Present(detail)) return false;
  const KOVIContainer_var container = detail->GetFeatContainer();
  return Present(container) && IsKindOf(container, "KOVDrwMirrorCont");
}

bool IsInClipboard(const KOVISpecObject_var& detail) {
  const KOVIContainer_var container = detail ? detail->GetFeatContainer() : nullptr;
  return container && KOVSpecIsClipSource(container);
}

KOVBaseUnknown_var ResolveMirrorDetail(KOVBaseUnknown_var detail) {
  if (!Present(detail)) return nullptr;
  // Follows a chain of copies: each pass replaces detail by its source until one lies outside a
  // mirror container, and that one is the answer. If A and its source B are mirror copies and B
  // has source C outside, A gives C. A chain of copies that ends in nothing, in a start-up or in
  // the clipboard gives null.
  while (Is<KOVI2DDetail>(detail)) {
    if (!IsInMirrorContainer(detail)) return detail;
    const KOVIStandard_var copy = detail;
    if (!Holds(IsNotOwnStartUp(detail)) || !Present(copy)) break;
    copy->GetSource(detail.Id(), detail.Out());
    if (detail && !IsNotOwnStartUp(detail)) break;
    // A copy that a paste brought from the clipboard stands for itself: the clipboard's detail is
    // a passing copy, which no library can take.
    if (IsInClipboard(detail)) break;
  }
  return nullptr;
}

void CollectDependencies(Context& context, KOVObjectSet& details) {
  // The size is read anew on each pass because details found below join the same list. A detail
  // already in the set is not added again, so two details that show each other do not loop
  // forever.
  for (int next = 1; next <= details.List().Size(); ++next) {
    const KOVBaseUnknown_var detail = details.List()[next];
    for (const KOVI2DDitto_var& ditto : ListDittosInFeatureList(detail)) {
      const KOVI2DDetail_var shown = ditto->Detail();
      if (!Present(shown)) continue;
      KOVBaseUnknown_var needed = context.GetResolvedDetail(shown);
      // With no resolved original, the detail that the ditto shows is recorded itself.
      if (!needed) needed = shown;
      if (context.AddDependency(detail, needed) == S_OK) details.Insert(needed);
    }
  }
}

KOVUnicodeString GetAliasName(const KOVBaseUnknown_var& item, bool withClassName) {
  if (!item) return "NULL";
  const KOVIAlias_var alias = item;
  if (alias && !withClassName) return alias->GetAlias();
  // With the class name, colons give way to underscores: class C with alias A:1 gives C_A_1. The
  // plain alias returned above keeps its colons.
  KOVUnicodeString name = item.Impl()->IsA() + ('_' + (alias ? alias->GetAlias() : "[NO ALIAS]"));
  std::ranges::replace(name, ':', '_');
  return name;
}

std::optional<KOVUnicodeString> PhysicalIdOf(const KOVIPLMComponent_var& component) {
  if (!Present(component)) return std::nullopt;
  const KOVIAdpPLMIdentificator_var identifier = KOVDibPLMComponentsToolbox::GetAdpId(component);
  KOVUnicodeString id;
  if (!Present(identifier) ||
      !Succeeded(PLMLibraryInterfacesServices::GetPhysicalID(identifier, id))) {
    return std::nullopt;
  }
  return id;
}

std::optional<KOVUnicodeString> StandardNameOf(const KOVBaseUnknown_var& element,
                                               const char* noStandard) {
  const KOVIDftElementWithStandard_var holder = element;
  if (!Present(holder)) return std::nullopt;
  const KOVIDftStandard_var standard = holder->GetStandard();
  const KOVIDrwStandard_var named = standard;
  if (!Present(standard, noStandard) || !Present(named)) return std::nullopt;
  return named->GetStandardName();
}

KOVBaseUnknown_var CopyDetailInto(const KOVBaseUnknown_var& target,
                                  const KOVBaseUnknown_var& detail) {
  KOVBaseUnknown_var copy;
  if (Present(target) && Present(Is<KOVI2DDetail>(detail))) {
    KOVDfsDetailServices::CopyExternalDetail(detail, target, copy.Id(), copy.Out());
  }
  return copy;
}

void Repoint(const KOVI2DDitto_var& ditto, const KOVBaseUnknown_var& detail) {
  if (!Present(ditto) || !Present(detail)) return;
  KOVDbiDittoServices::ReplaceDetail(ditto, detail, /*keepOwnTexts=*/false, /*refresh=*/true,
                                     /*dropUnused=*/true, /*rename=*/true);
  // The outcome of ReplaceDetail is judged by asking the ditto again which detail it shows.
  const KOVBaseUnknown_var shown = ditto->Detail();
  if (Present(shown)) Holds(shown == detail, "__ReplaceDetail FAILED");
}

}  // namespace library
