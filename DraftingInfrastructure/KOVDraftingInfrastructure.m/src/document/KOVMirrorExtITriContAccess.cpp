/*
 * Answers which features, geometry and B-rep containers go with a mirror. CheckInternalStructure
 * chooses the source: with a structure of its own, the mirror itself is the features container and
 * its two members are the others. With S_FALSE the question is passed to the associated drafting
 * container. The outputs are nulled before the first step that can fail.
 */
#include "KOVDftMirrorContToolbox.h"
#include "KOVDrwMemberContainers.h"
#include "ties/KOVITriContAccess.h"

/// The three containers of a mirror. Until it has its own, it uses its drafting container's.
class KOVMirrorExtITriContAccess : public KOVBaseUnknown {
  KOV_CLASS(KOVMirrorExtITriContAccess, KOVBaseUnknown, CodeExtension, "KOVDrwMirrorCont");

 public:
  HRESULT GetAssociationFromStructure(KOVIContainer** features, KOVIContainer** geometry,
                                      KOVIContainer** brep) {
    if (!Present(features, "") || !Present(geometry, "") || !Present(brep, "")) return E_UNEXPECTED;
    *features = *geometry = *brep = nullptr;
    const KOVIContainer_var mirror = GetImpl();
    if (!Present(mirror)) return E_UNEXPECTED;

    const HRESULT structure = KOVDftMirrorContToolbox::CheckInternalStructure(mirror);
    if (FAILED(structure)) return structure;
    // This must come after the FAILED test and before the members are read, as S_FALSE is a
    // success code but means that the mirror has no members yet.
    if (structure == S_FALSE) return AskDraftingContainer(features, geometry, brep);

    const KOVDrwMemberContainers members = KOVDrwMemberContainers::Of(mirror);
    if (!members.geometry || !members.brep) {
      KOVErrorLog::Write(
          ">>> FATAL ERROR in KOVMirrorExtITriContAccess::GetAssociationFromStructure: Cant "
          "retrieve the geocontainer or the brepcontainer\n");
      return E_FAIL;
    }
    // The mirror goes out first, so if this fails the geometry and B-rep outputs are still null.
    const HRESULT status = HandOut(mirror, features);
    if (FAILED(status)) {
      KOVErrorLog::Write(
          ">>> FATAL ERROR in KOVMirrorExtITriContAccess::GetAssociationFromStructure: Cant "
          "retrieve interface KOVIContainer\n");
      return status;
    }
    HandOut(members.geometry, geometry);
    HandOut(members.brep, brep);
    return status;
  }

 private:
  HRESULT AskDraftingContainer(KOVIContainer** features, KOVIContainer** geometry,
                               KOVIContainer** brep) {
    KOVITriContAccess_var drafting;
    // The pointer decides and not the returned code: it stays empty if no drafting container with
    // this interface was found.
    KOVDftMirrorContToolbox::GetAssociatedDrwCont(GetImpl(), drafting.Id(), drafting.Out());
    if (drafting) return drafting->GetAssociationFromStructure(features, geometry, brep);
    KOVErrorLog::Write(
        ">>>FATAL ERROR in KOVMirrorExtITriContAccess::GetAssociationFromStructure: cant find the "
        "associated KOVDrwCont\n");
    // S_FALSE is not caught by FAILED, so a caller has to compare with S_OK or look at the
    // pointers, which are null here.
    return S_FALSE;
  }
};

KOV_REGISTER_TIE(KOVITriContAccess, KOVMirrorExtITriContAccess);
