#include "KOVDftViewPlugs.h"

#include "KOVFeature.h"

KOVList<KOVIDftSktEltsObserver_var> KOVEViewSketchAppPlugAdapter::Observers() const {
  KOVListValKOVBaseUnknown_var listeners;
  observers_.GetListeners(listeners);
  return ListOf<KOVIDftSktEltsObserver>(listeners);
}

HRESULT KOVEViewSketchAppPlugAdapter::AfterCreation(const KOVBaseUnknown_var& element) {
  for (const auto& observer : Observers()) observer->OnElementCreated(element);
  return S_OK;
}

HRESULT KOVEViewSketchAppPlugAdapter::BeforeDeletion(const KOVBaseUnknown_var& element) {
  for (const auto& observer : Observers()) observer->OnElementDeleted(element);
  return S_OK;
}

HRESULT KOVEViewSketchAppPlugAdapter::AddSktEltsObserver(
    const KOVIDftSktEltsObserver_var& observer) {
  return observers_.AddListener(observer);
}

HRESULT KOVEViewSketchAppPlugAdapter::RemoveSktEltsObserver(
    const KOVIDftSktEltsObserver_var& observer) {
  return observers_.RemoveListener(observer);
}

KOVIDrwText_var KOVEViewAdapterViewTextAccess::GetViewText() {
  const KOVFeature_var view = GetView();
  if (!view) return nullptr;
  for (const KOVValue& user : view->Users()) {
    if (view == user.Feature()->Target("NamedView")) return user.Object();
  }
  return nullptr;
}

HRESULT KOVEViewAdapterViewTextAccess::AddViewText() {
  constexpr int kWhateverTheSettings = 2;
  const KOVDrwViewType type = GetViewType();
  const KOVIView_var view = GetView();
  if (!view || IsTextAllowed() == 0 || type == KOVDrwViewType::Main ||
      type == KOVDrwViewType::Background) {
    return E_FAIL;
  }
  if (GetViewText()) return S_FALSE;
  view->AddViewName(kWhateverTheSettings);
  return GetViewText() ? S_OK : E_FAIL;
}
