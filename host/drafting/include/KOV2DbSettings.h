// The settings of drafting, as a container publishes them.
#pragma once

#include "KOVDocument.h"

KOV_HANDLES(KOVI2DbSettings, KOVI2DbSettingsObservable, KOVI2DbSettingsObserver,
            KOVIDftFTAContainer);

enum class KOV2DbSettingsEnum {
  DimDesignMode = 0,
  FilterGeneratedElements = 1,
  FilterGeneratedElementsColor = 2,
  CalloutLastUpdateFailed = 3,
  CalloutLastUpdateFailedColor = 4,
  PatternContourPitch = 5,
  PatternContourPitchThickness = 6,
  Diagnosis = 7,
  OverDefinedColor = 8,
  NotConsistentColor = 9,
  NotChangedColor = 10,
  WellDefinedColor = 11,
};

namespace KOV {
constexpr unsigned k2DbSettingCount = 12;
}

class KOVI2DbSettings : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DbSettings, KOVBaseUnknown);

 public:
  /// The repository of the container's settings; null when it cannot tell.
  virtual const char* GetRepositoryName() = 0;
};

class KOVI2DbSettingsObserver : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DbSettingsObserver, KOVBaseUnknown);

 public:
  /// Called once per modification, however many of the observed settings it changed.
  virtual void OnSettingsModified(const KOVBaseUnknown_var& container) = 0;
};

/// Each operation answers S_FALSE, and does nothing, for a setting that the container does not
/// publish or that is of another kind. Observers are not kept alive.
class KOVI2DbSettingsObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DbSettingsObservable, KOVBaseUnknown);

 public:
  virtual HRESULT AddSettingObserver(const KOVI2DbSettingsObserver_var& observer,
                                     KOV2DbSettingsEnum setting) = 0;
  virtual HRESULT RemoveSettingObserver(const KOVI2DbSettingsObserver_var& observer,
                                        KOV2DbSettingsEnum setting) = 0;
  virtual HRESULT GetSettingBoolean(KOV2DbSettingsEnum setting, bool& value) = 0;
  virtual HRESULT GetSettingColor(KOV2DbSettingsEnum setting, int& red, int& green, int& blue) = 0;
  virtual HRESULT GetSettingInt(KOV2DbSettingsEnum setting, int& value) = 0;
};

/// Answered by a drafting container that holds the annotations of a 3D part.
class KOVIDftFTAContainer : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFTAContainer, KOVBaseUnknown);

 public:
  /// S_OK when the annotations are edited as tolerances, with settings of their own; else S_FALSE.
  virtual HRESULT IsInTPSMode() = 0;
};

/// Makes a drafting container one of 3D annotations. E_INVALIDARG for any other container.
HRESULT KOVMakeFTAContainer(const KOVIContainer_var& container, bool inTPSMode);
