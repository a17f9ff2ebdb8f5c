// What the names of a drawing's sheets leave free for the name of a new sheet.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "KOVDrawingModel.h"
#include "KOVFeature.h"
#include "KOVFreeNumbers.h"

/// The number of a name "Sheet.<number>" as a free name would write it, or 0 for another name.
std::uint64_t KOVSheetNumberOf(std::string_view name);

/// Bound to a drawing root, it keeps from one new sheet to the next the numbers that its sheets'
/// names take. It holds while the stamp of the root stays as it was when they were counted, as that
/// stamp covers the list of sheets and each sheet's name below it; an edit that is known to leave
/// both as they were, to add one sheet or to rename one, brings it up to the new stamp. Anything
/// else makes the next new sheet count again, reading only the names of the sheets that changed.
class KOVSheetNumbers : public KOVBaseUnknown {
  KOV_CLASS(KOVSheetNumbers, KOVBaseUnknown, DataExtension);

 public:
  /// The attribute of a drawing root that holds its sheets among its other children.
  static constexpr KOVAttr kChildren = "Children";
  /// A free name is this and a number.
  static constexpr std::string_view kPrefix = "Sheet.";

  /// The first number past the count of sheets that no sheet's name has.
  static std::uint64_t Free(const KOVIDrawing_var& drawing);

  /// Makes `edit`, which must leave the list of sheets and their names as they were.
  template <class Edit>
  static auto Keeping(const KOVFeature& root, Edit edit) {
    const auto numbers = KOVExtensionOf<KOVSheetNumbers>(&root);
    const bool current = numbers->IsCurrent(root);
    auto result = edit();
    if (current) numbers->stamp_ = root.ChangeStamp();
    return result;
  }

  /// Makes `edit`, which is meant to edit `sheet`, and what lies below it, but not its name. The
  /// numbers follow it when it kept to that: whatever it lets others do, such as renaming another
  /// sheet, makes the next new sheet count again.
  template <class Edit>
  static auto Keeping(const KOVFeature& root, const KOVFeature& sheet, Edit edit) {
    const auto numbers = KOVExtensionOf<KOVSheetNumbers>(&root);
    const bool current = numbers->IsCurrent(root);
    const KOVUnicodeString before = current ? KOVAliasOf(&sheet) : KOVUnicodeString();
    std::optional<KOVFeature::Confined> confined;
    if (current) confined.emplace(sheet);
    auto result = edit();
    if (current && confined->Kept() && KOVAliasOf(&sheet) == before) {
      numbers->stamp_ = root.ChangeStamp();
    }
    return result;
  }

  /// Appends `sheet` to the children of the root. The numbers take in a sheet that had no father,
  /// so that its leaving changed nothing else, with its name as it is then.
  static HRESULT Append(KOVFeature& root, const KOVFeature_var& sheet);

  /// Makes `rename`, which gives `sheet` a new name. When it is the one edit that it makes, and of
  /// the sheet or what lies below it, that edit is of the name alone: the number that the sheet was
  /// counted with gives way to the one that its name, as the sheet answers it, takes after it.
  template <class Rename>
  static void Renaming(const KOVFeature& sheet, Rename rename) {
    const KOVFeature* root = sheet.Father();
    const bool listed = root != nullptr && sheet.FatherKey() == kChildren && IsListed(sheet);
    const auto numbers = listed ? KOVExtensionOf<KOVSheetNumbers>(root) : nullptr;
    if (!numbers || !numbers->IsCurrent(*root)) {
      rename();
      return;
    }
    const std::uint64_t edits = KOVFeature::Edits();
    {
      const KOVFeature::Confined confined(sheet);
      rename();
      if (!confined.Kept()) return;
    }
    if (KOVFeature::Edits() != edits + 1) return;
    const std::size_t at = numbers->Where(sheet);
    if (at == kTwice) return;
    Counted& counted = numbers->sheets_[at];
    const std::uint64_t number = KOVSheetNumberOf(KOVAliasOf(&sheet));
    numbers->free_.Drop(counted.number);
    numbers->free_.Take(number);
    counted = {.sheet = &sheet, .stamp = sheet.ChangeStamp(), .number = number};
    numbers->stamp_ = root->ChangeStamp();
  }

 private:
  /// A sheet as it was counted: its name is read again only once it has changed.
  struct Counted {
    const void* sheet = nullptr;
    KOVFeature::Stamp stamp = 0;
    std::uint64_t number = 0;
  };

  /// Whether the drawing lists a child of this kind among its sheets.
  static bool IsListed(const KOVFeature& sheet);
  /// Which sheets the drawing lists, and what each answers for its name, also depends on what the
  /// sheets' types and overrides make them answer: a change of either makes the next new sheet
  /// count again.
  bool IsCurrent(const KOVFeature& root) const {
    return counted_ && stamp_ == root.ChangeStamp() && overrides_ == KOVBaseUnknown::Overrides() &&
           types_ == KOVMetaClass::Changes();
  }
  void Count(const KOVFeature& root, const KOVListValKOVISpecObject_var& sheets);
  void Joined(const KOVFeature& sheet, std::uint64_t number);
  std::size_t Where(const KOVFeature& sheet);
  void Locate(const void* sheet, std::size_t at);

  /// Where a sheet that is listed twice, or not at all, is.
  static constexpr std::size_t kTwice = -1;

  bool counted_ = false;
  KOVFeature::Stamp stamp_ = 0;
  /// The overrides and types as they were when the sheets were counted.
  std::uint64_t overrides_ = 0;
  std::uint64_t types_ = 0;
  /// In the order of the sheets when they were counted, then those added since.
  std::vector<Counted> sheets_;
  /// Where each sheet is among them, once a rename has asked since they were counted.
  std::unordered_map<const void*, std::size_t> at_;
  bool located_ = false;
  std::uint64_t count_ = 0;
  /// The numbers that the names take past the count; one up to the count is never free again while
  /// this holds, as the count only grows.
  KOVFreeNumbers free_;
};
