// Libraries, whose classes list components; and the migration of features into the product data.
#pragma once

#include "KOVPLMComponents.h"

KOV_HANDLES(PLMILibrary, PLMIClass, PLMIFeatureMigrate);

/// A component, whose attributes are those that it was created with.
class PLMIClass : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIClass, KOVBaseUnknown);

 public:
  /// An item is listed once. E_INVALIDARG, and nothing added, when an id names no component.
  virtual HRESULT AddItems(const KOVListValKOVUnicodeString& physicalIds) = 0;
  virtual KOVList<KOVIPLMComponent_var> ListItems() const = 0;
};

/// A component, which is saved together with its classes.
class PLMILibrary : public KOVBaseUnknown {
  KOV_INTERFACE(PLMILibrary, KOVBaseUnknown);

 public:
  /// E_INVALIDARG and null unless there is one value for each name.
  virtual HRESULT CreateClass(const KOVListValKOVUnicodeString& names,
                              const KOVListValKOVUnicodeString& values, PLMIClass_var& created,
                              std::string_view type) = 0;
  virtual KOVList<PLMIClass_var> ListClasses() const = 0;
};

class PLMLibraryInterfacesServices {
 public:
  static PLMILibrary_var CreateLibrary(std::string_view name);
  static HRESULT GetPhysicalID(const KOVIAdpPLMIdentificator_var& identifier,
                               KOVUnicodeString& physicalId);
};

/// Answered by the features that can become components of their own.
class PLMIFeatureMigrate : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIFeatureMigrate, KOVBaseUnknown);

 public:
  /// Creates the component, and gives its physical id.
  virtual HRESULT Migrate(KOVUnicodeString& physicalId) = 0;
};

/// The base of the extensions that answer PLMIFeatureMigrate.
class PLMEFeatureMigrateAdpter : public KOVBaseUnknown {
 public:
  virtual HRESULT Migrate(KOVUnicodeString& physicalId) = 0;
};
