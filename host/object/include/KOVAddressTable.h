// A table keyed by the address of an object, for the sets and maps of many objects that a walk
// builds again and again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// The value of a table that is a set.
struct KOVNoValue {};

/// Values by address, in one block that is searched from a place that the address gives: a look-up
/// reads a line or two, where a standard table reads its buckets and then a node of its own
/// elsewhere, and an insertion allocates nothing but, now and then, a larger block.
template <class Value = KOVNoValue>
class KOVAddressTable {
 public:
  /// The value under `key`, or null.
  Value* Find(const void* key) {
    if (key == nullptr || slots_.empty()) return nullptr;
    Slot& slot = slots_[IndexOf(key)];
    return slot.key == key ? &slot.value : nullptr;
  }
  const Value* Find(const void* key) const {
    if (key == nullptr || slots_.empty()) return nullptr;
    const Slot& slot = slots_[IndexOf(key)];
    return slot.key == key ? &slot.value : nullptr;
  }
  bool Contains(const void* key) const { return Find(key) != nullptr; }

  /// The value under `key`, which is not null, made from `value` when it had none; and whether it
  /// was made.
  std::pair<Value*, bool> Insert(const void* key, Value value = {}) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[IndexOf(key)];
    if (slot.key == key) return {&slot.value, false};
    slot = {key, std::move(value)};
    ++size_;
    return {&slot.value, true};
  }

  bool Empty() const { return size_ == 0; }
  /// Gives the block back, as clearing a large one would cost its size each time.
  void Clear() {
    std::vector<Slot>().swap(slots_);
    size_ = 0;
  }

 private:
  struct Slot {
    const void* key = nullptr;
    [[no_unique_address]] Value value{};  // so that a slot of a set is its key alone
  };
  static constexpr std::size_t kFirstSize = 16;

  /// Where `key` is, or the free slot where it would go; at least half the slots are free.
  std::size_t IndexOf(const void* key) const {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing spreads addresses that differ only in their low bits.
    std::size_t at = (reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ULL) >> 32U & mask;
    while (slots_[at].key != nullptr && slots_[at].key != key) at = (at + 1) & mask;
    return at;
  }

  void Grow() {
    std::vector<Slot> old(std::max(kFirstSize, 2 * slots_.size()));
    old.swap(slots_);
    for (Slot& slot : old) {
      if (slot.key != nullptr) slots_[IndexOf(slot.key)] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;  // empty, or a power of two long
  std::size_t size_ = 0;
};
