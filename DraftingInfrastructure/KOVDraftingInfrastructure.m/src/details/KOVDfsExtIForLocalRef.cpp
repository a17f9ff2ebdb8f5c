#include "KOVDrwElementProtocols.h"
#include "KOVError.h"

/// Points geometry or a constraint at its reference again.
class KOVDfsExtIForLocalRef : public KOVIDrwForLocalRef {
  KOV_CLASS(KOVDfsExtIForLocalRef, KOVIDrwForLocalRef, CachedExtension, "2DGeometry",
            "ConstraintDYS", "ConstraintHYB", "ConstraintPRT");

 public:
  HRESULT SetLocalReference(const KOVISpecObject_var& detail,
                            const KOVISpecObject_var& reference) override {
    if (!Present(detail, "") || !Present(reference, "")) return E_UNEXPECTED;
    const KOVIMechanicalInstanciate_var instance = GetImpl();
    if (!Present(instance)) return E_UNEXPECTED;
    try {
      instance->ResetReference(reference);
    } catch (const KOVError&) {
      return E_FAIL;
    }
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDrwForLocalRef, KOVDfsExtIForLocalRef);
