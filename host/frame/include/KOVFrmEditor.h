// What the user works on: the current editor, its active path and its selection.
#pragma once

#include "KOVPathElement.h"

KOV_HANDLES(KOVFrmEditor);

/// The selected objects, usually paths, in the order of their selection.
class KOVCSO {
 public:
  KOVCSO() = default;
  KOVCSO(const KOVCSO& other) : elements_(other.elements_) {}
  KOVCSO& operator=(const KOVCSO& other);
  ~KOVCSO() = default;

  void AddElement(const KOVBaseUnknown_var& element);
  void Empty();
  const KOVListValKOVBaseUnknown_var& Elements() const { return elements_; }
  /// Differs for each selection, a copy included, and again once it is emptied or assigned: while
  /// it stays the same, elements have only been added after those there were. With
  /// KOVPathElement::SelectedChanges(), it keys what derives from the selection.
  std::uint64_t Stamp() const { return stamp_; }

 private:
  static std::uint64_t NextStamp();

  KOVListValKOVBaseUnknown_var elements_;
  std::uint64_t stamp_ = NextStamp();
};

/// Whoever opens an editor owns it. It stops being current when it is destroyed.
class KOVFrmEditor : public KOVBaseUnknown {
  KOV_CLASS(KOVFrmEditor, KOVBaseUnknown, Component);

 public:
  /// A new editor with `root` active, which becomes the current one.
  static KOVFrmEditor_var Open(const KOVBaseUnknown_var& root);
  static KOVFrmEditor_var GetCurrentEditor();
  void MakeCurrent();

  const KOVPathElement& GetUIActiveObject() const { return active_; }
  void SetUIActiveObject(const KOVPathElement& path) { active_ = path; }
  KOVCSO& GetCSO() { return selection_; }

 private:
  KOVPathElement active_;
  KOVCSO selection_;
};
