#include "KOVSaveAs.h"
#include "Tour.h"

std::string ExportSheet(Tour& tour) {
  Require(tour.drawing->SetActiveSheet(tour.sheet));
  Require(KOVISpecObject_var(tour.drawing)->Update() == kUpdateSucceeded);
  const KOVIDataObject_var exporter = Require(KOVIDataObject_var(tour.document));
  std::string line = "Exported the sheet to";
  for (const std::string format : {"svg", "pdf"}) {
    const KOVSaveDestination destination{tour.out / ("bracket." + format)};
    exporter->ExportToFormat(format, &destination);
    for (const KOVSaveLoadError& error : KOVSession::GetPtrSession()->TakeErrors()) error.raise();
    line += ' ' + destination.path.string();
  }
  return line;
}
