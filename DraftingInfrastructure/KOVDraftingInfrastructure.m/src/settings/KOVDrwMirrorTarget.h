#pragma once

#include "KOVDrwContainers.h"

/// The drafting container behind a mirror container, as an `I`. Logs an assertion when there is
/// none.
template <class I>
KOVHandle<I> DraftingContainerOf(const KOVIDrwAccessContainer_var& mirror) {
  KOVHandle<I> target;
  if (!Present(mirror)) return target;
  mirror->GetDrwContainer(target.Id(), target.Out());
  Present(target);
  return target;
}
