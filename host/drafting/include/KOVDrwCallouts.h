// Callouts: the marks that a section, detail or projection leaves in its reference view.
#pragma once

#include <vector>

#include "KOVMath2D.h"
#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDrwCalloutSpec, KOVIDrwCallout, KOVIDrwCalloutAccess, KOVIAnnCallout,
            KOVIAnnCalloutFactory);

/// What a callout stands for.
class KOVIDrwCalloutSpec : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCalloutSpec, KOVBaseUnknown);

 public:
  struct Stroke {
    std::vector<KOVMathPoint2D> points;
    bool isArrow = false;
  };

  /// The polylines of the mark, in the coordinates of the view that shows it.
  virtual std::vector<Stroke> GetCalloutStrokes() = 0;
  /// Where the identifying letter stands: at no, one or two places.
  virtual std::vector<KOVMathPoint2D> GetLabelPositions() = 0;
};

/// A drafting callout ("DrwCallout"), kept in its view's list of callouts.
class KOVIDrwCallout : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCallout, KOVBaseUnknown);

 public:
  virtual KOVISpecObject_var GetGenerativeElement() = 0;
  /// Either may be null.
  virtual KOVISpecObject_var GetFirstText() = 0;
  virtual KOVISpecObject_var GetSecondText() = 0;
};

/// A drafting callout, as clients see it.
class KOVIDrwCalloutAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCalloutAccess, KOVBaseUnknown);

 public:
  virtual KOVIDrwCalloutSpec_var GetCalloutSpec() = 0;
};

/// An annotation callout ("AnnCallout"), kept in its view's dress-up.
class KOVIAnnCallout : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAnnCallout, KOVBaseUnknown);

 public:
  virtual KOVISpecObject_var GetGenerativeElement() = 0;
};

/// The operator that a callout of either kind stands for; null for anything else.
inline KOVISpecObject_var KOVGetCalloutElement(const KOVBaseUnknown_var& callout) {
  if (const KOVIDrwCallout_var drafting = callout) return drafting->GetGenerativeElement();
  if (const KOVIAnnCallout_var annotation = callout) return annotation->GetGenerativeElement();
  return nullptr;
}

/// Makes annotation callouts in a dress-up.
class KOVIAnnCalloutFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAnnCalloutFactory, KOVBaseUnknown);

 public:
  virtual KOVIAnnCallout_var CreateSectionCallout(const KOVIDrwCalloutSpec_var& section) = 0;
  virtual KOVIAnnCallout_var CreateProjectionCallout(const KOVIDrwCalloutSpec_var& projection) = 0;
};
