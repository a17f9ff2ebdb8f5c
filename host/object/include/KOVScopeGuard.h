#pragma once

#include <utility>

/// Runs an action when its scope ends: `KOVScopeGuard close([&] { sketch->CloseEdition(); });`
template <class Action>
class [[nodiscard]] KOVScopeGuard {
 public:
  explicit KOVScopeGuard(Action action) : action_(std::move(action)) {}
  KOVScopeGuard(const KOVScopeGuard&) = delete;
  KOVScopeGuard& operator=(const KOVScopeGuard&) = delete;
  ~KOVScopeGuard() { action_(); }

 private:
  Action action_;
};
