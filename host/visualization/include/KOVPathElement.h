// Paths through a document, as a selection or a paste target names them.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVPathElement);

/// Objects from a root down to a leaf.
class KOVPathElement : public KOVBaseUnknown {
  KOV_CLASS(KOVPathElement, KOVBaseUnknown, Component);

 public:
  KOVPathElement() = default;
  explicit KOVPathElement(const KOVBaseUnknown_var& root) { AddChildElement(root); }
  /// A copy is not selected, whatever its original is.
  KOVPathElement(const KOVPathElement& other) : KOVBaseUnknown(other), elements_(other.elements_) {}
  KOVPathElement& operator=(const KOVPathElement& other) {
    if (this != &other) {
      elements_ = other.elements_;
      Changed();
    }
    return *this;
  }
  ~KOVPathElement() override = default;

  /// The path from a feature's topmost father down to it; any other object is a path of one.
  static KOVPathElement_var Through(const KOVBaseUnknown_var& leaf);

  void AddChildElement(const KOVBaseUnknown_var& child) {
    if (child) elements_.Append(child.Impl());
    Changed();
  }

  const KOVListValKOVBaseUnknown_var& Elements() const { return elements_; }
  int GetSize() const { return elements_.Size(); }
  KOVBaseUnknown_var GetRoot() const { return elements_.IsEmpty() ? nullptr : elements_[1]; }
  KOVBaseUnknown_var GetLeaf() const {
    return elements_.IsEmpty() ? nullptr : elements_[GetSize()];
  }

  /// The element nearest to the leaf that answers `I`.
  template <class I>
  KOVHandle<I> Find() const {
    for (int position = GetSize(); position > 0; --position) {
      if (KOVHandle<I> answer = elements_[position]) return answer;
    }
    return nullptr;
  }

  /// Makes each later change of this path count in SelectedChanges(); a selection does so.
  void MarkSelected() const { selected_ = true; }
  /// Differs after each change of a path that has been selected. While it stays the same, each
  /// path of a selection leads along the objects it did.
  static std::uint64_t SelectedChanges();

 private:
  void Changed() const;

  KOVListValKOVBaseUnknown_var elements_;
  mutable bool selected_ = false;
};
