// Views that follow other views.
//
// A view is linked to its reference view by a "DrwRelation" under its make-up, which reads the
// reference's position and angle and writes the view's. The link is stored nowhere else.
#pragma once

#include "KOVDftClient.h"
#include "KOVMath2D.h"
#include "KOVQntRelation.h"

KOV_HANDLES(KOVIDrwRelation, KOVIDrwControlRelation, KOVIDbiViewPositioningLink);

/// Places a view at its reference's position, plus a gap along a direction, plus two offsets.
class KOVIDrwRelation : public KOVIQntRelation {
  KOV_INTERFACE(KOVIDrwRelation, KOVIQntRelation);

 public:
  /// Whether the relation drives the view's x, its y, and its angle.
  virtual void SetXgapOn() = 0;
  virtual void SetYgapOn() = 0;
  virtual void SetRotationOn() = 0;
  virtual void SetXgapOff() = 0;
  virtual void SetYgapOff() = 0;
  virtual void SetRotationOff() = 0;
  virtual int GetXgap() = 0;
  virtual int GetYgap() = 0;
  virtual int GetRotation() = 0;

  /// The make-up of the reference view.
  virtual HRESULT GetReferenceElement(KOVBaseUnknown_var& reference) = 0;
  /// The line along which the view may slide.
  virtual KOVMathLine2D GetAlignmentLine() = 0;
  virtual void SetAngle(const double& direction) = 0;
  virtual KOVMathVector2D GetOffsets() = 0;
  /// The positioning link keeps its KOVDftViewLinkType here.
  virtual void GetRelationMode(int& mode) = 0;
  virtual void SetRelationMode(int mode) = 0;
};

/// Makes the gap of its father, a view relation, follow when the view is moved.
class KOVIDrwControlRelation : public KOVIQntRelation {
  KOV_INTERFACE(KOVIDrwControlRelation, KOVIQntRelation);

 public:
  virtual void SetDrwRelation(const KOVIDrwRelation_var& relation) = 0;
};

/// Ties a view to a reference view. An aligned view follows its reference, and can be moved only
/// along a line through the reference's axis:
///
/// - `Standard`: the view's line of sight, where that shows in the reference view; otherwise the
///   nearer of the reference's two axes.
/// - `Perpendicular` and `Parallel`: across and along the cutting line of a section. Any other view
///   stays where it is, on the line from the reference to it.
///
/// Every operation but `SetReferenceView` and `LinkWith` answers E_FAIL for a view without a link.
class KOVIDbiViewPositioningLink : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiViewPositioningLink, KOVBaseUnknown);

 public:
  virtual HRESULT GetReferenceView(KOVBaseUnknown_var& reference) = 0;
  /// Replaces the link, and aligns the view. It turns with its reference unless `keepAngle` is set.
  /// E_FAIL, and no change, when the reference is this view or follows it.
  virtual HRESULT SetReferenceView(const KOVBaseUnknown_var& reference, KOVDftViewLinkType type,
                                   bool keepAngle) = 0;

  virtual HRESULT AlignedWithReferenceView(KOVDftViewLinkType type) = 0;
  /// Frees the view's position. The link stays.
  virtual HRESULT UnAlignedWithReferenceView() = 0;
  virtual HRESULT IsAlignedWithReferenceView(bool& aligned) = 0;

  /// `info` receives the view relation. Any of the outputs may be null.
  virtual HRESULT GetViewLink(KOVIDbiViewPositioningLink** reference, KOVDftViewLinkType* type,
                              IUnknown** info) = 0;
  virtual HRESULT GetPositionLinkMode(KOVDftViewLinkType& type) = 0;
  /// E_INVALIDARG for a mode that this kind of view does not allow.
  virtual HRESULT ChangePositionLinkMode(KOVDftViewLinkType type) = 0;
  /// The view stays where it is.
  virtual HRESULT RemoveViewLink() = 0;

  virtual HRESULT ChangeOrientLinkMode(bool turnsWithReference) = 0;
  virtual HRESULT GetOrientLinkMode(bool& turnsWithReference) = 0;
  virtual HRESULT LinkWith(const KOVBaseUnknown_var& reference, KOVDftViewLinkType type) = 0;
};

/// The base of the extensions that answer KOVIDbiViewPositioningLink.
class KOVExtILinkPositionAdapter : public KOVIDbiViewPositioningLink {
 public:
  HRESULT GetReferenceView(KOVBaseUnknown_var& reference) override;
  HRESULT SetReferenceView(const KOVBaseUnknown_var& reference, KOVDftViewLinkType type,
                           bool keepAngle) override;
  HRESULT AlignedWithReferenceView(KOVDftViewLinkType type) override;
  HRESULT UnAlignedWithReferenceView() override;
  HRESULT IsAlignedWithReferenceView(bool& aligned) override;
  HRESULT GetViewLink(KOVIDbiViewPositioningLink** reference, KOVDftViewLinkType* type,
                      IUnknown** info) override;
  HRESULT GetPositionLinkMode(KOVDftViewLinkType& type) override;
  HRESULT ChangePositionLinkMode(KOVDftViewLinkType type) override;
  HRESULT RemoveViewLink() override;
  HRESULT ChangeOrientLinkMode(bool turnsWithReference) override;
  HRESULT GetOrientLinkMode(bool& turnsWithReference) override;
  HRESULT LinkWith(const KOVBaseUnknown_var& reference, KOVDftViewLinkType type) override;

  virtual HRESULT DeAlign(const KOVIQntRelation_var& relation) = 0;
  virtual bool IsLinkModeAllowed(int mode) = 0;
  /// Whether the view's place is decided elsewhere, so that it cannot be given a reference.
  virtual bool IsPositionImposed() = 0;
};

class KOVDftGenerativeModelToolbox {
 public:
  /// The one way in which this host makes a view follow another.
  static constexpr int kPositionedByRelation = 0;

  /// Makes the view's relation leave its position alone.
  static HRESULT ComputeDeAlignment(const KOVIView_var& view, const KOVIQntRelation_var& relation);
  /// Deletes the view's relation. Both answer E_INVALIDARG when the relation is not the view's.
  static HRESULT ComputeDeleteAndAlignment(const KOVIView_var& view,
                                           const KOVIDrwRelation_var& relation);
  /// Fails, and leaves `algorithm`, for a make-up that follows no other.
  static HRESULT GetDrwAlgoPosOnMakeUp(const KOVIDftViewMakeUp_var& makeUp, int& algorithm);
};
