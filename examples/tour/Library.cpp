// The drawing's details in a library, and one of them in a second drawing.
#include "KOVDbiLibraryToolbox.h"
#include "KOVDftModelToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVPLMDwh.h"
#include "KOVPLMLibraries.h"
#include "KOVSaveAs.h"
#include "Tour.h"

namespace {

// Reads the picture that is stored with the item under its PLM identifier, and names the file
// after the item's alias. An item without a thumbnail ends the tour.
std::string WriteThumbnail(const Tour& tour, const KOVIPLMComponent_var& item) {
  const std::optional<KOVStampedStream> thumbnail = GetDwhFactory()->ReadStream(
      KOVPLMID::GetPLMIDFromAdpIdentificator(item->GetAdpID()), "Thumbnail");
  Require(thumbnail.has_value());
  const std::filesystem::path file = tour.out / (KOVAliasOf(item) + ".png");
  Require(KOVWriteFile(file, thumbnail->bytes));
  return file.string();
}

}  // namespace

std::string PublishDetails(Tour& tour) {
  const PLMILibrary_var library = PLMLibraryInterfacesServices::CreateLibrary("Fasteners");
  Require(KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(tour.drawing, library, nullptr));
  // The import has to come first, since it fills the library that is listed here. Index 1 is the
  // first class.
  const KOVList<KOVIPLMComponent_var> items = library->ListClasses()[1]->ListItems();
  std::string files;
  for (const KOVIPLMComponent_var& item : items) {
    files += (files.empty() ? "" : ", ") + WriteThumbnail(tour, item);
  }

  const KOVDocument_var second = KOVDocument::New("KOVDrawing");
  const KOVIDftDrawing_var drawing = KOVDftModelToolbox::CreateDrawing(second->GetRootContainer());
  KOVIDftView_var view;
  // The inner check is for the new drawing, the outer one for the status of the call.
  Require(Require(drawing)->GetActiveView(view.Out()));
  KOVBaseUnknown_var ditto;
  // The detail comes from the library's item, not from the tour's drawing, so the second drawing
  // needs no access to the first.
  Require(KOVI2DTemplateLibraryInstanciate_var(items[1])->Instanciate(view, ditto));
  return "Published the details in a library (" + files + "), and placed " + KOVAliasOf(ditto) +
         " in a second drawing";
}
