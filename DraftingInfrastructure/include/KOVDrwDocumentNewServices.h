#pragma once

#include "KOVDftStandard.h"
#include "KOVDocument.h"

/// Leads from a representation to the drawing inside it.
class KOV_EXPORT KOVDrwDocumentNewServices {
 public:
  /// The document, which the representation owns; null when it is no drawing.
  static KOVDocument* SearchDrawingDoc(const KOVBaseUnknown_var& representation);
  /// The container of the document's drawing root.
  static KOVIContainer_var GetDrawingCont(const KOVDocument_var& document);

  /// Gives the drawing a standard, and its current sheet a style and an orientation. Every failure
  /// is E_UNEXPECTED; a style or orientation that the standard refuses changes nothing.
  static HRESULT InitializeDrwDocument(const KOVBaseUnknown_var& representation,
                                       const KOVIDftStdProvider_var& provider,
                                       const KOVUnicodeString& sheetStyle,
                                       KOVSheetOrientation orientation);
};
