/*
 * Keeps a copy of a view tied to its source by an external link in one attribute, and the clipping
 * that cuts the copy in another. Synchronize asks for the state of the link and, if that is out of
 * date, passes the link to the external services. UpdateCopy has an operator rebuild the content,
 * then updates the feature and notifies the display. Link, clippings and content are read from the
 * model when asked for; the object itself stores just the ditto mode and the rep to render.
 */
#include "KOVEDrwSubSketchWithLink.h"

#include <cstdlib>

#include "KOVDrawingModel.h"
#include "KOVDrwAreaFill.h"
#include "KOVDrwCopyViewWithLinkOperator.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwSubSketchCatalog.h"
#include "KOVEnvironment.h"
#include "KOVIDrwSubSketchWithLinkPriv.h"
#include "KOVModelEvents.h"
#include "KOVOsmExternalServices.h"
#include "KOVSketchElements.h"
#include "ties/KOVIDrwSubSketchWithLink.h"
#include "ties/KOVIDrwSubSketchWithLinkPriv.h"
#include "ties/KOVIIsolate.h"
#include "ties/LifeCycleObject.h"

namespace {

using enum KOVIDrwSubSketchWithLink::Status;

// The attribute is a list, although AddClipping writes to it only while it has no value.
constexpr KOVAttr kClippings = "Clippinglist";

/// Whether a rendering leaves the element to the printed geometry, or to the annotation it serves.
bool IsRenderedOtherwise(const KOVISpecObject_var& element) {
  // A dimension is left out only if its father is a dimension system; any other dimension still
  // counts as an annotation to paste.
  return Is<KOVIDrwAreaFill>(element) || Is<KOVISketchElement>(element) ||
         (Is<KOVIDrwDimDimension>(element) && Is<KOVIDrwDimSystem>(element->GetFather())) ||
         Is<KOVIDrwCenterLine>(element) || Is<KOVIDrwAxisLine>(element) ||
         Is<KOVIDrwArrow>(element) || Is<KOVIDrwLeader>(element);
}

// False also for a clipping that lacks the attribute altogether, in which case
// ApplyLayerProperties goes through the elements one by one.
bool HasNoLayerProperty(const KOVISpecAttrAccess_var& clipping) {
  constexpr KOVAttr kLayerProperties = "LayerProperties";
  return clipping && clipping->HasKey(kLayerProperties) &&
         clipping->GetListSize(kLayerProperties) == 0;
}

}  // namespace

HRESULT KOVEDrwSubSketchWithLink::GetSourceView(KOVBaseUnknown_var& view) {
  // The handle stays null on every return but S_OK.
  view = nullptr;
  const KOVISpecAttrAccess_var attributes = AttributesWith(kSourceView, this);
  if (!attributes) return E_UNEXPECTED;
  KOVBaseUnknown_var linked;
  const HRESULT status = attributes->GetExternalObject(kSourceView, KOVFlavorParam::Loaded, linked);
  // Compared with S_OK itself, so that another success code, such as S_FALSE, is passed on too,
  // with the view still null.
  if (status != S_OK) return status;
  if (!Present(Is<KOVILinkableObject>(linked))) return E_UNEXPECTED;
  view = linked;
  return S_OK;
}

HRESULT KOVEDrwSubSketchWithLink::SetSourceView(const KOVBaseUnknown_var& view) {
  if (!Is<KOVIView>(view)) return E_FAIL;
  const KOVISpecAttrAccess_var attributes = AttributesWith(kSourceView, this);
  const KOVILinkableObject_var linkable = view;
  return UnexpectedUnless(attributes && Present(linkable) &&
                          Succeeded(attributes->SetExternalObject(kSourceView, linkable)));
}

HRESULT KOVEDrwSubSketchWithLink::RemoveSourceView() {
  const KOVISpecAttrAccess_var attributes = AttributesWith(kSourceView, this);
  return UnexpectedUnless(attributes && Succeeded(attributes->Unset(kSourceView)));
}

HRESULT KOVEDrwSubSketchWithLink::GetSynchronizeStatus(int& status) {
  status = kUnknown;
  const KOVISpecObject_var feature = GetImpl();
  if (!Present(feature)) return E_UNEXPECTED;
  const KOVISpecAttrAccess_var attributes = AttributesWith(kSourceView, this);
  if (!attributes) return kUnknown;
  // A link without a value is a normal state, as after Isolate, and is reported with S_OK.
  if (!attributes->HasValue(kSourceView)) {
    status = kUnlinked;
    return S_OK;
  }

  const HRESULT asked = KOVOsmExternalServices::SynchronizeStatus(
      status, attributes, attributes->FindKey(kSourceView), 0);
  // The age of the two features is a second test: a copy older than its source is out of date even
  // if the services did not say so. When GetSourceView fails, the answer of the services stands.
  KOVBaseUnknown_var source;
  if (SUCCEEDED(asked) && status != kOutOfDate && SUCCEEDED(GetSourceView(source)) &&
      feature->IsOlderThan(source)) {
    status = kOutOfDate;
  }
  // Asking for the status can thus change the model, since it marks a stale copy as not up to
  // date.
  if (status == kOutOfDate) feature->SetUpToDate(false);
  return S_OK;
}

HRESULT KOVEDrwSubSketchWithLink::Synchronize() {
  int status = kUnknown;
  if (!Succeeded(GetSynchronizeStatus(status))) return E_UNEXPECTED;
  if (status == kOutOfDate) return SynchronizeLink();
  // An unlinked copy ends here with E_FAIL, as does one whose state is unknown.
  return status == kUpToDate ? S_OK : E_FAIL;
}

HRESULT KOVEDrwSubSketchWithLink::SynchronizeLink() {
  const KOVISpecAttrAccess_var attributes = AttributesWith(kSourceView, this);
  return UnexpectedUnless(attributes && Succeeded(KOVOsmExternalServices::Synchronize(
                                            attributes, attributes->FindKey(kSourceView), 0)));
}

HRESULT KOVEDrwSubSketchWithLink::ListClippings(Objects& clippings) {
  const KOVISpecAttrAccess_var attributes = AttributesWith(kClippings, this);
  if (!attributes) return E_UNEXPECTED;
  // By position, so that a missing entry is reported.
  for (int index = 1; index <= attributes->GetListSize(kClippings); ++index) {
    const KOVBaseUnknown_var clipping = attributes->GetSpecObject(kClippings, index);
    if (Present(clipping)) clippings.Append(clipping);
  }
  return S_OK;
}

HRESULT KOVEDrwSubSketchWithLink::AddClipping(const KOVBaseUnknown_var& clipping) {
  if (!Is<KOVIDrwCopyViewClipping>(clipping)) return E_FAIL;
  const KOVISpecObject_var feature = clipping;
  if (!Present(feature)) return E_UNEXPECTED;
  // The clipping must come without a father. S_FALSE tells that it already belongs to this
  // sub-sketch, E_FAIL that something else holds it.
  if (const KOVISpecObject_var father = feature->GetFather())
    return father == GetImpl() ? S_FALSE : E_FAIL;

  const KOVISpecAttrAccess_var attributes = AttributesWith(kClippings, this);
  if (!attributes) return E_UNEXPECTED;
  // A second clipping is refused and does not replace the first.
  if (attributes->HasValue(kClippings)) return E_FAIL;
  return UnexpectedUnless(Succeeded(attributes->SetSpecObject(kClippings, feature)));
}

HRESULT KOVEDrwSubSketchWithLink::RemoveClipping(const KOVBaseUnknown_var& clipping) {
  if (!Is<KOVIDrwCopyViewClipping>(clipping)) return E_FAIL;
  const KOVISpecObject_var feature = clipping;
  if (!Present(feature)) return E_UNEXPECTED;
  // A clipping that lies elsewhere is no error: S_FALSE tells that nothing was done.
  if (feature->GetFather() != GetImpl()) return S_FALSE;
  const KOVISpecAttrAccess_var attributes = AttributesWith(kClippings, this);
  // Takes the clipping out of the attribute without calling KOVFEDelete on it, as DeleteClippings
  // does.
  return UnexpectedUnless(attributes &&
                          Succeeded(attributes->UnsetSpecObject(kClippings, feature)));
}

HRESULT KOVEDrwSubSketchWithLink::DeleteClippings() {
  Objects clippings;
  if (FAILED(ListClippings(clippings))) return E_UNEXPECTED;
  // The loop runs over a local list and not over the attribute, so a deletion that shortens the
  // attribute cannot shift the positions being walked. The attribute is unset once all are
  // deleted.
  for (const KOVBaseUnknown_var& clipping : clippings) KOVFEDelete(clipping);
  return UnexpectedUnless(Succeeded(KOVISpecAttrAccess_var(GetImpl())->Unset(kClippings)));
}

HRESULT KOVEDrwSubSketchWithLink::ApplyLayerProperties() {
  Objects clippings;
  if (!Succeeded(ListClippings(clippings))) return E_UNEXPECTED;
  if (clippings.IsEmpty()) return S_OK;
  // Positions count from 1, and AddClipping admits no second entry, so the first one decides for
  // all elements.
  const KOVIDrwCopyViewClipping_var clipping = clippings[1];
  if (!Present(clipping)) return E_UNEXPECTED;
  // Without a layer property, every element keeps its properties: reading its layer is all
  // that each would cost.
  if (HasNoLayerProperty(clipping)) return S_OK;
  Objects elements;
  if (!Succeeded(ListElements(elements))) return E_UNEXPECTED;
  // An element without visual properties becomes a null handle here and is skipped. The first
  // failure ends the loop, and the elements before it keep what they were given.
  for (const KOVIVisProperties_var element : elements) {
    if (element && !Succeeded(clipping->ApplyLayerProperties(element))) return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT KOVEDrwSubSketchWithLink::ClearCopy() {
  // The link and the clippings outlast this, because ClearContent spares clippings among the
  // children and does not touch the link attribute. The copy can therefore be filled again from
  // the same source.
  return UnexpectedUnless(Succeeded(ClearContent()));
}

HRESULT KOVEDrwSubSketchWithLink::ListAnnotations(Objects& annotations) {
  annotations.RemoveAll();
  Objects candidates;
  // Without a dress-up there are no candidates, and the caller gets an empty list with S_OK.
  if (const KOVIDrwDressUp_var dressUp = GetImpl())
    dressUp->GetComponents(KOVI2DGeoVisu::ClassId(), candidates);
  for (const KOVISpecObject_var candidate : candidates) {
    if (Present(candidate) && !IsRenderedOtherwise(candidate)) annotations.Append(candidate.Impl());
  }
  return S_OK;
}

HRESULT KOVEDrwSubSketchWithLink::ListChildren(const char* interfaceName, Objects& children) {
  // Replaces what the caller's list held, whereas ListClippings appends to it.
  children.RemoveAll();
  const KOVIDescendants_var descendants = GetImpl();
  if (!Present(descendants)) return E_UNEXPECTED;
  KOVListValKOVISpecObject_var found;
  descendants->GetDirectChildren(interfaceName, found);
  children.AppendAll(found);
  return S_OK;
}

int KOVEDrwSubSketchWithLink::GetDittoMode() {
  // The environment is read at the first call and the number kept, so a later change of the
  // variable has no effect. A missing variable and a text such as "on" both give 0, while "2"
  // gives 2.
  if (dittoMode_ == kModeUnread) {
    const char* text = KOVGetEnv("UXR_COPYVIEW_DITTO");
    dittoMode_ = text != nullptr ? static_cast<int>(std::strtol(text, nullptr, 10)) : 0;
  }
  return dittoMode_;
}

HRESULT KOVEDrwSubSketchWithLink::UpdateCopy() {
  const auto copier = KOVNew<KOVDrwCopyViewWithLinkOperator>();
  // If the operator cannot take this copy view or its run fails, the feature is neither updated
  // nor announced as modified.
  if (!Succeeded(copier->SetCopyView(GetImpl())) || !Succeeded(copier->Run())) return E_UNEXPECTED;
  const KOVISpecObject_var feature = GetImpl();
  if (!Present(feature)) return E_UNEXPECTED;
  // Updated before the event goes out, so that whoever reacts to the event finds the new state.
  feature->Update();
  KOVDibVisuEventsToolbox::DispatchModify(feature);
  return S_OK;
}

HRESULT KOVEDrwSubSketchWithLink::SetRenderedRep(KOVRep* rep) {
  if (!Present(rep, "")) return E_UNEXPECTED;
  // Counts for one rendering: RenderIntoFatherView resets it at its start, and PrintInto prefers
  // it to the rep of the sub-sketch.
  renderedRep_ = rep;
  return S_OK;
}

HRESULT KOVEDrwSubSketchWithLink::Isolate(Objects* isolated) {
  // Only the link is cut; the copied content and the clippings stay. The list is optional, and
  // what it already holds is kept.
  if (!Succeeded(RemoveSourceView())) return E_UNEXPECTED;
  if (isolated != nullptr) isolated->Append(GetImpl());
  return S_OK;
}

void KOVEDrwSubSketchWithLink::remove(int closing) {
  // The clippings have to go here, because the ClearContent that the base class calls leaves them
  // alone. The results are not checked, so the removal goes on if one of these steps fails.
  RemoveSourceView();
  DeleteClippings();
  KOVEDrwSubSketch::remove(closing);
}

KOV_REGISTER_TIE(KOVIDrwSubSketchWithLink, KOVEDrwSubSketchWithLink);
KOV_REGISTER_TIE(KOVIDrwSubSketchWithLinkPriv, KOVEDrwSubSketchWithLink);
KOV_REGISTER_TIE(KOVIIsolate, KOVEDrwSubSketchWithLink);
KOV_REGISTER_TIE(LifeCycleObject, KOVEDrwSubSketchWithLink);
