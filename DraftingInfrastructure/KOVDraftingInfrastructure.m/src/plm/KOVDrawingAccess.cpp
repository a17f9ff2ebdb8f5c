/*
 * Checks that a representation reference is a drawing, switches it to edit mode, finds the
 * drawing's root and hands that out as a KOVIADrawingDrawing. Whatever step fails, the caller gets
 * E_NOTIMPL.
 */
#include "KOVDftClient.h"
#include "KOVDftPLMServices.h"
#include "ties/KOVIVBExtension.h"

/// Gives a script the automation object of a drawing, from its representation.
class KOVDrawingAccess : public KOVBaseUnknown {
  KOV_CLASS(KOVDrawingAccess, KOVBaseUnknown, Component, "KOVNull");

 public:
  HRESULT GetAutomationObject(const KOVIPsiRepresentationReference_var& reference,
                              void** automation) {
    if (!reference || reference->GetDataType() != "KOVDrawing") return E_NOTIMPL;
    // A reference that does not offer this interface is used in the mode it is in.
    if (const KOVIPsiRepresentationLoadMode_var loading = reference) {
      loading->ChangeLoadingMode(KOVRepLoadMode::Edit);
    }

    const KOVIPsiRepRefApplicativeDataAccess_var data = reference;
    KOVIContainer_var container;
    // The container itself is not used further. Retrieving it is the test that the representation
    // has drawing data before its root is asked for.
    if (!data || FAILED(data->RetrieveApplicativeContainer("KOVDrwCont", container))) {
      return E_NOTIMPL;
    }
    KOVIDftDrawing_var root;
    KOVDftDrawingPLMServices::GetDrawingRoot(reference, root);
    return root && SUCCEEDED(HandOut(root, KOVIADrawingDrawing::ClassId(), automation)) ? S_OK
                                                                                        : E_NOTIMPL;
  }
};

KOV_REGISTER_TIE(KOVIVBExtension, KOVDrawingAccess);
KOV_REGISTER_BY_NAME(KOVDrawingAccess);
