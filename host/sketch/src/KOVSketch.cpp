/*
 * Implements the sketch feature: its elements, its plane, its edition state and its display.
 * Elements and constraints share the list "_FtrList"; KOVAddToSketch appends to it, Remove takes
 * from it and GetComponents filters it by interface. Around these changes, and around opening,
 * closing and evaluating, the sketch's plug is called in a fixed order. Evaluation brings the
 * hybrid constraints up to date with their sources.
 */
#include "KOVSketch.h"

#include "KOVModelEvents.h"
#include "KOVSketcher.h"
#include "ties/KOVIDescendants.h"
#include "ties/KOVIGeometricalElement.h"
#include "ties/KOVIMechanicalFeature.h"
#include "ties/KOVIMfRestore.h"
#include "ties/KOVISketch.h"
#include "ties/KOVISketchElementsAccess.h"
#include "ties/KOVISpecSynchronize.h"

namespace {

const KOVStartup kSketch{
    "Sketch",
    "WF2D.feat",
    "GraphicFeature",
    {attr::List(attr::Component("_FtrList")), attr::List(attr::Real("AxisData"))}};
const KOVStartup kPartSketch{PRTSketchStartUpType, "PRTSKETCH.feat", "Sketch"};

using AxisData = std::array<double, 9>;
// Origin, first direction and second direction, three numbers each: here the origin with the x and
// y axes.
constexpr AxisData kDefaultAxis{0, 0, 0, 1, 0, 0, 0, 1, 0};

/// Bound to a sketch once it has been edited. All extensions of the sketch share it.
class KOVSketchEdition : public KOVBaseUnknown {
  KOV_CLASS(KOVSketchEdition, KOVBaseUnknown, DataExtension);

 public:
  bool open = false;
};

// Returns a separate list, so that Remove can delete the constraints without changing the users it
// is walking through.
KOVList<KOVFeature_var> ConstraintsOn(const KOVFeature& element) {
  KOVList<KOVFeature_var> constraints;
  for (const KOVValue& user : element.Users()) {
    if (Is<KOVICst>(user.Object())) constraints.Append(user.Feature());
  }
  return constraints;
}

// The hybrid constraints are gathered first and synchronized afterwards, because synchronizing
// writes to features of the sketch. One failure does not stop the others; it only turns the final
// status into E_FAIL.
HRESULT SynchronizeConstraints(const KOVBaseUnknown* sketch) {
  KOVListValKOVBaseUnknown_var constraints;
  for (const KOVValue& element : KOVFeature::Of(sketch).Values("_FtrList")) {
    if (Is<KOVI2DHybConstraint>(element.Object())) constraints.Append(element.Object());
  }
  HRESULT status = S_OK;
  for (const KOVI2DHybConstraint_var constraint : constraints) {
    if (FAILED(constraint->Synchronize())) status = E_FAIL;
  }
  return status;
}

class KOVSketchExternalReferences : public KOVISketchExternalReferences {
  KOV_CLASS(KOVSketchExternalReferences, KOVISketchExternalReferences, CodeExtension, "Sketch");

 public:
  HRESULT SynchronizeHybridConstraints() override { return SynchronizeConstraints(this); }
};

class KOVSketchEditor : public KOVISketchEditor {
  KOV_CLASS(KOVSketchEditor, KOVISketchEditor, CodeExtension, "Sketch");

 public:
  HRESULT BeginEditing(int option) override {
    const KOVISketch_var sketch = this;
    return sketch ? sketch->OpenEdition(option) : E_FAIL;
  }
};

class KOVSketchFactory : public KOVISketchFactory {
  KOV_CLASS(KOVSketchFactory, KOVISketchFactory, CodeExtension, kContainerType);

 public:
  KOVISpecObject_var CreateSketch(const KOVBaseUnknown_var& support, int type) override {
    KOVUnicodeString startup = "Sketch";
    KOVUnicodeString catalog = "WF2D.feat";
    const KOVISketchStartUp_var choice = this;
    // The container may replace the start-up and its catalog according to the type. If it has no
    // such interface the defaults above stand; if it has one and that fails, no sketch is created.
    if (choice && FAILED(choice->GetSketchStartUp(startup, catalog, type))) return nullptr;

    KOVISpecObject_var sketch;
    if (FAILED(KOVOsmSUHandler(startup, "", catalog).Instanciate(sketch, this))) return nullptr;
    // A support that is a feature passes on its axis numbers. With any other support the sketch
    // stores none, and GetAxisData answers with the default plane.
    if (const KOVFeature_var plane = support)
      KOVFeature::Of(sketch.Get()).SetDoubles("AxisData", plane->GetDoubles("AxisData"));
    return sketch;
  }
};

}  // namespace

// A plug that does not want to be called is treated like a missing one, so callers need only test
// for null.
KOVISketchApplPlug_var KOVPlugOf(const KOVBaseUnknown* sketch) {
  KOVISketchApplPlug_var plug = sketch;
  return plug && plug->UsedCB() ? plug : nullptr;
}

void KOVAddToSketch(KOVFeature& sketch, KOVFeature& element) {
  const KOVISketchApplPlug_var plug = KOVPlugOf(&sketch);
  // The order matters to the plug: BeforeCreation sees the list without the element, AfterCreation
  // sees it included. The display is told last, when the element already has its place in the
  // sketch.
  if (plug) plug->BeforeCreation();
  sketch.SetSpecObject("_FtrList", &element);
  if (plug) plug->AfterCreation(&element);
  KOVDibVisuEventsToolbox::DispatchCreate(&element, &sketch);
}

void KOVSketchExtISpecObject::Remove(const KOVBaseUnknown_var& component, int closing) {
  const KOVFeature_var element = component;
  // Only a direct child held in this sketch's own list counts. A control point has the spline as
  // its father, so its removal goes straight to the base class, without plug calls or deleted
  // constraints.
  const bool isOwnElement =
      element && IsEqual(element->Father()) && element->FatherKey() == ChildListKey();
  if (!isOwnElement || closing != 0) {
    KOVSpecDescendantsExt::Remove(component, closing);
    return;
  }
  const KOVISketchApplPlug_var plug = KOVPlugOf(this);
  if (plug) plug->BeforeDeletion(element);
  // Constraints go before the element they refer to, so none is left pointing at something that
  // has been removed.
  for (const KOVFeature_var& constraint : ConstraintsOn(*element)) KOVFEDelete(constraint);
  KOVSpecDescendantsExt::Remove(component, closing);
  if (plug) plug->AfterDeletion();
}

HRESULT KOVSketchExtISpecObject::OpenEdition(int /*option*/) {
  if (IsNull()) return E_FAIL;
  // A second opening changes nothing and does not call the plug again.
  if (InEdition()) return S_FALSE;
  const KOVISketchApplPlug_var plug = KOVPlugOf(this);
  if (plug) plug->BeforeOpenEdition();
  // The flag is set between the two plug calls: during BeforeOpenEdition the sketch still counts
  // as closed, during InitializeOpenConfiguration as open.
  KOVExtensionOf<KOVSketchEdition>(this)->open = true;
  if (plug) plug->InitializeOpenConfiguration();
  return S_OK;
}

HRESULT KOVSketchExtISpecObject::CloseEdition(int evaluate, int /*option*/) {
  if (!InEdition()) return S_FALSE;
  // Cleared before the evaluation, so the sketch is closed even when that fails, and
  // AfterEvaluation already finds it closed. The evaluation's status is still returned.
  KOVExtensionOf<KOVSketchEdition>(this)->open = false;
  const HRESULT status = evaluate != 0 ? Evaluate() : S_OK;
  if (const KOVISketchApplPlug_var plug = KOVPlugOf(this)) plug->AfterCloseEdition();
  return status;
}

bool KOVSketchExtISpecObject::InEdition() {
  // The null test must come first, as the edition data is looked up on the sketch itself.
  return !IsNull() && KOVExtensionOf<KOVSketchEdition>(this)->open;
}

HRESULT KOVSketchExtISpecObject::Evaluate() {
  const HRESULT status = SynchronizeConstraints(this);
  // The plug is called even when a constraint failed to synchronize; the failure goes to the
  // caller.
  if (const KOVISketchApplPlug_var plug = KOVPlugOf(this)) plug->AfterEvaluation();
  return status;
}

HRESULT KOVSketchExtISpecObject::Transform(const KOVMathTransformation2D& map) {
  const KOVITransfo2D_var move = KOVSktFactory::GetInstance()->CreateTransfo2D(this);
  if (!move) return E_FAIL;
  move->SetTransformation(map);
  // Moves the direct components that can be transformed, sub-sketches included, and leaves the
  // sketch's axis data alone. No mode is set, so the tool's default, moving in place, applies.
  move->SetElements(GetComponents(KOVI2DTransformable::ClassName()));
  return move->Run();
}

// Constraints are in the same list, so a sketch that holds only constraints is not empty.
bool KOVSketchExtISpecObject::IsEmpty() { return !KOVFeature::Of(this).HasValue("_FtrList"); }

HRESULT KOVSketchExtISpecObject::GetAxisData(double* origin, double* first, double* second) {
  if (origin == nullptr || first == nullptr || second == nullptr) return E_INVALIDARG;
  const std::vector<double> stored = KOVFeature::Of(this).GetDoubles("AxisData");
  // Anything but exactly nine stored numbers counts as no plane at all, so the copies below never
  // read past the end.
  const double* data = stored.size() == kDefaultAxis.size() ? stored.data() : kDefaultAxis.data();
  std::copy_n(data, 3, origin);
  std::copy_n(data + 3, 3, first);
  std::copy_n(data + 6, 3, second);
  return S_OK;
}

HRESULT KOVSketchExtISpecObject::SetAxisData(const double* origin, const double* first,
                                             const double* second) {
  if (origin == nullptr || first == nullptr || second == nullptr) return E_INVALIDARG;
  const KOVMathVector normal =
      KOVMathVector{first[0], first[1], first[2]}.Cross({second[0], second[1], second[2]});
  // Refuses directions that span no plane: (1,0,0) and (2,0,0) have a zero cross product.
  // Infinite, NaN and vanishingly small normals fail as well. Unit length and a right angle are
  // not required: (1,0,0) and (1,1,0) pass and are stored as given.
  if (!std::isnormal(normal.Norm())) return E_INVALIDARG;
  // The directions are finite once their normal is; an origin that is not would move the whole
  // sketch out of reach of any point of it.
  if (!std::all_of(origin, origin + 3, [](double number) { return std::isfinite(number); })) {
    return E_INVALIDARG;
  }
  AxisData data{};
  // Each copy_n returns the position after its last number, so the innermost call fills 0 to 2,
  // the next 3 to 5 and the outer one 6 to 8, the layout GetAxisData reads.
  std::copy_n(second, 3, std::copy_n(first, 3, std::copy_n(origin, 3, data.begin())));
  return KOVFeature::Of(this).SetDoubles("AxisData", data);
}

KOVListValKOVBaseUnknown_var KOVSketchExtISpecObject::GetComponents(
    std::string_view interfaceName) {
  KOVListValKOVBaseUnknown_var elements;
  const KOVMetaClass* interface = KOVMetaClass::Find(interfaceName);
  // An unknown interface name gives an empty list, just as when no element answers it.
  if (interface == nullptr) return elements;
  for (const KOVValue& element : KOVFeature::Of(this).Values("_FtrList")) {
    if (element.Object()->Answers(*interface)) elements.Append(element.Object());
  }
  return elements;
}

HRESULT KOVSketchExtISpecObject::RetrieveHybConstraints(KOVListValKOVBaseUnknown_var& constraints) {
  // Appends to what the caller's list already holds; it is not cleared first.
  constraints.AppendAll(GetComponents(KOVI2DHybConstraint::ClassName()));
  return S_OK;
}

// Construction geometry is included, as nothing here asks for that flag.
std::vector<KOVShape2D> KOVSketchExtISpecObject::GetShapes() {
  std::vector<KOVShape2D> shapes;
  for (const KOVBaseUnknown_var& element : GetComponents(KOVI2DWFGeometry::ClassName())) {
    shapes.push_back(KOVShapeOf(KOVFeature::Of(element.Get())));
  }
  return shapes;
}

KOVISpecObject_var KOVSketchExtISpecObject::GetPart() {
  // Climbs to the ancestor that has no father itself; null when the sketch has none.
  const KOVFeature* top = KOVFeature::Of(this).Father();
  while (top != nullptr && top->Father() != nullptr) top = top->Father();
  return top;
}

KOV2DRep_var KOVSketchVisu::BuildRep() {
  const KOVISketchApplPlug_var plug = KOVPlugOf(this);
  // Called before any component is collected, so changes the plug makes now still show in this
  // representation.
  if (plug) plug->BeforeGeomVisualization();
  const auto rep = KOVNew<KOV2DBagRep>(KOVSubSketchPlacement(KOVFeature::Of(this)));
  rep->AddComponentsOf(this);
  // Added after the components, as the last child of the representation.
  if (plug) rep->AddChild(plug->GetDecorationRep());
  return rep;
}

KOV_REGISTER_BOA(KOVISpecObject, KOVSketchExtISpecObject);
namespace {
// Sub-sketches nest in one another as deep as a user stacks them.
[[maybe_unused]] const bool kSketchesUpdateAsEveryFeature =
    KOVUpdatesAsEveryFeature<KOVSketchExtISpecObject>();
}  // namespace
// These ties all lead to the same class, which is why its methods can call each other directly, as
// CloseEdition calls Evaluate.
KOV_REGISTER_TIE(KOVIDescendants, KOVSketchExtISpecObject);
KOV_REGISTER_TIE(KOVIGeometricalElement, KOVSketchExtISpecObject);
KOV_REGISTER_TIE(KOVIMechanicalFeature, KOVSketchExtISpecObject);
KOV_REGISTER_TIE(KOVIMfRestore, KOVSketchExtISpecObject);
KOV_REGISTER_TIE(KOVISketch, KOVSketchExtISpecObject);
KOV_REGISTER_TIE(KOVISketchElementsAccess, KOVSketchExtISpecObject);
KOV_REGISTER_TIE(KOVISpecSynchronize, KOVSketchExtISpecObject);
KOV_REGISTER_BOA(KOVISketchExternalReferences, KOVSketchExternalReferences);
KOV_REGISTER_BOA(KOVISketchEditor, KOVSketchEditor);
KOV_REGISTER_BOA(KOVISketchFactory, KOVSketchFactory);
KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVSketchVisu);
