/*
 * Tells by 1 or 0 whether an object is a detail.
 */
#include "KOV2DDetailPreCond.h"

#include "KOVDetails.h"

int KOV2DDetailPreCond(const KOVBaseUnknown* object) { return Is<KOVI2DDetail>(object) ? 1 : 0; }
