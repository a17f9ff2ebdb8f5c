// The startups of details and dittos.
#include "KOVStartup.h"

namespace {

using namespace attr;

const KOVStartup kDetailBase{
    "2DDetail",
    "WF2D.feat",
    "Sketch",
    {List(Real("Placement")), Boolean("External"), List(Link("ModifiableTexts"))}};

const KOVStartup kDetail{
    "DrwDetail",
    "DraftCatalog.feat",
    "2DDetail",
    {String("Name"), Integer("DftVersion"), Link("MakeUp"), List(Component("OLESiteList")),
     Boolean("Locked"), Input(List(Link("UpdateDependencies")))}};

const KOVStartup kDittoPriority{"DrwRootBase", {Integer("AdvancedDittoVisuPriority")}};

}  // namespace
