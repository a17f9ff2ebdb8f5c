/*
 * Keeps one fixed table of drafting standards, with their sheet formats and sheet styles, and
 * looks entries up by name. The table is built on first use and lives until the program ends, so
 * lookups can hand out plain pointers into it that nobody has to free. A style provider wraps one
 * entry by reference and is created only for a name that the table holds. The standard that
 * governs an object is found by taking its name and looking that up here.
 */
#include "KOVStandardDefinition.h"

#include "ties/KOVIDbiStyleProvider.h"

namespace {

using enum KOVSheetStyleOrientation;

// Gives the address of the first match inside the range, or null, so the elements must outlive the
// call. Those behind the temporary span from All() do, being static.
template <class Range>
auto* FindByName(const Range& range, std::string_view name) {
  const auto found = std::ranges::find_if(range, [&](auto& each) { return each.name == name; });
  return found != range.end() ? &*found : nullptr;
}

class KOVDftStdProvider : public KOVIDftStdProvider {
  KOV_CLASS(KOVDftStdProvider, KOVIDftStdProvider, Component);

 public:
  explicit KOVDftStdProvider(const KOVStandardDefinition& standard) : standard_(standard) {}

  KOVUnicodeString GetName() const override { return standard_.name; }
  // Adds to what the list already holds; it does not clear it.
  HRESULT ListSheetStyles(KOVList<KOVDrwStdSheetStyle>& styles) {
    styles.AppendAll(standard_.sheetStyles);
    return S_OK;
  }

 private:
  const KOVStandardDefinition& standard_;
};

}  // namespace

KOV_REGISTER_TIE(KOVIDbiStyleProvider, KOVDftStdProvider);

std::span<const KOVStandardDefinition> KOVStandardDefinition::All() {
  // Sizes are in millimetres: ANSI A is 11 by 8.5 inches, and 11 * 25.4 = 279.4. The array's count
  // must match its entries, since a spare one would have a null name, which Find would read as
  // text. A style must spell its format as its own entry does, or FindFormat gives null for it.
  static const std::array<KOVStandardDefinition, 2> standards{{
      {.name = "ISO",
       .formats = {{"A0", {1189, 841}},
                   {"A1", {841, 594}},
                   {"A2", {594, 420}},
                   {"A3", {420, 297}},
                   {"A4", {210, 297}}},
       .sheetStyles = {{"Default", Landscape, "A3", false},
                       {"A0 Landscape", LandscapeOnly, "A0", true},
                       {"A1 Landscape", LandscapeOnly, "A1", true},
                       {"A2 Landscape", LandscapeOnly, "A2", true},
                       {"A3 Landscape", LandscapeOnly, "A3", true},
                       {"A4 Portrait", PortraitOnly, "A4", true}}},
      {.name = "ANSI",
       .formats = {{"A", {279.4, 215.9}},
                   {"B", {431.8, 279.4}},
                   {"C", {558.8, 431.8}},
                   {"D", {863.6, 558.8}},
                   {"E", {1117.6, 863.6}}},
       .sheetStyles = {{"Default", Landscape, "B", false},
                       {"A", Portrait, "A", true},
                       {"B Landscape", LandscapeOnly, "B", true},
                       {"C Landscape", LandscapeOnly, "C", true},
                       {"D Landscape", LandscapeOnly, "D", true},
                       {"E Landscape", LandscapeOnly, "E", true}}},
  }};
  return standards;
}

const KOVStandardDefinition* KOVStandardDefinition::Find(std::string_view name) {
  return FindByName(All(), name);
}

const KOVStandardDefinition* KOVStandardDefinition::Of(const KOVBaseUnknown_var& object) {
  const KOVIDrwStandard_var standard = KOVDftStandardToolbox::GetCurrentStandard(object);
  // Also null when a standard does govern the object but its name is not in the table.
  return standard ? Find(standard->GetStandardName()) : nullptr;
}

const KOVDrwStdSheetFormat* KOVStandardDefinition::FindFormat(std::string_view format) const {
  return FindByName(formats, format);
}

const KOVDrwStdSheetStyle* KOVStandardDefinition::FindSheetStyle(std::string_view style) const {
  return FindByName(sheetStyles, style);
}

KOVIDftStdProvider_var KOVDftStdProviderFactory::CreateXMLStdProvider(std::string_view name) {
  const KOVStandardDefinition* standard = KOVStandardDefinition::Find(name);
  return standard != nullptr ? KOVNew<KOVDftStdProvider>(*standard) : nullptr;
}

KOVListValKOVUnicodeString KOVDftStandardToolbox::GetAvailableStandards() {
  KOVListValKOVUnicodeString names;
  for (const KOVStandardDefinition& standard : KOVStandardDefinition::All()) {
    names.Append(standard.name);
  }
  return names;
}
