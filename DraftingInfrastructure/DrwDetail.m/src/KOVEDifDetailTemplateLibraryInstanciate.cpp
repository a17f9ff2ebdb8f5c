/*
 * Turns a detail template into an instance inside a target. The main object of the library access
 * is taken as a detail, copied into the target as an external detail, and the copy is then
 * instanced through the target's own factory. `PlaceCopy` folds its failures into null, so
 * `Instanciate` judges the placing by the returned pointer alone.
 */
#include "KOVDetails.h"
#include "KOVDifTemplateFactories.h"
#include "KOVSketchElements.h"

namespace {

KOVBaseUnknown_var PlaceCopy(const KOVI2DDetail_var& detail, const KOVBaseUnknown_var& target) {
  KOVI2DDetail_var copy;
  const KOVI2DWFFactory_var factory = target;
  KOVBaseUnknown_var instance;
  // The operands run from left to right, so the factory is called only once `copy` has been filled
  // and checked.
  const bool placed =
      Present(detail) &&
      Succeeded(KOVDfsDetailServices::CopyExternalDetail(detail, target, copy.Id(), copy.Out())) &&
      Present(copy) && Present(factory) &&
      Succeeded(factory->InstanciateDetail(copy, instance.Id(), instance.Out()));
  return placed ? instance : nullptr;
}

}  // namespace

/// Places a detail template as a ditto of an external copy of its detail.
class KOVEDifDetailTemplateLibraryInstanciate : public KOVI2DTemplateLibraryInstanciate {
  KOV_CLASS(KOVEDifDetailTemplateLibraryInstanciate, KOVI2DTemplateLibraryInstanciate,
            CachedExtension, "PCCMemDIFDetailTemplate");

 public:
  HRESULT Instanciate(const KOVBaseUnknown_var& target, KOVBaseUnknown_var& instance) override {
    const KOVIDifTemplateLibraryAccess_var access = GetImpl();
    if (!Present(target) || !Present(access)) return E_UNEXPECTED;
    KOVBaseUnknown_var detail;
    access->GetMainObject(detail);
    if (!Present(detail)) return E_UNEXPECTED;
    instance = PlaceCopy(detail, target);
    return Present(instance) ? S_OK : E_UNEXPECTED;
  }
};

KOV_REGISTER_BOA(KOVI2DTemplateLibraryInstanciate, KOVEDifDetailTemplateLibraryInstanciate);
