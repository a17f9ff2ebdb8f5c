// The smallest number that none of a changing set of names takes.
#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>

/// Counts how often each number from a floor up is taken, and answers the smallest one that is not.
/// The floor may rise, and what lies below it is never free. Each step takes constant or
/// logarithmic time, but for the first free number past all that are taken, which only rises.
class KOVFreeNumbers {
 public:
  explicit KOVFreeNumbers(std::uint64_t floor = 1) : floor_(floor), frontier_(floor) {}

  void Take(std::uint64_t number) {
    if (number < floor_ || ++taken_[number] > 1) return;
    if (number < frontier_) {
      gaps_.erase(number);
    } else if (number == frontier_) {
      PassTaken();
    }
  }

  void Drop(std::uint64_t number) {
    if (number < floor_) return;
    const auto taken = taken_.find(number);
    if (taken == taken_.end() || --taken->second > 0) return;
    taken_.erase(taken);
    if (number < frontier_) gaps_.insert(number);
  }

  /// From now on the numbers below `floor` are neither free nor counted.
  void RaiseFloor(std::uint64_t floor) {
    if (floor <= floor_) return;
    floor_ = floor;
    gaps_.erase(gaps_.begin(), gaps_.lower_bound(floor));
    if (frontier_ < floor) {
      frontier_ = floor;
      PassTaken();
    }
  }

  std::uint64_t SmallestFree() const { return gaps_.empty() ? frontier_ : *gaps_.begin(); }

 private:
  void PassTaken() {
    while (taken_.contains(frontier_)) ++frontier_;
  }

  std::uint64_t floor_;
  std::unordered_map<std::uint64_t, std::uint32_t> taken_;
  // The numbers from the floor up to `frontier_` are all taken, but for those in `gaps_`.
  std::uint64_t frontier_;
  std::set<std::uint64_t> gaps_;
};
