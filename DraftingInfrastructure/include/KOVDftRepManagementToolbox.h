#pragma once

#include "KOVProductStructure.h"

/// The way from a representation's place in a product structure to its document. Each operation
/// answers null when it finds nothing.
class KOV_EXPORT KOVDftRepManagementToolbox {
 public:
  /// Sets `found` on success, and never clears it.
  static KOVBaseUnknown_var GetRepresentationReference(const KOVIPrdRepInstance_var& instance,
                                                       bool* found = nullptr);
  /// The document. `asked` is set for any instance, whether or not it has one.
  static KOVBaseUnknown_var GetRepresentationReferenceData(const KOVIPrdRepInstance_var& instance,
                                                           bool* asked = nullptr);
  static KOVBaseUnknown_var GetRepresentationReferenceData2(
      const KOVIPLMNavRepOccurrence_var& occurrence);
};
