// The startups of the drawing root, its sheets, their views and the views' make-ups.
#include "KOVStartup.h"

namespace {

using namespace attr;

// Startup and attribute names are plain strings that other code repeats: the drawing adapter reads
// "CurrentSheet" and "Comment", and the view naming and the connectors name this catalogue. A
// change of spelling must be made in all these places.
constexpr const char* kCatalog = "DraftCatalog.feat";
constexpr const char* kExtendedCatalog = "DraftCatalogExt.feat";

// A 2D layout has the same data as a drawing, but its types are no kinds of the drawing's: what
// extends the one does not extend the other. Each pair therefore has a common base.

const KOVStartup kRootBase{
    "DrwRootBase",
    kCatalog,
    kFeatureType,
    {List(Component("FormatList")), List(Component("Children")), Link("CurrentSheet"),
     String("Comment"), String("Responsible"), Boolean("DimAssociativity", true),
     Integer("DimUnicity", 0), Integer("Version"), Real("WorldScale", 1.0),
     Input(List(Link("UpdateDependencies")))}};
// Adds no attribute of its own. An extension on "DrwDrawing" reaches drawings only, while one on
// "DrwRootBase", such as the sheet page manager, serves layouts as well.
const KOVStartup kDrawing{"DrwDrawing", kCatalog, "DrwRootBase"};
const KOVStartup kLayout{"Layout2DL", kCatalog, "DrwRootBase"};

// Views and make-ups are components of the sheet, whereas CurrentView is a mere link to one of the
// views. "Hidden" is set by AppendPrivateSheet.
const KOVStartup kSheetBase{
    "DrwSheetBase",
    kCatalog,
    kFeatureType,
    {Component("Alias"), Component("Scale"), List(Component("ViewList")),
     List(Component("MakeUpList")), Link("CurrentView"), Link("SheetFrame"), String("Comment"),
     Boolean("Detail", false), Boolean("Hidden"), Integer("PickMode"), Byte("ProjectionMethod", 0),
     List(Real("PrintAreaData")), Boolean("PrintAreaActivationState"), Byte("GenViewPosMode", 0),
     List(Component("GenDim")), Boolean("GenDimFlag"), Input(List(Link("UpdateDependencies")))}};
const KOVStartup kSheet{"Sheet", kCatalog, "DrwSheetBase"};
const KOVStartup kLayoutSheet{"Sheet2DL", kCatalog, "DrwSheetBase"};

// Derives from "Sketch" and not from the plain feature type, so a view is also a sketch. MakeUp is
// a link, since the make-ups themselves are listed in the sheet's MakeUpList. The ViewName
// component is added to this startup by the view naming code.
const KOVStartup kViewBase{
    "DrwViewBase",
    kCatalog,
    "Sketch",
    {Link("MakeUp"), Component("Name"), Component("DrwDressUp"), Component("HlrViewattr"),
     Component("FramingDefinition"), List(Component("DrwCalloutList")),
     List(Component("OLESiteList")), List(Component("PictureList")), Input(External("Doc")),
     Input(External("Part")), Integer("Type"), String("Comment"), Integer("DftVersion"),
     Real("VertStretch", 1.0), Boolean("Locked"), Input(List(Link("UpdateDependencies")))}};
const KOVStartup kView{"View", kCatalog, "DrwViewBase"};
const KOVStartup kLayoutView{"View2DL", kCatalog, "DrwViewBase"};
// This and the following view types lie in the second catalogue but derive from a base in the
// first.
const KOVStartup kLayoutSection{"Section2DL", kExtendedCatalog, "DrwViewBase"};
const KOVStartup kSectionSubView{"SectionSubView2DL", kExtendedCatalog, "DrwViewBase"};
const KOVStartup kProfileView{"ProfileView", kExtendedCatalog, "DrwViewBase"};
// Derives from ProfileView, so a query for that type finds the offset and aligned kinds too.
const KOVStartup kOffsetProfileView{"OffsetProfileView", kExtendedCatalog, "ProfileView"};
const KOVStartup kAlignedProfileView{"AlignedProfileView", kExtendedCatalog, "ProfileView"};

// Position, scale and angle are components because NewMakeUp puts a parameter into each of them.
// View links back to the view that is placed.
const KOVStartup kMakeUpBase{"DrwMakeUpBase",
                             kCatalog,
                             kFeatureType,
                             {Component("X"), Component("Y"), Component("Scale"),
                              Component("Angle"), Boolean("FrameVisu"), Link("View")}};
const KOVStartup kMakeUp{"ViewMakeUp", kCatalog, "DrwMakeUpBase"};
const KOVStartup kLayoutMakeUp{"ViewMakeUp2DL", kCatalog, "DrwMakeUpBase"};

}  // namespace
