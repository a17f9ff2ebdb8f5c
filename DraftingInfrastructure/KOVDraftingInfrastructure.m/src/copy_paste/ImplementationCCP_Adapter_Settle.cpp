// What the engine does with the copies once they lie in the document, and with imported data.
#include "ImplementationCCP_Adapter.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwAreaFill.h"
#include "KOVDrwCCP.h"
#include "KOVDrwConnector.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwElement.h"
#include "KOVDrwError.h"
#include "KOVModelEvents.h"
#include "KOVOleSite.h"
#include "KOVSketch.h"

using namespace ccp;

namespace {

/// Pattern tables come before what uses them, and dimensions after what they measure.
void OrderForSettling(Objects& components) {
  // The order becomes pattern tables, everything else, dimensions, with the first and last groups
  // turned round and the middle kept as it came. With tables T1 and T2, dimensions D1 and D2 and a
  // line L, the list D1 L T1 D2 T2 ends as T2 T1 L D2 D1.
  const auto dimensions = std::stable_partition(
      components.begin(), components.end(),
      [](const KOVBaseUnknown_var& each) { return !Is<KOVIDrwDimDimension>(each); });
  std::reverse(dimensions, components.end());
  const auto others = std::stable_partition(
      components.begin(), dimensions,
      [](const KOVBaseUnknown_var& each) { return Is<KOVIPatternMappingTable>(each); });
  std::reverse(components.begin(), others);
}

bool IsStrayConnector(const KOVISpecAttrAccess_var& feature) {
  if (!Is<KOVIDrwConnector>(feature)) return false;
  // A connector is stray when nothing points at it, or when its single user is a presentation
  // context. Two users of whatever kind keep it.
  const Objects users = feature->ListPointingObjects(KOVISpecObject::ClassId());
  return users.IsEmpty() || (users.Size() == 1 && Is<KOVIAnn2DPresentationContext>(users[1]));
}

/// A sub-sketch joins its very target, so an element as target stands for the sketch around it.
KOVISpecObject_var SketchAround(const KOVISpecObject_var& target) {
  // Climbs the fathers, beginning with the target itself, up to the first sketch. Without one on
  // the way the target is handed back unchanged.
  KOVISpecObject_var holder = target;
  while (holder && !Is<KOVISketch>(holder)) holder = holder->GetFather();
  return holder ? holder : target;
}

// Brings one copy to rest. A drafting element without a father places itself through
// AdjustForPaste; one that has a father is left alone. Any other feature with a father is
// connected to the display and announced as created, and a fatherless one is deleted when it is a
// stray connector.
void Settle(const KOVISpecObject_var& component, const KOVISpecObject_var& target) {
  const KOVISpecObject_var father = component->GetFather();
  if (const KOVIDrwElement_var element = component) {
    if (father) return;
    try {
      const KOVXHContext frame;
      element->AdjustForPaste(Is<KOVISubSketch>(component) ? SketchAround(target) : target);
    } catch (const KOVError& error) {
      copyPasteTrace.Indented("%sAdjustForPaste failed: %s\n", error.what());
      // AdjustForPaste may have stopped halfway through placing or naming, so the remembered names
      // can no longer be relied on.
      PasteNaming::Forget();
      if (component) Succeeded(KOVDftModelToolbox::DeleteSpec(component));
    }
  } else if (father) {
    KOVDbiProtectedServices::KOVDoVisuConnections(component);
    KOVDibVisuEventsToolbox::DispatchCreate(component, father);
  } else if (IsStrayConnector(component)) {
    Succeeded(KOVDftModelToolbox::DeleteSpec(component));
  }
}

bool IsLegacyEntity(const KOVBaseUnknown_var& object) {
  return IsKindOf(object, "KOV_30_1") || IsKindOf(object, "KOV_1002_1") ||
         IsKindOf(object, "KOV_1000_2");
}

}  // namespace

// Settles the pasted copies and fills paths with those of the survivors that are neither
// connectors nor view make-ups. Without a target it fails before touching either list. When every
// copy is lost it empties components and shows an error but still returns S_OK, so callers must
// look at the lists and not just at the result.
HRESULT ImplementationCCP_Adapter::PostProcessPaste(Objects& components,
                                                    const KOVISpecObject_var& target,
                                                    Objects& paths) {
  if (!Present(target)) return E_UNEXPECTED;
  paths.RemoveAll();
  OrderForSettling(components);
  TraceList(copyPasteTrace, &components);

  int lost = 0;
  const PasteNaming naming(components);
  for (const KOVBaseUnknown_var& component : components) {
    // A handle that holds a pointer and yet tests false belongs to a feature that is gone, perhaps
    // deleted while an earlier component was settled. A plain null holds no pointer: it is
    // reported and skipped, and not counted as lost.
    const bool isGone = component.Get() != nullptr && !component;
    if (!isGone) {
      if (!Present(KOVISpecObject_var(component))) continue;
      // Only a ditto's settling leaves the names of other dittos as they were. The details keep
      // theirs but through the settling of a drafting element that lies free: it may place views
      // or sheets, or name them, unless it is a detail, which places and names only itself.
      const bool isDitto = Is<KOVI2DDitto>(component);
      const bool keepsDetails = Is<KOVI2DDetail>(component) || !Is<KOVIDrwElement>(component) ||
                                KOVISpecObject_var(component)->GetFather();
      const auto forget = [isDitto, keepsDetails] {
        if (!isDitto) PasteNaming::ForgetDittos();
        if (!keepsDetails) PasteNaming::ForgetDetails();
      };
      forget();
      Settle(component, target);
      forget();
    }
    // Tested again, because Settle may have deleted the component.
    if (!component) {
      ++lost;
    } else if (!Is<KOVIDrwConnector>(component) && !Is<KOVIDftViewMakeUp>(component)) {
      if (auto path = KOVDbiProtectedServices::KOVCreatePathElem(component)) paths.Append(path);
    }
  }
  if (lost == components.Size()) {
    components.RemoveAll();
    TriggerPasteError(kFeatureErrors, kNothingPaste);
  }
  return S_OK;
}

// Checks the format, the target's view and its lock, then lets ImportOleSiteImpl do the work.
// Takes exactly one component and yields exactly one path; other counts give an empty list.
Objects ImplementationCCP_Adapter::ImportOLESite(Objects& components, Objects* targets,
                                                 const KOVFormat* format) {
  if (!Holds(IsRegisteredAs(format, format_name::kEmbedSource)) || !Present(targets, "")) return {};
  const KOVIView_var view = FindViewFromContext(ExtractInitialPasteTarget(*targets));
  if (!Present(view) || !Holds(components.Size() == 1)) return {};
  // An embedded object would change a locked view as much as a pasted element.
  bool errorShown = false;
  if (IsLocked(view)) return RefuseLockedView(errorShown);

  Objects imported = ImportOleSiteImpl(components[1], view, format);
  if (!Holds(imported.Size() == 1)) return {};
  Succeeded(ActivateTargetView(view), "Internal error");
  return imported;
}

Objects ImplementationCCP_Adapter::ImportOleSiteImpl(const KOVISpecObject_var& source,
                                                     const KOVIView_var& view,
                                                     const KOVFormat* format) {
  // The same checks as the import's own, for a caller that has not made them.
  if (!Present(source, "") || !Present(view, "") || !Present(Is<KOVISpecObject>(view)) ||
      !Holds(IsRegisteredAs(format, format_name::kEmbedSource)) ||
      !Holds(IsKindOf(source, "KOVOleSite"))) {
    return {};
  }
  const KOVIContainer_var container = GetImpl();
  const KOVIContainer_var sourceContainer = RequireContainer(source);
  if (!sourceContainer || !Present(container)) return {};
  const KOVPathElement_var path = KOVDbiProtectedServices::KOVCreatePathElem(view);
  if (!Present(path)) return {};

  KOVISpecObject_var site;
  KOVOsmSUHandler(kDrwOleSiteStartUp, "").Instanciate(site, container);
  if (!Present(site)) return {};
  KOVBaseUnknown_Associations associations;
  associations.AddAssociation(view, nullptr);
  associations.AddAssociation(sourceContainer, container);
  associations.AddAssociation(source, site);
  Objects targets{path};
  const KOVICutAndPastable_var share = site;
  // The data is copied before Update runs on the new site. If either step fails, the site already
  // stands in the container and is deleted, so that no half-filled object remains.
  if (!Succeeded(KOVSpecCopyDataFrom(source, site)) ||
      !Holds(share && share->Update(associations, format, &targets) != 0, "Internal error")) {
    KOVDftModelToolbox::DeleteSpec(site);
    return {};
  }

  Objects components{site.Impl()};
  Objects paths;
  return Succeeded(PostProcessPaste(components, view, paths)) ? paths : Objects{};
}

Objects ImplementationCCP_Adapter::ImportY1Data(Objects& components, Objects* targets,
                                                const KOVFormat* format) {
  // One component that is not a legacy entity stops the import of the whole list, before anything
  // is handed on. Nulls pass this test and reach the legacy paste with the rest.
  for (const KOVBaseUnknown_var& component : components) {
    if (!component || IsLegacyEntity(component)) continue;
    copyPasteTrace.Indented("%sNo legacy entity: %s\n", __KOVDbiAliasName(component));
    return {};
  }
  const KOVIDftPasteY1_var legacy = GetImpl();
  return legacy ? legacy->Paste(components, targets, format) : Objects{};
}
