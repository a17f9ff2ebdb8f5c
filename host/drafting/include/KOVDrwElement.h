// The elements of a drawing, and how they settle after a paste.
#pragma once

#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDrwElement);

class KOVIDrwElement : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwElement, KOVBaseUnknown);

 public:
  /// Settles a pasted element under the target. It may delete the element, or raise a KOVError.
  virtual void AdjustForPaste(const KOVISpecObject_var& target) = 0;
  /// What the element is attached to: features of its drawing, and objects outside it.
  virtual HRESULT GetPointedElements(KOVListValKOVBaseUnknown_var& inDrawing,
                                     KOVListValKOVBaseUnknown_var& outside) = 0;
};

/// An annotation: it joins the dress-up of the view that the target designates, and points at what
/// it links to.
class KOVDrwElement : public KOVIDrwElement {
 public:
  void AdjustForPaste(const KOVISpecObject_var& target) override;
  HRESULT GetPointedElements(KOVListValKOVBaseUnknown_var& inDrawing,
                             KOVListValKOVBaseUnknown_var& outside) override;
};

/// A view: it joins the target's sheet with its make-up, and then reconnects what it brought along.
class KOVDrwViewCCPAdapter : public KOVDrwElement {
  KOV_CLASS(KOVDrwViewCCPAdapter, KOVIDrwElement, Component);

 public:
  void AdjustForPaste(const KOVISpecObject_var& target) override;

 protected:
  virtual HRESULT DoAdjustGeneratedGeometry(const KOVISpecObject_var& target) = 0;
  virtual HRESULT DoAdjustGenerativeOperators() = 0;
  virtual HRESULT DoAdjustViewLink() = 0;
};
