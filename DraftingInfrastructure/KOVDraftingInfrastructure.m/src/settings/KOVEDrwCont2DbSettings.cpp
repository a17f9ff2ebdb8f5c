#include "KOVDrwTPSContainer.h"

/// Names the repository of a drafting container's settings, and keeps to its first answer.
class KOVEDrwCont2DbSettings : public KOVI2DbSettings {
  KOV_CLASS(KOVEDrwCont2DbSettings, KOVI2DbSettings, DataExtension, "KOVDrwCont");

 public:
  const char* GetRepositoryName() override {
    if (name_ == nullptr) name_ = IsTPSContainer(GetImpl()) ? "KOVTPSEditor" : "DraftingOptions";
    return name_;
  }

 private:
  const char* name_ = nullptr;
};

KOV_REGISTER_BOA(KOVI2DbSettings, KOVEDrwCont2DbSettings);
