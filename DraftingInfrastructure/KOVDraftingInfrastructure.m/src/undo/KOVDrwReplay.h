// What the classes of the drafting container's undo share.
#pragma once

#include "KOVEnvironment.h"
#include "KOVTrace.h"
#include "KOVUndo.h"

enum class KOVReplay { Undo = 0, Redo = 1 };

/// Whether the feature of `state` exists once the replay is over.
inline bool Survives(const KOVSpecState& state, KOVReplay replay) {
  const std::uint32_t gone =
      replay == KOVReplay::Undo ? KOVSpecState::kCreated : KOVSpecState::kDeleted;
  return (state.GetFlags() & (gone | KOVSpecState::kTransient)) == 0;
}

/// The undo is traced only in a development stage.
template <class... Args>
void TraceUndo(const KOVTrace& channel, const char* format, const Args&... args) {
  if (channel.IsActive() && KOVDevelopmentStage()) channel.Print(format, args...);
}
