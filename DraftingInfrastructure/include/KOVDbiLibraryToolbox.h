#pragma once

#include "KOVPLMComponents.h"

/// Publishes details, texts, tables and labels as templates of the product data, and keeps drawings
/// in step with them. Every failure is E_UNEXPECTED, and undoes nothing.
///
/// Thumbnails go to the data warehouse that the settings "Repository", "Server", "User" and "Role"
/// of the repository "DraftingLibrary" name, with the password in the environment variable
/// KOV_LIBRARY_PASSWORD.
class KOV_EXPORT KOVDbiLibraryToolbox {
 public:
  using Objects = KOVListValKOVBaseUnknown_var;

  /// Makes a template of each feature, of each detail of a drawing or detail sheet among them, and
  /// of each detail that those show; then saves the session. Appends the templates to `templates`,
  /// those that were only needed last; `bag` keeps them loaded. Without a standard, the first one
  /// found on the features is taken. S_FALSE when there is nothing to import.
  static HRESULT CreatePLMTemplateFromFeatures(const Objects& features,
                                               KOVOmbLifeCycleRootsBag& bag, Objects& templates,
                                               const KOVBaseUnknown_var& standard);
  static HRESULT CreatePLMTemplateFromFeatures(const Objects& features,
                                               KOVOmbLifeCycleRootsBag& bag, Objects& templates,
                                               const KOVUnicodeString& standardName);

  /// The same for whole drawings, whose templates are then filed in one new class per detail sheet.
  /// The classes are left to the caller's save.
  static HRESULT ImportAllTemplatesIntoLibrary(const KOVBaseUnknown_var& drawing,
                                               const KOVBaseUnknown_var& library,
                                               const KOVBaseUnknown_var& standard);
  static HRESULT ImportAllTemplatesIntoLibrary(const Objects& drawings,
                                               const KOVBaseUnknown_var& library,
                                               const KOVBaseUnknown_var& standard);
  /// Each drawing goes into the library at its position.
  static HRESULT ImportAllTemplatesIntoLibrary(const Objects& drawings, const Objects& libraries,
                                               const KOVBaseUnknown_var& standard);

  /// A new "DIFStandardRep" component that names a standard, or the standard of an element.
  static HRESULT CreateStandardRep(const KOVBaseUnknown_var& object, KOVBaseUnknown_var& rep);

  /// Appends each external detail of a drawing that came from a template, and at the same position
  /// the one detail template among `libraryItems` that bears its title. S_FALSE when the drawing
  /// has no mirror container.
  static HRESULT GetReroutingCandidates(const KOVBaseUnknown_var& representation,
                                        const Objects& libraryItems, Objects& details,
                                        Objects& candidates);
  /// Makes the dittos of `oldDetail` show a copy of `newDetail`. S_FALSE when there are none, or
  /// both details lie in one representation.
  static HRESULT ReplaceDetail(const KOVBaseUnknown_var& oldDetail,
                               const KOVBaseUnknown_var& newDetail);
};
