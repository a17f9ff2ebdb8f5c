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

void Climb(const KOVFeature_var& feature, KOVModelNotification& notification) {
  KOVFeature_var next = feature ? PublishUpwards(feature, notification) : nullptr;
  if (!next) return;
  KOVObjectSet connected;  // unlike fathers, connections may run in a circle
  while (connected.Insert(next)) next = PublishUpwards(next, notification);
}

class KOVModelEventsExt : public KOVIModelEvents {
  KOV_CLASS(KOVModelEventsExt, KOVIModelEvents, CodeExtension, "KOVSpec");

 public:
  void ConnectTo(const KOVBaseUnknown_var& child) override {
    const KOVFeature_var feature = child;
    if (feature && feature->Father() == nullptr)
      KOVExtensionOf<KOVEventConnection>(feature.Get())->target = this;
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

HRESULT Send(const KOVBaseUnknown_var& through, KOVModelNotification&& notification) {
  if (!Is<KOVIModelEvents>(through) || !notification.object) return E_FAIL;
  if (HasPlainAnswer(*through)) {
    Climb(through, notification);  // which spares each element an extension
  } else {
    KOVIModelEvents_var(through)->Dispatch(notification);
  }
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
  return Send(father, KOVCreate(object, father));
}

HRESULT KOVDibVisuEventsToolbox::DispatchDelete(const KOVBaseUnknown_var& object) {
  return Send(object, KOVDelete(object));
}

HRESULT KOVDibVisuEventsToolbox::DispatchModify(const KOVBaseUnknown_var& object) {
  return Send(object, KOVModify(object));
}

HRESULT KOVDibVisuEventsToolbox::DispatchModifyPositionMatrix(const KOVBaseUnknown_var& object,
                                                              KOVModifyPositionMatrix::Kind kind) {
  return Send(object, KOVModifyPositionMatrix(object, kind));
}

HRESULT KOVDibVisuEventsToolbox::DispatchModifyVisProperties(const KOVBaseUnknown_var& object,
                                                             KOVVisGeometryKind geometry,
                                                             KOVVisPropertyKind kind,
                                                             const KOVVisPropertiesValues& values) {
  return Send(object, KOVModifyVisProperties(object, geometry, kind, values));
}
