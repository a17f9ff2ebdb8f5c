#include "KOVDrawingAdapter.h"
#include "KOVSheetAdapter.h"

/// The name of a sheet, which is also that of its page.
class KOVDfsSheetAlias : public KOVSheetAliasAdapter {
  KOV_CLASS(KOVDfsSheetAlias, KOVEOsmAlias, CachedExtension, "Sheet", "Sheet2DL");

  HRESULT DoSetAlias(const KOVUnicodeString& name) override {
    KOVISheet_var sheet = GetImpl();
    KOVISheetPageManager_var pages = sheet ? sheet->GetDrawing() : nullptr;
    if (pages) pages->RenameSheet(sheet, name);
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIAlias, KOVDfsSheetAlias);
