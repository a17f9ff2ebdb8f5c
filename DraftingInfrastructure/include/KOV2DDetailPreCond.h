#pragma once

#include "KOVBaseUnknown.h"

/// 1 for a detail; 0 for a ditto, any other object and null.
extern "C" KOV_EXPORT int KOV2DDetailPreCond(const KOVBaseUnknown* object);
