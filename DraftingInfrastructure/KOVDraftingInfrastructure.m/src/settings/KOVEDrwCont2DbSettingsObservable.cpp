/*
 * Supplies the keys and kinds from which the base class builds its observables. The base asks by
 * index, and the table answers unless the container is one of 3D annotations. That question is
 * settled once and the answer kept.
 */
#include "KOVDrwTPSContainer.h"
#include "KOVE2DContSettingsObservableAdapter.h"

namespace {

using enum KOV2DbSettingKind;

/// In the order of KOV2DbSettingsEnum.
constexpr std::pair<const char*, KOV2DbSettingKind> kSettings[k2DbSettingCount] = {
    {"DimDesignMode", Boolean},
    {"FilterGeneratedElements", Boolean},
    {"FilterGeneratedElementsColor", Color},
    {"CalloutLastUpdateFailed", Boolean},
    {"CalloutLastUpdateFailedColor", Color},
    {"PatternContourPitch", Boolean},
    {"PatternContourPitchThickness", Integer},
    {"Drw_settings_DiagElts", Boolean},
    {"Drw_settings_DiagOverDefinedEltsColor", UnsignedColor},
    {"Drw_settings_DiagNotConsistentEltsColor", UnsignedColor},
    {"Drw_settings_DiagNotChangedEltsColor", UnsignedColor},
    {"Drw_settings_DiagWellDefinedEltsColor", UnsignedColor},
};

}  // namespace

/// The settings that a drafting container publishes. One of 3D annotations publishes none.
class KOVEDrwCont2DbSettingsObservable : public KOVE2DContSettingsObservableAdapter {
  KOV_CLASS(KOVEDrwCont2DbSettingsObservable, KOVI2DbSettingsObservable, DataExtension,
            "KOVDrwCont");

 public:
  void GetSettingKeyAndKind(int index, KOVString& key, KOV2DbSettingKind& kind) override {
    // Cleared first, so that each early return below tells the base class that there is no setting
    // at this index.
    key.clear();
    const KOVIContainer_var container = GetImpl();
    if (!Present(container)) return;
    // Decided only once there is a container, so that a missing one does not fix the answer.
    if (!isTPS_.has_value()) isTPS_ = IsTPSContainer(container);
    if (*isTPS_ || static_cast<unsigned>(index) >= k2DbSettingCount) return;
    // Index 2, for example, gives "FilterGeneratedElementsColor" with the kind Color. An entry out
    // of order would publish a setting under the wrong enum value.
    std::tie(key, kind) = kSettings[index];
  }

 private:
  std::optional<bool> isTPS_;
};

KOV_REGISTER_BOA(KOVI2DbSettingsObservable, KOVEDrwCont2DbSettingsObservable);
