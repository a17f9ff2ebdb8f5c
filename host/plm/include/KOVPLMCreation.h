// Creating representations and their instances, from the types of the knowledge engine.
#pragma once

#include "KOVPLMRepresentations.h"
#include "KOVQntTypes.h"

KOV_HANDLES(KOVIQntObject, PLMIRepresentationReferenceFactory, PLMIAggregatedRepresentations,
            PLMIRepInstances, PLMIRepInstance);

/// A component as the knowledge engine hands it around, or a proxy: the type and attributes of a
/// component that is yet to be created. Both are also a KOVIInstance.
class KOVIQntObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIQntObject, KOVBaseUnknown);
};

class KOVQntPLMNavPublicServices {
 public:
  /// E_FAIL and null for an unknown name.
  static HRESULT RetrieveKnowledgeType(std::string_view name, KOVIType_var& type);
  /// A proxy without attributes; null without a type.
  static KOVIQntObject_var CreateProxy(const KOVIType_var& type);
};

/// What the rules that name a new component are told.
struct KOVBRExtraParameters {
  /// Stands before the number in the name. Without one, the name of the type does.
  KOVUnicodeString namePrefix;
};

/// Both operations give the new representation a new document of `documentType`, and value the
/// attributes in their order. E_INVALIDARG, and nothing created, when something is missing.
class PLMIRepresentationReferenceFactory : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIRepresentationReferenceFactory, KOVBaseUnknown);

 public:
  virtual HRESULT CreateFromType(const KOVIAdpEnvironment_var& environment,
                                 const KOVIType_var& type,
                                 const KOVListValKOVIQntParm_var& attributes,
                                 std::string_view documentType, KOVIQntObject_var& representation,
                                 const KOVBRExtraParameters* extraParameters) = 0;
  /// The proxy's own attributes come first.
  virtual HRESULT CreateFromProxy(const KOVIAdpEnvironment_var& environment,
                                  const KOVIInstance_var& proxy,
                                  const KOVListValKOVIQntParm_var& attributes,
                                  std::string_view documentType,
                                  KOVIQntObject_var& representation) = 0;
};

/// The factory of a modeler; "Product" is the only one. E_FAIL and null for any other name.
HRESULT GetRepresentationReferenceFactory(std::string_view modeler,
                                          PLMIRepresentationReferenceFactory_var& factory);

/// Answered by a product reference. What it creates is its own, and has its one instance there.
class PLMIAggregatedRepresentations : public PLMIRepresentationReferenceFactory {
  KOV_INTERFACE(PLMIAggregatedRepresentations, PLMIRepresentationReferenceFactory);
};

class PLMIRepInstance : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIRepInstance, KOVBaseUnknown);
};

/// Answered by a product reference.
class PLMIRepInstances : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIRepInstances, KOVBaseUnknown);

 public:
  /// An empty name stands for that of the reference. E_INVALIDARG for an aggregated reference.
  virtual HRESULT CreateRepInstance(std::string_view name, const PLMIRepReference_var& reference,
                                    PLMIRepInstance_var& instance) = 0;
};
