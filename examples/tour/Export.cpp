/*
 * Brings the drawing up to date, writes its sheet as SVG and PDF through the document's exporter,
 * and then renders the same sheet to a PNG file.
 */
#include "KOVPageFormats.h"
#include "KOVSaveAs.h"
#include "Tour.h"

namespace {

/// The sheet as a picture at about 2.8 pixels a millimetre, such as the README shows.
std::string WritePicture(const Tour& tour) {
  const KOVI2DGeoVisu_var visu = tour.sheet;
  // An A3 sheet is 420 by 297 mm, and 1158 / 420 and 819 / 297 both come to about 2.76, so the
  // picture is not stretched.
  const KOVPixelImage_var image =
      Require(KOVPixelImage::Render(Require(visu)->BuildRep(), 1158, 819));
  std::string png;
  Require(WriteToMemoryPNGPixelImage(*image, png));
  const std::filesystem::path path = tour.out / "bracket.png";
  Require(KOVWriteFile(path, png));
  return path.string();
}

}  // namespace

std::string ExportSheet(Tour& tour) {
  Require(tour.drawing->SetActiveSheet(tour.sheet));
  Require(KOVISpecObject_var(tour.drawing)->Update() == kUpdateSucceeded);
  const KOVIDataObject_var exporter = Require(KOVIDataObject_var(tour.document));
  std::string line = "Exported the sheet to";
  for (const std::string format : {"svg", "pdf"}) {
    const KOVSaveDestination destination{tour.out / ("bracket." + format)};
    exporter->ExportToFormat(format, &destination);
    // Problems of an export are collected by the session, so they are taken from there after each
    // format.
    for (const KOVSaveLoadError& error : KOVSession::GetPtrSession()->TakeErrors()) error.raise();
    line += ' ' + destination.path.string();
  }
  return line + ' ' + WritePicture(tour);
}
