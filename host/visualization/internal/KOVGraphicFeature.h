// The visual properties of a feature, for the services that draw many and want no extension on
// each.
#pragma once

#include "KOVFeature.h"
#include "KOVRep.h"

/// False for an element that is hidden; true for one that has no visual properties.
bool KOVIsShown(const KOVFeature& feature);

/// The colour that the element imposes on all that it shows, if it does.
std::optional<KOVColor> KOVImposedColor(const KOVFeature& feature);
