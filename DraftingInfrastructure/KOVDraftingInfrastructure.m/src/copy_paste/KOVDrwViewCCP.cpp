#include "KOVDbiProtectedServices.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwSubscriber.h"
#include "KOVDrwViewLink.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIDrwElement.h"

namespace {

void ReconnectHiddenLineView(const KOVISpecAttrAccess_var& hiddenLineView) {
  KOVDbiProtectedServices::KOVDoVisuConnections(hiddenLineView);
  for (const KOVBaseUnknown_var& geometry : hiddenLineView->GetSpecObjects("GeneratedGeometry")) {
    KOVDbiProtectedServices::KOVDoVisuConnections(geometry);
  }
  if (const KOVIDrwSubscriber_var table = hiddenLineView->GetSpecObject("GMETable"))
    table->Subscribe();
  if (const KOVIHlrView_var pasted = hiddenLineView) pasted->OnPasted();
}

/// Whether `reference` shows a callout of an operator that `defined` holds.
bool HasCalloutOf(const KOVIView_var& reference, const KOVIView_var& defined) {
  return defined && std::ranges::any_of(reference->GetCalloutList(), [&](const auto& callout) {
           const KOVISpecObject_var element = KOVGetCalloutElement(callout);
           return element && element->GetFather() == defined;
         });
}

/// Gives an operator a callout in its reference view, or cuts it from a view that stayed behind.
void Reconnect(const KOVISpecObject_var& feature) {
  const KOVIDrwGenerativeOperator_var definition = feature;
  const KOVIView_var reference = definition ? definition->GetView() : nullptr;
  if (!reference) return;
  const KOVISpecObject_var referenceFeature = reference;
  const KOVIContainer_var container = feature->GetFeatContainer();
  if (!Present(container) || !Present(referenceFeature) ||
      !Present(referenceFeature->GetFeatContainer())) {
    return;
  }
  if (container != referenceFeature->GetFeatContainer()) {
    definition->SetView(nullptr);
    return;
  }
  if (HasCalloutOf(reference, feature->GetFather())) return;
  const KOVISpecAttrAccess_var attributes = reference;
  const bool isolated = attributes && attributes->GetBoolean("GenViewIsolated");
  if (!isolated || Is<KOVIDetail>(feature)) reference->FindOrCreateCallout(feature, 1);
}

}  // namespace

/// Reconnects what a pasted view has brought along.
class KOVDrwViewCCP : public KOVDrwViewCCPAdapter {
  KOV_CLASS(KOVDrwViewCCP, KOVDrwViewCCPAdapter, CodeExtension, "View");

 protected:
  HRESULT DoAdjustGeneratedGeometry(const KOVISpecObject_var& target) override {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    const KOVIView_var view = GetImpl();
    if (!Present(attributes) || !Present(view)) return E_UNEXPECTED;
    if (auto generated =
            attributes->GetSpecObject(KOVKeySetDraftCatalog::GetKeyViewHlrViewattr())) {
      ReconnectHiddenLineView(generated);
    }
    for (const KOVISpecObject_var& callout : view->GetCalloutList()) {
      if (!Is<KOVIDrwCallout>(callout) && !Is<KOVIAnnCallout>(callout)) continue;
      if (const KOVIDrwElement_var element = callout) element->AdjustForPaste(target);
    }
    return S_OK;
  }

  HRESULT DoAdjustGenerativeOperators() override {
    const KOVIView_var view = GetImpl();
    const KOVIGenerSpec_var specification = view ? view->GetViewGenerSpec() : nullptr;
    if (!specification) return S_OK;
    Reconnect(specification->GetDetail());
    Reconnect(specification->GetSection());
    Reconnect(specification->GetProjection());
    return S_OK;
  }

  /// A pasted view follows no other.
  HRESULT DoAdjustViewLink() override {
    if (!Present(KOVIView_var(GetImpl()))) return E_UNEXPECTED;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(GetImpl());
    if (!Present(makeUp)) return E_UNEXPECTED;
    KOVIDftViewMakeUp_var reference;
    KOVBaseUnknown_var link;
    makeUp->GetViewLink(reference.Out(), link.Out());
    const KOVIDrwRelation_var relation = link;
    if (!relation) return S_OK;
    relation->Desactivate();
    return Succeeded(KOVDftModelToolbox::DeleteSpec(relation)) ? S_OK : E_UNEXPECTED;
  }
};

KOV_REGISTER_TIE(KOVIDrwElement, KOVDrwViewCCP);
