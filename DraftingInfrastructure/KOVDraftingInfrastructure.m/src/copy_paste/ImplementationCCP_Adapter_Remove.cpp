// The engine's cut: what has to go, and its removal.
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

/// The view nearest to the leaf. A ditto answers as a view does, but lies in one.
KOVIView_var ViewAlong(const KOVPathElement_var& path) {
  const Objects& elements = path->Elements();
  for (int position = elements.Size(); position > 0; --position) {
    if (!Is<KOVI2DDitto>(elements[position])) {
      if (KOVIView_var view = elements[position]) return view;
    }
  }
  return nullptr;
}

bool IsLockedViewSelected() {
  const KOVFrmEditor_var editor = KOVFrmEditor::GetCurrentEditor();
  return editor && std::ranges::any_of(editor->GetCSO().Elements(), [](const auto& selected) {
           const KOVPathElement_var path = selected;
           return path && IsLocked(ViewAlong(path));
         });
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
