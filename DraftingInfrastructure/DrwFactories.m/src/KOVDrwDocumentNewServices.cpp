/*
 * Goes from a representation to its drawing document, from there to the container of the drawing,
 * and fills that container with a standard, a sheet style and an orientation.
 * `InitializeDrwDocument` joins these steps and reports a failure in any of them as E_UNEXPECTED.
 */
#include "KOVDrwDocumentNewServices.h"

#include "KOVDFTDataInitParam.h"
#include "KOVDrawingModel.h"
#include "KOVDrwContainers.h"
#include "KOVPLMRepresentations.h"

KOVDocument* KOVDrwDocumentNewServices::SearchDrawingDoc(const KOVBaseUnknown_var& representation) {
  const PLMIRepReferenceDataAccess_var access = representation;
  const KOVDocument_var document = access ? access->GetData() : nullptr;
  // A document of another kind gives null, as does a representation without data.
  return IsKindOf(document, "KOVDrawing") ? document.Get() : nullptr;
}

KOVIContainer_var KOVDrwDocumentNewServices::GetDrawingCont(const KOVDocument_var& document) {
  if (!Present(document, "")) return nullptr;
  KOVIDrawing_var drawing;
  const KOVIDftDocumentServices_var services = document;
  if (Holds(static_cast<bool>(services))) services->GetDrawing(drawing.Id(), drawing.Out());
  if (!Present(drawing)) return nullptr;

  KOVIContainer_var container = drawing;
  // A drawing that does not itself answer as a container is taken as a feature, and the container
  // of that feature is used.
  if (const KOVISpecObject_var root = drawing; root && !container) {
    container = root->GetFeatContainer();
  }
  return Present(container) ? container : nullptr;
}

HRESULT KOVDrwDocumentNewServices::InitializeDrwDocument(const KOVBaseUnknown_var& representation,
                                                         const KOVIDftStdProvider_var& provider,
                                                         const KOVUnicodeString& sheetStyle,
                                                         KOVSheetOrientation orientation) {
  if (!Present(representation, "") || !Present(provider, "")) return E_UNEXPECTED;
  KOVDocument* document = SearchDrawingDoc(representation);
  if (!Present(document, "")) return E_UNEXPECTED;

  const KOVIContainer_var container = GetDrawingCont(document);
  KOVDFTDataInitParam content;
  // The values must be accepted before they are applied, since `InitializeDFTData` refuses an
  // object that is not initialised.
  const bool done =
      Present(container) &&
      Succeeded(content.InitializeDFTDataInitParam(provider, sheetStyle, orientation)) &&
      Succeeded(content.InitializeDFTData(container));
  return done ? S_OK : E_UNEXPECTED;
}
