/*
 * Creates generated views and callouts as features in the factory's container, and hands each out
 * through the interface that the caller names.
 */
#include "KOVDrawingModel.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwGenerative.h"
#include "KOVFeature.h"

HRESULT KOVIDrwFactory::CreateHlrView(const IID& interface, void** hiddenLineView) {
  if (hiddenLineView == nullptr) return E_INVALIDARG;
  return HandOut(KOVFeature::Create("HlrViewFeat", this), interface, hiddenLineView);
}

HRESULT KOVIDrwFactory::CreateCallout(const IID& interface, void** callout,
                                      const KOVISpecObject_var& element, int mode) {
  // Refused before anything is created, so a wrong argument leaves no feature behind.
  if (callout == nullptr || !Is<KOVIDrwCalloutSpec>(element)) return E_INVALIDARG;
  const KOVFeature_var created = KOVFeature::Create("DrwCallout", this);
  if (!created) return E_FAIL;
  created->SetSpecObject("Element", element);
  created->SetInteger("Mode", mode);
  return HandOut(created, interface, callout);
}

HRESULT KOVIDrwFactory::CreateBrokenLineCallout(const IID& interface, void** callout,
                                                const KOVISpecObject_var& element, int mode) {
  // Only narrows the kind of element. CreateCallout checks the out pointer and requires
  // KOVIDrwCalloutSpec as well, which broken lines also answer.
  if (!Is<KOVIDrwBrokenLines>(element)) return E_INVALIDARG;
  return CreateCallout(interface, callout, element, mode);
}
