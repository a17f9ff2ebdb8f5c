/*
 * Sets up a mirror container when it is created or loaded. Init first makes sure of the internal
 * structure: a new mirror gets one from CreateStructure, a loaded one must already have it.
 * InitStructure then fetches the geometry and B-rep containers, adds the association and passes
 * both to InitMembers, which initializes them inside undo steps if a session undo is running.
 */
#include "KOVDftMirrorContToolbox.h"
#include "KOVDrwContainers.h"
#include "KOVScopeGuard.h"
#include "KOVSessionUndo.h"

namespace {

// S_FALSE means that there is no structure yet, the one state from which it may be built. S_OK,
// for a structure already there, and an error code are both refused, so a second structure is not
// laid over the first.
bool CreateStructure(const KOVIContainer_var& mirror) {
  if (KOVDftMirrorContToolbox::CheckInternalStructure(mirror) != S_FALSE) {
    KOVErrorLog::Write(
        ">>>FATAL ERROR in KOVMirrorExtIInit::Init: unexpected KOVDrwMirrorCont internal "
        "structure\n");
    return false;
  }
  // Tested before anything is created, because InitStructure needs this interface to add the
  // association.
  if (!Is<KOVITriContRelatives>(mirror)) return false;
  if (SUCCEEDED(KOVDftMirrorContToolbox::CreateInternalStructure(mirror))) return true;
  KOVErrorLog::Write(
      ">>>FATAL ERROR in KOVMirrorExtIInit::Init: cant create KOVDrwMirrorCont internal "
      "structure\n");
  return false;
}

void InitMembers(const KOVIContainer_var& geometry, const KOVIContainer_var& brep, bool created) {
  // Declared ahead of the start calls, so the steps are also ended on the early return after a
  // failed start.
  const KOVScopeGuard endSteps([&] {
    if (!KOVSessionUndoRunning()) return;
    KOVOmbSessionRecorder::EndModelerInitStep(geometry);
    KOVOmbSessionRecorder::EndModelerInitStep(brep);
  });
  if (KOVSessionUndoRunning() && (FAILED(KOVOmbSessionRecorder::StartModelerInitStep(geometry)) ||
                                  FAILED(KOVOmbSessionRecorder::StartModelerInitStep(brep)))) {
    return;
  }
  if (const KOVInit_var init = geometry) init->Init(created);
  if (const KOVInit_var init = brep) {
    init->Init(created);
  } else {
    Report("PRECOND FAILED\n");
  }
}

}  // namespace

/// Gives a new mirror container its geometry and B-rep containers, and wakes those of a loaded one.
class KOVMirrorExtIInit : public KOVInit {
  KOV_CLASS(KOVMirrorExtIInit, KOVInit, CachedExtension, "KOVDrwMirrorCont");

 public:
  void Init(bool created) override {
    const KOVIContainer_var mirror = GetImpl();
    if (!mirror) {
      KOVErrorLog::Write(
          ">>>FATAL ERROR in KOVMirrorExtIInit::Init: cant retrieve KOVIContainer on a "
          "KOVDrwMirrorCont\n");
      return;
    }
    // A loaded mirror for which the check gives S_FALSE is left alone: nothing is created for it,
    // and its members are not initialized.
    const bool hasStructure = created
                                  ? CreateStructure(mirror)
                                  : KOVDftMirrorContToolbox::CheckInternalStructure(mirror) == S_OK;
    if (hasStructure) InitStructure(created);
  }

  KOVBaseUnknown_var GetRootContainer(std::string_view /*interfaceName*/) override {
    KOVErrorLog::Write(
        ">>>FATAL WARNING IN KOVMirrorExtIInit::GetRootContainer: method not implemented yet!\n");
    return nullptr;
  }

 private:
  void InitStructure(bool created) {
    const KOVITriContAccess_var access = GetImpl();
    if (!access) {
      KOVErrorLog::Write(
          ">>> FATAL ERROR in KOVMirrorExtIInit::Init: cant retrieve KOVITriContAccess\n");
      return;
    }
    KOVIContainer_var features;
    KOVIContainer_var geometry;
    KOVIContainer_var brep;
    // Compared with S_OK and not tested with FAILED, since S_FALSE is also an answer without
    // containers: KOVMirrorExtITriContAccess gives it when it finds no drafting container.
    if (access->GetAssociationFromStructure(features.Out(), geometry.Out(), brep.Out()) != S_OK) {
      KOVErrorLog::Write(
          ">>> FATAL ERROR in KOVMirrorExtIInit::Init: corrupted KOVDrwMirrorCont internal "
          "structure\n");
      return;
    }
    // The association is added before the members are initialized. If the interface is missing
    // this is logged, and the members are initialized all the same.
    if (const KOVITriContRelatives_var relatives = GetImpl()) {
      relatives->AddAssociation();
    } else {
      KOVErrorLog::Write(
          ">>> FATAL ERROR in KOVMirrorExtIInit::Init: cant retrieve KOVITriContRelatives\n");
    }
    InitMembers(geometry, brep, created);
  }
};

KOV_REGISTER_BOA(KOVInit, KOVMirrorExtIInit);
