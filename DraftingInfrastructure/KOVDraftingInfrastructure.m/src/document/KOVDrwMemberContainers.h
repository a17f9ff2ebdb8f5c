#pragma once

#include "KOVDocument.h"

/// The member containers of a drafting or mirror container, told apart by their late types. Of
/// several of one kind, the last counts.
struct KOVDrwMemberContainers {
  /// None is found in what is no container.
  static KOVDrwMemberContainers Of(const KOVIContainer_var& container);

  KOVIContainer_var geometry;
  KOVIContainer_var brep;
  KOVIContainer_var defaults;
  KOVIContainer_var legacyAnnotations;
  KOVIContainer_var legacyGeometry;
  KOVIContainer_var legacyImports;
};
