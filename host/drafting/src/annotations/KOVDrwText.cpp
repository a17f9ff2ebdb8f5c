/*
 * Provides text annotations, which either show a stored string or follow a view. While "NamedView"
 * leads to a view, GetText composes the name and the scale at each call and the stored string is
 * only a reserve; SetText cuts that link. Setters write to the model and then announce the change,
 * and BuildRep draws from what the getters return. CreateTextFromViewName at the end makes the
 * kind that follows a view.
 */
#include "KOVDftModelToolbox.h"
#include "KOVDftViewName.h"
#include "KOVDrwAnnotations.h"
#include "KOVDrwUpdate.h"
#include "KOVError.h"
#include "KOVModelEvents.h"
#include "ties/KOVIAnnIsolate.h"
#include "ties/KOVIDrwText.h"
#include "ties/KOVIDrwTextProperties.h"

namespace {

const KOVStartup kText{
    "DrwText",
    "DraftCatalog.feat",
    "DrwAnnotation",
    {attr::String("Text"), attr::Real("Height", kTextHeight), attr::Integer("Justification"),
     attr::Link("NamedView"), attr::Boolean("ShowsName"), attr::Boolean("ShowsScale")}};

const KOVMsgCatalog kMessages{"KOVDrwText", {{"Scale", "Scale: "}}};

KOVUnicodeString ScaleLine(const KOVBaseUnknown_var& view) {
  // The scale stays 1 when the view has no make-up, which reads "1:1".
  double scale = 1;
  if (const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view)) {
    makeUp->GetScale(&scale);
  }
  // A scale below 1 is shown by its inverse: 0.5 gives "1:2", while 2 gives "2:1".
  return KOVMsgCatalog::Find("KOVDrwText", "Scale").value_or("") +
         (scale < 1 ? "1:" + ShortNumber(1 / scale) : ShortNumber(scale) + ":1");
}

class KOVDrwTextExt : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOVDrwTextExt, KOVI2DGeoVisu, CachedExtension, "DrwText");

 public:
  KOVUnicodeString GetText() {
    const KOVFeature* view = Self().Target("NamedView");
    if (view == nullptr) return Self().GetString("Text");
    KOVUnicodeString text = Self().GetBoolean("ShowsName") ? KOVAliasOf(view) : KOVUnicodeString();
    // The line break comes only after a name, so a scale shown alone does not start with an empty
    // line.
    if (Self().GetBoolean("ShowsScale")) text += (text.empty() ? "" : "\n") + ScaleLine(view);
    return text;
  }

  /// A text that the user has written no longer follows a view's name.
  HRESULT SetText(const KOVUnicodeString& text) {
    Self().Unset("NamedView");
    // The link is already unset when Shown announces the change, so a listener that calls GetText
    // gets the new string.
    return Shown(Self().SetString("Text", text));
  }

  KOVMathPoint2D GetPosition() { return PointOf(Self()); }
  // This goes without Shown, because SetPoints sends the event itself.
  HRESULT SetPosition(const KOVMathPoint2D& position) {
    return SetPoints(Self(), std::array{position});
  }

  double GetHeight() { return Self().GetDouble("Height"); }
  HRESULT SetHeight(double height) {
    // The height is in paper millimetres, and BuildRep turns it into view units. isfinite also
    // stops NaN, which the comparison would let through.
    if (!std::isfinite(height) || height <= 0) return E_INVALIDARG;
    return Shown(Self().SetDouble("Height", height));
  }

  KOVDrwJustification GetJustification() {
    return static_cast<KOVDrwJustification>(Self().GetInteger("Justification"));
  }
  HRESULT SetJustification(KOVDrwJustification justification) {
    return Shown(Self().SetInteger("Justification", static_cast<int>(justification)));
  }

  HRESULT Refresh(int* changes) {
    if (changes != nullptr) *changes = IsVisualized() ? 1 : 0;
    return KOVDibVisuEventsToolbox::DispatchModify(GetImpl());
  }

  // Freezing stores what the text shows now. Otherwise the text falls back to its stored string.
  // Either is read before SetText unsets the link, and a text without a link gives S_FALSE and
  // stays unchanged.
  HRESULT Isolate(bool freeze) {
    if (!Self().HasValue("NamedView")) return S_FALSE;
    return SetText(freeze ? GetText() : Self().GetString("Text"));
  }

  KOV2DRep_var BuildRep() override {
    KOVText2D text{.text = GetText(),
                   .anchor = GetPosition(),
                   .height = GetHeight() * PaperMillimetre(Self()),
                   .alignment = static_cast<int>(GetJustification()) / 2.0};
    if (text.text.empty()) return nullptr;
    return KOVNew<KOV2DTextRep>(std::move(text), KOVPen::Of(this));
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }

  // Announces the change only when the write succeeded, and passes its status through.
  HRESULT Shown(HRESULT status) const {
    if (SUCCEEDED(status)) KOVDibVisuEventsToolbox::DispatchModify(GetImpl());
    return status;
  }
};

/// A text takes part in the update, and depends on nothing.
class KOVDrwTextUpdateExt : public KOVCompDrwUpdateAdapter {
  KOV_CLASS(KOVDrwTextUpdateExt, KOVCompDrwUpdateAdapter, CachedExtension, "DrwText");
};

/// An editor of this host has no windows, so its toolbars are never active and hold no choices.
class KOVEditorToolbarsExt : public KOVIDrwPropTBManager {
  KOV_CLASS(KOVEditorToolbarsExt, KOVIDrwPropTBManager, CachedExtension, "KOVFrmEditor");

 public:
  bool IsActive() override { return false; }
  void ApplyTextProperties(const KOVIDrwTextProperties_var& /*text*/) override {}
  void ApplyStyle(const KOVIDrwTextProperties_var& /*text*/, int /*family*/, int /*style*/,
                  bool /*overridesOnly*/) override {}
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVDrwTextExt);
KOV_REGISTER_TIE(KOVIDrwText, KOVDrwTextExt);
KOV_REGISTER_TIE(KOVIDrwTextProperties, KOVDrwTextExt);
KOV_REGISTER_TIE(KOVIAnnIsolate, KOVDrwTextExt);
KOV_REGISTER_BOA(KOVIDrwPropTBManager, KOVEditorToolbarsExt);
KOV_REGISTER_BOA(KOVIDrwUpdateObservable, KOVDrwTextUpdateExt);

KOVBaseUnknown_var KOVDbiViewToolbox::CreateTextFromViewName(const KOVBaseUnknown_var& holder,
                                                             const KOVBaseUnknown_var& named,
                                                             const KOVMathPoint2D& position,
                                                             bool showName, bool showScale) {
  const KOVIDrwAnnotationFactory_var factory = holder;
  if (!factory || !Is<KOVIView>(named)) return nullptr;
  // The name at this moment becomes the stored string, to which Isolate can return later. This
  // must come before "NamedView" is set, as CreateText calls SetText, which unsets that link.
  const KOVFeature_var text = factory->CreateText(KOVAliasOf(named), position);
  if (!text) return nullptr;
  text->SetInteger("Justification", static_cast<int>(KOVDrwJustification::Centre));
  text->SetSpecObject("NamedView", named);
  text->SetBoolean("ShowsName", showName);
  text->SetBoolean("ShowsScale", showScale);
  return text;
}
