/*
 * Lets clients add, remove, order and activate the sheets of a drawing and list its sheets and
 * views, by translating their calls to the model interfaces of the object being extended. GetImpl
 * gives that object, and assigning it to a typed handle asks for the interface, so such a handle
 * can be empty and is tested before use. The current sheet is kept by the drawing itself, so
 * AddSheet and SetActiveSheet change what GetActiveSheet and GetActiveView answer later.
 */
#include "KOVDftStandard.h"
#include "KOVDrawingAdapter.h"
#include "ties/KOVIDftDrawing.h"

/// The drawing as its clients see it.
class KOVEDftDrawing : public KOVBaseUnknown {
  KOV_CLASS(KOVEDftDrawing, KOVBaseUnknown, CodeExtension, "DrwDrawing", "Layout2DL");

 public:
  HRESULT AddSheet(KOVIDftSheet** out, const wchar_t* name, bool isDetail) {
    if (out == nullptr) return E_INVALIDARG;
    KOVIDrawing_var drawing = GetImpl();
    KOVIDbiSheetsContainer_var sheets = GetImpl();
    if (!Present(sheets)) return E_UNEXPECTED;
    KOVISheet_var sheet = isDetail ? sheets->NewDetailSheet() : sheets->NewSheet();
    if (!Present(sheet) || !Present(drawing)) return E_UNEXPECTED;

    // A new sheet becomes the current one, with or without a name. A null name leaves the alias as
    // the container set it.
    drawing->SetCurrentSheet(sheet);
    if (name != nullptr) {
      KOVIAlias_var alias = sheet;
      if (!Present(alias)) return E_UNEXPECTED;
      alias->SetAlias(KOVFromWide(name));
    }
    return Succeeded(HandOut(sheet, out)) ? S_OK : E_UNEXPECTED;
  }

  HRESULT RemoveSheet(const KOVBaseUnknown_var& sheet) {
    if (!sheet) return E_FAIL;
    KOVISpecObject_var drawing = GetImpl();
    if (!drawing || !Is<KOVISpecObject>(sheet)) return E_NOINTERFACE;
    drawing->Remove(sheet);
    // The drawing removes only a sheet of its own, and tells nothing of it; what is left was not.
    return sheet ? E_FAIL : S_OK;
  }

  HRESULT ValidateSheetOrder(const KOVIUnknownList_var& sheets) {
    return PassOrder(sheets, &KOVIDrawing::ValidateSheetOrder);
  }
  HRESULT ReorderSheets(const KOVIUnknownList_var& sheets) {
    return PassOrder(sheets, &KOVIDrawing::ReorderSheets);
  }

  HRESULT GetActiveView(KOVIDftView** out) {
    KOVIDrawing_var drawing = GetImpl();
    if (!Present(drawing)) return E_UNEXPECTED;
    KOVISheet_var sheet = drawing->GetCurrentSheet();
    if (!Present(sheet)) return E_UNEXPECTED;
    KOVIView_var view = sheet->GetCurrentView();
    return Present(view) ? HandOut(view, out) : E_UNEXPECTED;
  }

  HRESULT GetActiveSheet(KOVIDftSheet** out) {
    KOVIDrawing_var drawing = GetImpl();
    KOVISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr;
    return sheet ? HandOut(sheet, out) : E_FAIL;
  }

  HRESULT SetActiveSheet(const KOVBaseUnknown_var& object) {
    KOVIDrawing_var drawing = GetImpl();
    KOVISheet_var sheet = object;
    if (!drawing || !sheet) return E_FAIL;
    drawing->SetCurrentSheet(sheet);
    // The outcome is read back from the drawing, so a sheet that it did not take up gives E_FAIL.
    return drawing->GetCurrentSheet() == sheet ? S_OK : E_FAIL;
  }

  HRESULT GetSheets(KOVIUnknownList** out) {
    return HandOut(KOVNew<KOVIUnknownListImpl>(Sheets()), out);
  }

  HRESULT GetViews(KOVIUnknownList** out) {
    KOVList<KOVIDftView_var> views;
    // Views are gathered sheet by sheet, so those of the first sheet come before those of the
    // second.
    for (const KOVISheet_var& sheet : ListOf<KOVISheet>(Sheets())) {
      views.AppendAll(ListOf<KOVIDftView>(ListOf<KOVIView>(sheet->GetViewList())));
    }
    return HandOut(KOVNew<KOVIUnknownListImpl>(views), out);
  }

  HRESULT GetStandardManager(KOVIDftStandardManager** out) { return HandOutContainer(out); }
  HRESULT GetFactory(KOVIDftFactory** out) { return HandOutContainer(out); }

 private:
  KOVList<KOVIDftSheet_var> Sheets() const {
    KOVIDrawing_var drawing = GetImpl();
    if (!drawing) return {};
    return ListOf<KOVIDftSheet>(ListOf<KOVISheet>(drawing->GetSheetList()));
  }

  // Common path of both order calls; the operation is the KOVIDrawing member to run. An empty list
  // is refused with E_FAIL before the drawing sees it, while a missing drawing or list gives
  // E_UNEXPECTED.
  HRESULT PassOrder(const KOVIUnknownList_var& order,
                    HRESULT (KOVIDrawing::*operation)(const KOVListValKOVISpecObject_var&)) const {
    KOVIDrawing_var drawing = GetImpl();
    if (!Present(drawing) || !Present(order, "")) return E_UNEXPECTED;
    const KOVListValKOVBaseUnknown_var sheets = order->Items();
    return sheets.IsEmpty() ? E_FAIL : (*drawing.*operation)(ListOf<KOVISpecObject>(sheets));
  }

  template <class I>
  HRESULT HandOutContainer(I** out) const {
    // Going through KOVIDrawing limits this to objects that are drawings. The standard manager and
    // the factory are two interfaces of the same feature container, and the type of the out
    // pointer selects which one is asked for.
    KOVISpecObject_var drawing = KOVIDrawing_var(GetImpl());
    KOVIContainer_var container = drawing ? drawing->GetFeatContainer() : nullptr;
    return container ? HandOut(container, out) : E_FAIL;
  }
};

KOV_REGISTER_TIE(KOVIDftDrawing, KOVEDftDrawing);
