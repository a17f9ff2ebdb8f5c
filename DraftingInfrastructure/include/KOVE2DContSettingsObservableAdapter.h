#pragma once

#include <array>

#include "KOV2DbSettings.h"
#include "KOVSettings.h"

KOV_HANDLES(KOV2DbSettingObservable);

/// How a repository holds a setting.
enum class KOV2DbSettingKind { Boolean = 0, Color = 1, UnsignedColor = 2, Integer = 3 };

/// The base of the extensions by which a container publishes its drafting settings.
///
/// A derived class says which key stands behind each setting; the container's KOVI2DbSettings names
/// the repository. A setting outside the enumeration, or one whose value is missing from the
/// repository, logs an assertion and gives E_UNEXPECTED.
class KOV_EXPORT KOVE2DContSettingsObservableAdapter : public KOVI2DbSettingsObservable {
 public:
  ~KOVE2DContSettingsObservableAdapter() override;

  /// Any state but `Active` drops the observers.
  HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                               const KOVSysChangeComponentStateContext* context) override;

  HRESULT AddSettingObserver(const KOVI2DbSettingsObserver_var& observer,
                             KOV2DbSettingsEnum setting) override;
  HRESULT RemoveSettingObserver(const KOVI2DbSettingsObserver_var& observer,
                                KOV2DbSettingsEnum setting) override;
  HRESULT GetSettingBoolean(KOV2DbSettingsEnum setting, bool& value) override;
  HRESULT GetSettingColor(KOV2DbSettingsEnum setting, int& red, int& green, int& blue) override;
  HRESULT GetSettingInt(KOV2DbSettingsEnum setting, int& value) override;

  /// Leaves the key empty for a setting that is not published. The kind comes in as `Boolean`.
  virtual void GetSettingKeyAndKind(int index, KOVString& key, KOV2DbSettingKind& kind) = 0;

 protected:
  KOVE2DContSettingsObservableAdapter();

 private:
  template <class Operation>
  HRESULT OnSetting(KOV2DbSettingsEnum setting, Operation operation);

  void InitObservables();
  void OnAfterRepositoryModified(const KOVEvent& event);
  void UnsetCB();

  std::array<KOV2DbSettingObservable_var, KOV::k2DbSettingCount> observables_;
  KOVSettingRepository* repository_ = nullptr;
  KOVCallback subscription_ = 0;
};
