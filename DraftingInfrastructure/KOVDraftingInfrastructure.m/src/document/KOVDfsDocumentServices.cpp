/*
 * Compares where two objects are, by logical drawing location or by container; each test is left
 * to a different service, so one cannot stand in for the other.
 */
#include "KOVDfsDocumentServices.h"

#include "KOVDrwContainers.h"

HRESULT KOVDfsDocumentServices::IsSameDrwLogicalLocation(const KOVBaseUnknown_var& first,
                                                         const KOVBaseUnknown_var& second) {
  return KOVDbiDocumentServices::IsSameDrwLogicalLocation(first, second);
}

HRESULT KOVDfsDocumentServices::IsSameLocation(const KOVBaseUnknown_var& first,
                                               const KOVBaseUnknown_var& second) {
  return KOVDibDocumentServices::AreInSameContainer(first, second);
}
