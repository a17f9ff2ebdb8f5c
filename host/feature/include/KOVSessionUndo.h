// The undo of the whole session, as opposed to that of one document.
#pragma once

#include "KOVDocument.h"

/// While one exists, every undo and redo is a step of the session's undo.
class [[nodiscard]] KOVSessionUndoScope {
 public:
  KOVSessionUndoScope();
  KOVSessionUndoScope(const KOVSessionUndoScope&) = delete;
  KOVSessionUndoScope& operator=(const KOVSessionUndoScope&) = delete;
  ~KOVSessionUndoScope();
};

bool KOVSessionUndoRunning();

/// Finishes a container that was made outside the session's undo: its KOVInit, if any, runs.
void KOVOmbPerformAfterContainerCreation(const KOVIContainer_var& container);

/// Brackets the initialisation of a container while the session's undo runs.
class KOVOmbSessionRecorder {
 public:
  /// E_FAIL when the container's step is already open.
  static HRESULT StartModelerInitStep(const KOVIContainer_var& container);
  /// S_FALSE when it is not open.
  static HRESULT EndModelerInitStep(const KOVIContainer_var& container);
};
