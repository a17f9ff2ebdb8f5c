#pragma once

#include "KOVPLMCatalogs.h"

enum class KOVDbiExportCatalogDiag {
  Exported = 0,
  NothingWrong = 1,
  /// A detail sheet has the name of a sheet that follows it.
  DuplicateSheetName = 2,
  NoDetailSheet = 3,
  Unsaved = 5,
};

/// Publishes the detail sheets of a drawing as chapters of a catalog. A representation is given by
/// its drawing root.
class KOV_EXPORT KOVDbiCatalogToolbox {
 public:
  /// E_FAIL when the diagnostic names an obstacle. Changes nothing.
  static HRESULT CheckRepresentationForExportingCatalog(const KOVBaseUnknown_var& representation,
                                                        KOVDbiExportCatalogDiag& diagnostic);
  /// Adds a sub-chapter for each detail sheet, with a description for each of its details, and
  /// saves the chapter. Any obstacle or failure is E_UNEXPECTED; what was added by then stays.
  static HRESULT ExportCatalogFromRepresentation(const KOVBaseUnknown_var& representation,
                                                 const PLMICLGChapterBase_var& chapter,
                                                 KOVDbiExportCatalogDiag& diagnostic);
};
