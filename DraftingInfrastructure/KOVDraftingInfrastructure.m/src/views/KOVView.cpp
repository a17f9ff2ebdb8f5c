/*
 * Adds what a view generated from a document needs: its type, its link to that document, the
 * clearing of generated elements and the place of its name text. The document can be linked in two
 * ways, through the generation data of the hidden-line view or through an attribute of the view.
 * Reading tries the attribute first, writing tries the generation data first. IsNotGenerative
 * decides whether the generative specification has a say in the view's type.
 */
#include "KOVView.h"

#include "KOVDftClient.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwDressUp.h"
#include "KOVError.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIDibPosition3D.h"
#include "ties/KOVIGeometricalElement.h"
#include "ties/KOVIMechanicalFeature.h"
#include "ties/KOVIMfRestore.h"
#include "ties/KOVISketch.h"
#include "ties/KOVISketchElementsAccess.h"
#include "ties/KOVISpecObject.h"
#include "ties/KOVISpecSynchronize.h"
#include "ties/KOVIView.h"
#include "ties/KOVIViewPlaneObservable.h"
#include "ties/LifeCycleObject.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

/// In millimetres on paper. The name text lies two of these below the generated geometry.
constexpr double kNameOffset = 3.5;

// Asks for the hidden-line view to be created if there is none, unlike FindGenerationData. A null
// document skips the proposal and goes straight to the commit. False tells SetLinkedDocument to
// fall back on the attribute.
bool LinkThroughHiddenLineView(const KOVIDftView_var& view,
                               const KOVILinkableObject_var& document) {
  KOVIDftGenView_var generated;
  if (view) view->GetOrCreateHLRView(generated.Id(), generated.Out());
  const KOVIDftGenData_var data = generated ? generated->GetGenerationData() : nullptr;
  if (!data) return false;
  if (document) {
    data->ProposeLink(document);
    data->CheckLink();
  }
  return SUCCEEDED(data->CommitLink(0));
}

// A text that is not a KOVIDrwSimpleText is left in place and counts as success.
bool DeleteCalloutText(const KOVISpecObject_var& text) {
  return !Is<KOVIDrwSimpleText>(text) || SUCCEEDED(KOVDftModelToolbox::DeleteSpec(text));
}

}  // namespace

void KOVView::SetViewType(const KOVDrwViewType& type) {
  // Compares with the type that GetViewType works out, which a projection, section or detail may
  // have decided.
  if (type == GetViewType()) return;
  KOVISpecAttrAccess_var(GetImpl())->SetInteger(Keys::GetKeyViewType(), static_cast<int>(type));
  // This mode renews the name but keeps AddViewName from adding a text to the view.
  AddViewName(KOVIView::kNameOnly);
}

HRESULT KOVView::GetViewTypeForName(KOVDrwViewType* type) {
  *type = GetViewType();
  return S_OK;
}

// The type is both input and output: the caller's value stays when nothing below applies. Later
// tests win over earlier ones, so a view with a projection and a clipping detail ends up as
// Detail.
HRESULT KOVView::ComputeGenerativeViewType(KOVDrwViewType& type) {
  if (IsNotGenerative() != 0) return S_OK;
  const KOVIGenerSpec_var specification = GetImpl();
  if (!specification) return S_OK;
  if (specification->GetProjection()) type = KOVDrwViewType::Projection;
  if (specification->GetSection()) {
    const bool isCut = specification->GetSectionKind() == KOVDrwSectionKind::Cut;
    type = isCut ? KOVDrwViewType::SectionCut : KOVDrwViewType::Section;
  }
  if (const KOVISpecObject_var definition = specification->GetDetail()) {
    const KOVIDetail_var detail = definition;
    if (Present(detail, "DetailFeature must be a KOVIDetail") && detail->IsClipping()) {
      type = KOVDrwViewType::Detail;
    }
  }
  return S_OK;
}

KOVIGenerSpec_var KOVView::GetViewGenerSpec() {
  KOVIGenerSpec_var specification = GetImpl();
  Present(specification, "Cant retrieve KOVIGenerSpec");
  return specification;
}

KOVIDftGenData_var KOVView::FindGenerationData() {
  KOVIDftGenView_var generated;
  if (const KOVIDftView_var view = GetImpl()) view->GetHLRView(generated.Id(), generated.Out());
  return generated ? generated->GetGenerationData() : nullptr;
}

// The sense is inverted: 0 means generative. A stored type of NotGenerative settles the matter,
// even if generation data exists. Otherwise either generation data or a document attribute is
// enough to make the view generative.
int KOVView::IsNotGenerative() {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (!Present(attributes)) return 1;
  const auto type = static_cast<KOVDrwViewType>(attributes->GetInteger(Keys::GetKeyViewType()));
  if (type == KOVDrwViewType::NotGenerative) return 1;
  return FindGenerationData() || attributes->HasValue(Keys::GetKeyViewDoc()) ? 0 : 1;
}

KOVILinkableObject_var KOVView::GetLinkedDocument() {
  try {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    KOVBaseUnknown_var stored;
    if (attributes && attributes->HasValue(Keys::GetKeyViewDoc())) {
      attributes->GetExternalObject(Keys::GetKeyViewDoc(), KOVFlavorParam::Described, stored);
    }
    // A stored object that is not linkable is passed over, and the generation data is asked
    // instead.
    if (KOVILinkableObject_var document = stored) return document;
  } catch (const KOVError&) {
    // A link that cannot be read counts as none.
  }
  const KOVIDftGenData_var data = FindGenerationData();
  return data ? data->GetLinkedObject() : nullptr;
}

void KOVView::SetLinkedDocument(const KOVILinkableObject_var& document) {
  // The attribute is touched only if the hidden-line view did not take the link and the view does
  // not already lead to this document.
  if (LinkThroughHiddenLineView(GetImpl(), document) || GetLinkedDocument() == document) return;
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (document) {
    attributes->SetExternalObject(Keys::GetKeyViewDoc(), document);
  } else {
    attributes->Unset(Keys::GetKeyViewDoc());
  }
}

HRESULT KOVView::ClearGeneratedElement(const KOVBaseUnknown_var& object) {
  if (!Present(object)) return E_UNEXPECTED;
  if (const KOVIDrwCallout_var callout = object) {
    const KOVISpecObject_var first = callout->GetFirstText();
    const KOVISpecObject_var second = callout->GetSecondText();
    // Both deletions run before the results are combined. Joined directly with &&, a failure on
    // the first text would leave the second one undeleted.
    const bool firstGone = DeleteCalloutText(first);
    const bool secondGone = DeleteCalloutText(second);
    if (!Holds(firstGone && secondGone, "Failure during removal of callout texts.")) return E_FAIL;
  } else if (const KOVIHlrView_var hiddenLineView = object) {
    hiddenLineView->Reset(0);
  }
  return S_OK;
}

HRESULT KOVView::ComputeNamePosition(const double* scale, double* x, double* y) {
  const KOVIDibTolerancesManager_var tolerances = GetImpl();
  if (!Present(tolerances)) return E_UNEXPECTED;
  // The offset is fixed on paper, so it is divided by the scale to get view units. At scale 0.5 it
  // is 3.5 / 0.5 = 7, and a box whose lowest y is 100 puts the name at 100 - 14 = 86. A scale at
  // or below the minimum, zero included, takes 1.0 instead and avoids the division.
  const bool scaled = std::abs(*scale) > tolerances->GetTolerance(KOVToleranceKind::MinimumScale);
  const double offset = scaled ? kNameOffset / *scale : 1.0;

  const KOVIDrwResult_var result = GetImpl();
  // Success without a position: x and y keep the caller's values, so the caller has to initialise
  // them.
  if (!GetLinkedDocument() || !result || !result->HasGeometry()) return S_OK;
  const KOVIHlrView_var hiddenLineView = result->GetResult();
  if (const auto box = hiddenLineView ? hiddenLineView->GetBox() : std::nullopt) {
    *x = box->xMin + box->Width() / 2;
    *y = box->yMin - 2 * offset;
  }
  return S_OK;
}

void KOVView::AddText(const KOVISpecObject_var& text) {
  KOVViewAdapter::AddText(text);
  AddUpdateDependency(text);
}

KOV_REGISTER_TIE(KOVIDibPosition3D, KOVView);
KOV_REGISTER_TIE(KOVIGeometricalElement, KOVView);
KOV_REGISTER_TIE(KOVIMechanicalFeature, KOVView);
KOV_REGISTER_TIE(KOVIMfRestore, KOVView);
KOV_REGISTER_TIE(KOVISketch, KOVView);
KOV_REGISTER_TIE(KOVISketchElementsAccess, KOVView);
KOV_REGISTER_TIE(KOVISpecObject, KOVView);
KOV_REGISTER_TIE(KOVISpecSynchronize, KOVView);
KOV_REGISTER_TIE(KOVIView, KOVView);
KOV_REGISTER_TIE(KOVIViewPlaneObservable, KOVView);
KOV_REGISTER_TIE(LifeCycleObject, KOVView);
