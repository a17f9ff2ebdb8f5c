// Entities of the older document generation, as they arrive on the clipboard.
#pragma once

#include <span>

#include "KOVMath2D.h"
#include "KOVSpecObject.h"

/// An entity of the type "KOV_30_1", "KOV_1002_1" or "KOV_1000_2"; null for any other. This host
/// knows one by its outline alone, and pastes it into a drawing as a polyline.
KOVBaseUnknown_var KOVCreateLegacyEntity(const KOVIContainer_var& container, std::string_view type,
                                         std::span<const KOVMathPoint2D> outline);
