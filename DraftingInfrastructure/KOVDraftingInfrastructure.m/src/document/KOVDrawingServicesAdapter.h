#pragma once

#include <optional>
#include <unordered_map>

#include "KOVDrawingServices.h"

/// The name of a container's current standard, if it has one.
std::optional<KOVUnicodeString> StandardNameOf(const KOVBaseUnknown_var& container);

/// The services that the roots of drawings and of 2D layouts have in common.
class KOVDrawingServicesAdapter : public KOVBaseUnknown {
 public:
  virtual KOVDrwCoordConverter* GetCoordConverter();
  virtual KOVUnicodeString GetStandardName();
  virtual void SetCoordConverter(const KOVDrwCoordConverter* converter);
  virtual HRESULT GetParameter(const KOVUnicodeString& key, KOVBaseUnknown** value);
  virtual HRESULT SetParameter(const KOVUnicodeString& key, const KOVBaseUnknown_var& value);
  HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                               const KOVSysChangeComponentStateContext* context) override;

  virtual void SetStandard(const KOVUnicodeString& name) = 0;
  virtual KOVHLRComputer* GetHlrMotor() = 0;
  virtual void OnServicesStateChange(ComponentState to) = 0;

 private:
  std::optional<KOVDrwCoordConverter> converter_;
  // Callers can tell a table that was never made from an empty one.
  std::optional<std::unordered_map<KOVUnicodeString, KOVBaseUnknown_var>> parameters_;
};
