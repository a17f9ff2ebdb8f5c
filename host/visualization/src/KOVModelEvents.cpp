#include "KOVModelEvents.h"

#include "KOVFeature.h"

namespace {

/// Where the events of a feature go while it has no father.
class KOVEventConnection : public KOVBaseUnknown {
  KOV_CLASS(KOVEventConnection, KOVBaseUnknown, DataExtension);

 public:
  static KOVFeature_var TargetOf(const KOVFeature& feature) {
    const auto connection = KOVHandle<KOVEventConnection>::Adopt(
        static_cast<KOVEventConnection*>(feature.FindBound(&MetaObject())));
    return connection ? connection->target.Lock() : nullptr;
  }

  KOVBaseUnknown_WR target;
};

/// Publishes on a feature and on its fathers, and answers where the topmost is connected to.
KOVFeature_var PublishUpwards(KOVFeature_var feature, KOVModelNotification& notification) {
  for (;; feature = feature->Father()) {
    KOVPublish(feature.Get(), kModelEvent, &notification);
    if (feature->Father() == nullptr) return KOVEventConnection::TargetOf(*feature);
  }
}

/// The documents with a feature whose events climb on into another document.
std::unordered_set<const void*>& LeadingOut() {
  static auto* const scopes = new std::unordered_set<const void*>();
  return *scopes;
}

/// Whether anyone may hear the events of `object`: a subscriber in its document, or in another
/// that a connection leads to.
bool MayBeHeard(const KOVBaseUnknown& object) {
  const void* scope = object.GetImpl()->SubscriptionScope();
  return KOVMayBeHeard(scope, kModelEvent) || LeadingOut().contains(scope);
}

void Climb(const KOVFeature_var& feature, KOVModelNotification& notification) {
  if (!feature || !MayBeHeard(*feature)) return;
  KOVFeature_var next = PublishUpwards(feature, notification);
  if (!next) return;
  KOVObjectSet connected;  // unlike fathers, connections may run in a circle
  while (connected.Insert(next)) next = PublishUpwards(next, notification);
}

class KOVModelEventsExt : public KOVIModelEvents {
  KOV_CLASS(KOVModelEventsExt, KOVIModelEvents, CodeExtension, "KOVSpec");

 public:
  void ConnectTo(const KOVBaseUnknown_var& child) override {
    const KOVFeature_var feature = child;
    if (!feature || feature->Father() != nullptr) return;
    KOVExtensionOf<KOVEventConnection>(feature.Get())->target = this;
    const void* scope = feature->SubscriptionScope();
    if (scope != KOVFeature::Of(this).SubscriptionScope()) LeadingOut().insert(scope);
  }

  void Dispatch(KOVModelNotification& notification) override {
    Climb(&KOVFeature::Of(this), notification);
  }
};

/// Whether `object` answers with this service's own extension, registered on its type or a base.
bool HasPlainAnswer(const KOVBaseUnknown& object) {
  const KOVMetaClass::Registration* answer =
      object.GetImpl()->GetMetaObject().Resolve(KOVIModelEvents::MetaObject());
  return answer != nullptr && answer->implementation == &KOVModelEventsExt::MetaObject() &&
         !object.IsOverridden();
}

/// Makes the notification only when it may be heard.
template <class Notification, class... Arguments>
HRESULT Send(const KOVBaseUnknown_var& through, const KOVBaseUnknown_var& object,
             const Arguments&... arguments) {
  if (!through || !object) return E_FAIL;
  if (HasPlainAnswer(*through)) {
    if (!MayBeHeard(*through)) return S_OK;
    if (const KOVFeature_var feature = through) {
      Notification notification(object, arguments...);
      Climb(feature, notification);  // which spares each element an extension
    }
    return S_OK;
  }
  if (!Is<KOVIModelEvents>(through)) return E_FAIL;
  Notification notification(object, arguments...);
  KOVIModelEvents_var(through)->Dispatch(notification);
  return S_OK;
}

}  // namespace

KOV_REGISTER_BOA(KOVIModelEvents, KOVModelEventsExt);

HRESULT KOVDibVisuEventsToolbox::Connect(const KOVBaseUnknown_var& father,
                                         const KOVBaseUnknown_var& child) {
  const KOVIModelEvents_var events = father;
  if (!events || !Is<KOVIModelEvents>(child)) return E_FAIL;
  events->ConnectTo(child);
  return S_OK;
}

HRESULT KOVDibVisuEventsToolbox::DispatchCreate(const KOVBaseUnknown_var& object,
                                                const KOVBaseUnknown_var& father) {
  return Send<KOVCreate>(father, object, father);
}

HRESULT KOVDibVisuEventsToolbox::DispatchDelete(const KOVBaseUnknown_var& object) {
  return Send<KOVDelete>(object, object);
}

HRESULT KOVDibVisuEventsToolbox::DispatchModify(const KOVBaseUnknown_var& object) {
  return Send<KOVModify>(object, object);
}

HRESULT KOVDibVisuEventsToolbox::DispatchModifyPositionMatrix(const KOVBaseUnknown_var& object,
                                                              KOVModifyPositionMatrix::Kind kind) {
  return Send<KOVModifyPositionMatrix>(object, object, kind);
}

HRESULT KOVDibVisuEventsToolbox::DispatchModifyVisProperties(const KOVBaseUnknown_var& object,
                                                             KOVVisGeometryKind geometry,
                                                             KOVVisPropertyKind kind,
                                                             const KOVVisPropertiesValues& values) {
  return Send<KOVModifyVisProperties>(object, object, geometry, kind, values);
}
