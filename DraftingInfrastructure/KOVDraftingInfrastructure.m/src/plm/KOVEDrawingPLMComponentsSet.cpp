/*
 * Finds the representation that a drawing belongs to and appends it to the caller's list, keeping
 * what the list already holds. A null drawing adds nothing and gives S_FALSE, while a missing
 * representation is an error.
 */
#include "KOVDibPLMComponentsToolbox.h"

/// A drawing is made of one component: its own representation.
class KOVEDrawingPLMComponentsSet : public KOVIPLMComponentsSet {
  KOV_CLASS(KOVEDrawingPLMComponentsSet, KOVIPLMComponentsSet, CachedExtension, "DrwDrawing");

 public:
  HRESULT ListPLMComponents(KOVList<KOVIPLMComponent_var>& components) override {
    if (IsNull()) return S_FALSE;
    const KOVIPLMComponent_var representation =
        KOVDbiPLMComponentsToolbox::GetPLMRepresentation(GetImpl());
    if (!Present(representation)) return E_UNEXPECTED;
    components.Append(representation);
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIPLMComponentsSet, KOVEDrawingPLMComponentsSet);
