/*
 * Creates, names, updates and describes a detail or a ditto seen as a feature and as a view. An
 * update splits by kind: a detail synchronizes its constraints, updates the texts, tables and
 * dittos it holds and then its own sketch, while a ditto updates the detail it shows and then
 * visits its children. Since a detail can hold dittos, an update can descend through several
 * levels of nesting. Dimension and text calls are handed to the dress-up, which is reached through
 * this same object.
 */
#include "KOVDrwDetailForView.h"

#include "KOVDftAggregation.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDifTemplate.h"
#include "KOVDrwAliasNaming.h"
#include "KOVDrwSubscriber.h"
#include "KOVDrwUpdate.h"
#include "KOVDrwUpdateVisitor.h"
#include "KOVError.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIGeometricalElement.h"
#include "ties/KOVIMechanicalFeature.h"
#include "ties/KOVIMfRestore.h"
#include "ties/KOVISpecObject.h"
#include "ties/KOVISpecSynchronize.h"
#include "ties/KOVIView.h"
#include "ties/LifeCycleObject.h"

namespace {

// Adds to the list without clearing it, so two calls on the same list accumulate. Entries that are
// absent, or that are neither text, table nor ditto, are dropped.
void AppendUpdatable(const KOVListValKOVBaseUnknown_var& candidates,
                     KOVListValKOVBaseUnknown_var& elements) {
  for (const KOVBaseUnknown_var& candidate : candidates) {
    if (!Present(candidate)) continue;
    if (Is<KOVIDrwText>(candidate) || Is<KOVIDrwTable>(candidate) || Is<KOVI2DDitto>(candidate)) {
      elements.Append(candidate);
    }
  }
}

}  // namespace

KOVISpecObject_var KOVDrwDetailForView::Instanciate(const KOVUnicodeString& name,
                                                    const KOVIContainer_var& container,
                                                    int option) {
  KOVISpecObject_var instance = KOVSketchExtISpecObject::Instanciate(name, container, option);
  if (!instance) return nullptr;
  const KOVISpecAttrAccess_var attributes = GetImpl();
  // The new instance is renamed if this feature has a "Name" value or the former alias naming is
  // in force; otherwise it keeps what the base class gave it.
  if ((attributes && attributes->HasValue("Name")) || UsesFormerAliasNaming()) {
    NameInstance(instance);
  }
  // Counterpart of the Unsubscribe call made when a ditto is removed. An instance without the
  // interface is returned unsubscribed.
  if (const KOVIDrwSubscriber_var subscriber = instance) subscriber->Subscribe();
  return instance;
}

void KOVDrwDetailForView::NameInstance(const KOVISpecObject_var& instance) const {
  const KOVIAlias_var alias = GetImpl();
  if (!alias || !Present(KOVISpecObject_var(GetImpl()))) return;
  // The count is read after the base class has made the instance. With the alias "Bolt" and a
  // count of 3 the instance becomes "Bolt.3"; a count of 0 leaves its name alone.
  const int count = KOVSpecObjServices::CountInstances(GetImpl());
  if (const KOVIAlias_var instanceAlias = instance; instanceAlias && count > 0) {
    instanceAlias->SetAlias(alias->GetAlias() + '.' + std::to_string(count));
  }
}

KOVUnicodeString KOVDrwDetailForView::GetDisplayName() const {
  KOVUnicodeString name = KOVSketchExtISpecObject::GetDisplayName();
  // The suffix is added for dittos under the current naming only. A ditto "Bolt.3" with the
  // catalog message "Instance" shows as "Bolt.3 (Instance)"; if the message is not found the plain
  // name is returned.
  if (UsesFormerAliasNaming() || !Is<KOVI2DDitto>(this)) return name;
  const KOVUnicodeString suffix = KOVMsgCatalog::Find("DraftCatalogNLS", "Instance").value_or("");
  return suffix.empty() ? name : name + " (" + suffix + ")";
}

bool KOVDrwDetailForView::IsUpToDate() const {
  // Without an update observable the answer is false, so Update does the work rather than skipping
  // it.
  const KOVIDrwUpdateObservable_var observable = GetImpl();
  return Present(observable) && observable->IsDrwUpToDate();
}

// Returns at once when nothing has changed. Whatever is not a detail is handled as a ditto, and
// UpdateDitto fails if it is not one either.
int KOVDrwDetailForView::Update(const KOVBaseUnknown_var& domain) {
  if (IsUpToDate()) return kUpdateSucceeded;
  if (!Is<KOVI2DDetail>(this)) return UpdateDitto(domain);
  // The toolbox receives the real work as a callback. The lambda holds `domain` by reference, so
  // it must not be kept beyond this call.
  return KOVDrwUpdateToolbox::UpdateDetail(GetImpl(), domain, [&] { return UpdateDetail(domain); });
}

// Gathers the updatable elements from two sources, the dress-up and the aggregated objects. On
// E_UNEXPECTED the list may already hold the annotations, so a caller should use it only on
// success.
HRESULT KOVDrwDetailForView::ListElementsToUpdate(KOVListValKOVBaseUnknown_var& elements) {
  const KOVIDrwDressUp_var dressUp = GetDressUp();
  if (!Present(dressUp)) return E_UNEXPECTED;
  std::optional<KOVListValKOVBaseUnknown_var> annotations;
  if (!Succeeded(dressUp->ListDressUpElements(annotations)) || !Present(annotations)) {
    return E_UNEXPECTED;
  }
  AppendUpdatable(*annotations, elements);

  const KOVIDittoOwner_var owner = GetImpl();
  if (!Present(owner)) return E_UNEXPECTED;
  AppendUpdatable(owner->GetListAggregatedObject(), elements);
  return S_OK;
}

int KOVDrwDetailForView::UpdateDetail(const KOVBaseUnknown_var& domain) {
  if (const KOVISketchExternalReferences_var references = GetImpl()) {
    references->SynchronizeHybridConstraints();
  }
  // Elements are updated before the sketch of the detail itself, and the first one that fails ends
  // the update there. If they cannot be listed, the loop is skipped and the sketch is still
  // updated.
  if (KOVListValKOVBaseUnknown_var elements; SUCCEEDED(ListElementsToUpdate(elements))) {
    for (const KOVISpecObject_var element : elements) {
      if (!Present(element) || element->Update(domain) != kUpdateSucceeded) return kUpdateFailed;
    }
  }
  const bool updated = KOVSketchExtISpecObject::Update(domain) == kUpdateSucceeded;
  return updated ? kUpdateSucceeded : kUpdateFailed;
}

int KOVDrwDetailForView::UpdateDitto(const KOVBaseUnknown_var& domain) {
  const KOVI2DDitto_var ditto = GetImpl();
  if (!Present(ditto)) return kUpdateFailed;
  const KOVISpecObject_var detail = ditto->Detail();
  if (!Present(detail)) return kUpdateFailed;
  // The result is kept rather than tested here: the children are visited even if the detail
  // failed, and the ditto is marked up to date only if the detail succeeded.
  const int result = detail->Update(domain);

  const KOVIDftDittoServices_var services = ditto;
  if (!Present(services)) return kUpdateFailed;
  const auto visitor = KOVNew<KOVDrwUpdateVisitor>(domain, KOVISpecObject::ClassId());
  if (!Succeeded(services->VisitTrueDittoChildren(visitor.Get()))) return kUpdateFailed;
  // A ditto has nothing of its own to build.
  if (result == kUpdateSucceeded) SetUpToDate(true);
  return result;
}

// On a sheet, this view is current if the sheet names it or names no current view. Off a sheet,
// the answer depends on the topmost ancestor: 1 if its PLM representation, or the ancestor itself
// when it has none, gives access to a template library.
int KOVDrwDetailForView::IsCurrent() {
  if (const KOVISheet_var sheet = GetSheet()) {
    const KOVIView_var current = sheet->GetCurrentView();
    return !current || IsEqual(current.Get()) ? 1 : 0;
  }
  KOVISpecObject_var top = GetImpl();
  if (!Present(top)) return 0;
  while (const KOVISpecObject_var father = top->GetFather()) top = father;
  const KOVBaseUnknown_var representation = KOVDibPLMComponentsToolbox::GetPLMRepresentation(top);
  return Is<KOVIDifTemplateLibraryAccess>(representation ? representation.Get() : top.Get()) ? 1
                                                                                             : 0;
}

// Gives an empty list when the feature has no attribute access.
KOVListValKOVISpecObject_var KOVDrwDetailForView::GetOleSiteList() {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (!attributes) return {};
  return ListOf<KOVISpecObject>(
      attributes->GetSpecObjects(KOVKeySetDraftCatalog::GetKeyViewOLESiteList()));
}

// Like the three methods after it, this does nothing when the dress-up or the argument is null,
// and the caller is not told.
void KOVDrwDetailForView::AddDimension(const KOVISpecObject_var& dimension) {
  if (const auto dressUp = GetDressUp(); dressUp && dimension) dressUp->AddDimension(dimension);
}

void KOVDrwDetailForView::RemoveDimension(const KOVISpecObject_var& dimension) {
  if (const auto dressUp = GetDressUp(); dressUp && dimension) dressUp->RemoveDimension(dimension);
}

void KOVDrwDetailForView::AddText(const KOVISpecObject_var& text) {
  if (const auto dressUp = GetDressUp(); dressUp && text) dressUp->AddText(text);
}

void KOVDrwDetailForView::RemoveText(const KOVISpecObject_var& text) {
  if (const auto dressUp = GetDressUp(); dressUp && text) dressUp->RemoveText(text);
}

KOVListValKOVISpecObject_var KOVDrwDetailForView::GetTextList() {
  const KOVIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->GetTextList() : KOVListValKOVISpecObject_var();
}

KOV_REGISTER_TIE(KOVIGeometricalElement, KOVDrwDetailForView);
KOV_REGISTER_TIE(KOVIMechanicalFeature, KOVDrwDetailForView);
KOV_REGISTER_TIE(KOVIMfRestore, KOVDrwDetailForView);
KOV_REGISTER_TIE(KOVISpecObject, KOVDrwDetailForView);
KOV_REGISTER_TIE(KOVISpecSynchronize, KOVDrwDetailForView);
KOV_REGISTER_TIE(KOVIView, KOVDrwDetailForView);
KOV_REGISTER_TIE(LifeCycleObject, KOVDrwDetailForView);
