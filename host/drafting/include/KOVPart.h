// A 3D part, made of straight edges.
#pragma once

#include <span>

#include "KOVDocument.h"
#include "KOVMath3D.h"

KOV_HANDLES(KOVIPart, KOVIPartEdge, KOVIPrtContainer);

/// An edge ("PartEdge"). `KOVFEDelete` removes it.
class KOVIPartEdge : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPartEdge, KOVBaseUnknown);

 public:
  virtual KOVMathPoint GetStart() = 0;
  virtual KOVMathPoint GetEnd() = 0;
  virtual HRESULT SetEnds(const KOVMathPoint& start, const KOVMathPoint& end) = 0;
};

/// The root feature ("MechanicalPart") of a part. `KOVDocument::New("KOVPart")` makes a document
/// with one, in its container "KOVPrtCont"; `KOVIView::SetLinkedDocument` takes that document.
class KOVIPart : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPart, KOVBaseUnknown);

 public:
  virtual KOVIPartEdge_var AddEdge(const KOVMathPoint& start, const KOVMathPoint& end) = 0;
  /// The edges of the closed polygon `outline`, swept along `sweep`.
  virtual HRESULT AddPrism(std::span<const KOVMathPoint> outline, const KOVMathVector& sweep) = 0;
  virtual KOVList<KOVIPartEdge_var> GetEdges() = 0;
};

class KOVIPrtContainer : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPrtContainer, KOVBaseUnknown);

 public:
  virtual KOVIPart_var GetPart() = 0;
};

/// The part of a document, or of the document that holds a feature or container; else null.
KOVIPart_var KOVPartOf(const KOVBaseUnknown_var& object);
