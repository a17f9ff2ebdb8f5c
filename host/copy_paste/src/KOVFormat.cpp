/*
 * Looks up formats by exact name in one fixed table, and narrows that lookup to the two OLE
 * insertion formats.
 */
#include "KOVFormat.h"

const KOVFormat* KOVFormat::GetRegisteredFormat(std::string_view name) {
  using namespace format_name;
  // Built on the first call and not changed afterwards, so the pointers into it that callers
  // receive are not invalidated by later lookups.
  static const std::vector<KOVFormat> formats = [] {
    const auto names = {"KOVContainer",
                        kDrawing,
                        kLayout,
                        kLink,
                        kPart,
                        kDrawingToLayout,
                        kLayoutToDrawing,
                        kAnnotationsToDrawing,
                        kTemplate,
                        kLegacySpecification,
                        kLegacyResult,
                        kEmbedSource,
                        kLinkSource};
    return std::vector<KOVFormat>(names.begin(), names.end());
  }();
  const auto found = std::ranges::find(formats, name, &KOVFormat::Name);
  return found != formats.end() ? &*found : nullptr;
}

const KOVFormat* SpecBindOleInsertionFormat(std::string_view name) {
  const bool isOle = name == format_name::kEmbedSource || name == format_name::kLinkSource;
  // A registered name that is not one of the two, such as kLink, still yields null here.
  return isOle ? KOVFormat::GetRegisteredFormat(name) : nullptr;
}
