// The one way to copy features.
#pragma once

#include <unordered_map>

#include "KOVSpecObject.h"

/// Pairs of a source and its copy, in the order in which they were added. A source may be paired
/// with null, which says that it has no copy.
class KOVBaseUnknown_Associations {
 public:
  /// A source that is already there gets the new copy.
  void AddAssociation(const KOVBaseUnknown_var& source, const KOVBaseUnknown_var& copy);

  int Size() const { return sources_.Size(); }
  bool Contains(const KOVBaseUnknown_var& source) const { return PositionOf(source.Impl()) > 0; }

  /// The copy of a source, or that of the pair at a position counted from 1.
  KOVBaseUnknown_var IsAssociatedTo(const KOVBaseUnknown_var& source) const;
  KOVBaseUnknown_var IsAssociatedTo(int position) const { return copies_[position]; }
  /// The source of a copy, likewise.
  KOVBaseUnknown_var WasAssociatedTo(const KOVBaseUnknown_var& copy) const;
  KOVBaseUnknown_var WasAssociatedTo(int position) const { return sources_[position]; }

  const KOVListValKOVBaseUnknown_var& GetIsAssociatedTo() const { return copies_; }
  const KOVListValKOVBaseUnknown_var& GetWasAssociatedTo() const { return sources_; }

 private:
  /// Most copies are of a feature or two, whose sources are found in their list without an index.
  static constexpr int kUnindexedPairs = 8;

  /// The position of the pair of a source, or 0.
  int PositionOf(const KOVBaseUnknown* source) const;

  KOVListValKOVBaseUnknown_var sources_;
  KOVListValKOVBaseUnknown_var copies_;
  // Empty while there are few pairs.
  std::unordered_map<const KOVBaseUnknown*, int> bySource_;
  // Few copies are ever traced back, so this index catches up only when one is.
  mutable std::unordered_map<const KOVBaseUnknown*, int> byCopy_;
  mutable int indexedCopies_ = 0;
};

/// Copies in two phases, so that links among the copied features can be turned to the copies.
class KOVDeepCopy {
 public:
  /// Phase one: an empty copy of `source` and of each component below it, all associated. A feature
  /// that is associated already is left out. Answers the copy of `source`, or null in a container
  /// whose document replays.
  static KOVBaseUnknown_var Create(const KOVBaseUnknown_var& source,
                                   const KOVIContainer_var& container,
                                   KOVBaseUnknown_Associations& associations);

  /// Phase two, for one pair: gives `copy` the values of `source` under the keys that both have.
  /// Components become their copies. A link goes to the copy of its target, is dropped when that is
  /// null, and keeps its target when the target was not copied.
  static void Fill(const KOVBaseUnknown_var& source, const KOVBaseUnknown_var& copy,
                   const KOVBaseUnknown_Associations& associations);

  /// Both phases. Answers one copy per source.
  static KOVListValKOVBaseUnknown_var Copy(const KOVListValKOVBaseUnknown_var& sources,
                                           const KOVIContainer_var& container,
                                           KOVBaseUnknown_Associations& associations);
};

/// A deep copy of one feature, without a father; in the source's container when none is given, and
/// with the source's name when the name is empty.
KOVISpecObject_var InstanciateForCopy(const KOVBaseUnknown_var& source,
                                      const KOVUnicodeString& name,
                                      const KOVIContainer_var& container,
                                      KOVBaseUnknown_Associations* associations = nullptr);

/// Copies the numbers, texts and external links that both features have a key for.
HRESULT KOVSpecCopyDataFrom(const KOVBaseUnknown_var& source, const KOVBaseUnknown_var& target);
