#include "KOVSessionUndo.h"

namespace {

int openScopes = 0;

class KOVModelerInitStep : public KOVBaseUnknown {
  KOV_CLASS(KOVModelerInitStep, KOVBaseUnknown, DataExtension);

 public:
  bool open = false;
};

}  // namespace

KOVSessionUndoScope::KOVSessionUndoScope() { ++openScopes; }
KOVSessionUndoScope::~KOVSessionUndoScope() { --openScopes; }

bool KOVSessionUndoRunning() { return openScopes > 0; }

void KOVOmbPerformAfterContainerCreation(const KOVIContainer_var& container) {
  if (KOVInit_var init = container) init->Init(true);
}

HRESULT KOVOmbSessionRecorder::StartModelerInitStep(const KOVIContainer_var& container) {
  const auto step = KOVExtensionOf<KOVModelerInitStep>(container.Get());
  if (!step) return E_INVALIDARG;
  return std::exchange(step->open, true) ? E_FAIL : S_OK;
}

HRESULT KOVOmbSessionRecorder::EndModelerInitStep(const KOVIContainer_var& container) {
  const auto step = KOVExtensionOf<KOVModelerInitStep>(container.Get());
  if (!step) return E_INVALIDARG;
  return std::exchange(step->open, false) ? S_OK : S_FALSE;
}
