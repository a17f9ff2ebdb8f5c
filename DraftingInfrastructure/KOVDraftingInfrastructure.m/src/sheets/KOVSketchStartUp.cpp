/*
 * Maps a sketch type number to the name and catalog of the feature to start from, by a search in
 * kViewStartups, and gives one fixed pair for datums.
 */
#include "KOVSketch.h"

namespace {

struct ViewStartup {
  int sketchType;
  const char* name;
  const char* catalog;
};

// Type 1 has no row and is refused; type 4 gives OffsetProfileView from DraftCatalogExt.feat.
// Types must stay unique, since the search stops at the first match.
constexpr ViewStartup kViewStartups[] = {
    {0, "View", "DraftCatalog.feat"},
    {2, "View2DL", "DraftCatalog.feat"},
    {3, "SectionSubView2DL", "DraftCatalogExt.feat"},
    {4, "OffsetProfileView", "DraftCatalogExt.feat"},
    {5, "AlignedProfileView", "DraftCatalogExt.feat"},
    {6, "ProfileView", "DraftCatalogExt.feat"},
};

}  // namespace

/// Tells the sketcher that the sketches of a drafting container are views.
class KOVSketchStartUp : public KOVISketchStartUp {
  KOV_CLASS(KOVSketchStartUp, KOVISketchStartUp, CachedExtension, "KOVDrwCont", "KOV2DLCont");

 public:
  HRESULT GetSketchStartUp(KOVUnicodeString& name, KOVUnicodeString& catalog, int type) override {
    const auto* startup = std::ranges::find(kViewStartups, type, &ViewStartup::sketchType);
    // The caller's name and catalog keep their old values here.
    if (startup == std::end(kViewStartups)) return E_FAIL;
    name = startup->name;
    catalog = startup->catalog;
    return S_OK;
  }

  HRESULT GetDatumStartUp(KOVUnicodeString& name, KOVUnicodeString& catalog) override {
    name = DatumStartUpType;
    catalog = "WF2D.feat";
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVISketchStartUp, KOVSketchStartUp);
