#pragma once

#include "KOVQntParameters.h"

/// Updates each feature that it is shown.
class KOVDrwUpdateVisitor : public KOVVisitorAdapter {
  KOV_CLASS(KOVDrwUpdateVisitor, KOVVisitorAdapter, Component, "KOVNull");

 public:
  /// Objects that do not answer the interface `filter` are passed over. The domain may be null.
  KOVDrwUpdateVisitor(KOVBaseUnknown_var domain, const IID& filter)
      : domain_(std::move(domain)), filter_(filter) {}

  /// E_FAIL for an object that passes the filter and is no feature. A failed update is S_OK.
  HRESULT Visit(KOVBaseUnknown* object) override;

 private:
  KOVBaseUnknown_var domain_;
  IID filter_;
};
