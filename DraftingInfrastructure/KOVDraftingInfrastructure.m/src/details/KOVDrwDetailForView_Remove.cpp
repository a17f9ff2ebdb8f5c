/*
 * Removes details, dittos and the components inside them, along with what depends on them. A
 * nonzero `closing` goes straight to the base class, with no cascade. Otherwise a mirror container
 * is repaired first, then the feature is treated as a ditto or as a detail. A detail deletes its
 * dittos before itself, and a ditto that was the last one of an external detail asks for that
 * detail to be removed too. Such requests can arise inside one another, so RemoveUnused queues
 * them.
 */
#include "KOVDfsDittoServices.h"
#include "KOVDftMirrorContToolbox.h"
#include "KOVDftModelToolbox.h"
#include "KOVDifTemplate.h"
#include "KOVDrwContainers.h"
#include "KOVDrwDetailForView.h"
#include "KOVDrwSubscriber.h"
#include "KOVDrwTraces.h"
#include "KOVModelEvents.h"
#include "KOVPLMComponents.h"
#include "KOVScopeGuard.h"

namespace {

bool IsMirror(const KOVIContainer_var& container) {
  return IsKindOf(container, "KOVDrwMirrorCont");
}

/// Nothing can be removed from a mirror that lacks its internal structure.
void RepairMirror(const KOVIContainer_var& mirror) {
  // Only S_FALSE leads to a repair; any other result, an error included, leaves the mirror as it
  // is.
  if (KOVDftMirrorContToolbox::CheckInternalStructure(mirror) != S_FALSE) return;
  const KOVITriContRelatives_var relatives = mirror;
  if (!relatives) {
    Report("no KOVITriContRelatives on mirror");
    return;
  }
  // The structure is rebuilt between removing the association and adding it back. A step that
  // fails is reported, and the following ones still run.
  if (FAILED(relatives->RemoveAssociation(1))) Report("Could not remove association");
  if (FAILED(KOVDftMirrorContToolbox::CreateInternalStructure(mirror))) {
    Report("Could not create mirror struct");
  }
  if (FAILED(relatives->AddAssociation())) Report("Could not add association");
}

void PrepareRemovalOf(const KOVBaseUnknown_var& component) {
  bool modifiable = false;
  // The instances are deleted while the component still exists, since it is what they are listed
  // from. A failed query counts as not modifiable.
  if (SUCCEEDED(KOVDfsDittoServices::IsModifiable(component, modifiable)) && modifiable) {
    for (const KOVISpecObject_var& instance : KOVSpecObjServices::ListInstances(component)) {
      KOVDftModelToolbox::DeleteSpec(instance);
    }
  }
  // The display is told before the base class removes the component, while there is still an
  // object to name in the event.
  if (const KOVI2DGeoVisu_var visu = component; visu && visu->IsVisualized()) {
    KOVDibVisuEventsToolbox::DispatchDelete(component);
  }
}

}  // namespace

void KOVDrwDetailForView::Remove(const KOVBaseUnknown_var& component, int closing) {
  // Start-ups, non-features and removals with a nonzero `closing` skip the preparation and go
  // directly to the base class.
  if (closing == 0 && Is<KOVISpecObject>(component) && FAILED(KOVSpecIsAStartUp(component))) {
    PrepareRemovalOf(component);
  }
  KOVSketchExtISpecObject::Remove(component, closing);
}

void KOVDrwDetailForView::remove(int closing) {
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailForView::remove");
  if (closing != 0) {
    KOVSketchExtISpecObject::remove(closing);
    return;
  }
  const KOVISpecObject_var feature = GetImpl();
  if (!Present(feature)) return;
  const KOVIContainer_var container = feature->GetFeatContainer();
  if (!Present(container)) return;
  if (IsMirror(container)) RepairMirror(container);

  // The ditto test comes first, so a feature that answers to both interfaces is removed as a
  // ditto.
  if (const KOVI2DDitto_var ditto = feature) {
    RemoveDitto(ditto);
  } else {
    RemoveDetail();
  }
}

void KOVDrwDetailForView::RemoveDitto(const KOVI2DDitto_var& ditto) {
  dittoTrace.Indented("%sDitto name=%s @=%x\n", __KOVDbiAliasName(this), GetImpl());
  if (const KOVIDrwSubscriber_var subscriber = ditto) {
    subscriber->Unsubscribe();
  } else {
    Report("ditto not a KOVIDrwSubscriber");
  }

  // The detail must be fetched before the ditto is removed, because the ditto is the only way to
  // reach it here.
  const KOVISpecObject_var detail = KOVI2DDetail_var(ditto->Detail());
  if (!Present(detail)) return;
  const KOVIContainer_var container = detail->GetFeatContainer();
  if (!Present(container)) return;
  // External means held in a mirror container and not itself a ditto. Such a detail is expected to
  // have no father; if it has one, the removal is reported and abandoned.
  const bool isExternal = IsMirror(container) && !Is<KOVI2DDitto>(detail);
  if (isExternal && detail->GetFather()) {
    Report("something wrong in condition Ditto/Detail");
    return;
  }

  KOVSketchExtISpecObject::remove(0);
  // Asked only after the ditto has gone, so that it does not count itself. If two dittos show the
  // detail, removing the first leaves it in place and removing the second removes it.
  if (!isExternal || KOVDfsDetailServices::HasDittos(detail)) return;
  RepairMirror(container);
  if (const LifeCycleObject_var lifeCycle = detail; Present(lifeCycle)) RemoveUnused(lifeCycle);
}

void KOVDrwDetailForView::RemoveUnused(const LifeCycleObject_var& detail) {
  // An external detail that shows another goes first, and that one then, and so on: one after the
  // other, rather than each inside the removal of the one above it, however deep the nesting.
  static std::vector<LifeCycleObject_var>* pending = nullptr;
  // A non-null pointer means a loop further up the stack is already at work. If removing A leads
  // here with B, then B is queued and is removed once the removal of A has returned.
  if (pending != nullptr) {
    pending->push_back(detail);
    return;
  }
  std::vector<LifeCycleObject_var> unused{detail};
  pending = &unused;
  // Clears the pointer on every way out, exceptions included; otherwise the next call would push
  // into a vector that no longer exists.
  const KOVScopeGuard done([] { pending = nullptr; });
  while (!unused.empty()) {
    // Taken out of the vector before the removal, which may push new entries and so move the
    // storage.
    const LifeCycleObject_var next = std::move(unused.back());
    unused.pop_back();
    if (next) next->remove(0);
  }
}

void KOVDrwDetailForView::RemoveDetail() {
  KOVIPLMComponent_var component;
  KOVPLMComponentInterfacesServices::GetPLMComponentOf(GetImpl(), component);
  // The observers hear of the change while the detail and its dittos still exist.
  if (const KOVIDifTemplateObservable_var observable = component) {
    observable->NotifyDetailChange(GetImpl(), false, true);
  }
  const KOVI2DDetail_var detail = GetImpl();
  if (!Present(detail)) return;
  dittoTrace.Indented("%sDetail name=%s @=%x\n", __KOVDbiAliasName(this), GetImpl());

  const auto dittos = KOVNew<KOVIUnknownListImpl>();
  // The dittos go before the detail they show. If they cannot be listed, the detail is removed all
  // the same.
  if (Succeeded(KOVDfsDetailServices::GetTrueDittoList(detail, dittos))) {
    for (const KOVBaseUnknown_var& ditto : dittos->Items()) KOVDftModelToolbox::DeleteSpec(ditto);
  }
  KOVSketchExtISpecObject::remove(0);
}
