/*
 * Defines the trace channels as global objects, so that the library's sources share one object per
 * channel; each is built from a name, a text that may be empty, and a number.
 */
#include "KOVDrwTraces.h"

KOVTrace drawingTrace("DI_DRWADAPT", "", 1024);
KOVTrace servicesTrace("DI_DRWSERV", "Drafting like feature services traces", 1024);
KOVTrace undoTrace("UNDODrwInfra", "Undo at DrwInfra level.", 1024);
KOVTrace undoModelTrace("UNDODrwInfraModel", "Undo at DrwInfraModel level.", 1024);
KOVTrace dittoTrace("DRW_DITTO", "", 1024);
KOVTrace updateTrace("DRWUPDATE", "", 1024);
KOVTrace viewCopyTrace("DI_VIEWCCP", "View CCP management", 1024);
KOVTrace copyPasteTrace("DI_CCP", "Cut Copy Paste traces for Drafting Infrastructure", 1024);
KOVTrace linkTrace("DRW_PLO_DEBUG", "PLO Creation Drafting", 2);
