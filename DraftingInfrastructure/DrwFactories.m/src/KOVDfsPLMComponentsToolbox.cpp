/*
 * Leads from a component through its `KOVDrwCont` container to the drawing, and passes the
 * question about the sheet context on as it is. `GetDrawing` returns null as soon as one step
 * finds nothing, so callers must test its result.
 */
#include "KOVDfsPLMComponentsToolbox.h"

#include "KOVDftModelToolbox.h"
#include "KOVDftPLMServices.h"

KOVBaseUnknown_var KOVDfsPLMComponentsToolbox::GetDrawing(const KOVBaseUnknown_var& component) {
  const KOVIPLMComponent_var holder = component;
  if (!Present(holder)) return nullptr;
  const KOVIContainer_var container =
      KOVPLMApplicativeContainerServices::Retrieve(holder, "KOVDrwCont");
  if (!Present(container)) return nullptr;
  KOVBaseUnknown_var drawing = KOVDftModelToolbox::FindDrawing(container);
  return Present(drawing, "Corrupted data") ? drawing : nullptr;
}

HRESULT KOVDfsPLMComponentsToolbox::GetPLMSheetContext(const KOVBaseUnknown_var& object,
                                                       bool& isInContext) {
  return KOVDbiPLMSheetToolbox::IsPLMSheetContext(object, isInContext);
}
