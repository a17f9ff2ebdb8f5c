// Exports the current sheet of a drawing, at the size of its paper.
#include "KOVDftDisplay.h"
#include "KOVDftFormats.h"
#include "KOVDftModelToolbox.h"
#include "KOVEnvironment.h"
#include "KOVPageFormats.h"
#include "KOVSaveAs.h"

namespace {

constexpr const char* kCatalog = "KOVDrwError";

const KOVMsgCatalog kMessages{
    kCatalog,
    {{"KOVDrwError.SaveAsCatalog", "Save the drawing before you export it as a catalog."},
     {"KOVDrwError.UnknownFormat", "This host exports drawings as svg, pdf and ps only."},
     {"KOVDrwError.NoSheet", "The drawing has no current sheet with a paper format."},
     {"KOVDrwError.NotDrawn", "The sheet could not be drawn."},
     {"KOVDrwError.NotWritten", "The destination cannot be written."}}};

// Reports the message to the session and returns E_FAIL, so that a caller can refuse in a single
// return statement.
HRESULT Refuse(const char* messageKey) {
  KOVSession::GetPtrSession()->ReportError({messageKey, kCatalog});
  return E_FAIL;
}

// A name found under KOVDocument takes precedence over the path. Otherwise the extension counts
// without its dot: plan.svg gives svg, and a path without an extension gives an empty name, which
// no format matches.
KOVUnicodeString FormatFor(const std::filesystem::path& path) {
  const std::string extension = path.extension();
  return KOVObject::FindName("KOVDocument").value_or(extension.empty() ? "" : extension.substr(1));
}

// The comparison is exact, so SVG in capitals is not recognised.
std::optional<KOVPageFormat> PageFormatNamed(std::string_view name) {
  if (name == "svg") return KOVPageFormat::Svg;
  if (name == "pdf") return KOVPageFormat::Pdf;
  if (name == "ps") return KOVPageFormat::PostScript;
  return std::nullopt;
}

HRESULT ExportSheet(const KOVDocument_var& document, KOVPageFormat format,
                    const std::filesystem::path& path) {
  const KOVIDrawing_var drawing = KOVDftModelToolbox::FindDrawing(document->GetRootContainer());
  const KOVIDftSheetFormat_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr;
  const KOVI2DGeoVisu_var visu = sheet;
  // A missing drawing, sheet or display interface leaves the paper size at its default, so the one
  // test below covers all of these and also a sheet whose paper has no size.
  const KOVPaperSize paper = visu ? sheet->GetPaperSize() : KOVPaperSize{};
  if (paper == KOVPaperSize{}) return Refuse("KOVDrwError.NoSheet");

  // The page is produced in memory first. If drawing fails, nothing has been written to the
  // destination yet.
  std::string bytes;
  if (FAILED(KOVPrintToMemory(visu->BuildRep(), {paper.width, paper.height}, format, bytes)))
    return Refuse("KOVDrwError.NotDrawn");
  return SUCCEEDED(KOVWriteFile(path, bytes)) ? S_OK : Refuse("KOVDrwError.NotWritten");
}

class KOVDrawingConvert : public KOVIConvert {
  KOV_CLASS(KOVDrawingConvert, KOVIConvert, CodeExtension, "KOVDrawing");

 public:
  HRESULT Convert(const KOVDocument_var& document, const KOVSaveDestination& destination) override {
    // A null document is a caller's mistake and is answered without a message, while the other
    // failures here are reported through Refuse.
    if (!document) return E_INVALIDARG;
    const KOVUnicodeString name = FormatFor(destination.path);
    if (const std::optional<KOVPageFormat> format = PageFormatNamed(name))
      return ExportSheet(document, *format, destination.path);
    // Loaded before the document is asked for its writer, so that an implementation which this
    // library brings can be found on the next line.
    if (name == "catalog") KOVLoadLibrary("KOVCatalogDftIntegration");
    const KOVIDftCatalogWriter_var writer = document;
    // The name is tested again because a document may offer the writer although another format was
    // asked for. A catalog without a writer gets the same message as an unknown name.
    if (name != "catalog" || !writer) return Refuse("KOVDrwError.UnknownFormat");
    return SUCCEEDED(writer->WriteCatalog(destination.path)) ? S_OK
                                                             : Refuse("KOVDrwError.NotWritten");
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIConvert, KOVDrawingConvert);
