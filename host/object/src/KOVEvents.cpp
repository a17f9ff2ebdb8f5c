/*
 * Publishers reach their audience here in two ways: callbacks subscribed to a named event, and
 * listeners held weakly by an observable. The subscriptions to a publisher live in an extension of
 * it, while a table beside them counts live subscriptions by scope and event, so that
 * KOVMayBeHeard can answer without the publisher. Both ways walk a copy of their list, whose
 * entries are shared with the original. A removal during the walk therefore clears the entry
 * itself, and the walk then passes over it.
 */
#include "KOVEvents.h"

#include "KOVRegistration.h"

namespace {

/// The number of subscriptions to each event in each scope that have not been seen to end. A
/// subscriber that is destroyed is seen at the next publication or subscription of its publisher.
class KOVLiveSubscriptions {
 public:
  static KOVLiveSubscriptions& Of(const void* scope) { return Scopes()[scope]; }
  static const KOVLiveSubscriptions* Find(const void* scope) {
    const auto found = Scopes().find(scope);
    return found != Scopes().end() ? &found->second : nullptr;
  }

  // The first change for an event starts its count at 0. An entry that falls back to 0 stays, and
  // Any then answers false.
  void Add(std::string_view event, int change) {
    auto found = std::ranges::find(counts_, event, &Count::event);
    if (found == counts_.end()) found = counts_.insert(found, {std::string(event), 0});
    found->live += change;
  }

  bool Any(std::string_view event) const {
    const auto found = std::ranges::find(counts_, event, &Count::event);
    return found != counts_.end() && found->live > 0;
  }

 private:
  struct Count {
    std::string event;
    int live;
  };
  // Never destroyed, since subscriptions may end while the program exits.
  static std::unordered_map<const void*, KOVLiveSubscriptions>& Scopes() {
    static auto* const scopes = new std::unordered_map<const void*, KOVLiveSubscriptions>();
    return *scopes;
  }

  std::vector<Count> counts_;
};

/// The subscriptions to one publisher. As its extension they go when it is deleted.
class KOVSubscriptions : public KOVBaseUnknown {
  KOV_CLASS(KOVSubscriptions, KOVBaseUnknown, DataExtension);

 public:
  struct Subscription {
    KOVCallback callback;
    std::string event;
    std::shared_ptr<KOVBaseUnknown*> subscriber;  // empty once cancelled
    std::function<void(const KOVEvent&)> method;
    // Kept from the time of subscribing, so that the count goes down in the same scope where it
    // went up.
    const void* scope;
    bool counted = true;

    KOVBaseUnknown* Subscriber() const { return subscriber ? *subscriber : nullptr; }
    /// Once it has ended.
    void Uncount() {
      // Cancelling, pruning, publishing and the destructor may each see the same end; the flag
      // lets only the first of them lower the count.
      if (std::exchange(counted, false)) KOVLiveSubscriptions::Of(scope).Add(event, -1);
    }
  };

  ~KOVSubscriptions() override {
    for (const auto& subscription : all) subscription->Uncount();
  }

  // Gives an empty handle when nothing is bound. Adopt takes over the reference that FindBound
  // added.
  static KOVHandle<KOVSubscriptions> Find(const KOVBaseUnknown* publisher) {
    if (publisher == nullptr) return nullptr;
    return KOVHandle<KOVSubscriptions>::Adopt(
        static_cast<KOVSubscriptions*>(publisher->GetImpl()->FindBound(&MetaObject())));
  }

  std::vector<std::shared_ptr<Subscription>> all;
};

}  // namespace

// Returns a number from 1 upwards, unique across publishers, or 0 when the subscriber or the
// publisher is missing.
KOVCallback AddCallback(const KOVBaseUnknown* subscriber, const KOVBaseUnknown_var& publisher,
                        std::string_view event, std::function<void(const KOVEvent&)> method) {
  static KOVCallback last = 0;
  if (subscriber == nullptr || !publisher) return 0;
  auto subscriptions = KOVExtensionOf<KOVSubscriptions>(publisher.Get());
  // Drops the subscriptions that were cancelled or whose subscriber is gone. This is the one place
  // where the list shrinks.
  std::erase_if(subscriptions->all, [](const auto& old) {
    if (old->Subscriber() != nullptr) return false;
    old->Uncount();
    return true;
  });
  const void* scope = publisher->GetImpl()->SubscriptionScope();
  subscriptions->all.push_back(
      std::make_shared<KOVSubscriptions::Subscription>(KOVSubscriptions::Subscription{
          ++last, std::string(event), subscriber->Watch(), std::move(method), scope}));
  KOVLiveSubscriptions::Of(scope).Add(event, 1);
  return last;
}

void RemoveCallback(const KOVBaseUnknown_var& publisher, KOVCallback callback) {
  auto subscriptions = KOVSubscriptions::Find(publisher.Get());
  if (!subscriptions) return;
  for (const auto& subscription : subscriptions->all) {
    if (subscription->callback != callback) continue;
    // The entry stays in the list until the next AddCallback. A publication under way shares it,
    // finds no subscriber and skips it.
    subscription->subscriber = nullptr;
    subscription->Uncount();
  }
}

// True may be out of date, because a destroyed subscriber counts until its end is noticed.
bool KOVMayBeHeard(const void* scope, std::string_view event) {
  const KOVLiveSubscriptions* subscriptions = KOVLiveSubscriptions::Find(scope);
  return subscriptions != nullptr && subscriptions->Any(event);
}

namespace {
std::uint64_t subscriberCalls = 0;
}  // namespace

std::uint64_t KOVSubscriberCalls() { return subscriberCalls; }

void KOVPublish(const KOVBaseUnknown* publisher, std::string_view event,
                KOVNotification* notification) {
  auto subscriptions = KOVSubscriptions::Find(publisher);
  if (!subscriptions) return;
  // The copy keeps the walk valid when a callback subscribes another, which first hears the next
  // publication. It also keeps the running method alive.
  for (const auto& subscription : std::vector(subscriptions->all)) {
    if (subscription->event != event) continue;
    // The handle holds the subscriber for the length of the call.
    if (KOVBaseUnknown_var subscriber = subscription->Subscriber()) {
      ++subscriberCalls;
      subscription->method({event, publisher->GetImpl(), notification, subscription->callback});
    } else {
      subscription->Uncount();
    }
  }
}

KOVDbiObservable::KOVDbiObservable(const KOVDbiObservable& other)
    : KOVBaseUnknown(other), name_(other.name_) {
  // The copy gets cells of its own. With shared ones, RemoveListener on one observable would
  // silence the listener in the other.
  for (const Entry& known : other.listeners_) {
    listeners_.push_back(std::make_shared<KOVBaseUnknown_WR>(*known));
  }
}

HRESULT KOVDbiObservable::AddListener(const KOVBaseUnknown_var& listener) {
  if (!listener) return E_INVALIDARG;
  // A listener is held once; adding it again changes nothing and gives S_FALSE.
  if (std::ranges::any_of(listeners_,
                          [&](const Entry& known) { return known->Lock() == listener; })) {
    return S_FALSE;
  }
  std::erase_if(listeners_, [](const Entry& known) { return !known->Lock(); });
  listeners_.push_back(std::make_shared<KOVBaseUnknown_WR>(listener));
  return S_OK;
}

HRESULT KOVDbiObservable::RemoveListener(const KOVBaseUnknown_var& listener) {
  // An entry whose listener is gone locks to an empty handle, so an empty argument would match it.
  if (listener.Get() == nullptr) return E_INVALIDARG;
  const auto removed = std::erase_if(listeners_, [&](const Entry& known) {
    if (known->Lock() != listener) return false;
    *known = nullptr;
    return true;
  });
  return removed > 0 ? S_OK : S_FALSE;
}

// Appends to what the list already holds, and leaves out listeners that are gone.
HRESULT KOVDbiObservable::GetListeners(KOVListValKOVBaseUnknown_var& listeners) const {
  for (const Entry& known : listeners_) {
    if (KOVBaseUnknown_var listener = known->Lock()) listeners.Append(std::move(listener));
  }
  return S_OK;
}

int KOVDbiObservable::GetListenersCount() const {
  return static_cast<int>(
      std::ranges::count_if(listeners_, [](const Entry& known) { return bool(known->Lock()); }));
}

HRESULT KOVDbiObservable::InvokeClients(KOVDbiInvokeOperation& operation) const {
  HRESULT result = S_OK;
  // A listener may remove others, or delete what holds this observable.
  for (const Entry& known : std::vector(listeners_)) {
    const KOVBaseUnknown_var listener = known->Lock();
    if (!listener) continue;
    const HRESULT status = operation.Invoke(listener);
    // Keeps the first failure and still calls the rest: S_OK, E_FAIL, E_INVALIDARG gives E_FAIL. A
    // success such as S_FALSE is not passed on.
    if (FAILED(status) && SUCCEEDED(result)) result = status;
  }
  return result;
}
