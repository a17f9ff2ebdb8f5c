/*
 * Fits the copying of drawing details, and of the dittos that show them, to the format and place
 * of the paste. Calls split on whether the element is a ditto: extraction and creation of details
 * go to the external-view adapter, those of dittos mostly to the general one. Update then repairs
 * the copy, deleting a ditto in a part and clearing foreign entries from a detail's lists. After
 * that, PostProcessPaste settles which detail a ditto shows: one copied in the same paste, a new
 * local copy, or the one it has.
 */
#include "KOVDrwDetailCCPAdapter.h"

#include "KOVDbiCCPToolbox.h"
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwCCP.h"
#include "KOVDrwContainers.h"
#include "KOVKeySetDraftCatalog.h"

using namespace ccp;
using namespace format_name;

namespace {

constexpr const char* kElementLine = " [%#x] \n";

/// Whether the format is that of a container in which a ditto has no place.
bool IsUnfitForDitto(const KOVBaseUnknown_var& ditto, const KOVFormat* format) {
  return KOVDbiCCPToolbox::IsFormatNative(ditto, format) && !IsLayoutExchange(format) &&
         !format->Match(kDrawing) && !format->Match(kLayout);
}

bool LiesInDocument(const KOVISpecObject_var& element) {
  const KOVIContainer_var container = RequireContainer(element);
  return container && !KOVSpecIsClipSource(container);
}

HRESULT ShowInstead(const KOVI2DDitto_var& ditto, const KOVBaseUnknown_var& detail) {
  return KOVDbiDittoServices::ReplaceDetail(ditto, detail, true, true, true, false);
}

HRESULT ShowLocalCopy(const KOVI2DDitto_var& ditto, const KOVI2DDetail_var& detail) {
  dittoTrace.Indented("%s------creation of a local reference:\n");
  // If this step fails, the ditto goes on showing the detail where it is, and the paste still
  // counts as successful.
  if (!Succeeded(KOVSkmRestrictedServices::StartPostProcessPaste(ditto))) return S_OK;
  KOVI2DDetail_var local;
  KOVDfsDetailServices::CopyExternalDetail(detail, ditto, local.Id(), local.Out());
  // Only from here can PostProcessPaste end in failure: either no copy came out, or the ditto
  // could not be switched to it.
  return local && Succeeded(ShowInstead(ditto, local), "Replace Detail FAILED") ? S_OK : E_FAIL;
}

void UpdateDitto(const KOVI2DDitto_var& ditto, KOVBaseUnknown_Associations& associations,
                 const KOVFormat* format) {
  if (!Present(format, "invalid format for ditto update")) return;
  if (IsUnfitForDitto(ditto, format)) {
    if (!Holds(format->Match(kPart), "invalid format for ditto update")) return;
    // The source is looked up through the ditto, so this must come before the deletion. Mapping it
    // to null leaves no association to the deleted copy.
    associations.AddAssociation(associations.WasAssociatedTo(ditto), nullptr);
    KOVDftModelToolbox::DeleteSpec(ditto);
    return;
  }
  if (!Present(KOVISpecObject_var(ditto), "Not a specobject") || !LiesInDocument(ditto)) return;

  // Writing the placement makes whatever derives from it follow.
  std::array<double, 6> placement{};
  if (SUCCEEDED(ditto->Get2DMatrix(placement.data()))) ditto->Set2DMatrix(placement.data());

  const KOVISpecObject_var source = associations.WasAssociatedTo(ditto);
  if (!Present(source, "No reference ditto was found in association table.")) return;
  const KOVIStandard_var standard = source;
  // The source may be a detail instead of a ditto. If it is also a standard that is not local, the
  // ditto is pointed at that source itself.
  if (standard && !standard->IsLocal() && Is<KOVI2DDetail>(source)) {
    Succeeded(KOVDbiDittoServices::ReplaceDetail(ditto, source, false, true, false, false),
              "ReplaceDetail FAILED for local ref.");
  }
}

/// Takes out of a pasted detail's lists what still belongs to its source or to the clipboard.
void DropForeignEntries(const KOVISpecObject_var& detail) {
  if (!Present(detail, "Must be a SpecObject") || !LiesInDocument(detail)) return;
  const KOVISpecAttrAccess_var attributes = detail;
  if (!Present(attributes, "Must be a KOVISpecAttrAccess")) return;
  for (KOVAttr list : {KOVKeySetMechMod::GetKeyMechanicalFeature_FtrList(),
                       KOVKeySetDraftCatalog::GetKeyDrwDetailOLESiteList()}) {
    // Positions count from 1 and the walk runs from the last one down, so a removal cannot shift
    // an entry still to be visited. With three entries and the second foreign, 3 stays, 2 goes,
    // and 1 is still at 1.
    for (int index = attributes->GetListSize(list); index > 0; --index) {
      const KOVISpecObject_var entry = attributes->GetSpecObject(list, index);
      if (!entry || entry->GetFather() != detail) attributes->UnsetAt(list, index);
    }
  }
}

}  // namespace

int KOVDrwDetailCCPAdapter::BoundaryExtract(Objects& boundary, const Objects* objects,
                                            const KOVFormat* format) const {
  const KOVBaseUnknown_var element = GetImpl();
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::BoundaryExtract", kElementLine,
                            element);
  if (!Present(element, "")) return 0;
  if (!Is<KOVI2DDitto>(element))
    return KOVExtViewCCPAdapter::BoundaryExtract(boundary, objects, format);
  if (!Matches(format, kPart)) return ObjectCCP_SPEC::BoundaryExtract(boundary, objects, format);
  boundary.RemoveValue(element);
  return 1;
}

int KOVDrwDetailCCPAdapter::Create(KOVBaseUnknown_Associations& associations,
                                   const KOVFormat* format) {
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::Create", kElementLine, GetImpl());
  return Is<KOVI2DDitto>(GetImpl()) ? ObjectCCP_SPEC::Create(associations, format)
                                    : KOVExtViewCCPAdapter::Create(associations, format);
}

// The general update runs first for details and dittos alike, unlike in Create, and its result is
// returned whatever the repairs do. UpdateDitto may delete the element, so code added after it
// must not count on a live ditto.
int KOVDrwDetailCCPAdapter::Update(KOVBaseUnknown_Associations& associations,
                                   const KOVFormat* format, Objects* targets) {
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::Update", kElementLine, GetImpl());
  const int result = ObjectCCP_SPEC::Update(associations, format, targets);
  if (const KOVI2DDitto_var ditto = GetImpl()) {
    UpdateDitto(ditto, associations, format);
  } else if (DoCheckViewIsExportable(format)) {
    DropForeignEntries(GetImpl());
  }
  return result;
}

// Outside template cloning any format passes, even null. While cloning, the format must match the
// native one of the element's container or convert from it: a layout may go out as
// layout-to-drawing, a drawing as drawing-to-layout.
bool KOVDrwDetailCCPAdapter::DoCheckViewIsExportable(const KOVFormat* format) const {
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::DoCheckViewIsExportable",
                            kElementLine, GetImpl());
  if (!KOVDbiCCPToolbox::IsTemplateCloningModeOn()) return true;
  if (format == nullptr) return false;
  const KOVFormat* native = GetNativeCCPFormat();
  if (!Present(native, "")) return false;
  return Matches(format, native) || (format->Match(kLayoutToDrawing) && native->Match(kLayout)) ||
         (format->Match(kDrawingToLayout) && native->Match(kDrawing));
}

const KOVFormat* KOVDrwDetailCCPAdapter::GetNativeCCPFormat() const {
  const KOVISpecObject_var element = GetImpl();
  if (!Present(element, "Must be a KOVISpecOject")) return nullptr;
  const KOVIContainer_var container = element->GetFeatContainer();
  if (!Present(container, "KOVISpecObject without container")) return nullptr;
  return KOVDbiCCPToolbox::GetContainerNativeFormat(container);
}

int KOVDrwDetailCCPAdapter::DoPostProcessBoundaryExtract(Objects& /*boundary*/,
                                                         const Objects* /*objects*/,
                                                         const KOVFormat* /*format*/) const {
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::DoPostProcessBoundaryExtract",
                            kElementLine, GetImpl());
  return 1;
}

int KOVDrwDetailCCPAdapter::DoPostProcessCreate(KOVBaseUnknown_Associations& /*associations*/,
                                                const KOVFormat* format) {
  // Not a slip: the "DRW_DITTO" channel reports this step as DoDispatchCreate, and those who read
  // its traces know the step by that name.
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::DoDispatchCreate", kElementLine,
                            GetImpl());
  // Null is refused first, because the check after it would let null pass outside template
  // cloning.
  return Present(format, "") && Holds(DoCheckViewIsExportable(format)) ? 1 : 0;
}

HRESULT KOVDrwDetailCCPAdapter::PostProcessPaste(
    const KOVBaseUnknown_Associations& associations, const KOVFormat* format,
    const KOVIMmiCCPPostProcess::Moment& moment,
    const KOVIMmiCCPPostProcess::PasteContext& /*context*/) {
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::PostProcessPaste", kElementLine,
                            GetImpl());
  const KOVI2DDitto_var ditto = GetImpl();
  if (!ditto) return S_OK;
  dittoTrace.Indented("%s------Case of ditto :\n");
  if (moment != KOVIMmiCCPPostProcess::Moment::AfterUpdate) return S_OK;
  // Lightweight mode skips these format tests, so the format may still be null further down.
  if (!KOVDfsDetailServices::IsLightWeightModeActivated()) {
    if (format == nullptr || format->Match(kDrawingToLayout)) return S_OK;
    if (!Holds(!IsUnfitForDitto(ditto, format), "invalid format for postprocesspaste")) return S_OK;
  }
  if (!LiesInDocument(ditto)) return S_OK;
  const KOVI2DDetail_var detail = ditto->Detail();
  if (!Present(detail)) return S_OK;

  // This lookup runs from source to copy, the reverse of WasAssociatedTo. It comes before the
  // location test, so a detail pasted along with its ditto is not copied a second time.
  if (const KOVBaseUnknown_var copy = associations.IsAssociatedTo(detail);
      copy && !Is<KOVI2DDitto>(detail)) {
    ShowInstead(ditto, copy);
    return S_OK;
  }
  const HRESULT together = KOVDbiDocumentServices::IsSameDrwLogicalLocation(ditto, detail);
  // S_OK means the same place, and a failure leaves the question open; both keep the detail.
  // Another success code, such as S_FALSE, leads to a local copy.
  return Succeeded(together) && together != S_OK ? ShowLocalCopy(ditto, detail) : S_OK;
}

HRESULT KOVDrwDetailCCPAdapter::PostProcessRemove(
    const Objects& /*objects*/, const KOVIMmiCCPPostProcess::RemoveContext& /*context*/) {
  const KOVTraceScope scope(dittoTrace, "KOVDrwDetailCCPAdapter::PostProcessRemove", kElementLine,
                            GetImpl());
  return S_OK;
}
