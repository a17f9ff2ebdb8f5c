// Views that are generated from a 3D part: what defines them, and what is made of it.
#pragma once

#include <optional>

#include "KOVMath3D.h"
#include "KOVSpecObject.h"

KOV_HANDLES(KOVIView, KOVIGenerSpec, KOVIDrwGenerativeOperator, KOVIDetail, KOVISection,
            KOVIProjection, KOVIDrwBrokenLines, KOVIDftGenView, KOVIDftGenData, KOVIDftGenerSpec,
            KOVIDrwResult, KOVIHlrView, KOVIIsolate);

using KOVDraftingBox2D = KOVMathBox2D;

enum class KOVDrwSectionKind {
  /// Shows what lies behind the cutting plane.
  View = 0,
  /// Shows only what the plane meets.
  Cut = 1,
};

/// How a view looks at its part. Every "View" answers it.
///
/// A view is defined by its own plane, or by an operator on a reference view, whose coordinates the
/// operator's points are in. Defining replaces the operator of that kind, links the view to the
/// part of the reference view and leaves a callout there. It gives null and changes nothing for a
/// degenerate figure, and for a reference that is no other view of the drawing or is itself derived
/// from this one.
class KOVIGenerSpec : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIGenerSpec, KOVBaseUnknown);

 public:
  /// The viewer looks against the plane's normal.
  virtual HRESULT SetProjectionPlane(const KOVMathPlane& plane) = 0;
  virtual KOVMathPlane GetProjectionPlane() = 0;
  /// Starts afresh: no operators and no offset.
  virtual HRESULT Initialize(int options) = 0;

  /// From the position of the view's make-up to the view's axis, in the view's coordinates.
  virtual KOVMathVector2D GetAxisOffset() = 0;
  virtual HRESULT SetAxisOffset(const KOVMathVector2D& offset) = 0;

  /// What the view is generated from.
  virtual KOVBaseUnknown_var GetReference() = 0;
  virtual KOVISpecObject_var GetDetail() = 0;
  virtual KOVISpecObject_var GetSection() = 0;
  virtual KOVISpecObject_var GetProjection() = 0;
  virtual KOVListValKOVISpecObject_var GetFurtherSpecifications() = 0;
  virtual KOVDrwSectionKind GetSectionKind() = 0;

  /// The part seen along `sight`, unfolded into the plane of the reference view.
  virtual KOVIProjection_var DefineProjection(const KOVIView_var& reference,
                                              const KOVMathVector2D& sight) = 0;
  /// The part cut along a line, and seen towards the left of the way from `start` to `end`.
  virtual KOVISection_var DefineSection(const KOVIView_var& reference, const KOVMathPoint2D& start,
                                        const KOVMathPoint2D& end, KOVDrwSectionKind kind) = 0;
  /// What the reference view's plane shows within a circle.
  virtual KOVIDetail_var DefineDetail(const KOVIView_var& reference, const KOVMathPoint2D& centre,
                                      double radius) = 0;
  /// Leaves out the upright band between two abscissas of this view.
  virtual KOVIDrwBrokenLines_var AddBreak(double left, double right) = 0;
};

/// Defines the view that is its father on another view, where its callout lies.
class KOVIDrwGenerativeOperator : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwGenerativeOperator, KOVBaseUnknown);

 public:
  /// The reference view. Without one, the defined view keeps the plane that it has.
  virtual KOVIView_var GetView() = 0;
  virtual HRESULT SetView(const KOVIView_var& view) = 0;
  /// What makes annotation callouts in the reference view: a KOVIAnnCalloutFactory.
  virtual KOVBaseUnknown_var GetCalloutSupport() = 0;
};

class KOVIDetail : public KOVIDrwGenerativeOperator {
  KOV_INTERFACE(KOVIDetail, KOVIDrwGenerativeOperator);

 public:
  /// Whether the view shows only what lies within the circle.
  virtual bool IsClipping() = 0;
};

class KOVISection : public KOVIDrwGenerativeOperator {
  KOV_INTERFACE(KOVISection, KOVIDrwGenerativeOperator);
};

class KOVIProjection : public KOVIDrwGenerativeOperator {
  KOV_INTERFACE(KOVIProjection, KOVIDrwGenerativeOperator);
};

/// A band that a view leaves out.
class KOVIDrwBrokenLines : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwBrokenLines, KOVBaseUnknown);
};

/// The link of a generated view to its 3D data. A new link takes three steps, and a commit without
/// the first two unlinks the view.
class KOVIDftGenData : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftGenData, KOVBaseUnknown);

 public:
  /// A part's document, one of its features, or a link that resolves to either.
  virtual HRESULT ProposeLink(const KOVBaseUnknown_var& source) = 0;
  /// Fails, and makes the commit fail, unless the proposal leads to a part.
  virtual HRESULT CheckLink() = 0;
  virtual HRESULT CommitLink(int options) = 0;
  virtual KOVBaseUnknown_var GetLinkedObject() = 0;
};

/// A hidden-line view, as clients see it.
class KOVIDftGenView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftGenView, KOVBaseUnknown);

 public:
  virtual KOVIDftGenData_var GetGenerationData() = 0;
};

/// The generative specification of a view, as clients see it. Its hidden-line view answers it.
class KOVIDftGenerSpec : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftGenerSpec, KOVBaseUnknown);

 public:
  virtual KOVMathPlane GetProjectionPlane() = 0;
};

/// The outcome of a generation. A view answers it, and so does its hidden-line view.
class KOVIDrwResult : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwResult, KOVBaseUnknown);

 public:
  /// The hidden-line view; null while there is none.
  virtual KOVISpecObject_var GetResult() = 0;
  /// Whether it holds any geometry.
  virtual bool HasGeometry() = 0;
  /// Shows what the generation has changed.
  virtual HRESULT Publish() = 0;
};

/// The feature ("HlrViewFeat") that projects a part onto a view and owns the resulting geometry.
/// This host removes no hidden lines.
class KOVIHlrView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIHlrView, KOVBaseUnknown);

 public:
  /// The box around the geometry, in the view's coordinates; none without geometry.
  virtual std::optional<KOVDraftingBox2D> GetBox() = 0;
  virtual KOVListValKOVISpecObject_var GetGeneratedGeometry() = 0;
  /// Deletes the geometry; the next update makes it again.
  virtual void Reset(int options) = 0;
  /// Marks the geometry as left over from before a generation that failed.
  virtual void SetFailed(bool failed) = 0;
  virtual bool HasFailed() = 0;
  virtual void OnPasted() = 0;
};

/// Something that can be cut from its source.
class KOVIIsolate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIIsolate, KOVBaseUnknown);

 public:
  /// Appends what it has isolated to `isolated`, when that is given.
  virtual HRESULT Isolate(KOVListValKOVBaseUnknown_var* isolated = nullptr) = 0;
};
