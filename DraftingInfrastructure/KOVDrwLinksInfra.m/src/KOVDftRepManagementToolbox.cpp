/*
 * Leads from a representation instance, or an occurrence of one, to its reference and the data
 * behind that. A null answer means that some step failed or an object lacked the needed interface.
 */
#include "KOVDftRepManagementToolbox.h"

KOVBaseUnknown_var KOVDftRepManagementToolbox::GetRepresentationReference(
    const KOVIPrdRepInstance_var& instance, bool* found) {
  if (!instance) return nullptr;
  const KOVIPrdObject_var object = instance;
  if (!object) {
    KOVErrorLog::Write("Representation instance does not support KOVIPrdObject");
    return nullptr;
  }
  KOVBaseUnknown_var reference = object->GetReferenceObject();
  if (!reference) {
    Report("Unable to access RepReference");
    return nullptr;
  }
  // Written only on success, so the caller must set it to false beforehand.
  if (found != nullptr) *found = true;
  return reference;
}

KOVBaseUnknown_var KOVDftRepManagementToolbox::GetRepresentationReferenceData(
    const KOVIPrdRepInstance_var& instance, bool* asked) {
  if (!instance) return nullptr;
  // Set before the lookup, so it stays true even when no data comes back.
  if (asked != nullptr) *asked = true;
  const KOVIPsiRepRefDataAccess_var access = GetRepresentationReference(instance);
  return access ? access->GetData() : nullptr;
}

KOVBaseUnknown_var KOVDftRepManagementToolbox::GetRepresentationReferenceData2(
    const KOVIPLMNavRepOccurrence_var& occurrence) {
  const PLMIRepReferenceDataAccess_var access = occurrence;
  return access ? access->GetData() : nullptr;
}
