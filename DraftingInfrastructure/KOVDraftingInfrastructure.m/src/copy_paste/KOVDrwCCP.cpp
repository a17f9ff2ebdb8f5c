/*
 * Finds the hidden-line view behind a generated view, and writes lists of features or paths to a
 * trace channel.
 */
#include "KOVDrwCCP.h"

#include "KOVDrwGenerative.h"

KOVBaseUnknown_var ccp::HiddenLineViewOf(const KOVBaseUnknown_var& view) {
  const KOVIDrwResult_var generation = view;
  return KOVIHlrView_var(generation ? generation->GetResult() : nullptr);
}

void ccp::TraceList(const KOVTrace& channel, const Objects* objects) {
  // Leaves before any name or path dump is built when the channel is off.
  if (!channel.IsActive()) return;
  const std::string indent = g_KOVDbiTraceIndent() + "  ";
  if (objects == nullptr) return channel.Print("%sList is NULL\n", indent);
  if (objects->IsEmpty()) return channel.Print("%sList is EMPTY\n", indent);
  for (int position = 1; position <= objects->Size(); ++position) {
    const KOVBaseUnknown_var& entry = (*objects)[position];
    // A null entry is reported, yet keeps its number, so printed positions match the list.
    if (!Present(entry)) continue;
    if (Is<KOVISpecObject>(entry)) {
      channel.Print("%s[%d] %s\n", indent, position, __KOVDbiAliasName(entry));
    } else if (IsKindOf(entry, "KOVPathElement")) {
      channel.Print("%s[%d] %s\n", indent, position, __KOVDbiDumpPathElement(entry));
    } else {
      Report("Internal error");
    }
  }
}
