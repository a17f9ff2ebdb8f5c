/*
 * Lists the current sheet of the document's drawing as its one root, asked for anew each time.
 * Without services, drawing or sheet the list is empty, and roots that a caller adds are ignored.
 */
#include "KOVDrawingModel.h"
#include "KOVDrwContainers.h"
#include "ties/KOVIDocRoots.h"

/// The host shows a drawing document from its current sheet.
class KOVDrwDocRoots : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwDocRoots, KOVBaseUnknown, CodeExtension, "KOVDrawing");

 public:
  KOVListValKOVBaseUnknown_var ListRoots() {
    const KOVIDftDocumentServices_var services = GetImpl();
    KOVIDrawing_var drawing;
    if (!services || FAILED(services->GetDrawing(drawing.Id(), drawing.Out()))) return {};
    if (const KOVISheet_var sheet = drawing->GetCurrentSheet()) return {sheet};
    return {};
  }

  void AddRoot(const KOVBaseUnknown_var& /*root*/) {}
};

KOV_REGISTER_TIE(KOVIDocRoots, KOVDrwDocRoots);
