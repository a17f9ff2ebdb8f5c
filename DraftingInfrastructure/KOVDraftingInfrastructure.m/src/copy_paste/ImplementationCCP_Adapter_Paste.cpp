// The engine's paste: the choice by format, and the two calls that the host makes meanwhile.
#include "ImplementationCCP_Adapter.h"
#include "KOVDftClient.h"
#include "KOVDrwCCP.h"
#include "KOVDrwElement.h"
#include "KOVDrwError.h"
#include "KOVDrwGenerative.h"
#include "KOVIDrwCCPViewExtension.h"
#include "KOVScopeGuard.h"
#include "KOVSketch.h"

using namespace ccp;
using namespace format_name;

namespace {

using Moment = KOVIMmiCCPPostProcess::Moment;
using PasteContext = KOVIMmiCCPPostProcess::PasteContext;

/// The containers that the paste in progress takes from. `Paste` lists them for `Create`, which the
/// host calls back.
Objects sourceContainers;

// Starts from an empty list and keeps only containers of the engine's own type or of the mirror
// type. Several features may lie in one container; the check in `Create` then keeps it to a single
// association.
void ListSourceContainers(const Objects& components, std::string_view ownType) {
  sourceContainers.RemoveAll();
  for (const KOVISpecObject_var& feature : ListOf<KOVISpecObject>(components)) {
    const KOVIContainer_var container = RequireContainer(feature);
    if (!container) continue;
    const std::string_view type = container.Impl()->IsA();
    if (type == ownType || type == "KOVDrwMirrorCont") sourceContainers.Append(container);
  }
}

// These formats take the same route as the native one, both into the clipboard and into a
// document.
bool IsPastedLikeNative(const KOVFormat& format) {
  return IsRegisteredAs(&format, kLayoutToDrawing) || IsRegisteredAs(&format, kDrawingToLayout) ||
         format.Match(kTemplate);
}

// Legacy data can only be pasted into a document, where it is imported; the clipboard step refuses
// it.
bool IsLegacy(const KOVFormat& format) {
  return IsRegisteredAs(&format, kLegacySpecification) || IsRegisteredAs(&format, kLegacyResult);
}

bool IsOle(const KOVFormat& format) {
  return IsRegisteredAs(&format, kEmbedSource) || IsRegisteredAs(&format, kLinkSource);
}

// The result code is not looked at: an empty answer stands for a null view, a failed call and a
// view without a specification alike.
KOVIDftGenerSpec_var SpecificationOf(const KOVIDftView_var& view) {
  KOVIDftGenerSpec_var specification;
  if (view) view->GetDftGenerSpec(specification.Out());
  return specification;
}

/// Lets the generative specification of a view, or the first one of a sheet, take part in the copy.
bool OfferToViewExtension(const KOVBaseUnknown_var& source,
                          KOVBaseUnknown_Associations& associations, const KOVFormat* format) {
  if (!Present(source)) return false;
  KOVIDftGenerSpec_var specification;
  if (const KOVISheet_var sheet = source) {
    for (const KOVIDftView_var view : sheet->GetViewList()) {
      if (!Present(view)) return false;
      specification = SpecificationOf(view);
      // The first view in the sheet's order that has a specification ends the search; the views
      // after it are not asked.
      if (specification) break;
    }
  }
  // An object's own specification goes before those of the views of a sheet.
  if (KOVIDftGenerSpec_var own = SpecificationOf(source)) specification = std::move(own);
  // Having nothing generative to offer counts as success. False would make `Create` give up the
  // whole copy, as it does when a specification lacks the extension.
  if (!specification) return true;
  const KOVIDrwCCPViewExtension_var extension = specification;
  if (!Present(extension)) return false;
  extension->Create(associations, format);
  return true;
}

// Looks back from each copied sketch to its source. If that was a view, the sketch takes the
// view's alias, so a view called "Front" yields a sketch called "Front". Other copies keep their
// names.
void NamePartSketches(const KOVBaseUnknown_Associations& associations) {
  for (const KOVBaseUnknown_var& copy : associations.GetIsAssociatedTo()) {
    if (!IsKindOf(copy, PRTSketchStartUpType)) continue;
    const KOVIAlias_var view = associations.WasAssociatedTo(copy);
    const KOVIAlias_var sketch = copy;
    if (Is<KOVIView>(view) && sketch) sketch->SetAlias(view->GetAlias());
  }
}

/// The post-processors among the copies of one paste.
class PostProcessing {
 public:
  // The associations are held by reference: they must outlive this object, and copies added to
  // them during the update are seen by the later calls.
  PostProcessing(const KOVBaseUnknown_Associations& associations, const KOVFormat* format)
      : associations_(associations), format_(format) {}

  // A failure is reported, but the remaining processors still get their call.
  void BeforeUpdate() const {
    for (const KOVIMmiCCPPostProcess_var& each : Processors()) {
      Succeeded(Call(each, Moment::BeforeUpdate),
                "Drafting CCP: a post process at paste time failed (begin)");
    }
  }

  /// A copy that an earlier post process deleted has no word to say.
  void AfterUpdate() { waiting_ = Run(Processors(), false); }

  /// Goes on while each pass gets at least one further.
  void Retry() {
    // Each pass must shrink the list, or the loop ends with a report; so there are at most as many
    // passes as processors waiting at the start. With 3 waiting, a pass that leaves 2 goes on, and
    // one that leaves 2 again stops.
    while (!waiting_.IsEmpty()) {
      const int before = waiting_.Size();
      // Each pass runs in the opposite order to the one before, so that a processor which depends
      // on a later one gets its turn after it.
      std::ranges::reverse(waiting_);
      waiting_ = Run(waiting_, true);
      if (!Holds(waiting_.Size() < before, "FAILED TO UPDATE EVERY ONE")) return;
    }
  }

 private:
  using List = KOVList<KOVIMmiCCPPostProcess_var>;

  // Listed anew at each call, not kept, so that `AfterUpdate` also reaches the copies that did not
  // exist yet at `BeforeUpdate`.
  List Processors() const {
    return ListOf<KOVIMmiCCPPostProcess>(associations_.GetIsAssociatedTo());
  }

  HRESULT Call(const KOVIMmiCCPPostProcess_var& processor, Moment moment) const {
    return processor->PostProcessPaste(associations_, format_, moment, context_);
  }

  /// Answers those that ask to be called again. Only one that asked before must still be there.
  List Run(const List& processors, bool asked) const {
    List again;
    for (const KOVIMmiCCPPostProcess_var& each : processors) {
      if (!each) {
        if (asked) Present(each);
        continue;
      }
      // Only this one code brings a further call. Any other answer, a failure included, ends the
      // processor's part without a report.
      if (Call(each, Moment::AfterUpdate) == KOVIMmiCCPPostProcess::kCallAgainLater) {
        again.Append(each);
      }
    }
    return again;
  }

  const KOVBaseUnknown_Associations& associations_;
  const KOVFormat* format_;
  PasteContext context_ = PasteContext::Standard;
  // Filled by `AfterUpdate`; until then `Retry` has nothing to do.
  List waiting_;
};

/// The drafting elements among the copies have their turn later, in `AdjustForPaste`.
KOVList<KOVIDibCCPPastedComponent_var> PastedComponents(
    const KOVBaseUnknown_Associations& associations) {
  auto components = ListOf<KOVIDibCCPPastedComponent>(associations.GetIsAssociatedTo());
  components.RemoveIf([](const auto& component) { return Is<KOVIDrwElement>(component); });
  return components;
}

}  // namespace

// A null `targets` means the step into the clipboard, a list means the paste into a document, and
// the kind of container must agree. A null format pastes nothing in either case.
Objects ImplementationCCP_Adapter::Paste(Objects& components, Objects* targets,
                                         const KOVFormat* format) {
  const KOVTraceScope scope(copyPasteTrace, "ImplementationCCP_Adapter::Paste",
                            "impl=%#x format=%s\n", GetImpl(), NameOf(format));
  // Used only for its lifetime, which spans the whole paste; as an unnamed temporary it would end
  // at once.
  const PasteNaming::Carry naming;
  const KOVIContainer_var container = GetImpl();
  if (!Present(container)) return {};
  TraceList(copyPasteTrace, &components);
  const bool inClipboard = KOVSpecIsClipSource(container);
  // Must come before any of the paste routes, since the host calls `Create` from within them. The
  // guard empties the list again on every way out, exceptions included, so that the next paste
  // does not find old containers.
  ListSourceContainers(components, GetImpl()->IsA());
  const KOVScopeGuard forget([] { sourceContainers.RemoveAll(); });
  if (!Holds((targets == nullptr) == inClipboard)) return {};
  if (inClipboard) return format != nullptr ? PasteToClipboard(components, *format) : Objects{};

  if (FAILED(FilterComponentsToPaste(components, targets))) return {};
  // Reached with an empty list both when nothing was given and when the filter refused the
  // components, so the user gets the same message for both.
  if (components.IsEmpty()) {
    copyPasteTrace.Indented("%sNothing to paste. Aborting.\n");
    TriggerPasteError(kFeatureErrors, kNothingPaste);
    return {};
  }
  return format != nullptr ? PasteToDocument(components, *targets, *format) : Objects{};
}

// One part sketch among the components refuses them all: ten lines and a sketch paste nothing. The
// refusal shows as an emptied list together with S_OK, so callers must check the list and not only
// the result.
HRESULT ImplementationCCP_Adapter::FilterComponentsToPaste(Objects& components,
                                                           const Objects* targets) const {
  const KOVIContainer_var container = GetImpl();
  if (!Present(container) || !Holds(!KOVSpecIsClipSource(container)) || !Present(targets, "")) {
    return E_UNEXPECTED;
  }
  const auto sketch = std::ranges::find_if(components, [](const KOVBaseUnknown_var& component) {
    return Present(component) && IsKindOf(component, PRTSketchStartUpType);
  });
  if (sketch != components.end()) {
    copyPasteTrace.Indented("%sPRTSketch detected: %#x Paste will abort.\n", *sketch);
    components.RemoveAll();
  }
  return S_OK;
}

Objects ImplementationCCP_Adapter::PasteToClipboard(Objects& components, const KOVFormat& format) {
  // Has to be tested first: it holds only for the native format, which the next test would
  // otherwise send down the full paste.
  if (IsLightCCPRequired(&format)) {
    copyPasteTrace.Indented(
        "%sRequesting a Light Paste (No Paste propagation to the list of components to copy)\n");
    return PasteLight(components, nullptr, &format);
  }
  if (IsNative(&format) || IsPastedLikeNative(format) || IsRegisteredAs(&format, kPart)) {
    return ImplementationCCP_SPEC::Paste(components, nullptr, &format);
  }
  // A format that belongs only to the document step is reported here; one that is not known at all
  // just gives an empty answer.
  Holds(!IsRegisteredAs(&format, kAnnotationsToDrawing) && !IsLegacy(format) && !IsOle(format));
  return {};
}

Objects ImplementationCCP_Adapter::PasteToDocument(Objects& components, Objects& targets,
                                                   const KOVFormat& format) {
  if (IsNative(&format) || IsPastedLikeNative(format) ||
      IsRegisteredAs(&format, kAnnotationsToDrawing)) {
    copyPasteTrace.Indented("%sPaste for the Native format requested\n");
    return PasteToApplicativeContainer(components, &targets, &format);
  }
  if (IsLegacy(format)) return ImportY1Data(components, &targets, &format);
  if (IsOle(format)) {
    copyPasteTrace.Indented("%sImport OLE site requested\n");
    return ImportOLESite(components, &targets, &format);
  }
  if (!IsRegisteredAs(&format, kPart)) return {};
  // The part format needs a view to go into. Finding the target may also fill or rewrite
  // `targets`, so the call below receives the resolved list.
  const KOVBaseUnknown_var target = ExtractInitialPasteTarget(targets);
  if (!Present(target, "No paste target") || !Search<KOVIView>(target)) return {};
  return PasteToApplicativeContainer(components, &targets, &format);
}

// Called back by the host during `Paste`, and relies on the containers listed there. It links them
// to this container, prepares the applicative container, lets view extensions add their part, and
// leaves the rest to the base class. An answer of 0 means that one of these steps failed.
int ImplementationCCP_Adapter::Create(KOVBaseUnknown_Associations& associations,
                                      const KOVFormat* format) {
  const KOVTraceScope scope(copyPasteTrace, "ImplementationCCP_Adapter::Create",
                            "impl=%#x format=%s\n", GetImpl(), NameOf(format));
  const KOVIContainer_var container = GetImpl();
  if (!Present(container)) return 0;
  const bool inClipboard = KOVSpecIsClipSource(container);
  // Worked out before the loop below, which may itself associate a source with this container and
  // so turn the answer to false.
  const bool comesFromPart =
      Matches(format, kPart) && !inClipboard && !associations.WasAssociatedTo(container);

  for (const KOVBaseUnknown_var& source : sourceContainers) {
    if (!Present(KOVIContainer_var(source))) return 0;
    // An association that exists already is kept, so a container listed twice is added once.
    if (!associations.IsAssociatedTo(source)) associations.AddAssociation(source, container);
  }
  if (!comesFromPart && !Succeeded(CreateAppContForCCP(associations))) return 0;

  if (!inClipboard) {
    // A copy of the list, which an extension may add to.
    for (const KOVBaseUnknown_var& source : Objects(associations.GetWasAssociatedTo())) {
      if (!OfferToViewExtension(source, associations, format)) return 0;
    }
  }
  return ImplementationCCP_SPEC::Create(associations, format);
}

// Runs the steps of a paste in a fixed order: the processors' first call, the base update, their
// second call, the components' own adjustment, the runtime initialisation, and last the processors
// that asked to wait.
int ImplementationCCP_Adapter::Update(KOVBaseUnknown_Associations& associations,
                                      const KOVFormat* format, Objects* targets) {
  const KOVTraceScope scope(copyPasteTrace, "ImplementationCCP_Adapter::Update",
                            "impl=%#x format=%s\n", GetImpl(), NameOf(format));
  const KOVIContainer_var container = GetImpl();
  if (!Present(container)) return 0;
  // Without associations there are no copies to process, so an empty paste is treated like the
  // clipboard step and stops after the base update.
  const bool isPasteStep = !KOVSpecIsClipSource(container) && associations.Size() > 0;
  PostProcessing postProcessing(associations, format);
  if (isPasteStep) postProcessing.BeforeUpdate();

  // Stays 0 if the update throws. The steps below run all the same, on whatever copies the
  // associations hold by then.
  int result = 0;
  try {
    const KOVXHContext frame;
    result = ImplementationCCP_SPEC::Update(associations, format, targets);
  } catch (const KOVError& error) {
    copyPasteTrace.Indented("%sError during Update: %s\n", error.what());
  }
  // Stands before the early return, so sketches are named in the clipboard step too.
  if (Matches(format, kPart)) NamePartSketches(associations);
  if (!isPasteStep) return result;

  postProcessing.AfterUpdate();
  if (!KOVSpecIsLightClipSource(container)) {
    PostUpdateInApplicativeContainer(associations, format, targets);
  }
  for (const auto& copy : ListOf<KOVIDftRuntimeInit>(associations.GetIsAssociatedTo())) {
    copy->RuntimeInit();
  }
  // Comes last, so that processors which asked to wait find the components adjusted and
  // initialised.
  postProcessing.Retry();
  return result;
}

void ImplementationCCP_Adapter::PostUpdateInApplicativeContainer(
    const KOVBaseUnknown_Associations& associations, const KOVFormat* format,
    const Objects* targets) {
  // At most one target is accepted. With an empty list the components are still called, and
  // receive a null target.
  if (!Present(targets, "") || !Holds(targets->Size() < 2)) return;
  const KOVBaseUnknown_var target = targets->IsEmpty() ? nullptr : (*targets)[1];
  // Each component is tested just before its call, since one handled earlier may have deleted it.
  for (const KOVIDibCCPPastedComponent_var& component : PastedComponents(associations)) {
    if (component)
      Succeeded(component->PostUpdateInApplicativeContainer(associations, format, target));
  }
}

// The clipboard's counterpart has no target to hand on. A component that fails is reported, and
// the others still have their turn.
void ImplementationCCP_Adapter::PostUpdateInClipboard(
    const KOVBaseUnknown_Associations& associations, const KOVFormat* format) {
  for (const KOVIDibCCPPastedComponent_var& component : PastedComponents(associations)) {
    Succeeded(component->PostUpdateInClipboard(associations, format), "Internal error");
  }
}
