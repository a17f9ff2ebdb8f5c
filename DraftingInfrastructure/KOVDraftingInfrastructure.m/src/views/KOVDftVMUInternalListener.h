#pragma once

#include <functional>
#include <vector>

#include "KOVQntParameters.h"

/// Turns the change events of a make-up's literals into calls of one function, until it is stopped.
class KOVDftVMUInternalListener : public KOVEventSubscriber {
  KOV_CLASS(KOVDftVMUInternalListener, KOVEventSubscriber, Component);

 public:
  enum class Change { Scale, Angle, Position };

  explicit KOVDftVMUInternalListener(std::function<void(Change)> report)
      : report_(std::move(report)) {}

  void Listen(const KOVIParmEvents_var& literal, Change change);
  void Stop();

 private:
  struct Subscription {
    KOVBaseUnknown_WR literal;
    KOVCallback cookie;
  };

  std::function<void(Change)> report_;
  std::vector<Subscription> subscriptions_;
};
