/*
 * Finds a free number for a new sheet, remembering between calls which number each sheet's name
 * takes. A full count runs only when the remembered state no longer matches the drawing, and even
 * then unchanged sheets are not read again. Appending a sheet updates that state directly, and an
 * index built on first use serves renames.
 */
#include "KOVSheetNumbers.h"

#include <charconv>

std::uint64_t KOVSheetNumberOf(std::string_view name) {
  constexpr std::string_view prefix = KOVSheetNumbers::kPrefix;
  if (!name.starts_with(prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size());
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // "Sheet.12" gives 12, while "Sheet.12a", "Sheet.012" and a number too large for 64 bits give 0.
  // With no digits the parse fails first, so `front` is never called on an empty view.
  const bool written =
      error == std::errc() && end == digits.data() + digits.size() && digits.front() != '0';
  return written ? number : 0;
}

std::uint64_t KOVSheetNumbers::Free(const KOVIDrawing_var& drawing) {
  const KOVFeature& root = KOVFeature::Of(drawing.Get());
  const auto numbers = KOVExtensionOf<KOVSheetNumbers>(&root);
  if (!numbers->IsCurrent(root)) numbers->Count(root, drawing->GetSheetList());
  return numbers->free_.SmallestFree();
}

HRESULT KOVSheetNumbers::Append(KOVFeature& root, const KOVFeature_var& sheet) {
  const auto numbers = KOVExtensionOf<KOVSheetNumbers>(&root);
  // This must be read before the sheet is attached, which changes both the stamp and the father.
  const bool current = numbers->IsCurrent(root) && sheet->Father() == nullptr;
  const HRESULT status = root.SetSpecObject(kChildren, sheet);
  if (!current || FAILED(status)) return status;
  if (IsListed(*sheet)) numbers->Joined(*sheet, KOVSheetNumberOf(KOVAliasOf(sheet)));
  numbers->stamp_ = root.ChangeStamp();
  return status;
}

bool KOVSheetNumbers::IsListed(const KOVFeature& sheet) { return sheet.Answers("DrwSheetBase"); }

void KOVSheetNumbers::Count(const KOVFeature& root, const KOVListValKOVISpecObject_var& sheets) {
  sheets_.resize(sheets.Size());
  count_ = sheets_.size();
  // With sheets named 1, 2 and 4 the search starts at 4, finds it taken and gives 5.
  free_ = KOVFreeNumbers(count_ + 1);
  located_ = false;
  for (std::size_t at = 0; const KOVISpecObject_var& sheet : sheets) {
    const KOVFeature& feature = KOVFeature::Of(sheet.Get());
    Counted& counted = sheets_[at++];
    const KOVFeature::Stamp stamp = feature.ChangeStamp();
    if (counted.sheet != &feature || counted.stamp != stamp) {
      counted = {.sheet = &feature, .stamp = stamp, .number = KOVSheetNumberOf(KOVAliasOf(sheet))};
    }
    free_.Take(counted.number);
  }
  counted_ = true;
  stamp_ = root.ChangeStamp();
  overrides_ = KOVBaseUnknown::Overrides();
  types_ = KOVMetaClass::Changes();
}

void KOVSheetNumbers::Joined(const KOVFeature& sheet, std::uint64_t number) {
  // The size before the push is the place that the new entry will get.
  if (located_) Locate(&sheet, sheets_.size());
  sheets_.push_back({.sheet = &sheet, .stamp = sheet.ChangeStamp(), .number = number});
  free_.RaiseFloor(++count_ + 1);
  free_.Take(number);
}

std::size_t KOVSheetNumbers::Where(const KOVFeature& sheet) {
  if (!located_) {
    at_.clear();
    for (std::size_t at = 0; at < sheets_.size(); ++at) Locate(sheets_[at].sheet, at);
    located_ = true;
  }
  const auto at = at_.find(&sheet);
  return at == at_.end() ? kTwice : at->second;
}

void KOVSheetNumbers::Locate(const void* sheet, std::size_t at) {
  if (const auto [where, first] = at_.try_emplace(sheet, at); !first) where->second = kTwice;
}
