/*
 * Supplies what a sheet's adapter leaves open: the extent and order of its views, its format, its
 * update links, and the callouts and make-ups of its views. The class has no fields; its methods
 * reach the sheet or its container and hand the work to a toolbox, a factory or another interface.
 * View lists are counted from 1, and the first kFixedViewCount entries are kept out of the
 * bounding box.
 */
#include "KOVDftFormats.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftReorder.h"
#include "KOVDrwAliasNaming.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwUpdate.h"
#include "KOVDrwViewLink.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVSheetAdapter.h"
#include "ties/KOVISheet.h"
#include "ties/KOVISheetViewsObservable.h"
#include "ties/KOVISpecObject.h"
#include "ties/LifeCycleObject.h"

namespace {

// Null for a null result as well as for one without geometry, so one test in the caller covers
// both.
KOVIHlrView_var HiddenLineViewOf(const KOVIDrwResult_var& view) {
  return view && view->HasGeometry() ? view->GetResult() : nullptr;
}

// Both the definition and the view it refers to may be null; then there is no callout to take
// away.
void RemoveCalloutOf(const KOVIDrwGenerativeOperator_var& definition, const KOVIView_var& view) {
  KOVIView_var reference = definition ? definition->GetView() : nullptr;
  if (reference) reference->RemoveViewCallout(view);
}

}  // namespace

/// A sheet: what the host's adapter leaves to the application.
class KOVSheet : public KOVSheetAdapter {
  KOV_CLASS(KOVSheet, KOVBaseUnknown, DataExtension, "Sheet");

 public:
  // Returns the number of views after the fixed ones, including those skipped for want of
  // geometry, and gives their box in sheet coordinates. Were kFixedViewCount 2, a list of five
  // views would have positions 3 to 5 read and give 3.
  int GetViewsBoundingBox(double& xMin, double& yMin, double& xMax, double& yMax) {
    xMin = yMin = xMax = yMax = 0;
    const KOVListValKOVISpecObject_var views = GetViewList();
    if (views.Size() <= kFixedViewCount) return 0;

    KOVMathBox2D covered;
    for (int position = kFixedViewCount + 1; position <= views.Size(); ++position) {
      KOVIHlrView_var hiddenLineView = HiddenLineViewOf(views[position]);
      if (!hiddenLineView) continue;
      const auto box = hiddenLineView->GetBox();
      if (!box) return 0;
      // Each of the four corners, so that a turned view is covered whole.
      const KOVDrwCoordConverter converter(views[position]);
      for (const KOVMathPoint2D& corner : box->Corners())
        covered.Grow(converter.ViewToSheet(corner));
      // Copied within the loop, so that the outputs keep their zeros when no view has contributed
      // a box.
      std::tie(xMin, yMin, xMax, yMax) =
          std::tie(covered.xMin, covered.yMin, covered.xMax, covered.yMax);
    }

    KOVIDibTolerancesManager_var tolerances = views[1];
    if (!Present(tolerances)) return 0;
    const double limit = tolerances->GetTolerance(KOVToleranceKind::MaximumCoordinate);
    // The limit holds on both sides of zero: with a limit of 1000, a box from -1200 to 300 is
    // refused, its outputs go back to zero and the result is 0.
    if (std::max(xMax, yMax) <= limit && std::min(xMin, yMin) >= -limit) {
      return views.Size() - kFixedViewCount;
    }
    xMin = yMin = xMax = yMax = 0;
    return 0;
  }

  KOVIFormatable_var GetFormat() override {
    KOVIFormatable_var format;
    // The format stays null when the sheet does not offer KOVIDftSheetFormat.
    if (KOVIDftSheetFormat_var sheet = GetImpl()) sheet->GetFormat(format.Id(), format.Out());
    return format;
  }

  void SetFormat(const KOVISpecObject_var& format) override {
    if (KOVIDftSheetFormat_var sheet = GetImpl()) {
      sheet->SetFormat(format);
    } else {
      KOVErrorLog::Write("DraftingInfrastructure KOVSheetAdapter::SetFormat unexpected error");
    }
  }

  HRESULT ValidateViewOrder(const KOVListValKOVISpecObject_var& views) {
    KOVISheet_var sheet = GetImpl();
    if (!Present(sheet)) return E_UNEXPECTED;
    return KOVDftReorderToolbox::ValidateViewOrder(sheet, views);
  }

 private:
  HRESULT CreateViewMakeUp(const KOVIView_var& /*view*/, KOVIDftViewMakeUp** makeUp) override {
    if (!Present(makeUp, "")) return E_UNEXPECTED;
    KOVIDrwFactory_var factory = GetFeatContainer();
    if (!factory) return E_FAIL;
    // The factory writes through an untyped pointer, so the class ID and the type of makeUp must
    // name the same interface.
    return factory->CreateViewMakeUp(KOVIDftViewMakeUp::ClassId(),
                                     reinterpret_cast<void**>(makeUp));
  }

  HRESULT AddUpdateDependency(const KOVBaseUnknown_var& object) override {
    if (!Present(object, "")) return E_UNEXPECTED;
    return Succeeded(KOVDrwUpdateToolbox::AddDependency(GetImpl(), object)) ? S_OK : E_UNEXPECTED;
  }

  HRESULT IsNullElement(const KOVBaseUnknown_var& element, int& isNull) override {
    if (!element) isNull = 1;
    return S_OK;
  }

  HRESULT RemoveViewCallouts(const KOVIView_var& view) override {
    if (!Present(view, "")) return E_UNEXPECTED;
    if (KOVIGenerSpec_var generation = view->GetViewGenerSpec()) {
      // A view need not have all three definitions; RemoveCalloutOf passes over those that are
      // null.
      RemoveCalloutOf(generation->GetDetail(), view);
      RemoveCalloutOf(generation->GetSection(), view);
      RemoveCalloutOf(generation->GetProjection(), view);
    }
    return S_OK;
  }

  HRESULT UseFormerAliasNaming(int& former) const override {
    former = UsesFormerAliasNaming() ? 1 : 0;
    return S_OK;
  }

  HRESULT DoSpecificProcessing() override { return S_OK; }

  HRESULT ComputeDeleteAndAlignment(const KOVIDftViewMakeUp_var& makeUp,
                                    const KOVIDrwRelation_var& relation) override {
    if (!makeUp || !relation) return E_INVALIDARG;
    if (!relation->IsSynchronous()) {
      // For a relation that is not synchronous, only position 0 is accepted; starting at -1 makes
      // the method fail if the toolbox leaves the value alone.
      int algorithm = -1;
      KOVDftGenerativeModelToolbox::GetDrwAlgoPosOnMakeUp(makeUp, algorithm);
      if (algorithm != 0) return E_FAIL;
    }
    KOVIView_var view;
    makeUp->GetView(view.Out());
    return view ? KOVDftGenerativeModelToolbox::ComputeDeleteAndAlignment(view, relation) : E_FAIL;
  }

  HRESULT GetViewIndex(const KOVIView_var& view, int& index) override {
    KOVISpecAttrAccess_var attributes = GetImpl();
    if (!Present(view, "") || !Present(attributes)) return E_UNEXPECTED;
    // A deleted view leaves the list, so the list holds no null entry to leave out of the count.
    index = attributes->GetPosition(KOVKeySetDraftCatalog::GetKeySheetViewList(), view);
    return S_OK;
  }
};

KOV_REGISTER_TIE(KOVISheet, KOVSheet);
KOV_REGISTER_TIE(KOVISheetViewsObservable, KOVSheet);
KOV_REGISTER_TIE(KOVISpecObject, KOVSheet);
KOV_REGISTER_TIE(LifeCycleObject, KOVSheet);
