// The engine's cut: what has to go, and its removal.
#include <array>
#include <ranges>
#include <set>
#include <span>
#include <vector>

#include "ImplementationCCP_Adapter.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwAreaFill.h"
#include "KOVDrwCCP.h"
#include "KOVDrwError.h"
#include "KOVFrmEditor.h"
#include "KOVScopeGuard.h"
#include "KOVSketchElements.h"

using namespace ccp;

namespace {

/// The view nearest to the leaf, of objects listed from the leaf up. A ditto answers as a view
/// does, but lies in one.
KOVIView_var ViewAlong(std::span<const KOVBaseUnknown* const> fromTheLeaf) {
  for (const KOVBaseUnknown* element : fromTheLeaf) {
    if (!Is<KOVI2DDitto>(element)) {
      if (KOVIView_var view = element) return view;
    }
  }
  return nullptr;
}

KOVIView_var ViewAlong(const KOVPathElement_var& path) {
  std::vector<const KOVBaseUnknown*> fromTheLeaf;
  for (const KOVBaseUnknown_var& element : std::views::reverse(path->Elements())) {
    fromTheLeaf.push_back(element.Get());
  }
  return ViewAlong(fromTheLeaf);
}

/// Whether the object may answer `I`, now or once it is deleted no more: an object of a type that
/// has no way to answer, and that no override changes, answers no query of `I` as long as no type
/// changes.
template <class I>
bool MayAnswer(const KOVBaseUnknown& object) {
  return object.IsOverridden() ||
         object.GetImpl()->GetMetaObject().Resolve(I::MetaObject()) != nullptr;
}

/// The path that the object is, when it goes on being itself as long as no type changes: a path
/// is deleted only once it is destroyed.
const KOVPathElement* SteadyPath(const KOVBaseUnknown& object) {
  const KOVBaseUnknown* impl = object.GetImpl();
  const KOVMetaClass::Registration* row =
      impl->GetMetaObject().Resolve(KOVPathElement::MetaObject());
  if (impl->IsOverridden() || row == nullptr || row->condition != nullptr) return nullptr;
  const KOVPathElement_var path = &object;
  return path.Impl() == impl ? dynamic_cast<const KOVPathElement*>(impl) : nullptr;
}

/// What the selection holds, as far as views go. Each selected path is cut down to the objects
/// along it that may answer as a view or a ditto: the others are passed over by ViewAlong in any
/// case. Paths cut down to the same objects find the same view, so each such route is kept once,
/// and asking the selection for a locked view takes time in the routes, however many lines of one
/// view are selected; elements added to the selection are taken on their own. Whether each object
/// of a route is deleted, is a ditto or a view, and whether that view is locked, is asked anew
/// each time.
class SelectedRoutes {
 public:
  /// Brings the routes up to the selection.
  void Follow(const KOVCSO& selected) {
    const Keys now{selected.Stamp(), KOVPathElement::SelectedChanges(), KOVBaseUnknown::Overrides(),
                   KOVMetaClass::Changes()};
    if (now != keys_ || taken_ > selected.Elements().Size()) {
      keys_ = now;
      taken_ = 0;
      known_.clear();
      routes_.clear();
      others_.clear();
    }
    const Objects& elements = selected.Elements();
    for (; taken_ < elements.Size(); ++taken_) Take(elements[taken_ + 1]);
  }

  bool AnyLocked() const {
    return std::ranges::any_of(routes_,
                               [](const auto& route) { return IsLocked(ViewAlong(route)); }) ||
           std::ranges::any_of(others_, [](const KOVBaseUnknown* other) {
             const KOVPathElement_var path = other;
             return path && IsLocked(ViewAlong(path));
           });
  }

 private:
  using Keys = std::array<std::uint64_t, 4>;
  using Route = std::vector<const KOVBaseUnknown*>;

  void Take(const KOVBaseUnknown_var& element) {
    if (!element || !MayAnswer<KOVPathElement>(*element)) return;
    const KOVPathElement* path = SteadyPath(*element);
    if (path == nullptr) {
      others_.push_back(element.Get());
      return;
    }
    Route route;
    for (const KOVBaseUnknown_var& along : std::views::reverse(path->Elements())) {
      if (MayAnswer<KOVIView>(*along) || MayAnswer<KOVI2DDitto>(*along)) {
        route.push_back(along.Get());
      }
    }
    if (known_.insert(route).second) routes_.push_back(std::move(route));
  }

  Keys keys_{};
  int taken_ = 0;
  std::set<Route> known_;
  /// Plain pointers: while the keys stay, the selection holds the paths, which hold these.
  std::vector<Route> routes_;
  /// Selected objects that are no paths themselves but may answer as paths.
  std::vector<const KOVBaseUnknown*> others_;
};

bool IsLockedViewSelected() {
  const KOVFrmEditor_var editor = KOVFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  static SelectedRoutes selected;
  selected.Follow(editor->GetCSO());
  return selected.AnyLocked();
}

void AppendOwnBoundary(const KOVICutAndPastable_var& feature, const KOVFormat* format,
                       Objects& boundary) {
  if (!feature) return;
  try {
    const KOVXHContext frame;
    feature->BoundaryRemove(boundary, nullptr, format);
  } catch (const KOVError& error) {
    copyPasteTrace.Indented("%sError during BoundaryRemove: %s\n", error.what());
  }
}

/// What cannot stay without the feature, though it is no component of it.
void AppendDependants(const KOVBaseUnknown_var& feature, Objects& boundary) {
  if (const KOVI2DDetail_var detail = feature) {
    for (const auto& ditto : KOVDfsDetailServices::KOVGetDittosFromDetail(detail)) {
      if (Present(ditto, "A ditto is null in detail's instances.")) boundary.Append(ditto);
    }
  }
  if (const KOVIDftViewMakeUp_var makeUp = feature) {
    KOVIView* view = nullptr;
    if (SUCCEEDED(makeUp->GetView(&view))) boundary.Append(KOVIView_var::Adopt(view));
  } else if (Is<KOVIView>(feature)) {
    if (KOVBaseUnknown_var itsMakeUp = KOVDftModelToolbox::FindMakeup(feature)) {
      boundary.Append(itsMakeUp);
    }
  }
}

/// Opens the editions of the elements' sketches, and answers those that were not open yet.
KOVList<KOVISketch_var> OpenSketches(const Objects& objects) {
  KOVList<KOVISketch_var> opened;
  for (const KOVBaseUnknown_var& object : objects) {
    const KOVISketchElement_var element = object;
    const KOVISketch_var sketch = element ? element->GetSketch() : nullptr;
    if (!sketch || sketch->InEdition()) continue;
    sketch->OpenEdition(0);
    opened.Append(sketch);
  }
  return opened;
}

/// Has generated objects deleted by their owner, takes them off the list and counts them.
int DeleteGenerated(Objects& objects) {
  const int before = objects.Size();
  std::ranges::reverse(objects);
  objects.RemoveIf([](const KOVBaseUnknown_var& object) {
    const KOVIOwner_var owner = Search<KOVIOwner>(object);
    if (!owner || owner->GetOwnerIdentifier() != "GenDrw") return false;
    const KOVIGenDrwDelete_var generated = owner;
    if (!generated) return false;
    generated->Delete(true);
    return true;
  });
  std::ranges::reverse(objects);
  return before - objects.Size();
}

}  // namespace

int ImplementationCCP_Adapter::BoundaryRemove(Objects& boundary, const Objects* objects,
                                              const KOVFormat* format) const {
  const KOVTraceScope scope(copyPasteTrace, "ImplementationCCP_Adapter::BoundaryRemove",
                            "impl=%#x format=%s\n", GetImpl(), NameOf(format));
  const KOVIContainer_var container = GetImpl();
  if (!Present(container) || !Present(objects, "Invalid Deletion of all")) return 0;
  if (format == nullptr) format = GetNativeCCPFormat();
  if (!Present(format, "format non defini") || IsLockedViewSelected()) return 0;

  const Objects chosen = SpecBoundaryConvert(*objects, container);
  Objects removed = chosen;
  KOVObjectSet shared;
  for (const KOVBaseUnknown_var& feature : chosen) {
    AppendOwnBoundary(feature, format, removed);
    if (Is<KOVIDrwPattern>(feature) || Is<KOVIPatternMappingTable>(feature)) {
      shared.Insert(feature);
    } else {
      AppendDependants(feature, removed);
    }
  }
  removed.RemoveIf([&](const KOVBaseUnknown_var& feature) { return shared.Contains(feature); });
  boundary.AppendAll(removed);
  copyPasteTrace.Indented("%s%d objects in the boundary\n", boundary.Size());
  return 1;
}

int ImplementationCCP_Adapter::Remove(Objects& objects, const KOVFormat* format) {
  const KOVTraceScope scope(copyPasteTrace, "ImplementationCCP_Adapter::Remove",
                            "impl=%#x format=%s\n", GetImpl(), NameOf(format));
  if (!Present(KOVIContainer_var(GetImpl()))) return 0;
  copyPasteTrace.Indented("%s%d objects to destroy\n", objects.Size());

  int count = 0;
  KOVList<KOVIMmiCCPPostProcess_var> postProcessors;
  {
    const bool native = IsNative(format);
    const KOVList<KOVISketch_var> opened =
        native ? OpenSketches(objects) : KOVList<KOVISketch_var>{};
    const KOVScopeGuard close([&] {
      for (const KOVISketch_var& sketch : opened) {
        if (sketch) sketch->CloseEdition(0, 0);
      }
    });
    if (native) count = DeleteGenerated(objects);
    postProcessors = ListOf<KOVIMmiCCPPostProcess>(objects);  // A removed object answers no query.
    count += ImplementationCCP_SPEC::Remove(objects, format);
  }
  for (const KOVIMmiCCPPostProcess_var& each : postProcessors) {
    Succeeded(each->PostProcessRemove(objects, KOVIMmiCCPPostProcess::RemoveContext::Standard),
              "Drafting CCP: a post process at remove time failed.");
  }
  return count;
}
