#pragma once

#include <optional>
#include <utility>

/// How a walk keeps its depth off the stack when it calls code that would start a walk of the same
/// kind: around the call it offers its own walk, and the callee that the offer names takes it and
/// goes on with that walk instead of starting one. An offer is taken once, so that nothing deeper
/// sees it, and the offer of an outer call is back when the inner call ends.
///
///     {
///       const KOVHandOff<Entering> offer({&walk, child.Get()});
///       child->VisitChildren(...);
///     }
///     ...
///     if (const auto entering = KOVHandOff<Entering>::Take(
///             [&](const Entering& offered) { return offered.publisher == this; })) {
///       entering->walk->push_back(...);
///       return;
///     }
///
/// `Offer` is a plain struct whose default value names no callee.
template <class Offer>
class [[nodiscard]] KOVHandOff {
 public:
  explicit KOVHandOff(const Offer& offer) : outer_(std::exchange(Current(), offer)) {}
  KOVHandOff(const KOVHandOff&) = delete;
  KOVHandOff& operator=(const KOVHandOff&) = delete;
  ~KOVHandOff() { Current() = outer_; }

  /// The offer in force, taken, when `isMine` holds of it; none otherwise.
  template <class IsMine>
  static std::optional<Offer> Take(IsMine isMine) {
    Offer& current = Current();
    if (!isMine(std::as_const(current))) return std::nullopt;
    return std::exchange(current, Offer{});
  }

 private:
  static Offer& Current() {
    static Offer current{};
    return current;
  }

  Offer outer_;
};
