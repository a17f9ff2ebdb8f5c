/*
 * Copies features, with the components below them, into a container. Create first makes the new
 * features and records each source with its copy in the associations; Fill then transfers the
 * values and turns links between sources into links between their copies. Creating comes first
 * because a link can point to a source that is listed later. A caller that passes the same
 * associations again gets the copies already made.
 */
#include "KOVDeepCopy.h"

#include "KOVContainerFeature.h"
#include "KOVLayout.h"

using Tag = KOVValue::Tag;

// Positions count from 1, so 0 means not found. Up to kUnindexedPairs the table is scanned; beyond
// that only the index is asked, so AddAssociation must keep it complete.
int KOVBaseUnknown_Associations::PositionOf(const KOVBaseUnknown* source) const {
  if (source == nullptr) return 0;
  if (Size() <= kUnindexedPairs) {
    for (int position = 1; position <= Size(); ++position) {
      if (sources_[position].Get() == source) return position;
    }
    return 0;
  }
  const auto found = bySource_.find(source);
  return found != bySource_.end() ? found->second : 0;
}

// A source has at most one pair: adding it again replaces the copy at the same position. A null
// source is ignored, but a null copy is recorded.
void KOVBaseUnknown_Associations::AddAssociation(const KOVBaseUnknown_var& source,
                                                 const KOVBaseUnknown_var& copy) {
  if (source.Impl() == nullptr) return;
  if (const int position = PositionOf(source.Impl()); position > 0) {
    byCopy_.erase(copies_[position].Get());
    copies_[position] = copy.Impl();
    // WasAssociatedTo indexes only positions above indexedCopies_, so a copy replaced at or below
    // that mark must be entered here.
    if (position <= indexedCopies_) byCopy_.emplace(copy.Impl(), position);
    return;
  }
  sources_.Append(source.Impl());
  copies_.Append(copy.Impl());
  if (Size() == kUnindexedPairs + 1) {
    for (int position = 1; position <= Size(); ++position)
      bySource_.emplace(sources_[position].Get(), position);
  } else if (Size() > kUnindexedPairs) {
    bySource_.emplace(source.Impl(), Size());
  }
}

KOVBaseUnknown_var KOVBaseUnknown_Associations::IsAssociatedTo(
    const KOVBaseUnknown_var& source) const {
  const int position = PositionOf(source.Impl());
  return position > 0 ? copies_[position] : nullptr;
}

KOVBaseUnknown_var KOVBaseUnknown_Associations::WasAssociatedTo(
    const KOVBaseUnknown_var& copy) const {
  // The index by copy is built on demand, from where the last call stopped: with 5 pairs and
  // indexedCopies_ at 3, this enters pairs 4 and 5.
  while (indexedCopies_ < Size()) {
    ++indexedCopies_;
    byCopy_.emplace(copies_[indexedCopies_].Get(), indexedCopies_);
  }
  auto found = byCopy_.find(copy.Impl());
  return found != byCopy_.end() && copy.Impl() != nullptr ? sources_[found->second] : nullptr;
}

/// The part of copying that needs a feature's state.
class KOVFeatureCopier {
 public:
  /// Each feature is associated before its components; one copied already is left with what lies
  /// below it.
  static KOVFeature_var Create(KOVFeature& source, KOVContainerFeature& container,
                               KOVBaseUnknown_Associations& associations) {
    const auto copyOf = [&](KOVFeature& feature) {
      auto copy = KOVFeature_var::Adopt(new KOVPlainFeature(*feature.state_.layout, &container));
      associations.AddAssociation(&feature, copy);
      return copy;
    };
    KOVFeature_var copy = copyOf(source);
    source.ForEachBelow([&](KOVFeature& component) {
      if (associations.Contains(&component)) return false;
      copyOf(component);
      return true;
    });
    return copy;
  }

  /// Without associations, components and links are left out.
  static void Fill(const KOVFeature& source, KOVFeature& copy,
                   const KOVBaseUnknown_Associations* associations) {
    std::vector<KOVValue>& values = copy.Change().values;
    // An initial value that the source has unset must not come back in the copy.
    std::erase_if(values, [&](const KOVValue& value) {
      return IsPlain(value) && source.HasKey(value.key) && !source.HasValue(value.key);
    });
    values.reserve(source.state_.values.size());
    // The loop goes by index and reads the size afresh, because CopyObjects can move the source's
    // values.
    for (std::size_t at = 0; at < source.state_.values.size(); ++at) {
      const KOVValue& value = source.state_.values[at];
      if (!HaveSameKey(source, copy, value.key)) continue;
      if (IsPlain(value)) {
        std::erase_if(values, [&](const KOVValue& old) { return old.key == value.key; });
        values.push_back(value.Copy());
      } else if (associations != nullptr || value.Members().front().GetTag() == Tag::External) {
        CopyObjects(value, copy, associations);
      }
    }
  }

 private:
  static bool IsPlain(const KOVValue& value) { return value.Members().front().Object() == nullptr; }

  static bool HaveSameKey(const KOVFeature& source, const KOVFeature& copy, KOVAttr id) {
    // Within one layout the attributes agree, so only kUsers and kInstances are held back. Across
    // layouts, both must have the attribute with the same tag and list form: a list of integers is
    // not copied to a single integer of that name.
    if (source.state_.layout == copy.state_.layout) {
      return id != KOVFeature::kUsers && id != KOVFeature::kInstances;
    }
    const KOVAttrKey* from = source.state_.layout->Find(id);
    const KOVAttrKey* to = copy.state_.layout->Find(id);
    return from != nullptr && to != nullptr && from->tag == to->tag && from->isList == to->isList;
  }

  // By value: linking the copy to the source itself would move the source's values.
  static void CopyObjects(KOVValue value, KOVFeature& copy,
                          const KOVBaseUnknown_Associations* associations) {
    copy.Unset(value.key);
    for (const KOVValue& member : value.Members()) {
      KOVBaseUnknown_var object = member.Object();
      // A link to a feature outside the associations keeps its target, while a component without a
      // copy is dropped, as the lookup gives null. If A links to B and C and only B is copied
      // along, A's copy links to B's copy and to C.
      if (associations != nullptr &&
          (member.GetTag() == Tag::Component || associations->Contains(object))) {
        object = associations->IsAssociatedTo(object);
      }
      if (member.GetTag() == Tag::External) {
        if (object.Impl() != nullptr) copy.Write(value.key, {Tag::External, object.Impl()}, 0);
      } else if (object) {
        copy.SetSpecObject(value.key, object);
      }
    }
  }
};

KOVBaseUnknown_var KOVDeepCopy::Create(const KOVBaseUnknown_var& source,
                                       const KOVIContainer_var& container,
                                       KOVBaseUnknown_Associations& associations) {
  // This comes before the other checks, so a source listed twice, or lying below an earlier one,
  // is not copied again.
  if (KOVBaseUnknown_var known = associations.IsAssociatedTo(source)) return known;
  const KOVFeature_var feature = source;
  KOVContainerFeature* home = KOVContainerFeature::From(container);
  if (!feature || KOVContainerFeature::From(source) != nullptr || home == nullptr) return nullptr;
  // As a new feature, a copy comes into a document that replays only as the replay has it.
  if (home->IsReplayed()) return nullptr;
  return KOVFeatureCopier::Create(*feature, *home, associations);
}

void KOVDeepCopy::Fill(const KOVBaseUnknown_var& source, const KOVBaseUnknown_var& copy,
                       const KOVBaseUnknown_Associations& associations) {
  const KOVFeature_var from = source;
  const KOVFeature_var to = copy;
  if (!from || !to || from == to || KOVContainerFeature::From(source) != nullptr) return;
  KOVFeatureCopier::Fill(*from, *to, &associations);
}

KOVListValKOVBaseUnknown_var KOVDeepCopy::Copy(const KOVListValKOVBaseUnknown_var& sources,
                                               const KOVIContainer_var& container,
                                               KOVBaseUnknown_Associations& associations) {
  const int earlier = associations.Size();
  KOVListValKOVBaseUnknown_var copies;
  for (const KOVBaseUnknown_var& source : sources) {
    copies.Append(Create(source, container, associations));
  }
  // Only the pairs of this call are filled: with 3 earlier pairs and 5 now, pairs 4 and 5. Copies
  // from earlier calls keep their present values.
  for (int pair = earlier + 1; pair <= associations.Size(); ++pair) {
    Fill(associations.WasAssociatedTo(pair), associations.IsAssociatedTo(pair), associations);
  }
  return copies;
}

KOVISpecObject_var InstanciateForCopy(const KOVBaseUnknown_var& source,
                                      const KOVUnicodeString& name,
                                      const KOVIContainer_var& container,
                                      KOVBaseUnknown_Associations* associations) {
  const KOVFeature_var feature = source;
  if (!feature) return nullptr;
  KOVBaseUnknown_Associations own;
  // Without a container the copy goes into that of its source, and without associations a local
  // table serves this one call. If the caller's table knows the source, the earlier copy is
  // returned and takes the new name.
  KOVISpecObject_var copy =
      KOVDeepCopy::Copy({source}, container ? container : KOVIContainer_var(feature->Container()),
                        associations != nullptr ? *associations : own)[1];
  if (copy && !name.empty()) copy->SetName(name);
  return copy;
}

HRESULT KOVSpecCopyDataFrom(const KOVBaseUnknown_var& source, const KOVBaseUnknown_var& target) {
  const KOVFeature_var from = source;
  const KOVFeature_var to = target;
  // Fill reads the source while it edits the copy, so one feature cannot be both. As no
  // associations are passed, the target keeps its own components and links.
  if (!from || !to || from == to || to->Document() == nullptr) return E_INVALIDARG;
  KOVFeatureCopier::Fill(*from, *to, nullptr);
  return S_OK;
}
