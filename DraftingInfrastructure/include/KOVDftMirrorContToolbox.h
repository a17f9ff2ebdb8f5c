#pragma once

#include "KOVDocument.h"

/// Services on mirror containers, in which a drawing keeps its copies of external details. An
/// initialised mirror has an internal structure: one geometry container and one B-rep container.
class KOV_EXPORT KOVDftMirrorContToolbox {
 public:
  /// S_OK when the structure is there, S_FALSE when it is not there yet, or a failure.
  static HRESULT CheckInternalStructure(const KOVIContainer_var& mirror);
  static HRESULT CreateInternalStructure(const KOVIContainer_var& mirror);

  /// The drafting container that the mirror of `object` belongs to, with a reference for the
  /// caller.
  static HRESULT GetAssociatedDrwCont(const KOVBaseUnknown_var& object, const IID& identity,
                                      void** container);
};
