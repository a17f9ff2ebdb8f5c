/*
 * Lets observers follow single settings of a container and lets callers read them. The first
 * request subscribes to the container's repository and makes one observable for each setting that
 * has a key. Later requests go straight to the observable at the setting's index. When the
 * repository reports a change, the observables concerned are worked out and their listeners told.
 * Leaving the active state or being destroyed ends the subscription and drops the observables.
 */
#include "KOVE2DContSettingsObservableAdapter.h"

#include <ranges>

#include "KOV2DbSettingObservable.h"

namespace {

using Observables = KOVList<KOV2DbSettingObservable_var>;

// Compares whole names between tabs: "FilterGeneratedElementsColor" does not match the key
// "FilterGeneratedElements". An empty text names nothing.
bool Names(std::string_view tabSeparated, std::string_view key) {
  return std::ranges::any_of(tabSeparated | std::views::split('\t'),
                             [key](const auto& name) { return std::ranges::equal(name, key); });
}

/// Those that a notification names; when it names none, those whose value now differs.
Observables Changed(const Observables& all, std::string_view names) {
  Observables changed;
  for (const auto& observable : all) {
    if (Names(names, observable->GetKey())) changed.Append(observable);
  }
  // The comparison below is also reached when the notification names only settings that are not in
  // this list.
  if (!changed.IsEmpty()) return changed;
  for (const auto& observable : all) {
    bool differs = false;
    // A setting that cannot be read counts as unchanged. Refreshing also makes the new value the
    // one that the next comparison starts from.
    if (Succeeded(observable->RefreshValue(differs)) && differs) changed.Append(observable);
  }
  return changed;
}

KOVObjectSet ListenersOf(const Observables& observables) {
  KOVListValKOVBaseUnknown_var listeners;
  for (const auto& observable : observables) Succeeded(observable->GetListeners(listeners));
  return KOVObjectSet(listeners);
}

}  // namespace

KOVE2DContSettingsObservableAdapter::KOVE2DContSettingsObservableAdapter() = default;

// The callback captures `this`, so it must not outlive the object.
KOVE2DContSettingsObservableAdapter::~KOVE2DContSettingsObservableAdapter() { UnsetCB(); }

HRESULT KOVE2DContSettingsObservableAdapter::ChangeComponentState(
    ComponentState from, ComponentState to, const KOVSysChangeComponentStateContext* context) {
  // Observers go with the observables. After a return to the active state the next request makes
  // new ones, to which observers have to be added again.
  if (to != ComponentState::Active) UnsetCB();
  return KOVBaseUnknown::ChangeComponentState(from, to, context);
}

template <class Operation>
HRESULT KOVE2DContSettingsObservableAdapter::OnSetting(KOV2DbSettingsEnum setting,
                                                       Operation operation) {
  // As an unsigned number a negative setting becomes very large, -1 for example 4294967295, so the
  // one comparison below covers both ends of the range.
  const auto index = static_cast<unsigned>(setting);
  if (!Holds(index < k2DbSettingCount)) return E_UNEXPECTED;
  InitObservables();
  // Null when the setting has no key here or when InitObservables could not finish.
  return observables_[index] ? operation(*observables_[index]) : S_FALSE;
}

HRESULT KOVE2DContSettingsObservableAdapter::AddSettingObserver(
    const KOVI2DbSettingsObserver_var& observer, KOV2DbSettingsEnum setting) {
  return OnSetting(setting, [&](auto& observable) { return observable.AddListener(observer); });
}

HRESULT KOVE2DContSettingsObservableAdapter::RemoveSettingObserver(
    const KOVI2DbSettingsObserver_var& observer, KOV2DbSettingsEnum setting) {
  return OnSetting(setting, [&](auto& observable) { return observable.RemoveListener(observer); });
}

HRESULT KOVE2DContSettingsObservableAdapter::GetSettingBoolean(KOV2DbSettingsEnum setting,
                                                               bool& value) {
  return OnSetting(setting, [&](auto& observable) { return observable.GetBoolean(value); });
}

HRESULT KOVE2DContSettingsObservableAdapter::GetSettingColor(KOV2DbSettingsEnum setting, int& red,
                                                             int& green, int& blue) {
  return OnSetting(setting,
                   [&](auto& observable) { return observable.GetColor(red, green, blue); });
}

HRESULT KOVE2DContSettingsObservableAdapter::GetSettingInt(KOV2DbSettingsEnum setting, int& value) {
  return OnSetting(setting, [&](auto& observable) { return observable.GetInt(value); });
}

void KOVE2DContSettingsObservableAdapter::InitObservables() {
  // The subscription doubles as the mark that all is set up. Every early return below leaves it 0,
  // so the next request tries again.
  if (subscription_ != 0) return;
  const KOVI2DbSettings_var settings = GetImpl();
  if (!Present(settings)) return;
  const char* name = settings->GetRepositoryName();
  if (!Present(name, "")) return;
  repository_ = KOVSettingRepository::GetRepository(name);
  if (!Present(repository_, "")) return;
  subscription_ = AddCallback(this, repository_, KOVSettingRepository::Repository_Modified(),
                              [this](const KOVEvent& event) { OnAfterRepositoryModified(event); });

  for (int index = 0; KOV2DbSettingObservable_var & observable : observables_) {
    KOVString key;
    KOV2DbSettingKind kind = KOV2DbSettingKind::Boolean;
    // The position in the array is the value of KOV2DbSettingsEnum, so `index` must advance even
    // for a setting without a key, whose observable stays null.
    GetSettingKeyAndKind(index++, key, kind);
    if (!key.empty()) observable = KOV2DbSettingObservable::Create(*repository_, key, kind);
  }
}

void KOVE2DContSettingsObservableAdapter::OnAfterRepositoryModified(const KOVEvent& event) {
  const KOVHandle<KOVSettingNotif> notification = event.notification;
  if (!Present(notification)) return;
  // The listeners are gathered before the first one is called, so the loop runs over a set of its
  // own.
  const KOVObjectSet listeners = ListenersOf(
      Changed(ListOf<KOV2DbSettingObservable>(observables_), notification->GetAttributeNames()));
  for (const KOVI2DbSettingsObserver_var observer : listeners | std::views::reverse) {
    // The observer gets the container, not the setting that changed, and has to ask for the values
    // it needs.
    if (Present(observer)) observer->OnSettingsModified(GetImpl());
  }
}

void KOVE2DContSettingsObservableAdapter::UnsetCB() {
  // Each observable holds a plain reference to the repository, so they are dropped before the
  // repository is let go.
  observables_ = {};
  // Both members are cleared as they are passed on, which lets InitObservables start afresh and
  // keeps a second call from removing the same subscription again.
  RemoveCallback(std::exchange(repository_, nullptr), std::exchange(subscription_, 0));
}
