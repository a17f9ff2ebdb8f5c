#pragma once

#include "KOVDftLinks.h"

/// Links as text, for developers. Fields are joined with "|". Nothing here changes a document.
class KOV_EXPORT KOVDfsLinksServicesDbg {
 public:
  /// Traces on "DRW_PLO_DEBUG" that a PLO is read from an attribute, or written to it.
  static HRESULT DebugPLOLate(const KOVIPrdLinkableObjectMediator_var& plo,
                              const KOVISpecAttrAccess_var& access, const KOVISpecAttrKey_var& key,
                              int writing);
  /// Appends path, representation and target. E_FAIL when the text is empty even then.
  static HRESULT DecodePLOForDebug(const KOVIPrdLinkableObjectMediator_var& plo,
                                   KOVUnicodeString& text);
  /// Writes to the standard error, in a development stage of the host only.
  static HRESULT DumpDftLinkableObject(const KOVIDftLinkableObject_var& link);
  /// Each name, followed by a bar.
  static KOVUnicodeString DumpPathOfInstances(const KOVListValKOVIPrdObject_var& path);
  /// The path down to a product object; for a root, its alias.
  static KOVUnicodeString PathAsProdInstanceName(const KOVBaseUnknown_var& object);
};
