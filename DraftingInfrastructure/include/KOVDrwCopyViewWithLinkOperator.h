#pragma once

#include "KOVObjectModel.h"

/// Renews the content of a sub-sketch with link from its source view, clipped and restyled as its
/// clipping says. It undoes nothing after a failure: that is for the caller's transaction.
class KOV_EXPORT KOVDrwCopyViewWithLinkOperator : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwCopyViewWithLinkOperator, KOVBaseUnknown, Component, "KOVNull");

 public:
  /// An operator is made only by direct construction: always null.
  static KOVBaseUnknown* CreateItself() { return nullptr; }

  /// E_UNEXPECTED, and the former target stays, for anything but a sub-sketch with link.
  virtual HRESULT SetCopyView(const KOVBaseUnknown_var& target);
  /// Replaces the content, and resets the target's scale and angle. The content leaves out the
  /// linked copies of views that hold the target, which would nest it deeper at each renewal. A
  /// target without a source view or a father, or whose new content would put the detail that
  /// holds it inside itself, is left as it is, with E_UNEXPECTED.
  virtual HRESULT Run();

 private:
  using Objects = KOVListValKOVBaseUnknown_var;

  HRESULT _Init();
  HRESULT _ClearViewCopy();
  HRESULT _CheckDetailCycle(const Objects& elements, const Objects& dittos) const;
  void _LeaveOutCopiesOfTarget(const Objects& copies) const;
  /// Whether the object is a linked copy of a view that holds the target.
  bool ShowsTarget(const KOVBaseUnknown_var& object) const;
  HRESULT _GetViewElementsAll(Objects& elements, Objects& dittos) const;
  HRESULT _FilterElemsDitto(const Objects& dittos, Objects& elements, Objects& crossing) const;
  HRESULT _AddInTargetFilteredElems(const Objects& elements) const;
  HRESULT _AddInTargetFilteredElemsDitto(const Objects& dittos) const;
  HRESULT _CopybyDirectPaste(const Objects& objects, Objects& pasted) const;
  HRESULT _ClipCopiedElems(const Objects& copies) const;
  HRESULT _ApplyGraphicProperties() const;

  KOVBaseUnknown_var target_;
  KOVBaseUnknown_var sourceView_;
  KOVBaseUnknown_var clipping_;
  int dittoMode_ = 0;
};
