#include "KOVExtViewCCPAdapter.h"

#include "KOVDbiCCPToolbox.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwCCP.h"
#include "KOVDrwConnector.h"
#include "KOVSketchElements.h"

using namespace ccp;

namespace {

constexpr int kElementsPerConstraint = 3;

/// The view's container, or null when the call cannot go on.
KOVIContainer_var CheckCall(const KOVBaseUnknown_var& view, const KOVFormat* format) {
  return Present(KOVIView_var(view)) && Present(format, "") ? RequireContainer(view) : nullptr;
}

void TraceContainer(const KOVIContainer_var& container) {
  viewCopyTrace.Indented("%sContainer impl= %#x container type= %s isClipSource= %d\n", container,
                         container.Impl()->IsA(), KOVSpecIsClipSource(container));
}

void AppendMakeUp(const KOVBaseUnknown_var& view, Objects& boundary) {
  const KOVBaseUnknown_var makeUp = KOVDftModelToolbox::FindMakeup(view);
  if (!makeUp) {
    viewCopyTrace.Indented(
        "%sThis seems to be a DrwDetail without makeup (impl=%#x), ignoring it.\n", view);
    viewCopyTrace.Indented(
        "%s==WARNING== if this detail isnt in a local references cont, this is a bug.\n");
    return;
  }
  viewCopyTrace.Indented("%sProcessing the associated ViewMakeUp (impl is %#x).\n", makeUp);
  boundary.Append(makeUp);
}

void AppendConnectors(const KOVIDescendants_var& view, Objects& boundary) {
  viewCopyTrace.Indented("%sProcessing the constraint connectors.\n");
  if (!Present(view, "Unable to retrieve itf KOVIDescendants.")) return;
  KOVListValKOVISpecObject_var children;
  view->GetDirectChildren(KOVICst::ClassName(), children);
  const KOVList<KOVICst_var> constraints = ListOf<KOVICst>(children);

  std::optional<KOVObjectSet> listed;  // Most views have no connector.
  for (const KOVICst_var& constraint : constraints) {
    for (int index = 1; index <= kElementsPerConstraint; ++index) {
      const KOVBaseUnknown_var element = constraint->GetElement(index);
      if (!Is<KOVIDrwConnector>(element)) continue;
      if (!listed) listed.emplace(boundary);
      if (listed->Insert(element)) boundary.Append(element);
    }
  }
  viewCopyTrace.Indented("%sNb of processed constraint connectors= %d.\n", constraints.Size());
}

}  // namespace

int KOVExtViewCCPAdapter::BoundaryExtract(Objects& boundary, const Objects* objects,
                                          const KOVFormat* format) const {
  const KOVBaseUnknown_var view = GetImpl();
  const KOVIContainer_var container = CheckCall(view, format);
  if (!container) return 0;
  const KOVTraceScope scope(viewCopyTrace, "KOVExtViewCCPAdapter::BoundaryExtract",
                            "Impl= %#x Format= \"%s\"\n", view, NameOf(format));
  TraceContainer(container);
  viewCopyTrace.Indented("%sobjects_already_in_boundary:\n");
  TraceList(viewCopyTrace, &boundary);
  viewCopyTrace.Indented("%sobject_to_process:\n");
  TraceList(viewCopyTrace, objects);

  if (!DoCheckViewIsExportable(format)) {
    viewCopyTrace.Indented(
        "%sView cannot be copied for the specified format, removing it from the boundary and "
        "exiting.\n");
    boundary.RemoveValue(view);
    return 1;
  }
  viewCopyTrace.Indented("%sThe view is exportable for this format.\n");
  ObjectCCP_SPEC::BoundaryExtract(boundary, objects, format);

  if (Matches(format, GetNativeCCPFormat())) {
    viewCopyTrace.Indented("%sBoundaryExtract for native format\n");
    if (!KOVSpecIsClipSource(container)) {
      viewCopyTrace.Indented(
          "%scopy to clipboard => additionnal boundaryextract processing required\n");
      AppendMakeUp(view, boundary);
      AppendConnectors(view, boundary);
    }
  }
  DoPostProcessBoundaryExtract(boundary, objects, format);
  return 1;
}

int KOVExtViewCCPAdapter::Create(KOVBaseUnknown_Associations& associations,
                                 const KOVFormat* format) {
  const KOVIContainer_var container = CheckCall(GetImpl(), format);
  if (!container) return 0;
  const KOVTraceScope scope(viewCopyTrace, "KOVExtViewCCPAdapter::Create",
                            "Impl= %#x Format= \"%s\"\n", GetImpl(), NameOf(format));
  TraceContainer(container);
  if (!Holds(DoCheckViewIsExportable(format))) return 0;

  const bool leftToHook = !Matches(format, GetNativeCCPFormat()) &&
                          !KOVDfsDetailServices::IsLightWeightModeActivated() &&
                          KOVDbiCCPToolbox::IsTemplateCloningModeOn();
  if (!leftToHook && !Holds(ObjectCCP_SPEC::Create(associations, format) != 0)) return 0;
  return Holds(DoPostProcessCreate(associations, format) != 0) ? 1 : 0;
}
