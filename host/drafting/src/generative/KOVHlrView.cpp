// The hidden-line view: the component of a generated view that follows the part and owns the
// geometry made of it.
#include "KOVDrawingModel.h"
#include "KOVDrwOperators.h"
#include "KOVEdgeProjection.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"
#include "KOVSketchElements.h"
#include "ties/KOVIDftGenData.h"
#include "ties/KOVIDftGenView.h"
#include "ties/KOVIDftGenerSpec.h"
#include "ties/KOVIDrwResult.h"
#include "ties/KOVIHlrView.h"
#include "ties/KOVIIsolate.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

// The same text stands in kHlrView above, and IsGenerated compares it with the father key of an
// element to tell generated geometry from other geometry.
constexpr KOVAttr kGeometry = "GeneratedGeometry";

// "Source" is the link as it was given. "Part" is the root feature that it led to, whose changes
// put the view out of date.
const KOVStartup kHlrView{
    "HlrViewFeat",
    "DraftCatalog.feat",
    kFeatureType,
    {attr::List(attr::Component("GeneratedGeometry")), attr::Input(attr::External("Source")),
     attr::Input(attr::External("Part")), attr::List(attr::Real("Recipe")), attr::Boolean("Failed"),
     attr::Component("GMETable")}};

// Resolving a link overwrites `source` with what the link leads to; anything that is not a link is
// taken as it is. Null means that no part was reached, which Build and CommitLink treat as a
// failure.
KOVIPart_var PartBehind(KOVBaseUnknown_var source) {
  if (const KOVIResolvableLink_var link = source; link && FAILED(link->Resolve(true, source))) {
    return nullptr;
  }
  return KOVPartOf(source);
}

KOVProjectionRecipe RecipeOf(const KOVFeature* view) {
  const KOVIGenerSpec_var specification = view;
  // The lines below use `view` without another check, so a view that is missing or not generative
  // has to leave here, with an empty recipe.
  if (!specification) return {};
  KOVProjectionRecipe recipe{.plane = specification->GetProjectionPlane()};
  if (view->HasValue(kSection)) recipe.section = specification->GetSectionKind();
  if (const KOVFeature* detail = view->Target(kDetail)) {
    const KOVFigure circle(*detail);
    // The figure holds the centre and a point of the circle, so its length is the radius: 10, 20,
    // 13, 24 gives a radius of 5 round (10, 20).
    recipe.window = KOVArc2D{circle.from, circle.Length()};
  }
  for (const KOVValue& band : view->Values(kBreaks)) {
    const KOVFigure corners(*band.Feature());
    // Only the x of the two corners counts, so a band hides the whole height of the view between
    // them.
    recipe.breaks.push_back({corners.from.x, corners.to.x});
  }
  return recipe;
}

class KOVHlrViewExt : public KOVSpecObjectExt {
  KOV_CLASS(KOVHlrViewExt, KOVSpecObjectExt, DataExtension, "HlrViewFeat");

 public:
  /// The view's plane, operators and own link are no inputs of this feature, so they are compared.
  int Update(const KOVBaseUnknown_var& domain) override {
    // A view with a link of its own is built again at each update. Otherwise the recipe of the
    // last successful build decides, compared number by number without a tolerance.
    const bool hasOwnLink = View() != nullptr && View()->HasValue(Keys::GetKeyViewDoc());
    if (hasOwnLink || RecipeOf(View()).Numbers() != Self().GetDoubles("Recipe")) SetUpToDate(false);
    return KOVSpecObjectExt::Update(domain);
  }

  /// A part that cannot be reached fails the build, and leaves the geometry as it was.
  int Build() override {
    const KOVProjectionRecipe recipe = RecipeOf(View());
    std::vector<KOVShape2D> shapes;
    if (const std::optional<KOVBaseUnknown_var> source = LoadSource()) {
      const KOVIPart_var part = PartBehind(*source);
      // Leaves before anything is written, so the old geometry and the old recipe still belong
      // together.
      if (!part) return kUpdateFailed;
      Self().SetExternalObject("Part", part.Impl());
      shapes = ProjectEdges(part->GetEdges(), recipe);
    }
    // Without a link `shapes` is empty, which clears the geometry and counts as success. Equal
    // shapes leave the elements in place, so that they are not erased and made anew for nothing.
    if (shapes != Shapes() && FAILED(ReplaceGeometry(shapes))) return kUpdateFailed;
    // Stored only once the geometry matches it. After a failure the old numbers remain, and Update
    // still sees a changed recipe as changed.
    Self().SetDoubles("Recipe", recipe.Numbers());
    SetFailed(false);
    return kUpdateSucceeded;
  }

  // KOVIHlrView

  std::optional<KOVDraftingBox2D> GetBox() {
    KOVDraftingBox2D box;
    for (const KOVShape2D& shape : Shapes()) box.Grow(KOVBounds(shape));
    return box.IsEmpty() ? std::nullopt : std::optional(box);
  }

  KOVListValKOVISpecObject_var GetGeneratedGeometry() {
    return ListOf<KOVISpecObject>(Self().GetSpecObjects(kGeometry));
  }

  // The stored recipe stays, so the comparison in Update would find nothing to do; the feature has
  // to be marked out of date here.
  void Reset(int /*options*/) {
    ReplaceGeometry({});
    SetUpToDate(false);
  }

  bool HasFailed() { return Self().GetBoolean("Failed"); }
  void SetFailed(bool failed) {
    if (failed != HasFailed()) Self().SetBoolean("Failed", failed);
  }

  void OnPasted() { SetUpToDate(false); }

  // KOVIDrwResult

  KOVISpecObject_var GetResult() { return GetImpl(); }
  bool HasGeometry() { return Self().HasValue(kGeometry); }
  // Tells the viewers once about any number of replacements since the last call, and returns
  // S_FALSE if there were none. The flag is cleared before the event is sent, whatever the event
  // returns.
  HRESULT Publish() {
    if (!std::exchange(unpublished_, false)) return S_FALSE;
    return KOVDibVisuEventsToolbox::DispatchModify(GetImpl());
  }

  // The client interfaces

  KOVIDftGenData_var GetGenerationData() { return GetImpl(); }
  KOVMathPlane GetProjectionPlane() { return RecipeOf(View()).plane; }

  // First step of changing the link: the source is only remembered. CheckLink may then test it,
  // and nothing stored in the feature changes before CommitLink.
  HRESULT ProposeLink(const KOVBaseUnknown_var& source) {
    if (!source) return E_INVALIDARG;
    proposal_ = source.Impl();
    return S_OK;
  }

  HRESULT CheckLink() { return PartBehind(proposal_) ? S_OK : E_FAIL; }

  HRESULT CommitLink(int /*options*/) {
    // The proposal is used up even if the commit fails, and has to be made again. A commit without
    // a proposal removes the link.
    const KOVBaseUnknown_var source = std::exchange(proposal_, nullptr);
    if (source && !PartBehind(source)) return E_FAIL;
    // LoadSource prefers the view's own link, which would hide the new source if it stayed.
    if (View() != nullptr) View()->Unset(Keys::GetKeyViewDoc());
    Self().Unset("Part");
    return source ? Self().SetExternalObject("Source", source) : Self().Unset("Source");
  }

  KOVBaseUnknown_var GetLinkedObject() {
    KOVBaseUnknown_var source;
    Self().GetExternalObject("Source", KOVFlavorParam::Described, source);
    return source;
  }

  /// Hands the geometry over to the view, and lets go of the part.
  HRESULT Isolate(KOVListValKOVBaseUnknown_var* isolated) {
    KOVFeature* view = View();
    if (view == nullptr) return E_FAIL;
    // Each element is detached from this feature before the view takes it. From then on Shapes no
    // longer finds it, and ReplaceGeometry, which erases only what is under kGeometry, cannot
    // touch it.
    for (const KOVFeature_var element : Self().GetSpecObjects(kGeometry)) {
      element->Detach();
      view->SetSpecObject(KOVKeySetMechMod::GetKeyMechanicalFeature_FtrList(), element);
    }
    Self().Unset("Source");
    Self().Unset("Part");
    // The key is added to this one view, and has to exist before its value is set.
    view->AddKey("GenViewIsolated", KOVAttrKind::Boolean);
    view->SetBoolean("GenViewIsolated", true);
    if (isolated != nullptr) isolated->Append(GetImpl());
    return S_OK;
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }
  KOVFeature* View() const { return Self().Father(); }

  /// Nothing when there is no link, and null when there is one that leads nowhere.
  std::optional<KOVBaseUnknown_var> LoadSource() const {
    // The view's own link comes before "Source". Build relies on the two kinds of nothing: no link
    // empties the view, whereas a link that yields null fails the build.
    KOVBaseUnknown_var source;
    if (View() != nullptr && View()->HasValue(Keys::GetKeyViewDoc())) {
      View()->GetExternalObject(Keys::GetKeyViewDoc(), KOVFlavorParam::Load, source);
    } else if (Self().HasValue("Source")) {
      Self().GetExternalObject("Source", KOVFlavorParam::Load, source);
    } else {
      return std::nullopt;
    }
    return source;
  }

  // Reads the shapes back in stored order, which is the order ProjectEdges gave them, so that
  // Build can compare the two lists directly.
  std::vector<KOVShape2D> Shapes() const {
    std::vector<KOVShape2D> shapes;
    for (const KOVValue& element : Self().Values(kGeometry)) {
      shapes.push_back(KOVI2DWFGeometry_var(element.Object())->GetShape());
    }
    return shapes;
  }

  HRESULT ReplaceGeometry(const std::vector<KOVShape2D>& shapes) {
    // Set before the first element goes, so that Publish also reports a replacement that breaks
    // off halfway.
    unpublished_ = true;
    while (KOVFeature* old = Self().Target(kGeometry)) old->Erase();
    for (const KOVShape2D& shape : shapes) {
      const bool isPoint = std::holds_alternative<KOVMathPoint2D>(shape);
      const KOVFeature_var element =
          KOVFeature::Create(isPoint ? "2DPoint" : "2DLine", Self().Container());
      Self().SetSpecObject(kGeometry, element);
      // A failure leaves the elements made so far in the list. Build then fails too, and its next
      // run compares against that partial list.
      if (FAILED(KOVI2DWFGeometry_var(element)->SetShape(shape))) return E_FAIL;
      element->SetUpToDate(true);
    }
    return S_OK;
  }

  // Set by ProposeLink and emptied by CommitLink; it is a plain member and not an attribute of the
  // feature.
  KOVBaseUnknown_var proposal_;
  bool unpublished_ = false;
};

}  // namespace

KOV_REGISTER_BOA(KOVISpecObject, KOVHlrViewExt);
KOV_REGISTER_TIE(KOVIHlrView, KOVHlrViewExt);
KOV_REGISTER_TIE(KOVIDrwResult, KOVHlrViewExt);
KOV_REGISTER_TIE(KOVIDftGenView, KOVHlrViewExt);
KOV_REGISTER_TIE(KOVIDftGenData, KOVHlrViewExt);
KOV_REGISTER_TIE(KOVIDftGenerSpec, KOVHlrViewExt);
KOV_REGISTER_TIE(KOVIIsolate, KOVHlrViewExt);
