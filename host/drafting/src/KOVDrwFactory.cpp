// Creating views, details and make-ups, and what generated views need.
#include "KOVDftModelToolbox.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwGenerative.h"
#include "KOVFeature.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVQntParameters.h"
#include "KOVSheetAdapter.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

KOVFeature_var NewMakeUp(const KOVIContainer_var& container, std::string_view lateType) {
  const KOVIQntParmFactory_var parameters = container;
  // The parameter factory is tested first, so a container that cannot make parameters is not left
  // with an incomplete make-up.
  KOVFeature_var makeUp = parameters ? KOVFeature::Create(lateType, container) : nullptr;
  if (!makeUp) return nullptr;
  // The start values place the view at the origin, at scale 1 and without rotation.
  makeUp->SetSpecObject(Keys::GetKeyViewMakeUpX(), parameters->CreateReal("X", 0));
  makeUp->SetSpecObject(Keys::GetKeyViewMakeUpY(), parameters->CreateReal("Y", 0));
  makeUp->SetSpecObject(Keys::GetKeyViewMakeUpScale(), parameters->CreateReal("Scale", 1));
  makeUp->SetSpecObject(Keys::GetKeyViewMakeUpAngle(), parameters->CreateAngle("Angle", 0));
  return makeUp;
}

class KOVDrwFactoryExt : public KOVIDrwFactory {
  // Serves the containers of drawings and of 2D layouts alike.
  KOV_CLASS(KOVDrwFactoryExt, KOVIDrwFactory, CachedExtension, "KOVDrwCont", "KOV2DLCont");

 public:
  HRESULT CreateViewMakeUp(const IID& interface, void** makeUp) override {
    // The output pointer is tested before NewMakeUp runs, so a refused call creates no feature.
    return makeUp != nullptr ? HandOut(NewMakeUp(this, "ViewMakeUp"), interface, makeUp)
                             : E_INVALIDARG;
  }

  // Hands out the make-up and not the view it has created. CreateGeneratedViewWithMakeUp does the
  // same, with an untyped generative view.
  HRESULT CreateViewWithMakeUp(const IID& interface, void** makeUp, int detailKind) override {
    return CreateWithMakeUp(interface, makeUp, [&](auto& factory, KOVBaseUnknown_var& detail) {
      return factory.CreateDetail(detailKind, detail);
    });
  }

  HRESULT CreateGeneratedViewWithMakeUp(const IID& interface, void** makeUp) override {
    return CreateWithMakeUp(interface, makeUp, [](auto& factory, KOVBaseUnknown_var& view) {
      return factory.CreateGenerativeView(KOVDrwViewType::Untyped, view);
    });
  }

  HRESULT CreateHlrView(const IID& interface, void** hiddenLineView) override {
    if (hiddenLineView == nullptr) return E_INVALIDARG;
    return HandOut(KOVFeature::Create("HlrViewFeat", this), interface, hiddenLineView);
  }

  HRESULT CreateCallout(const IID& interface, void** callout, const KOVISpecObject_var& element,
                        int mode) override {
    // The element is checked before the feature is created, so a wrong one leaves nothing behind
    // in the container.
    if (callout == nullptr || !Is<KOVIDrwCalloutSpec>(element)) return E_INVALIDARG;
    const KOVFeature_var created = KOVFeature::Create("DrwCallout", this);
    if (!created) return E_FAIL;
    created->SetSpecObject("Element", element);
    created->SetInteger("Mode", mode);
    return HandOut(created, interface, callout);
  }

  HRESULT CreateBrokenLineCallout(const IID& interface, void** callout,
                                  const KOVISpecObject_var& element, int mode) override {
    // An added condition: CreateCallout makes its own check as well, so the element has to offer
    // both interfaces.
    if (!Is<KOVIDrwBrokenLines>(element)) return E_INVALIDARG;
    return CreateCallout(interface, callout, element, mode);
  }

 private:
  // Every sheet of a container makes the same views, so the first one serves.
  template <class Create>
  HRESULT CreateWithMakeUp(const IID& interface, void** makeUp, Create create) {
    if (makeUp == nullptr) return E_INVALIDARG;
    const KOVIContainer_var container = this;
    // The view factory is reached through a member of the container, so there has to be a sheet
    // already; CreateDrawing makes the first. With none the result is E_FAIL.
    const KOVIDbiViewFactory_var factory =
        container ? container->FindMember(KOVIDbiViewFactory::ClassName()) : nullptr;
    KOVBaseUnknown_var view;
    if (!factory || FAILED(create(*factory, view))) return E_FAIL;
    return HandOut(KOVDftModelToolbox::FindMakeup(view), interface, makeUp);
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDrwFactory, KOVDrwFactoryExt);

KOVIContainer_var KOVDbiViewFactoryAdapter::GetCont() const {
  // A null adapter has no feature to ask for its container.
  return IsNull() ? nullptr : KOVFeature::Of(this).Container();
}

// The late type is a parameter so that drawings and layouts can each have their own kind of
// make-up.
HRESULT KOVDbiViewFactoryAdapter::CreateViewMakeUpHelper(const KOVIView_var& view,
                                                         std::string_view lateType) const {
  return KOVDfsPrivateSpecToolbox::SetViewOnMakeup(NewMakeUp(GetCont(), lateType), view);
}

// Builds a complete view, with version, make-up, type and dress-up, but does not put it into the
// sheet. The caller does that with AppendView, as InitSheetProperties shows.
HRESULT KOVDbiViewFactoryAdapter::CreateViewModel(KOVDrwViewType type, KOVBaseUnknown_var& model) {
  const KOVIView_var view = CreateView();
  if (!view || FAILED(SetViewVersion(view)) || FAILED(CreateViewMakeUp(view))) return E_FAIL;
  // Stored as a plain integer, so renumbering KOVDrwViewType would change the meaning of views
  // already saved.
  KOVFeature::Of(view.Get()).SetInteger(Keys::GetKeyViewType(), static_cast<int>(type));
  view->SetDressUp(KOVFeature::Create("DrwDressUp", GetCont()));
  // Set last, so the caller's handle is unchanged on E_FAIL.
  model = view;
  return S_OK;
}

// The container chooses startup and catalogue for the kind, so new kinds need no change here.
// Unlike CreateViewModel, this sets neither a type nor a dress-up.
HRESULT KOVDbiViewFactoryAdapter::CreateDetail(int kind, KOVBaseUnknown_var& detail) {
  const KOVI2DDetailStartUp_var startups = GetCont();
  KOVUnicodeString startup;
  KOVUnicodeString catalog;
  KOVISpecObject_var created;
  // The order of the tests counts: GetStartUp fills the two strings that the instantiation reads,
  // and version and make-up need the created object.
  if (!startups || FAILED(startups->GetStartUp(startup, catalog, kind)) ||
      FAILED(KOVOsmSUHandler(startup, "", catalog).Instanciate(created, GetCont())) ||
      FAILED(SetViewVersion(created)) || FAILED(CreateViewMakeUp(created))) {
    return E_FAIL;
  }
  detail = created;
  return S_OK;
}

HRESULT KOVDbiViewFactoryAdapter::AppendView(const KOVIView_var& view) {
  const KOVISheet_var sheet = this;
  return sheet ? sheet->AddView(view, nullptr) : E_FAIL;
}
