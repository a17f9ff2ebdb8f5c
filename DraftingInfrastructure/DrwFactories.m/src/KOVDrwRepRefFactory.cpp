/*
 * Creates drawing representations from a type or from a proxy, either through the `Product`
 * factory or aggregated under a father. These four paths pick a factory, let it create a
 * `KOVDrawing` document, and end in `Finish`, which hands the object out only after its drawing
 * has been filled. The content passed in must therefore be initialised beforehand.
 * `InstantiateDrawingRepInstance` stands apart: it creates an instance of an existing reference
 * and fills nothing.
 */
#include "KOVDrwRepRefFactory.h"

#include "KOVDrwDocumentNewServices.h"

namespace {

constexpr const char* kDocumentType = "KOVDrawing";

struct Attribute {
  const char* name;
  const char* value;
};
constexpr Attribute kNature{"V_nature", "Definition"};
constexpr Attribute kUsage{"V_usage", "DraftingRepresentation"};

// Without a factory the list comes back empty, and a parameter that cannot be created is left out,
// so callers may get fewer entries than they asked for.
KOVListValKOVIQntParm_var AsParameters(std::initializer_list<Attribute> attributes) {
  KOVListValKOVIQntParm_var parameters;
  const KOVIQntParmFactory_var factory = KOVQntGlobalFunctions::GetVolatileFactory();
  if (!Present(factory)) return parameters;
  for (const auto& [name, value] : attributes) {
    KOVIQntParm_var parameter = factory->CreateString(name, value);
    if (Present(parameter)) parameters.Append(std::move(parameter));
  }
  return parameters;
}

// Taken by value because the lookup writes its answer into `type`; the caller's handle keeps its
// value. A type that was given is returned without a lookup, and null means that the default was
// not found either.
KOVIType_var TypeOrDefault(KOVIType_var type) {
  if (type) return type;
  const bool found =
      Succeeded(KOVQntPLMNavPublicServices::RetrieveKnowledgeType("Drawing", type)) &&
      Present(type);
  return found ? type : nullptr;
}

PLMIRepresentationReferenceFactory_var ProductFactory() {
  PLMIRepresentationReferenceFactory_var factory;
  const bool found =
      Succeeded(GetRepresentationReferenceFactory("Product", factory)) && Present(factory);
  return found ? factory : nullptr;
}

PLMIRepresentationReferenceFactory_var FactoryOf(const PLMIAggregatedRepresentations_var& father) {
  // The father itself acts as the factory, through the interface to which the call converts it. If
  // it lacks that interface the result is null, nothing is created, and the caller ends with
  // E_FAIL.
  return Present(father) ? father.Get() : nullptr;
}

KOVIQntObject_var CreateFromType(const PLMIRepresentationReferenceFactory_var& factory,
                                 const KOVIAdpEnvironment_var& environment,
                                 const KOVIType_var& type,
                                 const KOVBRExtraParameters* extraParameters,
                                 const KOVListValKOVIQntParm_var* extraAttributes) {
  if (!factory) return nullptr;
  KOVListValKOVIQntParm_var attributes = AsParameters({kNature, kUsage});
  // The caller's attributes come after the fixed nature and usage.
  if (extraAttributes != nullptr) attributes.AppendAll(*extraAttributes);
  KOVIQntObject_var created;
  // Success is read from `created` alone: it starts out null, and `Finish` tests it.
  factory->CreateFromType(environment, type, attributes, kDocumentType, created, extraParameters);
  return created;
}

KOVIQntObject_var CreateFromProxy(const PLMIRepresentationReferenceFactory_var& factory,
                                  const KOVIAdpEnvironment_var& environment,
                                  const KOVIQntObject_var& proxy) {
  if (!factory) return nullptr;
  KOVIQntObject_var created;
  // Only the usage is passed along with a proxy, whereas creation from a type states the nature as
  // well.
  factory->CreateFromProxy(environment, proxy, AsParameters({kUsage}), kDocumentType, created);
  return created;
}

bool FillDrawing(const KOVIQntObject_var& representation, const KOVDFTDataInitParam& content) {
  KOVDocument* document = KOVDrwDocumentNewServices::SearchDrawingDoc(representation);
  if (!Present(document, "")) return false;
  const KOVIContainer_var container = KOVDrwDocumentNewServices::GetDrawingCont(document);
  return Present(container) && Succeeded(content.InitializeDFTData(container));
}

/// Hands out what was created, once its drawing has its content.
HRESULT Finish(const KOVIQntObject_var& created, const KOVDFTDataInitParam& content,
               KOVIQntObject_var& representation) {
  // `created` is tested first, so `Holds` sees only the case where an object exists but its
  // drawing could not be filled. Both cases give null and E_FAIL.
  representation = created && Holds(FillDrawing(created, content)) ? created : nullptr;
  return representation ? S_OK : E_FAIL;
}

}  // namespace

HRESULT KOVDrwRepRefFactory::InstantiateDrawingRepFromType(
    const KOVIAdpEnvironment_var& environment, const KOVIType_var& type,
    const KOVBRExtraParameters* extraParameters, const KOVDFTDataInitParam& content,
    KOVIQntObject_var& representation, const KOVListValKOVIQntParm_var* extraAttributes) {
  // Cleared at once, so that the early return below does not leave an old object in the caller's
  // handle.
  representation = nullptr;
  const KOVIType_var chosen = TypeOrDefault(type);
  // E_UNEXPECTED means that nothing was attempted for want of a usable input; a creation or
  // filling that fails gives E_FAIL.
  if (!chosen) return E_UNEXPECTED;
  return Finish(
      CreateFromType(ProductFactory(), environment, chosen, extraParameters, extraAttributes),
      content, representation);
}

HRESULT KOVDrwRepRefFactory::InstantiateDrawingRepFromProxy(
    const KOVIAdpEnvironment_var& environment, const KOVIQntObject_var& proxy,
    const KOVDFTDataInitParam& content, KOVIQntObject_var& representation) {
  if (!Present(proxy)) return E_UNEXPECTED;
  return Finish(CreateFromProxy(ProductFactory(), environment, proxy), content, representation);
}

HRESULT KOVDrwRepRefFactory::InstantiateAggregatedDrawingRepFromType(
    const KOVIAdpEnvironment_var& environment, const KOVBaseUnknown_var& father,
    const KOVIType_var& type, const KOVBRExtraParameters* extraParameters,
    const KOVDFTDataInitParam& content, KOVIQntObject_var& representation) {
  representation = nullptr;
  if (!Present(father, "")) return E_UNEXPECTED;
  const KOVIType_var chosen = TypeOrDefault(type);
  if (!chosen) return E_UNEXPECTED;
  // This path takes no extra attributes, so the factory gets just the nature and the usage.
  return Finish(CreateFromType(FactoryOf(father), environment, chosen, extraParameters, nullptr),
                content, representation);
}

HRESULT KOVDrwRepRefFactory::InstantiateAggregatedDrawingRepFromProxy(
    const KOVIAdpEnvironment_var& environment, const KOVBaseUnknown_var& father,
    const KOVIQntObject_var& proxy, const KOVDFTDataInitParam& content,
    KOVIQntObject_var& representation) {
  representation = nullptr;
  // Both inputs are checked before the factory is chosen, so a missing proxy or father creates
  // nothing.
  if (!Present(proxy) || !Present(father, "")) return E_UNEXPECTED;
  return Finish(CreateFromProxy(FactoryOf(father), environment, proxy), content, representation);
}

HRESULT KOVDrwRepRefFactory::InstantiateDrawingRepInstance(const KOVIQntObject_var& father,
                                                           const KOVIQntObject_var& reference,
                                                           KOVIQntObject_var& instance) {
  if (!Present(father) || !Present(reference)) return E_UNEXPECTED;
  const PLMIRepReference_var representation = reference;
  const PLMIRepInstances_var instances = father;
  // Only a reference of the kind `Shared` can be instanced here, and the father must be able to
  // hold instances. Both are settled before the creation starts.
  if (!Present(representation) ||
      !Holds(representation->GetKind() == PLMRepReferenceKind::Shared) || !Present(instances)) {
    return E_UNEXPECTED;
  }
  PLMIRepInstance_var created;
  instances->CreateRepInstance({}, representation, created);
  // Null if no instance was created or if it does not offer the wider interface; either way the
  // result is E_FAIL.
  instance = created;
  return instance ? S_OK : E_FAIL;
}
