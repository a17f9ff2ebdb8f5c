/*
 * Constraints are features that link up to three elements and carry one value; here they are
 * declared, read and created. The factory sits on the sketch: it checks the request, fills a new
 * constraint and hands it to KOVAddToSketch. A hybrid constraint also links an external source,
 * and its Synchronize copies that source's current shape into the constrained element.
 */
#include "KOVSketcher.h"

namespace {

constexpr int kMostElements = 3;

const KOVStartup kConstraint{"Constraint",
                             "WF2D.feat",
                             "GraphicFeature",
                             {attr::List(attr::Link("Elements")), attr::Real("Value")}};
const KOVStartup kSketchConstraint{"ConstraintDYS", "WF2D.feat", "Constraint"};
const KOVStartup kPartConstraint{"ConstraintPRT", "WF2D.feat", "Constraint"};
const KOVStartup kDraftingConstraint{"ConstraintDRW", "WF2D.feat", "Constraint"};
const KOVStartup kHybridConstraint{
    "ConstraintHYB", "WF2D.feat", "Constraint", {attr::External("Source")}};

class KOVConstraintExt : public KOVICst {
  KOV_CLASS(KOVConstraintExt, KOVICst, CodeExtension, "Constraint");

 public:
  // Elements count from one, in the order in which CreateConstraint linked them; zero and negative
  // indexes give null.
  KOVBaseUnknown_var GetElement(int index) override {
    return index > 0 ? KOVFeature::Of(this).Target("Elements", index) : nullptr;
  }
  double GetValue() override { return KOVFeature::Of(this).GetDouble("Value"); }
};

class KOVHybridConstraintExt : public KOVI2DHybConstraint {
  KOV_CLASS(KOVHybridConstraintExt, KOVI2DHybConstraint, CodeExtension, "ConstraintHYB");

 public:
  HRESULT Synchronize() override {
    const KOVFeature& self = KOVFeature::Of(this);
    // Without a source there is nothing to follow. S_FALSE is a success code, so
    // SynchronizeConstraints does not report it as a failure.
    if (!self.HasValue("Source")) return S_FALSE;
    KOVBaseUnknown_var stored;
    self.GetExternalObject("Source", KOVFlavorParam::Loaded, stored);
    const KOVI2DWFGeometry_var source = stored;
    const KOVI2DWFGeometry_var element = self.Target("Elements");
    // SetShape refuses a shape of another kind: when the source was a line and is now a circle,
    // the element keeps its old line and the error goes back to the caller.
    return source && element ? element->SetShape(source->GetShape()) : E_FAIL;
  }
};

class KOVConstraintFactory : public KOVI2DConstraintFactory {
  KOV_CLASS(KOVConstraintFactory, KOVI2DConstraintFactory, CodeExtension, "Sketch");

 public:
  KOVBaseUnknown_var CreateConstraint(const KOVListValKOVBaseUnknown_var& elements, double value,
                                      std::string_view lateType) override {
    KOVFeature& sketch = KOVFeature::Of(this);
    const KOVMetaClass* type = KOVMetaClass::Find(lateType);
    const auto isNear = [&](const KOVFeature_var& element) {
      return element && element->Document() == sketch.Document();
    };
    // Everything is checked before the feature is created, so a refused request leaves no
    // half-made constraint. A null element fails isNear, and so does one from another document.
    if (IsNull() || type == nullptr || !type->IsAKindOf(kConstraint.Type()) || elements.IsEmpty() ||
        elements.Size() > kMostElements || !std::ranges::all_of(elements, isNear)) {
      return nullptr;
    }
    const KOVFeature_var constraint = KOVFeature::Create(*type, sketch.Container());
    if (!constraint) return nullptr;
    for (const KOVBaseUnknown_var& element : elements)
      constraint->SetSpecObject("Elements", element);
    constraint->SetDouble("Value", value);
    // The constraint joins the sketch only once its elements and value are set, so the plug's
    // AfterCreation sees it filled.
    KOVAddToSketch(sketch, *constraint);
    return constraint;
  }

  KOVBaseUnknown_var CreateHybConstraint(const KOVBaseUnknown_var& source) override {
    const KOVI2DWFGeometry_var geometry = source;
    const KOVI2DWFFactory_var factory = this;
    if (!geometry || !factory) return nullptr;
    // The element is a new copy of the source's shape in this sketch. If the factory gives null,
    // for instance because the sketch takes no geometry, CreateConstraint refuses the null element
    // and the result is null too.
    const KOVFeature_var constraint = CreateConstraint({factory->Create(geometry->GetShape())}, 0,
                                                       kHybridConstraint.Type().Name());
    if (constraint) constraint->SetExternalObject("Source", source);
    return constraint;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVICst, KOVConstraintExt);
KOV_REGISTER_BOA(KOVI2DHybConstraint, KOVHybridConstraintExt);
KOV_REGISTER_BOA(KOVI2DConstraintFactory, KOVConstraintFactory);
