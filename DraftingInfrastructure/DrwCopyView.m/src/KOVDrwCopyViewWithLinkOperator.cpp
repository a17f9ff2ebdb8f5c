/*
 * Rebuilds a linked copy of a view: it reads what the source view shows, sorts the dittos, empties
 * the target and fills it again, clipped and with layer properties applied. SetCopyView must come
 * before Run, since it sets the target from which _Init derives the source view, the clipping and
 * the ditto mode. Two lists then pass through the steps: elements, and dittos that cross the
 * clipping. A linked copy that would show the target itself is left out, while a ditto found to
 * close a cycle of details stops the run before the target is emptied.
 */
#include "KOVDrwCopyViewWithLinkOperator.h"

#include <ranges>
#include <unordered_map>

#include "KOVDbiCCPToolbox.h"
#include "KOVDfsDittoServices.h"
#include "KOVDrawingModel.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwSubSketchCatalog.h"
#include "KOVIDrwCopyViewClippingPriv.h"
#include "KOVIDrwSubSketchWithLinkPriv.h"
#include "KOVSketch.h"

namespace {

// Ditto modes are compared by order. At 0 dittos are copied like other elements, and below 0 they
// are not copied; above 0 they are sorted by detail and clipping, and from 2 on those that cross
// the clipping are exploded.
constexpr int kDittosAsElements = 0;
constexpr int kExplodeDittos = 2;

/// A ditto whose detail cannot be read gives null.
KOVBaseUnknown_var DetailViewOf(const KOVI2DDitto_var& ditto) {
  KOVIView_var detail;
  const bool read = ditto && SUCCEEDED(ditto->GetDetail(detail.Id(), detail.Out()));
  return read && Present(detail) ? detail.Impl() : nullptr;
}

KOVISpecObject_var FatherOf(const KOVISpecObject_var& feature) {
  return feature ? feature->GetFather() : nullptr;
}

/// Whether `above` is `feature` or one of the features that hold it.
bool IsWithin(KOVISpecObject_var feature, const KOVBaseUnknown_var& above) {
  while (feature && feature.Impl() != above.Impl()) feature = FatherOf(feature);
  return feature && above;
}

/// The detail that holds the feature, if any.
KOVI2DDetail_var DetailAround(KOVISpecObject_var feature) {
  while (feature && !Is<KOVI2DDetail>(feature)) feature = FatherOf(feature);
  return feature;
}

}  // namespace

HRESULT KOVDrwCopyViewWithLinkOperator::SetCopyView(const KOVBaseUnknown_var& target) {
  // A target of another kind is refused, and the one set earlier then stays in place.
  if (!Present(Is<KOVIDrwSubSketchWithLink>(target))) return E_UNEXPECTED;
  target_ = target.Impl();
  return S_OK;
}

HRESULT KOVDrwCopyViewWithLinkOperator::Run() {
  // The reading steps fill these lists and the writing steps use them up; dittos only lead from
  // the second step to the third. The chain stops at the first step that fails.
  Objects elements;
  Objects dittos;
  Objects crossing;
  // What the new copy will be is known before the old one goes, so that a copy that cannot be
  // made leaves the target as it was.
  return UnexpectedUnless(
      Succeeded(_Init()) && Succeeded(_GetViewElementsAll(elements, dittos)) &&
      Succeeded(_FilterElemsDitto(dittos, elements, crossing)) &&
      Succeeded(_CheckDetailCycle(elements, crossing)) && Succeeded(_ClearViewCopy()) &&
      Succeeded(_AddInTargetFilteredElems(elements)) &&
      Succeeded(_AddInTargetFilteredElemsDitto(crossing)) && Succeeded(_ApplyGraphicProperties()));
}

HRESULT KOVDrwCopyViewWithLinkOperator::_Init() {
  const KOVIDrwSubSketchWithLink_var link = target_;
  const KOVISubSketch_var subSketch = target_;
  const KOVIDrwSubSketchWithLinkPriv_var content = target_;
  if (!Present(link) || !Present(subSketch) || !Present(content)) return E_UNEXPECTED;

  KOVBaseUnknown_var father;
  Objects clippings;
  if (!Succeeded(link->GetSourceView(sourceView_)) || !Present(Is<KOVIView>(sourceView_)) ||
      !Present(Is<KOVIDrwCopyViewProtocol>(sourceView_)) ||
      !Succeeded(subSketch->GetFather(father)) || !Present(father) ||
      !Succeeded(link->ListClippings(clippings))) {
    return E_UNEXPECTED;
  }
  dittoMode_ = content->GetDittoMode();

  // Lists count from 1, so this is the first clipping, and the only one used. An empty list gives
  // a null clipping, which is valid here.
  clipping_ = clippings.IsEmpty() ? nullptr : clippings[1];
  if (!clipping_) return S_OK;
  // The cache of the clipping is reset on each run, so that nothing kept from an earlier one
  // decides what is clipped now.
  const KOVIDrwCopyViewClippingPriv_var cache = clipping_;
  return UnexpectedUnless(Present(Is<KOVIDrwCopyViewClipping>(clipping_)) && Present(cache) &&
                          Succeeded(cache->ResetCache()));
}

HRESULT KOVDrwCopyViewWithLinkOperator::_ClearViewCopy() {
  const KOVIDrwSubSketchWithLinkPriv_var target = target_;
  const KOVISubSketch_var subSketch = target_;
  // Scale and angle return to 1 and 0, so that the new content goes into a sub-sketch that is
  // neither scaled nor turned.
  return UnexpectedUnless(Present(target) && Present(subSketch) && Succeeded(target->ClearCopy()) &&
                          Succeeded(subSketch->SetScale(1)) && Succeeded(subSketch->SetAngle(0)));
}

bool KOVDrwCopyViewWithLinkOperator::ShowsTarget(const KOVBaseUnknown_var& object) const {
  const KOVIDrwSubSketchWithLink_var link = object;
  KOVBaseUnknown_var source;
  // True for a linked copy whose source is the target or something that holds it. If the target
  // lies in view A, a copy of A would show the target, and with it itself, again. An object that
  // is no linked copy gives false.
  return link && SUCCEEDED(link->GetSourceView(source)) && IsWithin(target_, source);
}

HRESULT KOVDrwCopyViewWithLinkOperator::_CheckDetailCycle(const Objects& elements,
                                                          const Objects& dittos) const {
  // Only a target inside a detail can close a cycle. If detail A holds the target and a copied
  // ditto shows detail B, which has a ditto of A, then A would contain itself.
  const KOVI2DDetail_var detail = DetailAround(target_);
  if (!detail) return S_OK;
  const auto refuses = [&](const KOVI2DDitto_var& ditto) {
    bool cycle = false;
    const KOVI2DDetail_var shown = ditto ? ditto->Detail() : nullptr;
    return shown && SUCCEEDED(KOVDbiDittoServices::KOVCheckForDetailCycle(detail, shown, cycle)) &&
           cycle;
  };
  // Both lists are searched, because dittos that do not cross the clipping are among the elements
  // by now.
  for (const Objects* list : {&elements, &dittos}) {
    for (const KOVBaseUnknown_var& element : *list) {
      if (refuses(element)) return E_FAIL;
      const KOVIDescendants_var whole = Is<KOVISubSketch>(element) ? element : nullptr;
      if (!whole) continue;
      // What a copied sub-sketch holds comes with it, but for the copies that are left out.
      KOVListValKOVISpecObject_var inside;
      whole->GetAllChildren(KOVI2DDitto::ClassName(), inside);
      for (const KOVISpecObject_var& ditto : inside) {
        bool leftOut = false;
        // Looks at the holders between the ditto and the copied element, not at the element
        // itself. A linked copy among them that shows the target is deleted later by
        // _LeaveOutCopiesOfTarget, so the dittos in it cannot close a cycle.
        for (KOVISpecObject_var above = FatherOf(ditto);
             above && !leftOut && above.Impl() != element.Impl(); above = FatherOf(above)) {
          leftOut = ShowsTarget(above);
        }
        if (!leftOut && refuses(ditto)) return E_FAIL;
      }
    }
  }
  return S_OK;
}

HRESULT KOVDrwCopyViewWithLinkOperator::_GetViewElementsAll(Objects& elements,
                                                            Objects& dittos) const {
  bool copiedWhole = false;
  Objects children;
  const KOVIDrwCopyViewProtocol_var source = sourceView_;
  if (!Present(source) ||
      !Succeeded(source->GetCopyViewChildrens(clipping_, copiedWhole, children)))
    return E_UNEXPECTED;
  for (const KOVBaseUnknown_var& child : children) {
    // This drops only direct children that show the target. Those nested in a copied sub-sketch
    // can go only after the copy, in _LeaveOutCopiesOfTarget.
    if (Present(child) && !ShowsTarget(child))
      (Is<KOVI2DDitto>(child) ? dittos : elements).Append(child);
  }
  return S_OK;
}

HRESULT KOVDrwCopyViewWithLinkOperator::_FilterElemsDitto(const Objects& dittos, Objects& elements,
                                                          Objects& crossing) const {
  if (dittoMode_ == kDittosAsElements) elements.AppendAll(dittos);
  if (dittoMode_ <= kDittosAsElements) return S_OK;

  // The first ditto of each detail represents it. Only one without siblings meets the clipping.
  std::unordered_map<const KOVBaseUnknown*, int> instances;
  // Each pointer leads to a count inside the map and is read after the loop, when the count is
  // final. An unordered_map keeps its elements in place when it grows; a container that moves them
  // would leave these pointers dangling.
  std::vector<std::pair<KOVBaseUnknown_var, const int*>> representatives;
  for (const KOVBaseUnknown_var& ditto : dittos) {
    const KOVBaseUnknown_var detail = DetailViewOf(ditto);
    if (!detail) continue;
    if (int& count = instances[detail.Get()]; ++count == 1) {
      representatives.emplace_back(ditto, &count);
    } else {
      elements.Append(ditto);
    }
  }
  Objects sole;
  // With three dittos of detail A and one of B, the second and third of A are already in elements.
  // The counts are 3 and 1, so the first of A follows them, and only that of B goes on to the
  // clipping test.
  for (const auto& [ditto, count] : representatives) (*count > 1 ? elements : sole).Append(ditto);

  for (const KOVIDrwCopyViewProtocol_var ditto : sole) {
    if (!Present(ditto)) continue;
    // A sole ditto that does not cross the clipping joins the elements, whichever side it is on;
    // what becomes of it is decided when the copies are clipped.
    bool inside = false;
    bool crosses = false;
    if (!Succeeded(ditto->IsInClipping(clipping_, inside, crosses))) return E_UNEXPECTED;
    (crosses ? crossing : elements).Append(ditto.Impl());
  }
  return S_OK;
}

HRESULT KOVDrwCopyViewWithLinkOperator::_AddInTargetFilteredElems(const Objects& elements) const {
  Objects copies;
  Objects batch;
  Objects created;
  for (const KOVIDrwCopyViewProtocol_var element : elements) {
    if (!Present(element)) continue;
    bool needsPaste = false;
    // The element either copies itself or asks to be pasted. Those that ask are gathered and
    // pasted together after the loop.
    if (!Succeeded(element->CopyInTarget(target_, needsPaste, created))) return E_UNEXPECTED;
    if (needsPaste) {
      batch.Append(element.Impl());
    } else {
      copies.AppendAll(created);
    }
  }
  Objects pasted;
  if (!batch.IsEmpty() && !Succeeded(_CopybyDirectPaste(batch, pasted))) return E_UNEXPECTED;
  copies.AppendAll(pasted);
  // Nested copies of the target go before the clipping, so that it does not work on features about
  // to be deleted.
  _LeaveOutCopiesOfTarget(copies);
  return _ClipCopiedElems(copies);
}

void KOVDrwCopyViewWithLinkOperator::_LeaveOutCopiesOfTarget(const Objects& copies) const {
  for (const KOVIDescendants_var whole : copies) {
    if (!whole || !Is<KOVISubSketch>(whole)) continue;
    KOVListValKOVISpecObject_var links;
    whole->GetAllChildren(KOVIDrwSubSketchWithLink::ClassName(), links);
    // A copy that goes takes those inside it along, whose handles then answer null.
    for (const KOVISpecObject_var& link : links) {
      if (link && ShowsTarget(link)) KOVFEDelete(link);
    }
  }
}

HRESULT KOVDrwCopyViewWithLinkOperator::_AddInTargetFilteredElemsDitto(
    const Objects& dittos) const {
  if (dittos.IsEmpty()) return S_OK;
  Objects pasted;
  if (!Succeeded(_CopybyDirectPaste(dittos, pasted))) return E_UNEXPECTED;
  // Below mode 2 crossing dittos stay dittos and are clipped as such. From 2 on each is exploded,
  // and the results of all of them are gathered in one list and clipped in one pass.
  if (dittoMode_ < kExplodeDittos) return _ClipCopiedElems(pasted);

  const auto exploded = KOVNew<KOVIUnknownListImpl>();
  for (const KOVI2DDitto_var ditto : pasted) {
    if (Present(ditto) && !Succeeded(KOVDfsDittoServices::Explode(ditto, true, exploded)))
      return E_UNEXPECTED;
  }
  return _ClipCopiedElems(exploded->Items());
}

HRESULT KOVDrwCopyViewWithLinkOperator::_CopybyDirectPaste(const Objects& objects,
                                                           Objects& pasted) const {
  const KOVISketch_var sketch = target_;
  // The edition of the target sketch must open before the paste; the order of the tests ensures
  // this, and a failure to open means that nothing is pasted.
  if (!Present(Is<KOVIDrwSubSketch>(target_)) || !Present(sketch) ||
      !Succeeded(sketch->OpenEdition(1)) ||
      !Succeeded(KOVDbiCCPToolbox::DirectPaste(objects, KOVNew<KOVPathElement>(target_), pasted))) {
    return E_UNEXPECTED;
  }
  // All pasted features are marked as out of date before the first one is updated, so that no
  // update relies on a neighbour that still passes as current.
  for (const KOVISpecObject_var feature : pasted) {
    if (Present(feature)) feature->SetUpToDate(false);
  }
  for (const KOVISpecObject_var feature : std::views::reverse(pasted)) {
    if (Present(feature)) feature->Update();
  }
  return S_OK;
}

HRESULT KOVDrwCopyViewWithLinkOperator::_ClipCopiedElems(const Objects& copies) const {
  Objects kept;
  // A handle can still hold an object and yet test false, once that object has been deleted. Such
  // a handle is skipped quietly, while one that holds nothing goes on to the Present test.
  for (const KOVBaseUnknown_var& each : copies) {
    // A constraint may have gone with its geometry by the time that its turn comes.
    if (each.Impl() != nullptr && !each) continue;
    const KOVIDrwCopyViewProtocol_var copy = each;
    if (!Present(copy)) continue;
    if (!Succeeded(copy->GetResultOfClipping(clipping_, target_, kept))) return E_UNEXPECTED;
  }
  return S_OK;
}

// Comes last in Run, because the layer properties apply to copies that must already be in the
// target.
HRESULT KOVDrwCopyViewWithLinkOperator::_ApplyGraphicProperties() const {
  const KOVIDrwSubSketchWithLinkPriv_var target = target_;
  return UnexpectedUnless(Present(target) && Succeeded(target->ApplyLayerProperties()));
}
