/*
 * Keeps a product as a graph: a reference lists its instances, and each instance holds the product
 * or representation that it places. An occurrence stands for one way down through that graph.
 * AddInstance and AddRepInstance check their arguments, then leave it to Instantiate to make the
 * instance and append it to its father. Occurrences are made on demand, by Occurrence() at the top
 * and by Child() below, and are remembered only weakly, so whoever uses one must hold it. The
 * registrations decide which interfaces a node answers to, by whether it stands for a product or a
 * representation.
 */
#include "KOVProductComponents.h"

#include "KOVAttributes.h"
#include "ties/KOVIBuildPath.h"
#include "ties/KOVIDftGenRootOccurrenceMgt.h"
#include "ties/KOVIEditor.h"
#include "ties/KOVIMovable.h"
#include "ties/KOVIPLMNavOccurrence.h"
#include "ties/KOVIPLMNavReference.h"
#include "ties/KOVIPLMNavRepOccurrence.h"
#include "ties/KOVIPLMRepInstances.h"
#include "ties/KOVIPrdObject.h"
#include "ties/KOVIPrdRepInstance.h"
#include "ties/KOVIProduct.h"
#include "ties/PLMIRepReferenceDataAccess.h"

namespace {

template <class Node>
bool OfRepresentation(const KOVBaseUnknown& node) {
  // The cast is unchecked, so Node must be the class named in the same registration.
  return static_cast<const Node&>(node).IsOfRepresentation();
}

template <class Node>
bool OfProduct(const KOVBaseUnknown& node) {
  return !OfRepresentation<Node>(node);
}

KOVList<KOVIPrdRepInstance_var> RepInstancesOf(const KOVProductReference_var& reference) {
  // A representation converts to a null handle here, so asking for what lies below one gives an
  // empty list.
  return reference ? reference->ListRepInstances() : KOVList<KOVIPrdRepInstance_var>();
}

/// Links can point at the objects of a structure, though these lie in no document.
class KOVProductLinkable : public KOVILinkableObject {
  KOV_CLASS(KOVProductLinkable, KOVILinkableObject, CachedExtension, "KOVProductReference",
            "KOVProductInstance", "KOVProductOccurrence", "PLMWspSpecPVS", "KOVProductLinkObject");

 public:
  KOVDocument_var GetDocument() const override { return nullptr; }
};

/// A component that an attribute holds directly is loaded by a read, like the target of any link.
class KOVStoredComponent : public KOVIResolvableLink {
  KOV_CLASS(KOVStoredComponent, KOVIResolvableLink, CachedExtension, "KOVProductReference",
            "KOVProductInstance", "PLMWspSpecPVS");

 public:
  // With `load` false an unloaded component is only reported, and `object` stays as it was.
  HRESULT Resolve(bool load, KOVBaseUnknown_var& object) override {
    const KOVPLMComponent_var component = GetImpl();
    if (!component->IsLoaded()) {
      if (!load) return KOV_E_TARGET_UNLOADED;
      component->Load();
    }
    object = component;
    return S_OK;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVILinkableObject, KOVProductLinkable);
KOV_REGISTER_BOA(KOVIResolvableLink, KOVStoredComponent);

KOV_REGISTER_TIE(KOVIProduct, KOVProductReference);
KOV_REGISTER_TIE(KOVIPLMNavReference, KOVProductReference);
KOV_REGISTER_TIE(KOVIPLMRepInstances, KOVProductReference);
KOV_REGISTER_TIE(KOVIMovable, KOVProductReference);
KOV_REGISTER_TIE(KOVIDftGenRootOccurrenceMgt, KOVProductReference);
KOV_REGISTER_TIE(KOVIEditor, KOVProductReference);

KOV_REGISTER_TIE(KOVIPrdObject, KOVProductInstance);
KOV_REGISTER_TIE(KOVIBuildPath, KOVProductInstance);
// An instance of a product answers as that product would, one of a representation only as a
// KOVIPrdRepInstance. The two predicates are opposites, so one of the two sets applies and never
// both.
KOV_REGISTER_TIE(KOVIProduct, KOVProductInstance, OfProduct<KOVProductInstance>);
KOV_REGISTER_TIE(KOVIPLMRepInstances, KOVProductInstance, OfProduct<KOVProductInstance>);
KOV_REGISTER_TIE(KOVIMovable, KOVProductInstance, OfProduct<KOVProductInstance>);
KOV_REGISTER_TIE(KOVIPrdRepInstance, KOVProductInstance, OfRepresentation<KOVProductInstance>);

KOV_REGISTER_TIE(KOVIPrdObject, KOVProductOccurrence);
KOV_REGISTER_TIE(KOVIProduct, KOVProductOccurrence, OfProduct<KOVProductOccurrence>);
KOV_REGISTER_TIE(KOVIPLMNavOccurrence, KOVProductOccurrence, OfProduct<KOVProductOccurrence>);
KOV_REGISTER_TIE(KOVIPLMRepInstances, KOVProductOccurrence, OfProduct<KOVProductOccurrence>);
KOV_REGISTER_TIE(KOVIMovable, KOVProductOccurrence, OfProduct<KOVProductOccurrence>);
KOV_REGISTER_TIE(KOVIPLMNavRepOccurrence, KOVProductOccurrence,
                 OfRepresentation<KOVProductOccurrence>);
KOV_REGISTER_TIE(PLMIRepReferenceDataAccess, KOVProductOccurrence,
                 OfRepresentation<KOVProductOccurrence>);

KOVProductReference::~KOVProductReference() {
  // A reference that is the last to hold the next one down lets it go only here, after taking its
  // instances, so that a deep product goes level by level and not from within itself.
  std::vector<KOVProductInstance_var> below;
  // Once the list is cleared, `below` holds the instances in its place, so that their reference
  // counts show whether anyone else still needs them.
  const auto take = [&below](KOVListValKOVBaseUnknown_var& children) {
    for (const KOVProductInstance_var& instance : ListOf<KOVProductInstance>(children)) {
      below.push_back(instance);
    }
    children.RemoveAll();
  };
  take(children_);
  while (!below.empty()) {
    KOVProductInstance_var instance = std::move(below.back());
    below.pop_back();
    // A count of 1 is the local handle alone: the instance dies at the end of this round. The
    // second test also guards the cast below, which holds for products only.
    if (instance->References() != 1 || instance->IsOfRepresentation()) continue;
    auto& reference = static_cast<KOVProductReference&>(*instance->reference_);
    // A product placed twice shows a count of 2 in the first round and is passed over; that
    // round's instance then dies, and the second finds 1 and takes the children.
    if (reference.References() == 1) take(reference.children_);
  }
}

KOVProductInstance_var KOVProductReference::Instantiate(const KOVPLMComponent_var& reference,
                                                        std::string_view name,
                                                        const KOVMathTransformation& position) {
  // No test for a loop is made here; AddInstance makes it beforehand. The constructor of the
  // instance raises the count of the product, so it must not be raised here again.
  auto instance = KOVNew<KOVProductInstance>(*this, reference, name, position);
  children_.Append(instance);
  MarkChanged();
  return instance;
}

KOVObjectSet KOVProductReference::Contents() const {
  KOVObjectSet contents;
  contents.Insert(this);
  // The set is its own queue: it grows during the walk, so the size is read anew in each round,
  // and indices run from 1. A root with one instance of B gives root, instance, B; the instance is
  // no reference and is skipped, then B is expanded in its turn.
  for (int next = 1; next <= contents.List().Size(); ++next) {
    const KOVProductReference_var reference = contents.List()[next];
    if (!reference) continue;
    for (const KOVProductInstance_var& instance : reference->Instances()) {
      contents.Insert(instance);
      contents.Insert(instance->Reference());
    }
  }
  return contents;
}

KOVProductOccurrence_var KOVProductReference::Occurrence() const {
  KOVProductOccurrence_var top = occurrence_.Lock();
  // `top` keeps the new occurrence alive until it is returned, which the weak handle alone would
  // not. Later calls give the same one for as long as somebody holds it.
  if (!top) occurrence_ = top = KOVNew<KOVProductOccurrence>(this);
  return top;
}

KOVFrmEditor_var KOVProductReference::OpenEditor() {
  // A second call gives null, not the editor that is already open, until CloseEditor has run.
  if (editor_) return nullptr;
  shown_.InsertRoot(this);
  for (const KOVPLMComponent_var& component : ListOf<KOVPLMComponent>(Contents())) {
    // What is not loaded is left out and not loaded for the purpose. The product itself went in
    // above without this test.
    if (component->IsLoaded()) shown_.InsertRoot(component);
  }
  return editor_ = KOVFrmEditor::Open(Occurrence());
}

void KOVProductReference::CloseEditor() {
  editor_ = nullptr;
  shown_.RemoveAll();
}

KOVList<KOVIPrdRepInstance_var> KOVProductReference::ListRepInstances() const {
  // Picks by interface: KOVIPrdRepInstance is tied only to instances of representations, so those
  // of products drop out.
  return ListOf<KOVIPrdRepInstance>(children_);
}

HRESULT KOVProductReference::GetAbsPosition(KOVMathTransformation& position) const {
  // The default transformation, from which an occurrence also starts to compose its position.
  position = {};
  return S_OK;
}

HRESULT KOVProductReference::PrepareRootOccurrence() {
  if (!IsLoaded()) Load();
  // Load() is judged by its effect, so the state is asked for again after it.
  return IsLoaded() ? S_OK : E_FAIL;
}

void KOVProductReference::ReleaseContent() {
  // The editor and the list of what it shows go first, before the structure under them is taken
  // apart. The products that the instances place are not deleted with them.
  CloseEditor();
  for (const KOVProductInstance_var& instance : Instances()) instance->Delete();
  children_.RemoveAll();
}

KOVProductInstance::KOVProductInstance(const KOVProductReference& father,
                                       const KOVPLMComponent_var& reference, std::string_view name,
                                       const KOVMathTransformation& position)
    : KOVPLMComponent(Is<KOVProductReference>(reference) ? "Instance" : "RepInstance", name),
      father_(&father),
      reference_(reference),
      position_(position),
      ofRepresentation_(!Is<KOVProductReference>(reference)) {
  // Representations are not counted, being no KOVProductReference. The destructor undoes this
  // under the same condition, and the two must stay in step.
  if (!ofRepresentation_) ++static_cast<KOVProductReference&>(*reference_).instantiations_;
}

KOVProductInstance::~KOVProductInstance() {
  if (!ofRepresentation_) --static_cast<KOVProductReference&>(*reference_).instantiations_;
}

KOVList<KOVIPrdRepInstance_var> KOVProductInstance::ListRepInstances() const {
  return RepInstancesOf(reference_);
}

HRESULT KOVProductInstance::GetAbsPosition(KOVMathTransformation& position) const {
  position = position_;
  return S_OK;
}

KOVPathElement_var KOVProductInstance::ExtendPath(const KOVPathElement& path) const {
  const KOVProductOccurrence_var above = path.GetLeaf();
  // Child() also checks that this instance lies directly in what the leaf shows. The path passed
  // in is not changed; the result is an extended copy.
  const KOVProductOccurrence_var here = above ? above->Child(this) : nullptr;
  if (!here) return nullptr;
  auto extended = KOVNew<KOVPathElement>(path);
  extended->AddChildElement(here);
  return extended;
}

KOVProductOccurrence::~KOVProductOccurrence() {
  // The last holder of the occurrence above lets it go only after taking its father in turn, so
  // that a deep chain goes one at a time and not from within itself.
  KOVProductOccurrence_var above = std::move(father_);
  while (above && above->References() == 1) {
    // The father is taken out before `above` is replaced, so the occurrence that dies has nothing
    // left to release. For top > a > b > c, the end of c frees b, a and top in turn, and stops at
    // the first that is held elsewhere.
    KOVProductOccurrence_var next = std::move(above->father_);
    above = std::move(next);
  }
}

KOVProductOccurrence_var KOVProductOccurrence::Child(const KOVProductInstance_var& instance) const {
  if (!instance || instance->Father() != GetReferenceObject()) return nullptr;
  // The entry is weak because a child holds this occurrence as its father: a strong one would
  // close a ring that keeps both alive. An expired entry is filled again in place.
  KOVBaseUnknown_WR& known = children_[instance.Get()];
  KOVProductOccurrence_var child = known.Lock();
  if (!child) known = child = KOVNew<KOVProductOccurrence>(*this, instance);
  return child;
}

KOVList<KOVProductInstance_var> KOVProductOccurrence::Path() const {
  KOVList<KOVProductInstance_var> path;
  // Climbs to the top, which has no instance and adds nothing, hence the reversal afterwards. An
  // occurrence of a representation is skipped, so its path is that of the product above it.
  for (const KOVProductOccurrence* step = this; !step->IsTop(); step = step->father_.Get()) {
    if (!step->IsOfRepresentation()) path.Append(step->instance_);
  }
  std::ranges::reverse(path);
  return path;
}

KOVIPrdObject_var KOVProductOccurrence::GetRootProductObject() const {
  return root_ ? root_->Occurrence() : nullptr;
}

KOVBaseUnknown_var KOVProductOccurrence::GetReferenceObject() const {
  if (IsTop()) return root_;
  return instance_->Reference();
}

KOVList<KOVIPrdRepInstance_var> KOVProductOccurrence::ListRepInstances() const {
  return RepInstancesOf(GetReferenceObject());
}

HRESULT KOVProductOccurrence::GetAbsPosition(KOVMathTransformation& position) const {
  KOVMathTransformation composed;
  for (const KOVProductInstance_var& instance : Path()) {
    if (!instance) return E_FAIL;
    // The outermost instance comes first: instances a and b give a * b, and the order matters. An
    // empty path leaves the default transformation, and a failure leaves the caller's `position`
    // untouched.
    composed = composed * instance->Position();
  }
  position = composed;
  return S_OK;
}

KOVBaseUnknown_var KOVProductOccurrence::GetData() const {
  // The conversion gives null for a product, which therefore has no data.
  const PCCMemRPXRepReference_var representation = GetReferenceObject();
  return representation ? representation->GetData() : nullptr;
}

KOVIPLMComponent_var KOVProductStructure::CreateReference(std::string_view name) {
  return KOVNew<KOVProductReference>(name);
}

// Gives null for whatever would make a product contain itself. If B already contains A, adding B
// to A is refused, because the contents of B include A. A father that is instantiated nowhere
// spares the walk through the contents.
KOVIPLMComponent_var KOVProductStructure::AddInstance(const KOVIPLMComponent_var& father,
                                                      const KOVIPLMComponent_var& reference,
                                                      std::string_view name,
                                                      const KOVMathTransformation& position) {
  const KOVProductReference_var holder = father;
  const KOVProductReference_var product = reference;
  if (!holder || !product || holder == product) return nullptr;
  // Only a reference that is instantiated somewhere can lie below the product.
  if (holder->IsInstantiated() && product->Contents().Contains(holder)) return nullptr;
  return holder->Instantiate(product, name, position);
}

KOVIPLMComponent_var KOVProductStructure::AddRepInstance(
    const KOVIPLMComponent_var& father, const KOVIPLMNavRepReference_var& representation,
    std::string_view name) {
  const KOVProductReference_var holder = father;
  // No test for a loop is needed, since a representation has no instances below it.
  return holder && representation ? holder->Instantiate(representation, name) : nullptr;
}

KOVIPLMNavRepReference_var KOVProductStructure::CreateRepresentation(
    const KOVDocument_var& document, std::string_view name) {
  // A document that already has a representation is refused, so it does not get a second one here.
  if (!document || PCCMemRPXRepReference::Of(document)) return nullptr;
  const auto representation = KOVNew<PCCMemRPXRepReference>("Shape", document);
  representation->SetAttribute(KOVPLMComponent::kName, name);
  return representation;
}
