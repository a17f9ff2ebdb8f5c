/*
 * Lists the export formats a drawing offers at its present scale and starts an export through the
 * KOVIConvert interface of the same object. The export accepts any name in the table, offered or
 * not, and ignores others.
 */
#include "KOVDftModelToolbox.h"
#include "KOVEnvironment.h"
#include "ties/KOVIDataObject.h"

namespace {

constexpr std::array<std::string_view, 12> kFormats{"dxf", "dwg",     "cgm", "svg", "gl2", "vqk",
                                                    "ps",  "catalog", "pdf", "tif", "jpg", "ig2"};
constexpr unsigned kUnsavedCatalogError = 9999;

// At scale 1.0 with neither variable set, 11 of the 12 formats are offered, all but vqk. At scale
// 2.0 only catalog is left, whatever the variables say.
bool IsOffered(std::string_view format, double drawingScale) {
  if (format == "catalog") return true;
  if (drawingScale != 1.0) return false;
  return format != "vqk" || KOVGetEnv("DRW_HJWTOY2") != nullptr ||
         KOVGetEnv("QZR_ODT_IN") != nullptr;
}

}  // namespace

/// Tells which formats a drawing can be saved as, and hands the export to the host's conversion.
class KOVDrwDataObject : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwDataObject, KOVBaseUnknown, DataExtension, "KOVDrawing");

 public:
  void ExportToFormat(const KOVUnicodeString& format, const KOVSaveDestination* destination) {
    if (IsExportFormat(format) == 0) return;
    const KOVDocument_var document = GetImpl();
    if (!Present(document, "")) return;
    // This must stay a named local: it then lives until the method returns, and so through the
    // conversion below.
    const KOVObject announcement(format, "KOVDocument");  // how the conversion learns the format
    if (destination == nullptr) return;
    const KOVIConvert_var conversion = this;
    if (!conversion) return;

    // A catalog needs a saved document. Otherwise no conversion runs, and the error goes to the
    // session if it takes errors.
    if (format != "catalog" || document->IsSaved()) {
      conversion->Convert(document, *destination);
    } else if (const KOVISaveLoadError_var errors = KOVSession::GetPtrSession()) {
      errors->ReportError(
          KOVSaveLoadError(kUnsavedCatalogError, "KOVDrwError.SaveAsCatalog", "KOVDrwError"));
    }
  }

  KOVListValKOVUnicodeString GetExportFormats() {
    const double scale = KOVDibTolerances(GetImpl()).GetScale();
    KOVListValKOVUnicodeString formats;
    for (const std::string_view format : kFormats) {
      if (IsOffered(format, scale)) formats.Append(KOVUnicodeString(format));
    }
    return formats;
  }

  /// Accepts every known format, also one that this drawing does not offer.
  int IsExportFormat(const KOVUnicodeString& format) {
    return std::ranges::find(kFormats, format) != kFormats.end() ? 1 : 0;
  }
};

KOV_REGISTER_TIE(KOVIDataObject, KOVDrwDataObject);
