/*
 * Creates views on a sheet and passes the settings for generated views on to the sheet's model
 * interfaces. Both creators run the same way: check the arguments, get a factory for the right
 * kind of sheet, create a make-up, let Place put it on the sheet, then name the view and hand it
 * out. NewView works on detail sheets only, NewGeneratedView on design sheets only. The make-up
 * carries position and scale, while type, projection plane and name are set on the view it leads
 * to.
 */
#include <cmath>

#include "KOVDftSheetSettings.h"
#include "KOVDrwGenerative.h"
#include "KOVSheetAdapter.h"
#include "ties/KOVIDftSheet.h"

namespace {

// The pointer must lead to two readable values, x then y. NaN and infinity are refused as well as
// null.
bool IsPoint(const double* position) {
  return position != nullptr && std::isfinite(position[0]) && std::isfinite(position[1]);
}

// A normal of length zero, infinity or NaN spans no plane: (0, 0, 0) has norm 0, for which
// isnormal is false. Subnormal lengths are refused too.
bool IsPlane(const KOVMathPlane& plane) { return std::isnormal(plane.Normal().Norm()); }

}  // namespace

/// The sheet as its clients see it: new views, and the settings of generated ones.
class KOVEDftSheet : public KOVEDftSheetAdapter {
  KOV_CLASS(KOVEDftSheet, KOVBaseUnknown, CodeExtension, "Sheet");

 public:
  HRESULT SetGenViewsPosMode(int mode) {
    KOVIGenerativeSheet_var sheet = GetImpl();
    return Present(sheet) ? sheet->SetGenViewsPosMode(mode) : E_UNEXPECTED;
  }

  HRESULT GetGenViewsPosMode(int* mode) {
    if (mode == nullptr) return E_INVALIDARG;
    KOVIGenerativeSheet_var sheet = GetImpl();
    return Present(sheet) ? sheet->GetGenViewsPosMode(*mode) : E_UNEXPECTED;
  }

  HRESULT SetGenDimFlag(bool generateDimensions) {
    KOVIGenDimSheet_var sheet = GetImpl();
    return Present(sheet) ? sheet->SetGenDimFlag(generateDimensions) : E_UNEXPECTED;
  }

  HRESULT NewView(const double* position, const KOVUnicodeString& name, KOVIDftView** out) {
    if (!IsPoint(position) || out == nullptr) return E_INVALIDARG;
    KOVIDrwFactory_var factory = FactoryFor(SheetKind::Detail);
    if (!factory) return E_FAIL;
    KOVIDftViewMakeUp_var makeUp;
    const HRESULT status = factory->CreateViewWithMakeUp(makeUp.Id(), makeUp.Out(), 0);
    if (FAILED(status)) return status;

    KOVIDftView_var view = Place(makeUp, position, 1.0, KOVDrwViewType::Front);
    if (!view) return E_FAIL;
    Name(view, name);
    return HandOut(view, out);
  }

  HRESULT NewGeneratedView(const double* position, const KOVMathPlane& plane, KOVDrwViewType type,
                           const KOVUnicodeString& name, KOVIDftView** out) {
    if (!IsPoint(position) || !IsPlane(plane) || out == nullptr ||
        type == KOVDrwViewType::Background || type == KOVDrwViewType::Main ||
        type == KOVDrwViewType::NotGenerative) {
      return E_INVALIDARG;
    }
    KOVIDrwFactory_var factory = FactoryFor(SheetKind::Design);
    if (!factory) return E_FAIL;
    KOVIDftViewMakeUp_var makeUp;
    const HRESULT status = factory->CreateGeneratedViewWithMakeUp(makeUp.Id(), makeUp.Out());
    if (FAILED(status)) return status;

    // A generated view takes over the scale of the sheet; 1.0 is the fallback when GetScale writes
    // nothing.
    double scale = 1.0;
    GetScale(&scale);
    KOVIDftView_var view = Place(makeUp, position, scale, type);
    if (!view) return E_FAIL;
    KOVIGenerSpec_var generation = view;
    if (generation) generation->SetProjectionPlane(plane);
    Name(view, name);
    return generation ? HandOut(view, out) : E_FAIL;
  }

 private:
  enum class SheetKind { Design, Detail };

  /// The factory of the drawing's container; empty when this sheet is of the other kind.
  KOVIDrwFactory_var FactoryFor(SheetKind kind) const {
    KOVIDftSheet_var sheet = GetImpl();
    bool isDetail = false;
    if (!sheet || FAILED(sheet->IsDetail(&isDetail))) return nullptr;
    KOVIDftDrawing_var drawing;
    // The kinds must agree: a design sheet asked for a detail factory compares false with true and
    // gets none. The drawing is fetched only after that test.
    if (isDetail != (kind == SheetKind::Detail) || FAILED(sheet->GetDrawing(drawing.Out()))) {
      return nullptr;
    }
    KOVISpecObject_var root = drawing;
    return root ? root->GetFeatContainer() : nullptr;
  }

  /// Puts a new make-up on this sheet, and answers its view.
  KOVIDftView_var Place(const KOVIDftViewMakeUp_var& makeUp, const double* position, double scale,
                        KOVDrwViewType type) const {
    if (!makeUp) return nullptr;
    makeUp->SetPosition(position[0], position[1]);
    makeUp->SetScale(scale);
    KOVIDftView_var view;
    makeUp->GetView(view.Out());
    if (!view) return nullptr;
    view->SetViewType(type);
    KOVISheet_var sheet = GetImpl();
    // The view is answered only once AddView has succeeded, so a result that is not null is a view
    // on this sheet.
    return sheet && SUCCEEDED(sheet->AddView(makeUp, true)) ? view : nullptr;
  }

  static void Name(const KOVIDftView_var& view, const KOVUnicodeString& name) {
    // An empty name leaves the view the name it has. AddViewName runs in either case, and after
    // SetName, so that it finds the name just set.
    if (!name.empty()) view->SetName(KOVToWide(name).c_str());
    if (KOVIView_var named = view) named->AddViewName(KOVIView::kNameOnly);
  }
};

KOV_REGISTER_TIE(KOVIDftSheet, KOVEDftSheet);
