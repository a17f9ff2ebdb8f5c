// Which attributes a feature has.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "KOVFeature.h"

class KOVAttrKey final : public KOVISpecAttrKey {
 public:
  explicit KOVAttrKey(const KOVAttrDeclaration& declaration);

  const KOVUnicodeString& GetName() const override { return name; }
  KOVAttrKind GetType() const override { return isList ? KOVAttrKind::List : kind; }
  KOVAttrKind GetListType() const override { return kind; }

  const KOVUnicodeString name;
  const KOVAttr id;
  const KOVAttrKind kind;
  const KOVValue::Tag tag;
  const bool isList;
  const bool isInput;
  const KOVValue initial;
};

/// The keys of a late type, or of one of its features that has gained or lost some. Layouts are
/// shared and never freed, and change in nothing but the count that sizes the room for values.
class KOVLayout {
 public:
  /// Null for a type that no startup declares.
  static const KOVLayout* Of(const KOVMetaClass& lateType);
  /// Declares a container type on first use.
  static const KOVLayout* OfContainer(std::string_view lateType, std::string_view base);
  /// The feature that stands for a startup; null when the catalog does not hold it.
  static KOVFeature* FindStartup(std::string_view lateType, std::string_view catalog);

  const KOVMetaClass& Type() const { return *type_; }
  bool IsContainer() const { return isContainer_; }
  const std::vector<const KOVAttrKey*>& Keys() const { return keys_; }
  const std::vector<KOVAttr>& Inputs() const { return inputs_; }
  const std::vector<KOVValue>& InitialValues() const { return initialValues_; }

  /// Also finds the name and the reference, which `Keys` does not list.
  const KOVAttrKey* Find(KOVAttr id) const;

  /// The most values that a feature of this layout has held, which sizes the room that the next
  /// ones take. It says nothing of what they hold.
  std::size_t MostValuesHeld() const { return mostValuesHeld_; }
  void NoteValuesHeld(std::size_t count) const {
    mostValuesHeld_ = std::max(mostValuesHeld_, count);
  }

  const KOVLayout* With(const KOVAttrDeclaration& declaration) const;
  const KOVLayout* Without(KOVAttr id) const;

 private:
  KOVLayout(const KOVMetaClass& type, std::vector<const KOVAttrKey*> keys);
  static const KOVLayout* Shared(const KOVMetaClass& type, std::vector<const KOVAttrKey*> keys);
  /// The slot of the key with this id, or the empty one where it would go.
  std::size_t SlotOf(KOVAttr id) const;

  const KOVMetaClass* type_;
  bool isContainer_;
  std::vector<const KOVAttrKey*> keys_;
  // The keys by id, in open addressing: the ids are hashes already, and a table of twice as many
  // slots as keys or more, a power of two, finds one in a probe or two without a division.
  std::vector<const KOVAttrKey*> byId_;
  std::size_t mask_ = 0;
  std::vector<KOVAttr> inputs_;
  std::vector<KOVValue> initialValues_;
  mutable std::size_t mostValuesHeld_ = 0;
};

/// The C++ class of the features that are no containers. It reports their late type as its own.
class KOVPlainFeature final : public KOVFeature {
 public:
  KOVPlainFeature(const KOVLayout& layout, KOVContainerFeature* container)
      : KOVFeature(layout, container) {
    ComeToLife();
  }
  const KOVMetaClass& GetMetaObject() const override { return LateType(); }
};

/// Whether nothing extends the way `feature` answers `I`. A walk over many features then does the
/// plain thing itself, and spares each of them an extension.
template <class I>
bool KOVHasPlainAnswer(const KOVFeature& feature) {
  const KOVMetaClass::Registration* answer = feature.GetMetaObject().Resolve(I::MetaObject());
  return answer != nullptr && answer->implementation == &KOVSpecObjectExt::MetaObject() &&
         !feature.IsOverridden();
}
