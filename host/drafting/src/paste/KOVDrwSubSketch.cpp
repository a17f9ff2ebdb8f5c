/*
 * Declares the sub-sketch feature, a kind of "SubSketch" that owns its contents as components
 * under "objects".
 */
#include "KOVDrwSubSketch.h"

#include "KOVStartup.h"

namespace {

const KOVStartup kSubSketch{"DftSubSketch",
                            "DraftSubSketchCatalog.feat",
                            "SubSketch",
                            {attr::List(attr::Component("objects"))}};

}  // namespace
