// The engine's paste into a document: what may go where.
#include "ImplementationCCP_Adapter.h"
#include "KOV2DConstraint.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDifTemplate.h"
#include "KOVDrwAreaFill.h"
#include "KOVDrwCCP.h"
#include "KOVDrwConnector.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwSubSketch.h"
#include "KOVModelEvents.h"
#include "KOVQntParameters.h"
#include "KOVQntRelation.h"
#include "KOVSketchElements.h"

using namespace ccp;

namespace {

constexpr const char* kDrawingErrors = "KOVDrwError";

constexpr std::string_view kPartGeometryTypes[] = {
    "2DArc",         "2DCircle",           "2DConicCurve",   "2DConnectCurve",
    "2DCstPoint",    "2DCstPoint_Tangent", "2DEllipse",      "2DHyperbola",
    "2DLine",        "2DCurveEquation",    "2DFrozenSpline", "2DUnspec",
    "2DOffsetCurve", "2DParabola",         "2DPoint",        "2DPolyline",
    "2DSplineCurve", "2DAxis_Origin"};

/// The components that pass the test. A null one is reported.
template <class Test>
Objects Select(Objects components, Test test) {
  components.RemoveIf(
      [&](const KOVBaseUnknown_var& each) { return !Present(each) || !test(each); });
  return components;
}

/// What a view takes from a part's sketch.
bool IsSketchGeometry(const KOVBaseUnknown_var& component) {
  // Constraints count when they lie within the sketch, whatever their kind name. Anything else
  // must be wireframe geometry and also of a listed kind; either alone is not enough.
  if (!Present(KOVISpecObject_var(component))) return false;
  if (const KOVI2DConstraint_var constraint = component) {
    return constraint->Get2DCstGenericType() == KOV2DCstGenericType::WithinSketch;
  }
  return Is<KOVI2DWFGeometry>(component) && std::ranges::any_of(kPartGeometryTypes, [&](auto type) {
           return IsKindOf(component, type);
         });
}

/// A ditto answers as a view does, but is an element of one.
bool IsViewOrDetail(const KOVBaseUnknown_var& component) {
  return Is<KOVIView>(component) && !Is<KOVI2DDitto>(component);
}

bool HoldsViews(const KOVBaseUnknown_var& component) {
  return Is<KOVISheet>(component) || Is<KOVIDrawing>(component);
}

/// Whether a component pasted onto a sheet goes into its current view. A view and what travels with
/// it join the sheet.
bool GoesIntoView(const KOVBaseUnknown_var& component) {
  return component && !IsViewOrDetail(component) && !Is<KOVIDftViewMakeUp>(component) &&
         !Is<KOVIDrwConnector>(component);
}

// A sub-sketch is judged by the caller's flag alone: PasteInView lets it in, PasteInCopyView does
// not. Everything else fits unless it is a drawing, a sheet, a view or a detail. A ditto passes,
// since IsViewOrDetail leaves it out.
bool FitsInView(const KOVBaseUnknown_var& component, bool acceptSubSketches) {
  if (Is<KOVISubSketch>(component)) return acceptSubSketches;
  return !HoldsViews(component) && !IsViewOrDetail(component);
}

/// Those within a sub-sketch count too.
KOVList<KOVI2DDitto_var> DittosAmong(const Objects& objects) {
  KOVListValKOVISpecObject_var dittos;
  for (const KOVBaseUnknown_var& object : objects) {
    if (!Present(object)) continue;
    if (Is<KOVI2DDitto>(object)) dittos.Append(object);
    if (const KOVIDescendants_var subSketch = Is<KOVISubSketch>(object) ? object : nullptr) {
      subSketch->GetAllChildren(KOVI2DDitto::ClassName(), dittos);
    }
  }
  return ListOf<KOVI2DDitto>(dittos);
}

// A library without a root object is no template target, and PasteByTarget goes on to its view,
// sheet and drawing tests.
bool HasRootTemplate(const KOVIDifTemplateLibraryAccess_var& library) {
  KOVBaseUnknown_var root;
  return library && SUCCEEDED(library->GetRootObject(root)) && root;
}

}  // namespace

// S_FALSE means that no special container took the paste, which sends PasteToApplicativeContainer
// on to PasteByTarget. Another success code would tell it that pasted is already filled, and a
// failure code ends the paste there.
HRESULT ImplementationCCP_Adapter::PasteToSpecificContainer(Objects& /*components*/,
                                                            Objects* /*targets*/,
                                                            const KOVFormat* /*format*/,
                                                            Objects& /*pasted*/,
                                                            bool& /*errorShown*/) {
  return S_FALSE;
}

// Runs a paste in three stages: choose the way by the target, paste, then settle the copies
// through PostProcessPaste. The return value is the list of paths from that last stage, not the
// pasted features.
Objects ImplementationCCP_Adapter::PasteToApplicativeContainer(Objects& components,
                                                               Objects* targets,
                                                               const KOVFormat* format) {
  const KOVIContainer_var container = GetImpl();
  if (!Present(container) || !Holds(!KOVSpecIsClipSource(container)) || !Present(targets, "")) {
    return {};
  }
  if (!Present(ExtractInitialPasteTarget(*targets), "No paste target")) return {};

  bool errorShown = false;
  Objects pasted;
  const HRESULT specific =
      PasteToSpecificContainer(components, targets, format, pasted, errorShown);
  if (!Succeeded(specific)) return {};
  if (specific == S_FALSE) pasted = PasteByTarget(components, *targets, format, errorShown);
  if (pasted.IsEmpty()) {
    // errorShown tells whether a more exact message has already come up, so the user does not get
    // a second, general one.
    if (!errorShown) TriggerPasteError(kFeatureErrors, kNothingPaste);
    return {};
  }

  // The list went to the paste as changeable, so its first entry is checked again before it serves
  // as the settling target.
  if (!Holds(!targets->IsEmpty()) || !Present((*targets)[1])) return {};
  const KOVISpecObject_var feature = Search<KOVISpecObject>((*targets)[1]);
  if (!Present(feature)) return {};
  Objects paths;
  Succeeded(PostProcessPaste(pasted, feature, paths));
  return paths;
}

Objects ImplementationCCP_Adapter::PasteByTarget(Objects& components, Objects& targets,
                                                 const KOVFormat* format, bool& errorShown) {
  // The first search that succeeds decides, so the order of the tests is part of the rule. A
  // target that answers both as a sub-sketch and as a view goes to PasteInCopyView, and one that
  // answers as a view and as a sheet goes to PasteInView.
  const KOVBaseUnknown_var target = targets[1];
  if (Search<KOVIQntParameterSet>(target)) {
    return PasteInKnownledgeParameterSet(components, targets, format, errorShown);
  }
  if (Search<KOVIDrwAreaFill>(target))
    return PasteInAreaFill(components, targets, format, errorShown);
  if (Search<KOVIDrwSubSketch>(target))
    return PasteInCopyView(components, target, format, errorShown);
  if (HasRootTemplate(Search<KOVIDifTemplateLibraryAccess>(target))) {
    return PasteInTemplate(components, target, format, errorShown);
  }
  if (Search<KOVIView>(target)) return PasteInView(components, target, format, errorShown);
  if (Search<KOVISheet>(target)) return PasteInSheet(components, target, format, errorShown);
  if (Search<KOVIDrawing>(target)) return PasteInDrawing(components, target, format, errorShown);
  Report("Unknown paste target");
  return {};
}

// Pastes at a single target through a target list of its own, so the list held by
// PasteToApplicativeContainer still names the original target afterwards. The qualified call goes
// straight to the Paste of ImplementationCCP_SPEC, past any override of it.
Objects ImplementationCCP_Adapter::PasteAt(Objects components, const KOVBaseUnknown_var& target,
                                           const KOVFormat* format) {
  if (!Present(target)) return {};
  Objects targets{target};
  return ImplementationCCP_SPEC::Paste(components, &targets, format);
}

Objects ImplementationCCP_Adapter::PasteInKnownledgeParameterSet(Objects& components,
                                                                 Objects& targets,
                                                                 const KOVFormat* format,
                                                                 bool& errorShown) {
  errorShown = false;
  Objects parameters = Select(components, [](const KOVBaseUnknown_var& component) {
    return Is<KOVIQntParameterSet>(component) || Is<KOVIQntParm>(component);
  });
  return ImplementationCCP_SPEC::Paste(parameters, &targets, format);
}

// Does not paste the copied area fill itself: it takes the pattern of the first component, pastes
// a copy of that and hangs it on the target fill. Further components are ignored.
Objects ImplementationCCP_Adapter::PasteInAreaFill(Objects& components, Objects& targets,
                                                   const KOVFormat* format, bool& errorShown) {
  errorShown = false;
  const KOVIDrwAreaFill_var fill = Search<KOVIDrwAreaFill>(targets[1]);
  if (!Present(fill)) return {};
  const KOVIDrwAreaFill_var source = components.IsEmpty() ? nullptr : components[1];
  const KOVIDrwPattern_var former = fill->GetPattern();

  Objects pasted;
  if (source && source->GetPattern() != former) {
    pasted = PasteAt({source->GetPattern()}, targets[1], format);
  }
  if (const KOVIDrwPattern_var pattern = pasted.IsEmpty() ? nullptr : pasted[1]) {
    // A pattern that still has no father after this call was not taken in by the fill. The former
    // pattern is then deleted and the call repeated, in that order, since the former one is what
    // stood in the way. When the pattern has a father, the former one is not deleted here.
    fill->SetPattern(pattern);
    // Where an area fill owns its pattern, the former one is in the way.
    if (const KOVISpecObject_var feature = pattern; feature && !feature->GetFather()) {
      if (former) KOVDftModelToolbox::DeleteSpec(former);
      fill->SetPattern(pattern);
    }
  }
  KOVDibVisuEventsToolbox::DispatchModify(fill);
  return pasted;
}

Objects ImplementationCCP_Adapter::PasteInTemplate(Objects& components,
                                                   const KOVBaseUnknown_var& target,
                                                   const KOVFormat* format, bool& errorShown) {
  errorShown = false;
  if (!Present(target) || !Holds(components.Size() == 1)) return {};
  const auto library = Search<KOVIDifTemplateLibraryAccess>(target);
  KOVBaseUnknown_var root;
  if (!Present(library) || !Succeeded(library->GetRootObject(root)) || !root) return {};
  if (!Present(components[1])) return {};

  Objects pasted = PasteAt(components, KOVDbiProtectedServices::KOVCreatePathElem(library), format);
  for (const KOVBaseUnknown_var& each : pasted) {
    if (const KOVIAnnIsolate_var annotation = Present(each) ? each : nullptr)
      annotation->Isolate(true);
  }
  return pasted;
}

Objects ImplementationCCP_Adapter::PasteInDrawing(Objects& components,
                                                  const KOVBaseUnknown_var& target,
                                                  const KOVFormat* format, bool& errorShown) {
  errorShown = false;
  if (!Present(target) || !Present(Search<KOVIDrawing>(target)) || !Holds(!components.IsEmpty())) {
    return {};
  }
  // Unfit components are dropped here, not refused as in PasteInSheet: from a sheet and a line,
  // the sheet is pasted and the line is just traced. The refusal comes when nothing is left.
  const Objects kept = Select(components, [](const KOVBaseUnknown_var& each) {
    if (Is<KOVISheet>(each) || Is<KOVIQntRelationSet>(each) || Is<KOVIQntParameterSet>(each)) {
      return true;
    }
    copyPasteTrace.Indented("%sWARNING: Illegal paste component : %#x %s\n", each,
                            each.Impl()->IsA());
    return false;
  });
  if (kept.IsEmpty()) return Refuse(kFeatureErrors, kNothingPaste, errorShown);
  return PasteAt(kept, target, format);
}

// The checks come before the current sheet is changed, so a refused paste leaves it as it was. One
// unfit component refuses the whole paste.
Objects ImplementationCCP_Adapter::PasteInSheet(Objects& components,
                                                const KOVBaseUnknown_var& target,
                                                const KOVFormat* format, bool& errorShown) {
  errorShown = false;
  if (!Present(target) || !Holds(!components.IsEmpty())) return {};
  const KOVISheet_var sheet = Search<KOVISheet>(target);
  bool isDetailSheet = false;
  if (!Present(sheet) || !Succeeded(sheet->IsDetail(&isDetailSheet))) return {};

  for (const KOVBaseUnknown_var& component : components) {
    if (!Present(component)) continue;
    if (HoldsViews(component) || Is<KOVIDrwSubSketch>(component)) {
      return Refuse(kFeatureErrors, kNothingPaste, errorShown);
    }
    // Details and detail sheets must go together. A detail on a detail sheet compares true with
    // true and passes, an ordinary view on a design sheet false with false; a mixed pair differs
    // and is refused. Dittos are not tested, since IsViewOrDetail leaves them out.
    if (IsViewOrDetail(component) && Is<KOVI2DDetail>(component) != isDetailSheet) {
      return Refuse(kDrawingErrors,
                    isDetailSheet ? "KOVDrwError.ViewPasteInDetailSheet"
                                  : "KOVDrwError.DetailPasteInDesignSheet",
                    errorShown);
    }
  }

  // Views join the sheet, and everything else its current view, which its lock must let in.
  const KOVIView_var view = sheet->GetCurrentView();
  if (!Present(view)) return {};
  // A locked view stops the paste as soon as one component would enter it. When a view alone is
  // pasted the lock is no obstacle, but with a view and a line everything is refused.
  if (IsLocked(view) && std::ranges::any_of(components, GoesIntoView)) {
    return RefuseLockedView(errorShown);
  }

  if (sheet->IsCurrent() == 0 && !KOVDibPrivateSheetServices::IsAHiddenSheet(sheet)) {
    const KOVIDrawing_var drawing = sheet->GetDrawing();
    if (Present(drawing, "Internal error")) drawing->SetCurrentSheet(sheet);
  }
  // The paste gets a path to the current view as its target, even for components that join the
  // sheet. PostProcessPaste later receives the original target instead.
  return PasteAt(components, KOVDbiProtectedServices::KOVCreatePathElem(view), format);
}

Objects ImplementationCCP_Adapter::PasteInView(Objects& components,
                                               const KOVBaseUnknown_var& target,
                                               const KOVFormat* format, bool& errorShown) {
  errorShown = false;
  if (!Present(target) || !Holds(!components.IsEmpty())) return {};
  KOVIView_var view = Search<KOVIView>(target);
  if (const KOVIDftViewMakeUp_var makeUp = view ? nullptr : Search<KOVIDftViewMakeUp>(target)) {
    copyPasteTrace.Indented("%sTarget is a MU %#x extracting its associated view\n", makeUp);
    // The make-up is consulted when the target itself yields no view.
    if (!Succeeded(makeUp->GetView(static_cast<KOVIView**>(view.Out())))) return {};
  }
  return PasteUnderView(components, target, view, true, format, errorShown);
}

Objects ImplementationCCP_Adapter::PasteInCopyView(Objects& components,
                                                   const KOVBaseUnknown_var& target,
                                                   const KOVFormat* format, bool& errorShown) {
  errorShown = false;
  if (!Present(target) || !Holds(!components.IsEmpty())) return {};
  const KOVISubSketch_var subSketch = Search<KOVISubSketch>(target);
  KOVBaseUnknown_var view;
  if (subSketch && !Succeeded(subSketch->GetFather(view))) return {};
  // A linked copy may lie in another's content: the view is the one that holds them all.
  while (const KOVISubSketch_var within = Is<KOVIView>(view) ? nullptr : view) {
    // Climbs from copy to copy until a view is reached. For copy B inside copy A inside view V,
    // the call above gives A and this one V. If the chain ends in something else, PasteUnderView
    // gets no view and returns nothing.
    if (!Succeeded(within->GetFather(view))) return {};
  }
  // The view serves for the lock and the activation, while the paste itself still goes to the
  // sub-sketch.
  return PasteUnderView(components, target, view, false, format, errorShown);
}

// Shared end of PasteInView and PasteInCopyView. The lock is tested before the activation, so a
// refused paste does not activate a locked view.
Objects ImplementationCCP_Adapter::PasteUnderView(const Objects& components,
                                                  const KOVBaseUnknown_var& target,
                                                  const KOVIView_var& view, bool acceptSubSketches,
                                                  const KOVFormat* format, bool& errorShown) {
  if (!Present(view)) return {};
  if (IsLocked(view)) return RefuseLockedView(errorShown);
  if (!KOVDibPrivateSheetServices::IsAHiddenView(view)) {
    Succeeded(ActivateTargetView(view), "Internal error");
  }
  if (IsRegisteredAs(format, format_name::kPart)) {
    // With the part format, components that are no sketch geometry are dropped and the rest is
    // pasted; the checks below do not apply.
    return PasteAt(Select(components, IsSketchGeometry), target, format);
  }

  bool cycle = false;
  // A view that is no detail gives a null handle here, and cycle stays false.
  if (const KOVI2DDetail_var detail = view) CheckDetailDittoCycle(components, detail, cycle);
  if (cycle) {
    copyPasteTrace.Indented("%sCannot paste a ditto in its detail\n");
    return Refuse(kFeatureErrors, kNothingPaste, errorShown);
  }
  for (const KOVBaseUnknown_var& component : components) {
    if (Present(component) && Is<KOVISpecObject>(component) &&
        FitsInView(component, acceptSubSketches)) {
      continue;
    }
    copyPasteTrace.Indented("%sUnable to paste a %s: %s %#x\n",
                            component ? component.Impl()->IsA() : "", __KOVDbiAliasName(component),
                            component);
    return Refuse(kFeatureErrors, kNothingPaste, errorShown);
  }
  return PasteAt(components, target, format);
}

Objects ImplementationCCP_Adapter::RefuseLockedView(bool& errorShown) {
  copyPasteTrace.Indented("%sTarget is locked\n");
  return Refuse("KOVDrwNotifyProblem", "ViewIsLockedText", errorShown);
}

// Sets cycle when one of the dittos, those in sub-sketches included, would make the detail contain
// itself, such as a ditto of detail A pasted in A. On E_UNEXPECTED cycle keeps the caller's value,
// so the caller has to give it one beforehand.
HRESULT ImplementationCCP_Adapter::CheckDetailDittoCycle(const Objects& objects,
                                                         const KOVI2DDetail_var& detail,
                                                         bool& cycle) {
  if (!Present(detail) || !Holds(!objects.IsEmpty())) return E_UNEXPECTED;
  cycle = false;
  for (const KOVI2DDitto_var& ditto : DittosAmong(objects)) {
    KOVDbiDittoServices::KOVCheckForDetailCycle(detail, ditto->Detail(), cycle);
    // Stops at the first hit, so that the check of a later ditto cannot overwrite it.
    if (cycle) break;
  }
  return S_OK;
}
