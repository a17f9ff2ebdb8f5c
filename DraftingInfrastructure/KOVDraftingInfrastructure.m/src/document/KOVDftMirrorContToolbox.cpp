/*
 * Passes the checks, creation and lookup for mirror containers on to KOVDbiMirrorContToolbox
 * unchanged, so its results, such as the S_FALSE that leads a removal to repair a mirror, reach
 * the caller as they are.
 */
#include "KOVDftMirrorContToolbox.h"

#include "KOVDrwContainers.h"

HRESULT KOVDftMirrorContToolbox::CheckInternalStructure(const KOVIContainer_var& mirror) {
  return KOVDbiMirrorContToolbox::CheckInternalStructure(mirror);
}

HRESULT KOVDftMirrorContToolbox::CreateInternalStructure(const KOVIContainer_var& mirror) {
  return KOVDbiMirrorContToolbox::CreateInternalStructure(mirror);
}

HRESULT KOVDftMirrorContToolbox::GetAssociatedDrwCont(const KOVBaseUnknown_var& object,
                                                      const IID& identity, void** container) {
  return KOVDbiMirrorContToolbox::GetAssociatedDrwCont(object, identity, container);
}
