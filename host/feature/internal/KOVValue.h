// How a feature stores what an attribute holds.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "KOVAttributes.h"

class KOVFeature;
class KOVJournal;
class KOVValueList;

/// One value, in 16 bytes. Texts and lists are shared between copies until one of them is written,
/// which is what makes a journal record and a deep copy cheap.
class KOVValue {
 public:
  enum class Tag : std::uint8_t { None, Integer, Real, Text, List, Component, Link, External };

  KOVValue() = default;
  explicit KOVValue(int integer) : tag_(Tag::Integer), payload_{.integer = integer} {}
  explicit KOVValue(double real) : tag_(Tag::Real), payload_{.real = real} {}
  explicit KOVValue(std::string_view text);
  KOVValue(Tag tag, KOVBaseUnknown* object) : tag_(tag), payload_{.object = object} { Hold(); }
  static KOVValue EmptyList();

  KOVValue(const KOVValue& other) : key(other.key), tag_(other.tag_), payload_(other.payload_) {
    Hold();
  }
  KOVValue(KOVValue&& other) noexcept
      : key(other.key), tag_(std::exchange(other.tag_, Tag::None)), payload_(other.payload_) {}
  KOVValue& operator=(KOVValue other) noexcept {
    key = other.key;
    std::swap(tag_, other.tag_);
    std::swap(payload_, other.payload_);
    return *this;
  }
  ~KOVValue() {
    if (tag_ >= Tag::Text) payload_.object->Release();
  }

  Tag GetTag() const { return tag_; }
  bool IsFeature() const { return tag_ == Tag::Component || tag_ == Tag::Link; }

  /// Each gives its zero for a value of another kind.
  int Integer() const { return tag_ == Tag::Integer ? payload_.integer : 0; }
  double Real() const { return tag_ == Tag::Real ? payload_.real : 0; }
  std::string_view Text() const;
  KOVFeature* Feature() const;
  KOVBaseUnknown* Object() const { return tag_ > Tag::List ? payload_.object : nullptr; }

  /// The members of a list, or this value alone.
  std::span<const KOVValue> Members() const;
  /// The list, null for a value of another kind.
  KOVValueList* List() const;
  /// The list, to be edited: copied first if anyone holds it but one feature and `journal`.
  KOVValueList& EditList(const KOVJournal* journal = nullptr);
  /// The same value for another feature. It shares a list, unless a journal edits that list in
  /// place: the journal's replays would then change the other feature's value too.
  KOVValue Copy() const;

  bool operator==(const KOVValue& other) const;

  /// The attribute, for a value that stands directly in a feature.
  KOVAttr key = "";

 private:
  void Hold() const {
    if (tag_ >= Tag::Text) payload_.object->AddRef();
  }

  Tag tag_ = Tag::None;
  union {
    int integer;
    double real;
    KOVBaseUnknown* object;
  } payload_{};
};

/// A list that gives up a member near either end in constant time.
///
/// A journal that holds a list a feature still edits keeps the edits, not a copy of the list, and
/// replays them in place; so the list is copied on write only when someone else holds it as well.
class KOVValueList : public KOVBaseUnknown {
 public:
  KOVValueList() = default;
  /// A copy that no journal holds.
  KOVValueList(const KOVValueList& other)
      : KOVBaseUnknown(other), slots_(other.Members().begin(), other.Members().end()) {}
  KOVValueList& operator=(const KOVValueList&) = delete;
  ~KOVValueList() override = default;

  /// Whether anyone holds this list but one feature and `journal`.
  bool IsSharedBeyond(const KOVJournal* journal) const {
    return References() > 1 + journalHolds_ || (journalHolds_ != 0 && journal_ != journal);
  }
  bool IsHeldByJournal() const { return journalHolds_ != 0; }

  std::span<const KOVValue> Members() const { return std::span(slots_).subspan(first_); }
  void Insert(std::size_t offset, KOVValue value);
  KOVValue Take(std::size_t offset);
  void Assign(std::vector<KOVValue> members) {
    slots_ = std::move(members);
    first_ = 0;
  }

 private:
  friend class KOVJournal;

  std::vector<KOVValue> slots_;
  std::size_t first_ = 0;
  const KOVJournal* journal_ = nullptr;  // the journal that holds it, while no other one does
  std::uint32_t journalHolds_ = 0;
};

inline KOVValueList* KOVValue::List() const {
  return tag_ == Tag::List ? static_cast<KOVValueList*>(payload_.object) : nullptr;
}

inline std::span<const KOVValue> KOVValue::Members() const {
  if (tag_ == Tag::List) return static_cast<const KOVValueList*>(payload_.object)->Members();
  return {this, tag_ == Tag::None ? 0U : 1U};
}
