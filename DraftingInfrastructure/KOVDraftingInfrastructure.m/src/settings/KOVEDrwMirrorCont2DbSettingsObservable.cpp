/*
 * Carries requests about settings from a mirror container to its drafting container. Each method
 * names the matching interface method and hands its arguments to Forward, which finds the target
 * and makes the call. Nothing is kept here: observers are registered with the target, and its
 * result is returned as it is.
 */
#include "KOV2DbSettings.h"
#include "KOVDrwMirrorTarget.h"

/// Passes every call on to the drafting container, which therefore is what observers hear of.
class KOVEDrwMirrorCont2DbSettingsObservable : public KOVI2DbSettingsObservable {
  KOV_CLASS(KOVEDrwMirrorCont2DbSettingsObservable, KOVI2DbSettingsObservable, CachedExtension,
            "KOVDrwMirrorCont");

 public:
  HRESULT AddSettingObserver(const KOVI2DbSettingsObserver_var& observer,
                             KOV2DbSettingsEnum setting) override {
    return Forward(&KOVI2DbSettingsObservable::AddSettingObserver, observer, setting);
  }

  HRESULT RemoveSettingObserver(const KOVI2DbSettingsObserver_var& observer,
                                KOV2DbSettingsEnum setting) override {
    return Forward(&KOVI2DbSettingsObservable::RemoveSettingObserver, observer, setting);
  }

  HRESULT GetSettingBoolean(KOV2DbSettingsEnum setting, bool& value) override {
    // `value` is passed by reference all the way, so the target writes straight into the caller's
    // variable.
    return Forward(&KOVI2DbSettingsObservable::GetSettingBoolean, setting, value);
  }

  HRESULT GetSettingColor(KOV2DbSettingsEnum setting, int& red, int& green, int& blue) override {
    return Forward(&KOVI2DbSettingsObservable::GetSettingColor, setting, red, green, blue);
  }

  HRESULT GetSettingInt(KOV2DbSettingsEnum setting, int& value) override {
    return Forward(&KOVI2DbSettingsObservable::GetSettingInt, setting, value);
  }

 private:
  /// Looks the drafting container up anew at each call.
  template <class Operation, class... Args>
  HRESULT Forward(Operation operation, Args&... args) {
    const KOVIDrwAccessContainer_var access = GetImpl();
    KOVI2DbSettingsObservable_var drafting;
    // The handle gives both the interface wanted and the place for the result. It stays null if
    // there is no access interface to ask.
    if (Present(access)) access->GetDrwContainer(drafting.Id(), drafting.Out());
    // The call through a member pointer is still virtual, so it reaches the target's own
    // implementation.
    return Present(drafting, "No target") ? (*drafting.*operation)(args...) : E_UNEXPECTED;
  }
};

KOV_REGISTER_BOA(KOVI2DbSettingsObservable, KOVEDrwMirrorCont2DbSettingsObservable);
