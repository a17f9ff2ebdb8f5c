// What nearly every interface and extension needs.
#pragma once

#include "KOVBaseUnknown.h"
#include "KOVChecks.h"
#include "KOVHandle.h"
#include "KOVLists.h"
#include "KOVRegistration.h"
#include "KOVStrings.h"
