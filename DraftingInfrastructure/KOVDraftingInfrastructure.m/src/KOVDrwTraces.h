// The trace channels of the library.
#pragma once

#include "KOVTrace.h"

// Do not trace from another file's static initialiser: these objects may not be constructed yet.
extern KOVTrace drawingTrace;
extern KOVTrace servicesTrace;
extern KOVTrace undoTrace;
extern KOVTrace undoModelTrace;
extern KOVTrace dittoTrace;
extern KOVTrace updateTrace;
extern KOVTrace viewCopyTrace;
extern KOVTrace copyPasteTrace;
extern KOVTrace linkTrace;
