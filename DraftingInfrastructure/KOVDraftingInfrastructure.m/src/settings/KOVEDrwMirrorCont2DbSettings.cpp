/*
 * Asks the drafting container behind a mirror for its repository name and keeps the answer.
 */
#include "KOV2DbSettings.h"
#include "KOVDrwMirrorTarget.h"

/// A mirror container has the settings of its drafting container.
class KOVEDrwMirrorCont2DbSettings : public KOVI2DbSettings {
  KOV_CLASS(KOVEDrwMirrorCont2DbSettings, KOVI2DbSettings, DataExtension, "KOVDrwMirrorCont");

 public:
  const char* GetRepositoryName() override {
    if (name_ != nullptr) return name_;
    if (const auto drafting = DraftingContainerOf<KOVI2DbSettings>(GetImpl())) {
      name_ = drafting->GetRepositoryName();
    }
    return name_;
  }

 private:
  // Null means not yet known, so a call that found no container or no name is tried again the next
  // time.
  const char* name_ = nullptr;
};

KOV_REGISTER_BOA(KOVI2DbSettings, KOVEDrwMirrorCont2DbSettings);
