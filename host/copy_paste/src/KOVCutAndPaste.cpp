// The share of a single feature, and the switches of the service.
#include "KOVClipContainer.h"
#include "KOVDbiCCPToolbox.h"

using Objects = KOVICutAndPastable::Objects;

namespace {

// One set of flags for all clipboards; KOVClipboard::Fill tests kNoLightCopy in it before it marks
// a clip as light.
int ccpType = 0;

int KindOfClip(const KOVBaseUnknown_var& container) {
  const KOVFeature_var attributes = container;
  return attributes ? attributes->GetInteger(kClipKind) : kNoClip;
}

}  // namespace

KOVListPtrKOVFormat ObjectCCP_SPEC::ListExtractFormats() const {
  const KOVFormat* native = KOVDbiCCPToolbox::GetContainerNativeFormat(GetImpl());
  return native != nullptr ? KOVListPtrKOVFormat{native} : KOVListPtrKOVFormat{};
}

int ObjectCCP_SPEC::BoundaryExtract(Objects& boundary, const Objects* /*objects*/,
                                    const KOVFormat* /*format*/) const {
  boundary.Append(GetImpl());
  return 1;
}

Objects ObjectCCP_SPEC::Extract(const KOVICutAndPastable_var& clipboard, Objects& boundary,
                                const KOVFormat* format) const {
  // Extraction is itself a paste, into the clipboard's container, so copying runs through the same
  // Create and Update steps as pasting.
  return Present(clipboard) ? clipboard->Paste(boundary, nullptr, format) : Objects{};
}

Objects ObjectCCP_SPEC::Paste(Objects& /*components*/, Objects* /*targets*/,
                              const KOVFormat* /*format*/) {
  Report("Only a container can paste");
  return {};
}

int ObjectCCP_SPEC::Create(KOVBaseUnknown_Associations& associations, const KOVFormat* /*format*/) {
  // Runs on the source. Its home container must already be paired in the table, which
  // CreateAppContForCCP sees to, because the copy is created in the container found there.
  const KOVIContainer_var container = associations.IsAssociatedTo(ContainerOf(GetImpl()));
  return KOVDeepCopy::Create(GetImpl(), container, associations) ? 1 : 0;
}

int ObjectCCP_SPEC::Update(KOVBaseUnknown_Associations& associations, const KOVFormat* /*format*/,
                           Objects* /*targets*/) {
  // Runs on the copy, so the source is found by looking the pair up in reverse. Without a source
  // the answer is 0, and that ends the whole paste.
  const KOVBaseUnknown_var source = associations.WasAssociatedTo(GetImpl());
  if (!source) return 0;
  // A copy is filled here only if it has the same type as its source. One of another type is left
  // as it is and still counts as a success.
  if (&source->GetMetaObject() == &GetImpl()->GetMetaObject()) {
    KOVDeepCopy::Fill(source, GetImpl(), associations);
  }
  return 1;
}

Objects ObjectCCP_SPEC::Link(Objects& /*components*/, Objects* /*targets*/,
                             const KOVFormat* /*format*/) {
  Report("This host cannot paste as a link");
  return {};
}

int ObjectCCP_SPEC::BoundaryRemove(Objects& /*boundary*/, const Objects* /*objects*/,
                                   const KOVFormat* /*format*/) const {
  return 1;  // Only its components go with a feature, and they need no listing.
}

int ObjectCCP_SPEC::Remove(Objects& /*objects*/, const KOVFormat* /*format*/) {
  return SUCCEEDED(KOVFEDelete(GetImpl())) ? 1 : 0;
}

KOV_REGISTER_BOA(KOVICutAndPastable, ObjectCCP_SPEC);

HRESULT KOVMmrCCPPostProcessAdaptor::PostProcessPaste(
    const KOVBaseUnknown_Associations& /*associations*/, const KOVFormat* /*format*/,
    const Moment& moment, const PasteContext& /*context*/) {
  // Other moments pass without effect; once the update is over, the feature is marked as not up to
  // date.
  if (moment == Moment::AfterUpdate) KOVFeature::Of(this).SetUpToDate(false);
  return S_OK;
}

HRESULT KOVMmrCCPPostProcessAdaptor::PostProcessRemove(const Objects& /*objects*/,
                                                       const RemoveContext& /*context*/) {
  return S_OK;
}

bool KOVSpecIsClipSource(const KOVBaseUnknown_var& container) {
  // True for full and light clips alike. While KOVClipboard::ConvertedTo has set the kind to
  // kNoClip, the same container answers false.
  return KindOfClip(container) != kNoClip;
}

bool KOVSpecIsLightClipSource(const KOVBaseUnknown_var& container) {
  return KindOfClip(container) == kLightClip;
}

int KOVCCP_global_services::GetCCPType() { return ccpType; }
void KOVCCP_global_services::SetCCPType(int flags) { ccpType = flags; }
