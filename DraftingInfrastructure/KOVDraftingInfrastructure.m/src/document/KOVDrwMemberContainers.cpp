/*
 * Sorts the members of a container into named fields by testing their types in a fixed order. The
 * first matching test takes the member, so one member fills at most one field.
 */
#include "KOVDrwMemberContainers.h"

KOVDrwMemberContainers KOVDrwMemberContainers::Of(const KOVIContainer_var& container) {
  KOVDrwMemberContainers found;
  if (!container) return found;
  for (const KOVBaseUnknown_var& member : container->ListMembers(KOVIContainer::ClassName())) {
    // A null entry is reported and skipped; a member of no listed type is passed over silently.
    if (!member) {
      Report("Invalid List");
    } else if (IsKindOf(member, "Y1AnndCont")) {
      found.legacyAnnotations = member;
    } else if (IsKindOf(member, "KOVDrwDefaultCont")) {
      found.defaults = member;
    } else if (IsKindOf(member, "HVBGeom")) {
      found.geometry = member;
    } else if (IsKindOf(member, "KOVMFBRP")) {
      found.brep = member;
    } else if (IsKindOf(member, "KOVGEO3D")) {
      found.legacyGeometry = member;
    } else if (IsKindOf(member, "Y1ImportAnndCont")) {
      found.legacyImports = member;
    }
  }
  return found;
}
