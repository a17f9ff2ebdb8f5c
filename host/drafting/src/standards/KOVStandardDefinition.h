// The standards that this host knows.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "KOVDftStandard.h"

class KOVFeature;

struct KOVStandardDefinition {
  static std::span<const KOVStandardDefinition> All();
  /// Null for an unknown name.
  static const KOVStandardDefinition* Find(std::string_view name);
  /// That of the standard which governs a container or feature; null when none does.
  static const KOVStandardDefinition* Of(const KOVBaseUnknown_var& object);

  const KOVDrwStdSheetFormat* FindFormat(std::string_view format) const;
  const KOVDrwStdSheetStyle* FindSheetStyle(std::string_view style) const;

  const char* name;
  std::vector<KOVDrwStdSheetFormat> formats;
  /// The first is the default, and names the default format.
  std::vector<KOVDrwStdSheetStyle> sheetStyles;
};

/// Lists in a drawing root those of a standard's formats that it lacks.
HRESULT KOVAddStandardFormats(KOVFeature& root, const KOVStandardDefinition& standard);
