/*
 * Loads the library by name, then puts a sheet into a new drawing; each failure that is checked
 * gives exit code 1.
 */
#include "KOVDftClient.h"
#include "KOVDftModelToolbox.h"
#include "KOVEnvironment.h"

int main() {
  if (FAILED(KOVLoadLibrary("KOVDraftingInfrastructure"))) return 1;
  KOVDocument_var document = KOVDocument::New("KOVDrawing");
  KOVIDftDrawing_var drawing = KOVDftModelToolbox::CreateDrawing(document->GetRootContainer());
  KOVIDftSheet_var sheet;
  return SUCCEEDED(drawing->AddSheet(sheet.Out(), L"Assembly")) ? 0 : 1;
}
