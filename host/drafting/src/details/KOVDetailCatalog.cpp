// The startups of details and dittos.
#include "KOVError.h"
#include "KOVStartup.h"

namespace {

using namespace attr;

// Declares the attributes that details and dittos store, together with message texts; both kinds
// share this first startup, and IsDitto tells them apart by whether DittoRatio or a reference is
// set.
const KOVStartup kDetailBase{
    "2DDetail",
    "WF2D.feat",
    "Sketch",
    {Real("DittoX"), Real("DittoY"), Real("DittoTurn"), Real("DittoRatio"), Boolean("DittoFlip"),
     Boolean("External"), List(Link("ModifiableTexts"))}};

// LocalDetailFor clears MakeUp and UpdateDependencies on each copy it makes.
const KOVStartup kDetail{
    "DrwDetail",
    "DraftCatalog.feat",
    "2DDetail",
    {String("Name"), Integer("DftVersion"), Link("MakeUp"), List(Component("OLESiteList")),
     Boolean("Locked"), Input(List(Link("UpdateDependencies")))}};

const KOVStartup kDittoPriority{"DrwRootBase", {Integer("AdvancedDittoVisuPriority")}};

const KOVMsgCatalog kTexts{"DraftCatalogNLS",
                           {{"Instance", "Instance"},
                            {"InvalidReference", "An element needs a reference of its own type."}}};

}  // namespace
