// What the annotations of the stand-in share.
#pragma once

#include "KOVDrwDressUp.h"
#include "KOVFeature.h"
#include "KOVRep.h"

/// In millimetres on paper.
constexpr double kTextHeight = 3.5;

/// The length, in the coordinates of a view or of the view around an annotation, of one millimetre
/// on paper.
double PaperMillimetre(const KOVFeature& annotation);

/// A filled arrowhead for a line that runs along `direction` into `tip`.
KOV2DRep_var ArrowheadRep(const KOVMathPoint2D& tip, const KOVMathDirection2D& direction,
                          double millimetre, const KOVPen& pen);

/// The point at that position, counted from 1, of an annotation's "Points".
KOVMathPoint2D PointOf(const KOVFeature& annotation, int position = 1);
HRESULT SetPoints(KOVFeature& annotation, std::span<const KOVMathPoint2D> points);

/// A new feature of that type in the dress-up of a view or detail, or in that dress-up itself.
KOVFeature_var CreateAnnotation(const KOVBaseUnknown_var& owner, std::string_view lateType);

/// A number with at most two decimals, and no zeros at the end of them.
KOVUnicodeString ShortNumber(double number);
