/*
 * Exports the drawing of a document to a catalogue chapter, where the path is the key by which the
 * store finds that chapter.
 */
#include "KOVDbiCatalogToolbox.h"
#include "KOVDftDisplay.h"
#include "KOVDftModelToolbox.h"
#include "KOVPLMStore.h"

namespace {

class KOVDftCatalogWriter : public KOVIDftCatalogWriter {
  KOV_CLASS(KOVDftCatalogWriter, KOVIDftCatalogWriter, CachedExtension, "KOVDrawing");

 public:
  HRESULT WriteCatalog(const std::filesystem::path& path) override {
    const PLMICLGChapterBase_var chapter = KOVPLMStore::Find(path.native());
    const KOVBaseUnknown_var drawing =
        KOVDftModelToolbox::FindDrawing(KOVDocumentOf(GetImpl())->GetRootContainer());
    // Either lookup may give null, which ends here before the export. Of the export itself only
    // the HRESULT reaches the caller.
    if (!chapter || !drawing) return E_INVALIDARG;
    KOVDbiExportCatalogDiag diagnostic{};
    return KOVDbiCatalogToolbox::ExportCatalogFromRepresentation(drawing, chapter, diagnostic);
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDftCatalogWriter, KOVDftCatalogWriter);
