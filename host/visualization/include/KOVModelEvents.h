// How a change of the model is announced to those who display it.
#pragma once

#include "KOVEvents.h"
#include "KOVVisProperties.h"

KOV_HANDLES(KOVIModelEvents, KOVModelNotification);

/// Subscribe to it with AddCallback on a feature, to hear of that feature and of all below it. The
/// notification is a KOVModelNotification, good only during the call.
namespace KOV {
constexpr const char* kModelEvent = "ModelEvent";
}

class KOVModelNotification : public KOVNotification {
  KOV_CLASS(KOVModelNotification, KOVNotification, Component);

 public:
  explicit KOVModelNotification(const KOVBaseUnknown_var& object) : object(object.Impl()) {}

  const KOVBaseUnknown_var object;
};

class KOVCreate : public KOVModelNotification {
  KOV_CLASS(KOVCreate, KOVModelNotification, Component);

 public:
  KOVCreate(const KOVBaseUnknown_var& object, const KOVBaseUnknown_var& father)
      : KOVModelNotification(object), father(father.Impl()) {}

  const KOVBaseUnknown_var father;
};

class KOVDelete : public KOVModelNotification {
  KOV_CLASS(KOVDelete, KOVModelNotification, Component);

 public:
  using KOVModelNotification::KOVModelNotification;
};

class KOVModify : public KOVModelNotification {
  KOV_CLASS(KOVModify, KOVModelNotification, Component);

 public:
  using KOVModelNotification::KOVModelNotification;
};

class KOVModifyPositionMatrix : public KOVModelNotification {
  KOV_CLASS(KOVModifyPositionMatrix, KOVModelNotification, Component);

 public:
  enum class Kind { Translation = 0, Rotation = 1, Any = 2 };

  KOVModifyPositionMatrix(const KOVBaseUnknown_var& object, Kind kind)
      : KOVModelNotification(object), kind(kind) {}

  const Kind kind;
};

class KOVModifyVisProperties : public KOVModelNotification {
  KOV_CLASS(KOVModifyVisProperties, KOVModelNotification, Component);

 public:
  KOVModifyVisProperties(const KOVBaseUnknown_var& object, KOVVisGeometryKind geometry,
                         KOVVisPropertyKind kind, KOVVisPropertiesValues values)
      : KOVModelNotification(object), geometry(geometry), kind(kind), values(std::move(values)) {}

  const KOVVisGeometryKind geometry;
  const KOVVisPropertyKind kind;
  const KOVVisPropertiesValues values;
};

/// Answered by every feature. An event climbs from father to father.
class KOVIModelEvents : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIModelEvents, KOVBaseUnknown);

 public:
  /// Makes the events of `child` climb through this feature, even while it is no component of it.
  virtual void ConnectTo(const KOVBaseUnknown_var& child) = 0;
  virtual void Dispatch(KOVModelNotification& notification) = 0;
};

/// Each of these answers E_FAIL when an object does not answer KOVIModelEvents.
class KOVDibVisuEventsToolbox {
 public:
  static HRESULT Connect(const KOVBaseUnknown_var& father, const KOVBaseUnknown_var& child);

  /// Sent through the father.
  static HRESULT DispatchCreate(const KOVBaseUnknown_var& object, const KOVBaseUnknown_var& father);
  static HRESULT DispatchDelete(const KOVBaseUnknown_var& object);
  static HRESULT DispatchModify(const KOVBaseUnknown_var& object);
  static HRESULT DispatchModifyPositionMatrix(
      const KOVBaseUnknown_var& object,
      KOVModifyPositionMatrix::Kind kind = KOVModifyPositionMatrix::Kind::Any);
  static HRESULT DispatchModifyVisProperties(const KOVBaseUnknown_var& object,
                                             KOVVisGeometryKind geometry, KOVVisPropertyKind kind,
                                             const KOVVisPropertiesValues& values);
};
