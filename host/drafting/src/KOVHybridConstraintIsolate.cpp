#include "KOVDrwGenerative.h"
#include "KOVFeature.h"

namespace {

/// The element keeps its shape, and no longer follows its source.
class KOVHybridConstraintIsolate : public KOVIIsolate {
  KOV_CLASS(KOVHybridConstraintIsolate, KOVIIsolate, CodeExtension, "ConstraintHYB");

 public:
  HRESULT Isolate(KOVListValKOVBaseUnknown_var* isolated) override {
    const HRESULT status = KOVFeature::Of(this).Unset("Source");
    if (SUCCEEDED(status) && isolated != nullptr) isolated->Append(GetImpl());
    return status;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIIsolate, KOVHybridConstraintIsolate);
