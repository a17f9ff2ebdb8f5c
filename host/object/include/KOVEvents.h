// Two ways to be told: callbacks on named events, and lists of listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "KOVLists.h"

/// What a publisher sends along with an event.
class KOVNotification : public KOVBaseUnknown {
  KOV_CLASS(KOVNotification, KOVBaseUnknown, Component);
};

/// Names one subscription; 0 names none.
using KOVCallback = int;

/// One publication, as one subscriber receives it.
struct KOVEvent {
  std::string_view name;
  KOVBaseUnknown* publisher;
  KOVNotification* notification;
  KOVCallback callback;
};

/// Subscribes to an event of `publisher`, and holds neither party. The subscription ends by itself
/// when the subscriber is destroyed or the publisher deleted. Answers 0 when either is missing.
KOVCallback AddCallback(const KOVBaseUnknown* subscriber, const KOVBaseUnknown_var& publisher,
                        std::string_view event, std::function<void(const KOVEvent&)> method);
void RemoveCallback(const KOVBaseUnknown_var& publisher, KOVCallback callback);

/// False when no subscription to `event` is live on any publisher whose SubscriptionScope() is
/// `scope`. It may answer true a little longer than a subscription lives, never shorter.
bool KOVMayBeHeard(const void* scope, std::string_view event);

/// How many times `KOVPublish` has called a subscriber so far: whatever was read holds, as far as
/// subscribers go, while it stays.
std::uint64_t KOVSubscriberCalls();

/// Calls the subscribers in the order in which they came. They may subscribe and unsubscribe
/// meanwhile.
void KOVPublish(const KOVBaseUnknown* publisher, std::string_view event,
                KOVNotification* notification = nullptr);

/// Base of objects that exist only to subscribe.
class KOVEventSubscriber : public KOVBaseUnknown {
  KOV_CLASS(KOVEventSubscriber, KOVBaseUnknown, Component);
};

/// What an observable does with each of its listeners.
class KOVDbiInvokeOperation : public KOVBaseUnknown {
  KOV_CLASS(KOVDbiInvokeOperation, KOVBaseUnknown, Component);

 public:
  virtual HRESULT Invoke(const KOVBaseUnknown_var& listener) = 0;
};

/// A list of listeners. It does not keep them alive, and forgets those that are gone.
class KOVDbiObservable : public KOVBaseUnknown {
  KOV_CLASS(KOVDbiObservable, KOVBaseUnknown, Component);

 public:
  explicit KOVDbiObservable(const char* name = "") : name_(name) {}
  /// A copy has the same listeners, and walks and removes them on its own.
  KOVDbiObservable(const KOVDbiObservable& other);
  KOVDbiObservable& operator=(const KOVDbiObservable&) = delete;

  const char* GetName() const { return name_; }

  /// Both answer S_FALSE when there is nothing to do, and E_INVALIDARG for null.
  HRESULT AddListener(const KOVBaseUnknown_var& listener);
  HRESULT RemoveListener(const KOVBaseUnknown_var& listener);

  /// Appends the listeners in the order in which they came.
  HRESULT GetListeners(KOVListValKOVBaseUnknown_var& listeners) const;
  int GetListenersCount() const;

  /// Runs the operation on every listener, and answers the first failure. A listener removed
  /// meanwhile is not called; one added meanwhile waits for the next time.
  HRESULT InvokeClients(KOVDbiInvokeOperation& operation) const;

 private:
  // Shared with the walks under way, which thus see a removal at once.
  using Entry = std::shared_ptr<KOVBaseUnknown_WR>;

  const char* name_;
  std::vector<Entry> listeners_;
};
