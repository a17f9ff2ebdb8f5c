/*
 * Implements a link to an element at its place in a product structure. The constructors take many
 * kinds of input and mostly reduce them to one descriptor holding path, representation instance
 * and leaf, along with a root. The getters work out the element, occurrences, PLO and position
 * from these on demand and keep many of the results in fields, so a call that looks like a plain
 * read can change the object. Some invalid input is reported through the build status, which has
 * to be checked after construction, as HandOutNewLink does.
 */
#include "KOVDftLinkableObject.h"

#include "KOVDfsLinksToolbox.h"
#include "KOVDftLinkHelpers.h"
#include "KOVDftRepManagementToolbox.h"
#include "ties/KOVIDftLinkableObject.h"

namespace {

KOVIPLMNavOccurrence_var RootOccurrenceOf(const KOVIDftGenRootOccurrenceMgt_var& root) {
  return root ? root->GetRootOccurrence() : nullptr;
}

// Accepts a root that is itself an occurrence as well as one that only manages its root
// occurrence. Null if it is neither.
KOVIPLMNavOccurrence_var AsOccurrence(const KOVIPrdObject_var& root) {
  if (KOVIPLMNavOccurrence_var occurrence = root) return occurrence;
  return RootOccurrenceOf(root);
}

// Null when the wrapper stands for a product occurrence and not for a representation.
KOVIPLMNavRepOccurrence_var RepOccurrenceIn(const KOVPLMOccurrenceWrapper& wrapper) {
  KOVIPLMNavRepOccurrence_var occurrence;
  if (wrapper.IsRepOccurrence()) {
    wrapper.GetPLMNavRepOccurrenceObject(occurrence.Id(), occurrence.Out());
  }
  return occurrence;
}

// `representation` is an instance or an occurrence.
KOVIPLMComponent_var ComponentOfRepresentation(const KOVBaseUnknown_var& representation) {
  if (KOVIPLMComponent_var component = representation) return component;
  const KOVIPLMNavRepOccurrence_var occurrence = representation;
  return occurrence ? occurrence->GetRelatedRepInstance() : nullptr;
}

// The cast is unchecked, so this may only be given objects of the class it is registered with
// below.
bool IsBuilt(const KOVBaseUnknown& link) {
  return SUCCEEDED(static_cast<const KOVDftLinkableObject&>(link).GetBuildStatus());
}

}  // namespace

KOV_REGISTER_TIE(KOVIDftLinkableObject, KOVDftLinkableObject, IsBuilt);

// Root and path come ready from the caller. product_ stays empty, so ComputeVOD has no product in
// which to guess an instance.
KOVDftLinkableObject::KOVDftLinkableObject(const KOVILinkableObject_var& element,
                                           const KOVIPrdObject_var& root,
                                           const KOVListValKOVIPrdObject_var& path,
                                           const KOVIPLMNavRepOccurrence_var& occurrence)
    : element_(element), repOccurrence_(occurrence), path_(path), root_(root) {
  if (occurrence) wrapper_.emplace(occurrence);
  ComputeVOD(element, root, path, occurrence);
}

KOVDftLinkableObject::KOVDftLinkableObject(const KOVILinkableObject_var& element,
                                           const KOVIPrdObject_var& root,
                                           const KOVListValKOVIPrdObject_var& path,
                                           const KOVIPrdRepInstance_var& instance)
    : element_(element), repInstance_(instance), path_(path), root_(root) {
  ComputeVOD(element, root, path, instance);
}

// An occurrence of the representation outranks the product, which is then dropped. Otherwise the
// place comes from a product that is an occurrence, or from an element that is one. A product that
// is no occurrence is refused, as is a call with nothing at all.
KOVDftLinkableObject::KOVDftLinkableObject(const KOVILinkableObject_var& element,
                                           const KOVIProduct_var& product,
                                           const KOVIPLMNavRepOccurrence_var& occurrence)
    : element_(element), product_(occurrence ? nullptr : product), repOccurrence_(occurrence) {
  const bool elementIsOccurrence = !occurrence && !product && Is<KOVIPLMNavOccurrence>(element);
  if (occurrence) {
    wrapper_.emplace(occurrence);
  } else if (Is<KOVIPLMNavOccurrence>(product)) {
    wrapper_.emplace(product);
  } else if (product || !element) {
    buildStatus_ = E_INVALIDARG;
    return;
  } else if (elementIsOccurrence) {
    wrapper_.emplace(element);
  } else {
    // A lone element has no context: the descriptor gets it as leaf with an empty path.
    ComputeVOD(element, nullptr, {}, nullptr);
    return;
  }

  root_ = wrapper_->GetRootReference();
  if (wrapper_->IsRoot()) {
    // For the root, ComputeVOD gets neither element nor path and so makes the root the leaf. If an
    // element was passed, the SetLeaf below puts it in the root's place.
    ComputeVOD(nullptr, root_, {}, nullptr);
  } else {
    descriptor_ = wrapper_->GetVODescriptor();
  }
  // An element that is itself the occurrence is already expressed by the wrapper and must not be
  // added as a leaf too.
  if (descriptor_ && element && !elementIsOccurrence) descriptor_->SetLeaf(element);
}

// Needs an element or a product and looks for an occurrence to read root and path from. Where none
// can be found the link is still built, but without a descriptor, and keeps just what it was
// given.
KOVDftLinkableObject::KOVDftLinkableObject(const KOVILinkableObject_var& element,
                                           const KOVIProduct_var& product,
                                           const KOVIPrdRepInstance_var& instance)
    : element_(element), product_(product), repInstance_(instance) {
  if (!element && !product) {
    buildStatus_ = E_INVALIDARG;
    return;
  }

  KOVIPLMNavOccurrence_var occurrence = product;
  // The product goes first because it says where the element sits; the element is asked only if
  // the product is no occurrence.
  if (!occurrence) occurrence = element;
  if (!occurrence) {
    KOVIPrdObject_var object = element;
    if (!object) object = product;
    if (!object) return;
    // A root has an empty path, so no occurrence is needed to describe it.
    if (object->IsRoot()) {
      root_ = object;
      ComputeVOD(element, root_, {}, instance);
      return;
    }
    if (const KOVIPLMNavOccurrence_var top = RootOccurrenceOf(object->GetRootProductObject())) {
      occurrence = KOVGetOccurrenceServices()->GetOccurrence(product, top);
    }
    if (!occurrence) return;
  }

  const KOVPLMOccurrenceWrapper place(occurrence);
  root_ = place.GetRootReference();
  // If instance is null and the element is not a product object, ComputeVOD uses product_ to find
  // the instance.
  ComputeVOD(element, root_, place.GetPathOfInstances(), instance);
}

// A null info, or one without a PLO, gives a link with no descriptor; the build status does not
// report it.
KOVDftLinkableObject::KOVDftLinkableObject(const KOVIPLOInfo_var& info)
    : plo_(info ? info->GetPLO() : nullptr), info_(info) {
  DescribePLO();
}

KOVDftLinkableObject::KOVDftLinkableObject(const KOVIPrdLinkableObjectMediator_var& plo)
    : plo_(plo) {
  DescribePLO();
}

// The object in context is kept, so GetOmbObjInCtx returns it without asking the descriptor.
KOVDftLinkableObject::KOVDftLinkableObject(const KOVOmbObjectInContext_var& object)
    : objectInContext_(object) {
  if (!object) return;
  KOVListValKOVIPLMComponent_var path;
  object->GetPathComponents(path);
  Describe(path, object->GetRepComponent(), object->GetLeaf());
}

KOVDftLinkableObject::KOVDftLinkableObject(const KOVPLMOccurrenceWrapper& occurrence,
                                           const KOVILinkableObject_var& element)
    : element_(element),
      repOccurrence_(RepOccurrenceIn(occurrence)),
      root_(occurrence.GetRootReference()),
      descriptor_(occurrence.GetVODescriptor()),
      wrapper_(occurrence) {
  if (descriptor_) {
    if (element) descriptor_->SetLeaf(element);
  } else if (Is<KOVILinkableObject>(root_)) {
    element_ = root_;
    ComputeVOD(element_, nullptr, {}, nullptr);
  }
}

// Nothing is resolved here. Element and representation instance are fetched from the descriptor on
// first use, and so is the root if it was passed as null.
KOVDftLinkableObject::KOVDftLinkableObject(const PLMIOmbVirtualObjectDescriptor_var& descriptor,
                                           const KOVIPrdObject_var& root)
    : root_(root), descriptor_(descriptor) {}

// Builds the descriptor in a local and stores it at the end, so a failed guess leaves descriptor_
// as it was. Without a factory it returns quietly and the link has no descriptor.
void KOVDftLinkableObject::ComputeVOD(const KOVILinkableObject_var& element,
                                      const KOVIPrdObject_var& root,
                                      const KOVListValKOVIPrdObject_var& path,
                                      const KOVBaseUnknown_var& representation) {
  const PLMIOmbVirtualObjectDescriptor_var descriptor = NewDescriptor();
  if (!descriptor) return;
  descriptor->SetPath(ListOf<KOVIPLMComponent>(path));

  if (representation) {
    // The descriptor takes instances, so an occurrence is replaced by the instance it belongs to.
    descriptor->SetRepInstance(ComponentOfRepresentation(representation));
  } else if (element && product_ && !Is<KOVIPrdObject>(element)) {
    KOVIPrdRepInstance_var guess;
    if (FAILED(GuessRepInstance(product_, element, guess))) {
      buildStatus_ = E_FAIL;
      return;
    }
    descriptor->SetRepInstance(guess);
    repInstance_ = guess;
  }

  if (element) {
    descriptor->SetLeaf(element);
  } else if (!representation && path.IsEmpty() && root) {
    descriptor->SetLeaf(root);
  }
  descriptor_ = descriptor;
}

void KOVDftLinkableObject::DescribePLO() {
  if (!plo_) return;
  KOVListValKOVIPrdObject_var path;
  plo_->GetPath(path);
  Describe(ListOf<KOVIPLMComponent>(path), plo_->GetRepInstance(), plo_->GetTarget());
}

// Absent parts are skipped and not set to null. root_ is filled last because DescribedRoot reads
// it from the new descriptor.
void KOVDftLinkableObject::Describe(const KOVListValKOVIPLMComponent_var& path,
                                    const KOVIPLMComponent_var& repInstance,
                                    const KOVBaseUnknown_var& leaf) {
  descriptor_ = NewDescriptor();
  if (!descriptor_) return;
  descriptor_->SetPath(path);
  if (repInstance) descriptor_->SetRepInstance(repInstance);
  if (leaf) descriptor_->SetLeaf(leaf);
  root_ = DescribedRoot();
}

// Finds the instance whose representation data is the document that holds the element. If
// instances A, B and C use documents 1, 2 and 2 and the element is in 2, B is returned: the first
// match wins. On failure the output is untouched.
HRESULT KOVDftLinkableObject::GuessRepInstance(const KOVIPrdObject_var& product,
                                               const KOVILinkableObject_var& element,
                                               KOVIPrdRepInstance_var& instance) {
  if (!product || !element) return E_INVALIDARG;
  const KOVDocument_var document = element->GetDocument();
  if (!document) return E_UNEXPECTED;
  const KOVIPLMRepInstances_var representations = product;
  if (!representations) return E_FAIL;
  for (const KOVIPrdRepInstance_var& candidate : representations->ListRepInstances()) {
    if (KOVDftRepManagementToolbox::GetRepresentationReferenceData(candidate) == document) {
      instance = candidate;
      return S_OK;
    }
  }
  return E_FAIL;
}

// The product, if there is one, outranks the stored root and path. With neither, both outputs stay
// as the caller passed them.
void KOVDftLinkableObject::ComputeRootAndPath(KOVIPrdObject_var& root,
                                              KOVListValKOVIPrdObject_var& path) const {
  if (product_) {
    path = KOVIOccurrenceServices3::Get()->GetPathOfInstances(product_);
    root = product_->GetRootProductObject();
  } else if (root_) {
    path = path_;
    root = root_;
  }
}

// Does not store what it finds; callers that want to keep the root assign it to root_ themselves.
KOVIPrdObject_var KOVDftLinkableObject::DescribedRoot() const {
  if (root_ || !descriptor_) return root_;
  return descriptor_->GetRoot();
}

// Compares what the descriptor says it consists of with what can still be fetched. If its
// composition has a leaf but GetLeaf returns null, the leaf is lost. A link without a descriptor
// has nothing to compare and gives false.
bool KOVDftLinkableObject::HasLostAPart() {
  if (!descriptor_) return false;
  const auto has = descriptor_->GetComposition();
  KOVListValKOVIPrdObject_var path;
  return FAILED(GetPathOfFirstInstances(path)) || (has.leaf && !descriptor_->GetLeaf()) ||
         (has.repInstance && !descriptor_->GetRepInstance());
}

// If either link has a descriptor, the descriptors decide and the elements are ignored. Elements
// are compared only when both links have none, and two links without an element are then unequal.
bool KOVDftLinkableObject::IsEqual(const KOVBaseUnknown* other) const {
  if (KOVBaseUnknown::IsEqual(other)) return true;
  const KOVHandle<KOVDftLinkableObject> link = other;
  if (!link) return false;
  if (descriptor_ || link->descriptor_) {
    return descriptor_ && descriptor_->IsEqual(link->descriptor_.Get());
  }
  return element_ && element_->IsEqual(link->element_.Get());
}

HRESULT KOVDftLinkableObject::IsTheSameAs(const KOVIDftLinkableObject_var& other) {
  if (!other) return E_INVALIDARG;
  // Unequal links give E_FAIL, not S_FALSE, so SUCCEEDED can be used to test for equality.
  return IsEqual(other.Get()) ? S_OK : E_FAIL;
}

// Resolves the element on first use. A descriptor that never had a leaf stands for its product
// occurrence. The fallback tries the product, the representation instance and the occurrence in
// turn; what it finds is kept in element_, so later calls without fallback return it too.
KOVILinkableObject_var KOVDftLinkableObject::GetPointedElement(bool fallback) {
  if (!element_ && descriptor_) {
    if (!descriptor_->GetComposition().leaf) {
      element_ = GetProductOccurence(nullptr);
    } else if (const KOVBaseUnknown_var leaf = descriptor_->GetLeaf()) {
      element_ = leaf;
    } else {
      return nullptr;  // A deleted leaf does not turn the link to its product.
    }
  }
  if (element_ || !fallback) return element_;
  if (product_) return element_ = product_;
  element_ = GetRepInstance();
  if (!element_) element_ = GetProductOccurence(nullptr);
  return element_;
}

KOVIPrdLinkableObjectMediator_var KOVDftLinkableObject::GetPLO(const UpdateContract* contract) {
  // A link that has lost a part gets no new PLO, since one built from what remains would point at
  // something else.
  if (plo_ || HasLostAPart()) return plo_;
  if (!info_) GetPLOInfo(UpdateContract::Default);
  if (info_) plo_ = info_->GetPLO();
  if (plo_) return plo_;

  KOVIPrdObject_var root;
  KOVListValKOVIPrdObject_var path;
  // Last attempt, without an info: the PLO is computed straight from the element, root, path and
  // representation instance.
  ComputeRootAndPath(root, path);
  KOVDfsLinksToolbox::ComputePLO(plo_.Out(), element_, root, path, repInstance_,
                                 contract != nullptr ? *contract : UpdateContract::Default);
  return plo_;
}

KOVIPLOInfo_var KOVDftLinkableObject::GetPLOInfo(UpdateContract contract) {
  // A kept info is validated on each call because its target can change. The contract counts only
  // when the info is first built.
  if (info_) return SUCCEEDED(info_->Validate()) ? info_ : nullptr;

  const KOVIPLOInfo_var info = NewPLOInfo();
  if (!info || HasLostAPart()) return nullptr;
  KOVListValKOVIPrdObject_var path;
  // The result can be ignored: a descriptor with a bad path was turned away by HasLostAPart, and
  // without a descriptor the path stays empty and is dealt with below.
  GetPathOfFirstInstances(path);
  info->SetPath(path);
  const KOVILinkableObject_var element = GetPointedElement(false);

  if (const KOVIPrdRepInstance_var instance = GetRepInstance()) {
    info->SetRepInstance(instance);
    // With no leaf in the descriptor, GetPointedElement gives the product occurrence. That is the
    // context and not something inside the representation, so it is not set as leaf.
    if (element && !Is<KOVIPrdObject>(element)) info->SetLeaf(element);
  } else if (path.IsEmpty()) {
    // An element that could not be placed under its root must not pass for that root.
    if (!descriptor_ && element && element != GetRoot()) return nullptr;
    info->SetLeaf(KOVILinkableObject_var(GetRoot()));
  }
  info->SetUpdateContract(contract);
  // Only an info that validates is kept, so after a failure the next call tries again from the
  // start.
  if (SUCCEEDED(info->Validate())) info_ = info;
  return info_;
}

// Asks the PLO first, then the product, then computes from the descriptor's path. A PLO that
// cannot give a position still yields S_OK with a default transformation, whereas a product that
// is not movable yields E_FAIL.
HRESULT KOVDftLinkableObject::GetTransfoMatrix(KOVMathTransformation& transformation) {
  if (plo_) {
    if (FAILED(plo_->GetTransformation(transformation))) transformation = {};
    return S_OK;
  }
  if (product_) {
    const KOVIMovable_var movable = product_;
    return movable ? movable->GetAbsPosition(transformation) : E_FAIL;
  }
  if (!descriptor_) return E_FAIL;

  KOVListValKOVIPLMComponent_var path;
  const HRESULT status = descriptor_->GetPath(path);
  // S_FALSE passes SUCCEEDED, so it has to be tested by value; it gives a default transformation
  // with S_OK.
  if (status == S_FALSE) {
    transformation = {};
    return S_OK;
  }
  const PLMI3DPositionServices_var positions =
      KOVFillDictionary::CreateByName("PLM3DPositionServices");
  return status == S_OK && positions ? positions->ComputePosition(path, transformation) : E_FAIL;
}

KOVPLOType KOVDftLinkableObject::GetType() {
  if (plo_) return plo_->GetType();
  if (info_) return info_->GetType();
  if (!descriptor_) return KOVPLOType::None;
  const auto has = descriptor_->GetComposition();
  // The representation is tested before the leaf and the leaf before the path. Path,
  // representation and leaf together give Element, path and leaf give Object, and a path alone
  // gives Instance.
  if (has.repInstance) return has.leaf ? KOVPLOType::Element : KOVPLOType::Representation;
  if (has.leaf) return KOVPLOType::Object;
  return has.path ? KOVPLOType::Instance : KOVPLOType::None;
}

KOVIPrdRepInstance_var KOVDftLinkableObject::GetRepInstance() {
  if (!repInstance_ && descriptor_) repInstance_ = descriptor_->GetRepInstance();
  return repInstance_;
}

// Gives the product that the link is seen from. A found occurrence is reduced to its instance, or
// to its reference if it has no instance, and the result is kept. A product given at construction
// is returned unchanged.
KOVIProduct_var KOVDftLinkableObject::GetLinkContext() {
  if (product_) return product_;
  if (context_) return context_;
  context_ = GetProductOccurence(nullptr);
  if (const KOVIPLMNavOccurrence_var occurrence = context_) {
    context_ = occurrence->GetRelatedInstance();
    if (!context_) context_ = occurrence->GetRelatedReference();
  }
  return context_;
}

KOVIPrdObject_var KOVDftLinkableObject::GetProductOccurence(const KOVIPLMNavOccurrence_var& root) {
  // Without a root from the caller, the link's own root supplies the root occurrence.
  return GetPrdOccurrence(root ? root : RootOccurrenceOf(GetRoot()));
}

KOVIPLMNavOccurrence_var KOVDftLinkableObject::GetPrdOccurrence(
    const KOVIPLMNavOccurrence_var& root) {
  if (!root) return nullptr;
  if (repOccurrence_) return repOccurrence_->GetFather();
  KOVListValKOVIPrdObject_var path;
  // A descriptor whose path cannot be followed gives null. Without a descriptor the path stays
  // empty, and the link is taken to sit at the root.
  if (FAILED(GetPathOfFirstInstances(path)) && descriptor_) return nullptr;
  if (path.IsEmpty()) return root;
  KOVIPLMNavOccurrence_var occurrence;
  KOVPLMOccurrenceWrapper(root, path).GetPLMNavOccurrenceObject(occurrence.Id(), occurrence.Out());
  return occurrence;
}

// The element is asked for its root only if neither root_ nor the descriptor has one, and only
// that answer is stored.
KOVIPrdObject_var KOVDftLinkableObject::GetRoot() {
  if (KOVIPrdObject_var root = DescribedRoot()) return root;
  if (const KOVIPrdObject_var object = element_) root_ = object->GetRootProductObject();
  return root_;
}

// Appends to path without clearing it, so callers pass an empty list. If only 2 of 3 components
// come through as product objects, those 2 are appended and E_FAIL is returned.
HRESULT KOVDftLinkableObject::GetPathOfFirstInstances(KOVListValKOVIPrdObject_var& path) {
  KOVListValKOVIPLMComponent_var components;
  if (!descriptor_ || FAILED(descriptor_->GetPath(components))) return E_FAIL;
  const KOVListValKOVIPrdObject_var instances = ListOf<KOVIPrdObject>(components);
  path.AppendAll(instances);
  return instances.Size() == components.Size() ? S_OK : E_FAIL;
}

HRESULT KOVDftLinkableObject::GetOmbObjInCtx(KOVOmbObjectInContext** out) {
  if (out == nullptr) return E_INVALIDARG;
  if (!objectInContext_) {
    if (!descriptor_) return E_FAIL;
    // Asked for once; after a success the object is kept for later calls, while a failure code
    // goes to the caller unchanged.
    const HRESULT status = descriptor_->GetObjectInContext(objectInContext_.Out());
    if (FAILED(status)) return status;
  }
  return HandOut(objectInContext_, out);
}

KOVIPLMComponent_var KOVDftLinkableObject::GetPointedPLMComponent() {
  const KOVILinkableObject_var element = GetPointedElement(false);
  const KOVIPLMLinkable_var converter = KOVFillDictionary::CreateByName("KOVPLMLinkable");
  return element && converter ? converter->GetComponent(element) : nullptr;
}

// An occurrence that is already known is returned whatever root is passed. Otherwise the
// descriptor is followed from the given root, or from the link's own.
KOVIPLMNavRepOccurrence_var KOVDftLinkableObject::GetRepOccurrence(
    const KOVIPLMNavOccurrence_var& root) {
  if (repOccurrence_ || !descriptor_) return repOccurrence_;
  if (const KOVIPLMNavOccurrence_var top = root ? root : AsOccurrence(DescribedRoot())) {
    repOccurrence_ = RepOccurrenceIn(KOVPLMOccurrenceWrapper(top, descriptor_));
  }
  return repOccurrence_;
}

HRESULT KOVDftLinkableObject::GetVODescriptor(PLMIOmbVirtualObjectDescriptor** out) {
  return descriptor_ ? HandOut(descriptor_, out) : E_FAIL;
}

HRESULT KOVDftLinkableObject::GetOccurrenceWrapper(KOVPLMOccurrenceWrapper& wrapper) {
  // The wrapper set at construction is preferred. One derived from the descriptor is not kept, so
  // it is built again on each call.
  if (wrapper_) {
    wrapper = *wrapper_;
    return S_OK;
  }
  if (!descriptor_) return E_FAIL;
  root_ = DescribedRoot();
  const KOVIPLMNavOccurrence_var top = AsOccurrence(root_);
  if (!top) return E_FAIL;
  wrapper = KOVPLMOccurrenceWrapper(top, descriptor_);
  return S_OK;
}

// Makes a new link that stands for the representation occurrence as a whole, which is why its
// element is null.
HRESULT KOVDftLinkableObject::GetDftRepOccurrence(KOVIDftLinkableObject** out) {
  if (out == nullptr) return E_INVALIDARG;
  const KOVIPLMNavRepOccurrence_var occurrence = GetRepOccurrence(nullptr);
  if (!occurrence) return E_FAIL;
  return HandOutNewLink(out, KOVPLMOccurrenceWrapper(occurrence), KOVILinkableObject_var());
}
