/*
 * Instantiates the catalogue's sheet startup in the drawing's own container and initialises the
 * result. A detail sheet is made the same way and then marked by an attribute.
 */
#include "KOVDrawingAdapter.h"
#include "KOVKeySetDraftCatalog.h"

/// Makes the sheets of a drawing from their startup.
class KOVDrwDrawingExtISheetFactory : public KOVDbiSheetFactoryAdapter {
  KOV_CLASS(KOVDrwDrawingExtISheetFactory, KOVIDbiSheetFactory, CachedExtension, "DrwDrawing");

 public:
  HRESULT CreateSheet(KOVISheet_var& sheet) override {
    KOVISheet_var created = InstantiateSheet();
    // The caller's handle is set only after this, so a sheet that could not be initialised is not
    // handed out.
    if (!Present(created) || !Succeeded(InitSheetProperties(created))) return E_UNEXPECTED;
    sheet = created;
    return Present(sheet) ? S_OK : E_UNEXPECTED;
  }

  HRESULT CreateDetailSheet(KOVISheet_var& sheet) override {
    sheet = nullptr;  // A sheet that the caller left here must not be taken for the new one.
    // The result can be ignored because a failure leaves `sheet` null, which the check on
    // `attributes` catches.
    CreateSheet(sheet);
    KOVISpecAttrAccess_var attributes = sheet;
    if (!Present(attributes)) return E_UNEXPECTED;
    attributes->SetBoolean(KOVKeySetDraftCatalog::GetKeySheetDetail(), true);
    return S_OK;
  }

 private:
  KOVISpecObject_var InstantiateSheet() {
    KOVISpecObject_var drawing = GetImpl();
    if (!Present(drawing)) return nullptr;
    // The new sheet must go into the container that holds the drawing.
    KOVIContainer_var container = drawing->GetFeatContainer();
    if (!Present(container)) return nullptr;

    const KOVOsmSUHandler handler("`Sheet`#10@`DraftCatalog.feat`", "");
    KOVISpecObject_var startup;
    if (!Succeeded(handler.RetrieveSU(startup)) || !Present(startup)) return nullptr;
    KOVISpecObject_var sheet = startup->Instanciate("", container);
    Present(sheet);
    return sheet;
  }
};

KOV_REGISTER_BOA(KOVIDbiSheetFactory, KOVDrwDrawingExtISheetFactory);
