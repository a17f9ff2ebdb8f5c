// Lists and sets of objects.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <unordered_set>
#include <utility>
#include <vector>

#include "KOVAddressTable.h"
#include "KOVHandle.h"
#include "KOVStrings.h"

[[noreturn]] void KOVRaiseBadPosition();

/// A list whose positions count from 1. A position outside it raises a KOVError.
template <class T>
class KOVList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  KOVList() = default;
  KOVList(std::initializer_list<T> items) : items_(items) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }

  T& operator[](int position) { return items_[Offset(position, Size())]; }
  const T& operator[](int position) const { return items_[Offset(position, Size())]; }

  /// The first position of `item`, or 0.
  template <class U>
  int Locate(const U& item) const {
    auto found = std::find(begin(), end(), item);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }

  void Append(T item) { items_.push_back(std::move(item)); }
  template <class Range>
  void AppendAll(const Range& range) {
    items_.insert(items_.end(), range.begin(), range.end());
  }
  void InsertAt(int position, T item) {
    items_.insert(items_.begin() + Offset(position, Size() + 1), std::move(item));
  }

  void RemovePosition(int position) { items_.erase(items_.begin() + Offset(position, Size())); }
  /// Removes every occurrence.
  template <class U>
  void RemoveValue(const U& item) {
    std::erase(items_, item);
  }
  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(items_, predicate);
  }
  void RemoveAll() { items_.clear(); }
  void Reserve(int size) { items_.reserve(size); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const KOVList&, const KOVList&) = default;

 private:
  static int Offset(int position, int last) {
    if (position < 1 || position > last) KOVRaiseBadPosition();
    return position - 1;
  }

  std::vector<T> items_;
};

using KOVListValKOVBaseUnknown_var = KOVList<KOVBaseUnknown_var>;
using KOVListValKOVUnicodeString = KOVList<KOVUnicodeString>;
using KOVRawCollPV = KOVList<void*>;

namespace KOV {

/// Those of `objects` that answer `I`, as handles on `I`, in their order.
template <class I, class Range>
KOVList<KOVHandle<I>> ListOf(const Range& objects) {
  KOVList<KOVHandle<I>> list;
  list.Reserve(static_cast<int>(objects.end() - objects.begin()));
  for (const auto& object : objects) {
    if (KOVHandle<I> answer = object) list.Append(std::move(answer));
  }
  return list;
}

}  // namespace KOV

/// Objects in the order of their first insertion, each once, whatever interface it came under.
class KOVObjectSet {
 public:
  KOVObjectSet() = default;
  template <class T>
  explicit KOVObjectSet(const KOVList<T>& objects) {
    for (const T& object : objects) Insert(object);
  }

  /// False when the object is null or already there.
  bool Insert(const KOVBaseUnknown_var& object) {
    if (!object || !known_.Insert(object.Impl()).second) return false;
    objects_.Append(object);
    return true;
  }
  bool Contains(const KOVBaseUnknown_var& object) const { return known_.Contains(object.Impl()); }

  const KOVListValKOVBaseUnknown_var& List() const { return objects_; }
  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }

 private:
  KOVListValKOVBaseUnknown_var objects_;
  KOVAddressTable<> known_;
};

KOV_HANDLES(KOVIUnknownList, KOVIUnknownListImpl);

/// The list of the client interfaces. Its positions count from 0.
class KOVIUnknownList : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIUnknownList, KOVBaseUnknown);

 public:
  virtual HRESULT Count(unsigned* count) const = 0;
  virtual HRESULT Item(unsigned position, IUnknown** item) const = 0;
  /// Inserts before `position`; a position past the end appends.
  virtual HRESULT Add(unsigned position, const KOVBaseUnknown_var& item) = 0;

  virtual void Append(const KOVBaseUnknown_var& item) = 0;
  virtual KOVListValKOVBaseUnknown_var Items() const = 0;
};

class KOVIUnknownListImpl final : public KOVIUnknownList {
  KOV_CLASS(KOVIUnknownListImpl, KOVIUnknownList, Component);

 public:
  KOVIUnknownListImpl() = default;
  template <class T>
  explicit KOVIUnknownListImpl(const KOVList<T>& items) {
    items_.AppendAll(items);
  }
  KOVIUnknownListImpl(const KOVIUnknownListImpl&) = delete;
  KOVIUnknownListImpl& operator=(const KOVIUnknownListImpl&) = delete;
  /// Lists in lists, however deep, go one after the other.
  ~KOVIUnknownListImpl() override;

  HRESULT Count(unsigned* count) const override;
  HRESULT Item(unsigned position, IUnknown** item) const override;
  HRESULT Add(unsigned position, const KOVBaseUnknown_var& item) override;
  void Append(const KOVBaseUnknown_var& item) override { items_.Append(item); }
  KOVListValKOVBaseUnknown_var Items() const override { return items_; }

 private:
  KOVListValKOVBaseUnknown_var items_;
};
