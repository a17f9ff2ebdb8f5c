// Objects of other applications. This host keeps their data, and neither draws nor runs them.
#pragma once

#include "KOVSpecObject.h"

KOV_HANDLES(KOVIOleSite);

/// The startup of the sites that lie in a view's list "OLESiteList". It derives from "KOVOleSite".
namespace KOV {
constexpr const char* kDrwOleSiteStartUp = "`DrwOleSite`#253@`DraftCatalog.feat`";
}

class KOVIOleSite : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOleSite, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetApplication() const = 0;
  virtual std::string GetData() const = 0;
};

/// A "KOVOleSite", as another application leaves it on the clipboard.
KOVIOleSite_var KOVCreateOleSite(const KOVIContainer_var& container, std::string_view application,
                                 std::string_view data);

/// In this host a feature's type is its startup, for good: another one gives E_NOTIMPL.
HRESULT KOVSpecChangeStartUp(const KOVISpecObject_var& feature, const KOVISpecObject_var& startup);
