// Turning a drawing's dittos to the templates of a renewed library.
#include "KOVDbiLibraryOperations.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVDrwContainers.h"
#include "KOVQntTypes.h"

using namespace library;
using Components = KOVDibPLMComponentsToolbox;

namespace {

KOVUnicodeString GetLibraryTitle(const KOVIInstance_var& item) {
  if (!Present(item)) return {};
  KOVIValue_var title = item->GetValue("V_Title");
  if (!title) title = item->GetValue("V_Name");
  return title ? title->AsString() : "";
}

void RegisterLibraryItems(Context& context, const KOVList<KOVIDifDetailTemplate_var>& items) {
  for (const KOVIDifDetailTemplate_var& item : items) {
    if (!Present(Is<KOVIPLMComponent>(item))) continue;
    const KOVUnicodeString title = GetLibraryTitle(item);
    // An item that cannot be named is reported once more, as one that is passed over.
    if (const auto id = PhysicalIdOf(item); Holds(id.has_value())) {
      context.RegisterLibraryItem(title, *id, item);
    }
  }
}

/// The template that bears the detail's title, if it is loaded or stored.
KOVIPLMComponent_var FindCandidate(const Context& context, const KOVBaseUnknown_var& detail) {
  const KOVIPLMComponent_var item = context.FindLibraryItem(GetAliasName(detail, true));
  if (!item) return nullptr;
  if (KOVIPLMComponent_var loaded = Components::FindPLMComponentInSession(item)) return loaded;
  return Components::FindInDatabase(Components::GetAdpId(item)) == S_OK ? item : nullptr;
}

Objects ListDetailInstances(const KOVBaseUnknown_var& detail) {
  if (!Present(Is<KOVI2DDetail>(detail))) return {};
  return ListOf<KOVBaseUnknown>(KOVSpecObjServices::ListInstances(detail));
}

}  // namespace

HRESULT KOVDbiLibraryToolbox::GetReroutingCandidates(const KOVBaseUnknown_var& representation,
                                                     const Objects& libraryItems, Objects& details,
                                                     Objects& candidates) {
  const KOVISpecObject_var root = representation;
  if (!Present(root)) return E_UNEXPECTED;
  Context context;
  RegisterLibraryItems(context, ListOf<KOVIDifDetailTemplate>(libraryItems));

  const KOVIContainer_var container = root->GetFeatContainer();
  Objects mirrors;
  if (!Present(container) ||
      !Succeeded(KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(container, mirrors))) {
    return E_UNEXPECTED;
  }
  if (mirrors.IsEmpty()) return S_FALSE;

  Objects foundDetails;
  Objects foundCandidates;
  for (const KOVIContainer_var& mirror : ListOf<KOVIContainer>(mirrors)) {
    const KOVBaseUnknown_var detail = mirror->FindMember(KOVI2DDetail::ClassName());
    if (!detail) continue;
    KOVBaseUnknown_var source = ResolveMirrorDetail(detail);
    if (!source) source = detail;
    const KOVIPLMComponent_var candidate = FindCandidate(context, detail);
    if (!candidate) continue;
    const KOVIPLMComponent_var origin = Components::GetPLMRepresentation(source);
    if (!Present(origin)) return E_UNEXPECTED;
    if (!Is<KOVIDifTemplateLibraryAccess>(origin)) continue;
    foundDetails.Append(detail);
    foundCandidates.Append(candidate);
  }
  details.AppendAll(foundDetails);
  candidates.AppendAll(foundCandidates);
  return S_OK;
}

HRESULT KOVDbiLibraryToolbox::ReplaceDetail(const KOVBaseUnknown_var& oldDetail,
                                            const KOVBaseUnknown_var& newDetail) {
  if (!Present(oldDetail) || !Present(newDetail)) return E_UNEXPECTED;
  const KOVIPLMComponent_var oldHome = Components::GetPLMRepresentation(oldDetail);
  const KOVIPLMComponent_var newHome = Components::GetPLMRepresentation(newDetail);
  if (!Present(oldHome) || !Present(newHome)) return E_UNEXPECTED;
  if (oldHome == newHome) return S_FALSE;

  const Objects dittos = ListDetailInstances(oldDetail);
  if (dittos.IsEmpty()) return S_FALSE;
  const KOVBaseUnknown_var copy = CopyDetailInto(dittos[1], newDetail);
  if (!Present(copy)) return E_UNEXPECTED;
  for (const KOVBaseUnknown_var& ditto : dittos) Repoint(ditto, copy);
  return S_OK;
}
