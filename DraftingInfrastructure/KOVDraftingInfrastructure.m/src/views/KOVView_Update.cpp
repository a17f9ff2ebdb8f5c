// The two steps of a view's update that the adapter leaves open.
#include "KOVEnvironment.h"
#include "KOVError.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"
#include "KOVQntTypes.h"
#include "KOVView.h"

// Updates the inputs, then the hidden-line view generated from them, then publishes the result. A
// failed input or generation does not stop the later steps, but the answer is still kUpdateFailed.
// A view that is not generative has nothing to do and succeeds.
int KOVView::UpdateGenerativeView() {
  if (IsNotGenerative() != 0) return kUpdateSucceeded;
  const KOVISpecObject_var hiddenLineView = FindOrCreateHiddenLineView();
  if (!hiddenLineView) return kUpdateFailed;
  const KOVIGenerSpec_var specification = GetImpl();
  if (!Present(specification)) return kUpdateFailed;

  const bool inputsUpdated = UpdateGenerativeInputs(specification);
  // Marking the hidden-line view out of date has to come before its update, which could otherwise
  // find nothing to do.
  if (KOVGetEnv("ForceDrawingUpdate") != nullptr) hiddenLineView->SetUpToDate(false);
  const bool generated = SUCCEEDED(UpdateFeatureSafely(hiddenLineView));

  // Publishing is attempted even after a failed generation. If publishing itself fails, the method
  // returns before the failure mark below is set.
  const KOVIDrwResult_var result = hiddenLineView;
  if (!Present(result) || !Succeeded(result->Publish())) return kUpdateFailed;
  if (inputsUpdated && generated) return kUpdateSucceeded;

  // The mark is also set when only an input failed: with `inputsUpdated` false and `generated`
  // true, the hidden-line view is still flagged and the view is sent a modify event.
  if (const KOVIHlrView_var failed = hiddenLineView; Present(failed)) {
    failed->SetFailed(true);
    KOVDibVisuEventsToolbox::DispatchModify(GetImpl());
  }
  return kUpdateFailed;
}

KOVISpecObject_var KOVView::FindOrCreateHiddenLineView() {
  constexpr KOVAttr kKey = KOVKeySetDraftCatalog::GetKeyViewHlrViewattr();
  const KOVISpecAttrAccess_var attributes = GetImpl();
  KOVISpecObject_var hiddenLineView = attributes->GetSpecObject(kKey);
  // One hidden-line view serves all later updates, so the steps below run only while the attribute
  // is empty.
  if (hiddenLineView) return hiddenLineView;

  const KOVIDrwFactory_var factory = GetFeatContainer();
  if (!Present(factory) ||
      !Succeeded(factory->CreateHlrView(hiddenLineView.Id(), hiddenLineView.Out())) ||
      !Present(hiddenLineView)) {
    return nullptr;
  }
  attributes->SetSpecObject(kKey, hiddenLineView);
  if (!Succeeded(KOVDrwUpdateToolbox::AddDependency(GetImpl(), hiddenLineView))) return nullptr;
  return Present(AnnounceChild(hiddenLineView)) ? hiddenLineView : nullptr;
}

// An input that fails does not keep the later ones from being updated.
bool KOVView::UpdateGenerativeInputs(const KOVIGenerSpec_var& specification) {
  bool allUpdated = true;
  const auto update = [&](const KOVISpecObject_var& input) {
    if (input && FAILED(UpdateFeatureSafely(input))) allUpdated = false;
  };
  update(specification->GetReference());
  update(specification->GetDetail());
  update(specification->GetSection());
  update(specification->GetProjection());
  std::ranges::for_each(specification->GetFurtherSpecifications(), update);
  return allUpdated;
}

// Turns both ways a feature can fail, an answer other than kUpdateSucceeded and a thrown KOVError,
// into a failed status, so callers can carry on with their next step. Exceptions of other types
// pass through.
HRESULT KOVView::UpdateFeatureSafely(const KOVISpecObject_var& feature) {
  if (!Present(feature)) return E_UNEXPECTED;
  try {
    return feature->Update() == kUpdateSucceeded ? S_OK : E_FAIL;
  } catch (const KOVError&) {
    return E_FAIL;
  }
}

int KOVView::UpdateViewSketch(const KOVBaseUnknown_var& domain) {
  int answer = kUpdateFailed;
  try {
    answer = KOVSketchExtISpecObject::Update(domain);  // NOLINT(bugprone-parent-virtual-call)
  } catch (const KOVError&) {
    Report("Error during view update");
  }
  // The hook runs after a failed sketch update as well, and cannot change the answer, which stays
  // kUpdateFailed if the update threw.
  RunUpdateViewHook();
  return answer;
}

void KOVView::RunUpdateViewHook() {
  const KOVIInstance_var instance = GetImpl();
  if (!Present(instance)) return;
  const KOVIFunctionDictionary_var functions = KOVGlobalFunctions::GetTypeDictionary();
  if (!Present(functions)) return;
  const KOVITypeDictionary_var types = functions;
  if (!Present(types)) return;
  // The package is loaded before the lookup so that an "UpdateView" function it defines can be
  // found. Without such a function nothing is called.
  types->LoadPackage("DrwPackage");
  if (const KOVIFunction_var hook = functions->FindFunction(instance, "UpdateView")) {
    hook->Call(instance, {instance});
  }
}
