// Opening, saving and creating components that hold no document.
#pragma once

#include "KOVPLMCreation.h"

/// What is opened along with a component.
struct KOVAdpProtectedCompletionParameters {};

class KOVAdpProtectedCompletionParametersFactory {
 public:
  /// All that the component needs to be whole, which in this host is the component alone.
  static KOVAdpProtectedCompletionParameters Integrity() { return {}; }
};

/// What an opening has found.
class KOVAdpComponentData {
 public:
  /// Null for a component that was not opened.
  KOVIPLMComponent_var GetComponent(const KOVIAdpPLMIdentificator_var& identifier) const;

 private:
  friend class KOVAdpProtectedOpener;
  KOVList<KOVIPLMComponent_var> components_;
};

class KOVAdpProtectedOpener {
 public:
  explicit KOVAdpProtectedOpener(KOVAdpProtectedCompletionParameters /*parameters*/) {}

  void AddElement(const KOVIAdpPLMIdentificator_var& identifier) { wanted_.Append(identifier); }
  /// The bag keeps the components loaded. E_FAIL when one is gone; the others are opened.
  HRESULT CompleteAndOpen(KOVAdpComponentData& data, KOVOmbLifeCycleRootsBag& bag) const;

 private:
  KOVList<KOVIAdpPLMIdentificator_var> wanted_;
};

class KOVAdpProtectedSaver {
 public:
  /// Saves all that is new or changed in the session, and answers the first failure.
  HRESULT Save() const;
};

class KOVPLMMngtSaveServices {
 public:
  /// Whether any of the components is new or changed.
  static HRESULT CheckInputSaveStatus(const KOVList<KOVIPLMComponent_var>& components,
                                      bool& unsaved);
};

class KOVQntPLMNavServices {
 public:
  /// A proxy of the type, with the name that the next such component is to have.
  static HRESULT InitializeAttributesWithBusinessLogic(const KOVIType_var& type,
                                                       KOVIInstance_var& proxy);
};

class KOVQntObjectAttrReadUIServices {
 public:
  /// E_INVALIDARG unless the value is of that type.
  static HRESULT AddDynamicAttributeOnProxy(const KOVIInstance_var& proxy,
                                            const KOVUnicodeString& name, const KOVIType_var& type,
                                            const KOVIValue_var& value);
};

class KOVQntPLMObjectOperationsServices {
 public:
  /// A new component with the attributes of the proxy.
  static HRESULT NewPLMObject(const KOVIType_var& type, const KOVIInstance_var& proxy,
                              KOVBaseUnknown_var& object);
};
