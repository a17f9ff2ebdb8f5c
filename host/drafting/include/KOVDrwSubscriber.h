// Features that follow the events of others.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDrwSubscriber);

/// A subscription lasts for the life of the feature; an undo only cuts and remakes its connection.
class KOVIDrwSubscriber : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwSubscriber, KOVBaseUnknown);

 public:
  virtual HRESULT Subscribe() = 0;
  virtual HRESULT Unsubscribe() = 0;

  virtual bool IsConnected() = 0;
  virtual HRESULT Connect() = 0;
  virtual HRESULT RemoveConnections() = 0;
};
