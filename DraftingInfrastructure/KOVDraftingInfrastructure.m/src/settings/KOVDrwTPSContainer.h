#pragma once

#include "KOV2DbSettings.h"
#include "KOVDftModelToolbox.h"

/// Whether a drafting container holds 3D annotations that have settings of their own.
inline bool IsTPSContainer(const KOVIContainer_var& container) {
  if (!Present(container) || !KOVDfsPrivateSpecToolbox::IsADftFTAContainer(container)) return false;
  const KOVIDftFTAContainer_var annotations = container;
  return Present(annotations) && annotations->IsInTPSMode() == S_OK;
}
