/*
 * Subscribes to the value changes of literals and reports each under the kind of change given to
 * Listen.
 */
#include "KOVDftVMUInternalListener.h"

void KOVDftVMUInternalListener::Listen(const KOVIParmEvents_var& literal, Change change) {
  if (!Present(literal)) return;
  const KOVCallback cookie = AddCallback(this, literal.Impl(), literal->ValueChanged(),
                                         [this, change](const KOVEvent&) { report_(change); });
  // The literal is held weakly, so a subscription does not keep it alive.
  subscriptions_.push_back({KOVBaseUnknown_WR(literal), cookie});
}

void KOVDftVMUInternalListener::Stop() {
  // The list is emptied before the first removal, so another Stop, even one during the loop, does
  // not remove a callback twice.
  for (const Subscription& subscription : std::exchange(subscriptions_, {})) {
    RemoveCallback(subscription.literal.Lock(), subscription.cookie);
  }
}
