#pragma once

#include <unordered_map>

#include "KOVPLMComponents.h"

/// What one call of KOVDbiLibraryToolbox remembers: which object of the library stands for which of
/// the drawings. An operation that records something answers S_FALSE when it is known already.
class KOVDbiLibraryImportContext {
 public:
  /// Each takes the source of a template, or the other of its two ends.
  KOVBaseUnknown_var GetTemplateMain(const KOVBaseUnknown_var& item) const;
  KOVBaseUnknown_var GetTemplateComponent(const KOVBaseUnknown_var& item) const;
  HRESULT RegisterTemplate(const KOVBaseUnknown_var& item, const KOVBaseUnknown_var& main,
                           const KOVBaseUnknown_var& component);

  /// The details that a detail shows; null for anything but a detail.
  KOVObjectSet* GetDependencies(const KOVBaseUnknown_var& detail);
  HRESULT AddDependency(const KOVBaseUnknown_var& detail, const KOVBaseUnknown_var& dependency);
  /// The detail that a copy in a mirror container stands for, or null.
  KOVBaseUnknown_var GetResolvedDetail(const KOVBaseUnknown_var& detail);

  /// A title that several items bear names none of them.
  HRESULT RegisterLibraryItem(const KOVUnicodeString& title, const KOVUnicodeString& physicalId,
                              const KOVIPLMComponent_var& component);
  KOVIPLMComponent_var FindLibraryItem(const KOVUnicodeString& title) const;

  /// Null until it is recorded.
  KOVBaseUnknown_var ClassOfSheet(const KOVBaseUnknown_var& sheet) const {
    return Find(classes_, sheet);
  }
  /// Each of the two then stands for the other.
  void RecordSheetClass(const KOVBaseUnknown_var& sheet, const KOVBaseUnknown_var& sheetClass) {
    classes_.insert_or_assign(sheet, sheetClass);
    classes_.insert_or_assign(sheetClass, sheet);
  }

  bool IsStandardKnown() const { return standard || !standardName.empty(); }

  KOVBaseUnknown_var standard;
  KOVUnicodeString standardName;
  /// Set while templates are created.
  KOVOmbLifeCycleRootsBag* rootsBag = nullptr;

 private:
  struct ByImplementation {
    std::size_t operator()(const KOVBaseUnknown_var& object) const {
      return std::hash<const void*>()(object.Impl());
    }
  };
  template <class T>
  using Table = std::unordered_map<KOVBaseUnknown_var, T, ByImplementation>;

  static KOVBaseUnknown_var Find(const Table<KOVBaseUnknown_var>& table,
                                 const KOVBaseUnknown_var& key);

  Table<KOVBaseUnknown_var> classes_;
  Table<KOVObjectSet> dependencies_;
  Table<KOVBaseUnknown_var> mains_;
  Table<KOVBaseUnknown_var> components_;
  Table<KOVBaseUnknown_var> resolutions_;
  std::unordered_map<KOVUnicodeString, KOVUnicodeString> idByTitle_;
  std::unordered_map<KOVUnicodeString, KOVIPLMComponent_var> itemById_;
};
