// Callouts of both kinds. They store no geometry, and draw what their element says.
#include "KOVDftViewName.h"
#include "KOVDrwAnnotations.h"
#include "KOVDrwElement.h"
#include "KOVDrwGenerative.h"
#include "ties/KOVIAnnCallout.h"
#include "ties/KOVIDrwCallout.h"
#include "ties/KOVIDrwCalloutAccess.h"
#include "ties/KOVIDrwElement.h"
#include "ties/KOVIFeatureBuild.h"

namespace {

constexpr const char* kCatalog = "DraftCatalog.feat";
constexpr int kDashAndDot = 4;

const KOVStartup kCalloutBase{"DrwCalloutBase",
                              kCatalog,
                              "GraphicFeature",
                              {attr::Input(attr::Link("Element")), attr::Integer("Mode", 1),
                               attr::Component("FirstText"), attr::Component("SecondText")}};
// The two kinds add no attributes of their own, so one extension on the base type serves both.
const KOVStartup kDraftingCallout{"DrwCallout", kCatalog, "DrwCalloutBase"};
const KOVStartup kAnnotationCallout{"AnnCallout", kCatalog, "DrwCalloutBase"};

class KOVCalloutExt : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOVCalloutExt, KOVI2DGeoVisu, CachedExtension, "DrwCalloutBase");

 public:
  KOVISpecObject_var GetGenerativeElement() { return Self().Target("Element"); }
  // This is the same link that GetGenerativeElement follows, asked for the interface that knows
  // strokes and label places. It is null when the element lacks that interface.
  KOVIDrwCalloutSpec_var GetCalloutSpec() { return Self().Target("Element"); }
  KOVISpecObject_var GetFirstText() { return Self().Target("FirstText"); }
  KOVISpecObject_var GetSecondText() { return Self().Target("SecondText"); }

  /// Sets the letter of the defined view beside the mark. Mode 0 asks for a mark without letters.
  HRESULT Build() {
    const KOVIDrwCalloutSpec_var element = GetCalloutSpec();
    // Labels from an earlier build are left as they are in this case.
    if (!element || Self().GetInteger("Mode") == 0) return S_FALSE;
    // The letter belongs to the view that the element defines, which is the element's father, and
    // not to the view that shows the callout.
    const KOVIViewNameOwner_var definedView = KOVFeature::Of(element.Get()).Father();
    const KOVIViewName_var name = definedView ? definedView->GetViewName() : nullptr;
    const std::vector<KOVMathPoint2D> places = element->GetLabelPositions();
    // The number of places decides the number of labels: one place gives only the first text, and
    // none gives no text.
    if (name && !places.empty()) Label("FirstText", name->GetIdent(), places[0]);
    if (name && places.size() > 1) Label("SecondText", name->GetIdent(), places[1]);
    return S_OK;
  }

  KOV2DRep_var BuildRep() override {
    const KOVIDrwCalloutSpec_var element = GetCalloutSpec();
    if (!element) return nullptr;
    KOVPen pen = KOVPen::Of(this);
    // The width is fixed before the pen is copied, so arrows and marks are equally thin and differ
    // only in line type.
    pen.width = kThinPen.width;
    KOVPen markPen = pen;
    markPen.lineType = kDashAndDot;

    const auto bag = KOVNew<KOV2DBagRep>();
    for (const KOVIDrwCalloutSpec::Stroke& stroke : element->GetCalloutStrokes()) {
      bag->AddCurve(KOVPolyline2D{stroke.points}, stroke.isArrow ? pen : markPen);
      if (!stroke.isArrow) continue;
      // The arrowhead follows the chord from the first point of the stroke to the last. A stroke
      // from (0, 0) to (0, 5) has a norm of 5 and gives the direction (0, 1).
      const KOVMathVector2D way = stroke.points.back() - stroke.points.front();
      bag->AddChild(
          ArrowheadRep(stroke.points.back(), 1 / way.Norm() * way, PaperMillimetre(Self()), pen));
    }
    bag->AddComponentsOf(GetImpl());
    return bag;
  }

  /// A pasted callout stays only when its element is defined on the view that it has come with.
  void AdjustForPaste(const KOVISpecObject_var& /*target*/) {
    const KOVFeature* element = Self().Target("Element");
    const KOVIDrwGenerativeOperator_var definition = element;
    const KOVIDrwEltInView_var placed = GetImpl();
    // A generative operator names its view itself. For any other element the father counts,
    // provided that it is a view.
    const KOVIView_var home =
        definition ? definition->GetView() : KOVIView_var(element ? element->Father() : nullptr);
    // The callout deletes itself here, so nothing may use it after this line.
    if (!placed || !home || home != placed->GetView()) KOVFEDelete(GetImpl());
  }

  // All that the callout points at goes into the first list. The second is left as the caller
  // passed it.
  HRESULT GetPointedElements(KOVListValKOVBaseUnknown_var& inDrawing,
                             KOVListValKOVBaseUnknown_var& /*outside*/) {
    inDrawing.AppendAll(Self().GetSpecObjects("Element"));
    return S_OK;
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }

  /// A label that is there already stays where the user has put it.
  void Label(KOVAttr key, const KOVUnicodeString& letter, const KOVMathPoint2D& place) const {
    // Position and justification are set only when the label is created, while the letter below is
    // compared on every build.
    if (!Self().HasValue(key)) {
      const KOVFeature_var created = KOVFeature::Create("DrwText", Self().Container());
      Self().SetSpecObject(key, created);
      KOVIDrwTextProperties_var(created)->SetJustification(KOVDrwJustification::Centre);
      // The anchor is lowered by half the text height, which centres the label on its place. That
      // is 1.75 paper millimetres, or 3.5 units in a view at a scale of 0.5.
      KOVIDrwText_var(created)->SetPosition(
          place - KOVMathVector2D{0, kTextHeight / 2 * PaperMillimetre(Self())});
    }
    const KOVIDrwText_var label = Self().Target(key);
    // SetText announces a change each time it is called, so an unchanged letter is not written
    // again.
    if (label->GetText() != letter) label->SetText(letter);
    Self().Target(key)->SetUpToDate(true);
  }
};

// Makes annotation callouts in the dress-up that it extends. Each public method first checks the
// kind of the element, and a wrong kind gives null before any feature is created.
class KOVAnnCalloutFactoryExt : public KOVIAnnCalloutFactory {
  KOV_CLASS(KOVAnnCalloutFactoryExt, KOVIAnnCalloutFactory, CachedExtension, "DrwDressUp");

 public:
  KOVIAnnCallout_var CreateSectionCallout(const KOVIDrwCalloutSpec_var& section) override {
    return Is<KOVISection>(section) ? Create(section) : nullptr;
  }
  KOVIAnnCallout_var CreateProjectionCallout(const KOVIDrwCalloutSpec_var& projection) override {
    return Is<KOVIProjection>(projection) ? Create(projection) : nullptr;
  }

 private:
  KOVIAnnCallout_var Create(const KOVIDrwCalloutSpec_var& element) const {
    // The order matters. The callout joins the dress-up first, so that PaperMillimetre can climb
    // to the scale of the view, and the element is linked before Build, which reads it to place
    // the labels.
    const KOVFeature_var callout = CreateAnnotation(GetImpl(), "AnnCallout");
    callout->SetSpecObject("Element", element);
    KOVISpecObject_var(callout)->Build();
    return callout;
  }
};

// Both kinds share KOVCalloutExt, and these tests, passed to the ties below, decide which of the
// callout interfaces an object answers.
bool IsDraftingCallout(const KOVBaseUnknown& callout) { return callout.IsAKindOf("DrwCallout"); }
bool IsAnnotationCallout(const KOVBaseUnknown& callout) { return callout.IsAKindOf("AnnCallout"); }

}  // namespace

KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVCalloutExt);
KOV_REGISTER_TIE(KOVIFeatureBuild, KOVCalloutExt);
KOV_REGISTER_TIE(KOVIDrwElement, KOVCalloutExt);
KOV_REGISTER_TIE(KOVIDrwCallout, KOVCalloutExt, IsDraftingCallout);
KOV_REGISTER_TIE(KOVIDrwCalloutAccess, KOVCalloutExt, IsDraftingCallout);
KOV_REGISTER_TIE(KOVIAnnCallout, KOVCalloutExt, IsAnnotationCallout);
KOV_REGISTER_BOA(KOVIAnnCalloutFactory, KOVAnnCalloutFactoryExt);
