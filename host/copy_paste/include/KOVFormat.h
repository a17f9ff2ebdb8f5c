// Clipboard formats.
#pragma once

#include <string_view>

#include "KOVLists.h"

/// A form in which objects travel. Two formats may share a name, but only one is registered for it.
class KOVFormat {
 public:
  explicit KOVFormat(std::string_view name) : name_(name) {}

  /// Null when the host knows no format of that name.
  static const KOVFormat* GetRegisteredFormat(std::string_view name);

  const KOVUnicodeString& Name() const { return name_; }
  bool Match(std::string_view name) const { return name_ == name; }

 private:
  KOVUnicodeString name_;
};

/// The host prefers earlier entries.
using KOVListPtrKOVFormat = KOVList<const KOVFormat*>;

/// The format under which objects of other applications are inserted; null for an unknown name.
const KOVFormat* SpecBindOleInsertionFormat(std::string_view name);

namespace KOV::format_name {

constexpr const char* kDrawing = "KOVDrwCont";
constexpr const char* kLayout = "KOV2DLCont";
constexpr const char* kLink = "KOVLink";
constexpr const char* kPart = "KOVPrtCont";
constexpr const char* kDrawingToLayout = "KOVDrw2DLCont";
constexpr const char* kLayoutToDrawing = "KOV2DLDrwCont";
constexpr const char* kAnnotationsToDrawing = "KOVTPSDrwCont";
constexpr const char* kTemplate = "KOVDifFeatCont";
constexpr const char* kLegacySpecification = "NORVA_SPEC";
constexpr const char* kLegacyResult = "NORVA_RESULT";
constexpr const char* kEmbedSource = "Embed Source";
constexpr const char* kLinkSource = "Link Source";

}  // namespace KOV::format_name
