/*
 * Reacts to the synchronisation of an external link of a linked sub-sketch by having UpdateCopy
 * renew the content. The key that is passed in decides whether this object is concerned.
 */
#include "KOVDrwSubSketchCatalog.h"
#include "KOVEDrwSubSketchWithLink.h"
#include "KOVIDrwSubSketchWithLinkPriv.h"
#include "KOVOsmExternalServices.h"

/// Turns a synchronisation of the link to the source view into a renewal of the copy.
class KOVESynchronizeExternalForDrwSubSketchWithLink : public KOVISynchronizeExternal {
  KOV_CLASS(KOVESynchronizeExternalForDrwSubSketchWithLink, KOVISynchronizeExternal,
            CachedExtension, "DftSubSketchWithLink");

 public:
  HRESULT Synchronize(KOVISpecAttrKey* key) override {
    constexpr const char* kLink = KOVEDrwSubSketchWithLink::kSourceView;
    const KOVISpecAttrAccess_var attributes = AttributesWith(kLink, this);
    if (!attributes) return E_UNEXPECTED;
    // Keys are compared by pointer, and one that belongs to another attribute gives E_FAIL and
    // leaves the copy as it is.
    if (key != attributes->FindKey(kLink).Get()) return E_FAIL;
    const KOVIDrwSubSketchWithLinkPriv_var copy = GetImpl();
    return UnexpectedUnless(Present(copy) && Succeeded(copy->UpdateCopy()));
  }
};

KOV_REGISTER_BOA(KOVISynchronizeExternal, KOVESynchronizeExternalForDrwSubSketchWithLink);
