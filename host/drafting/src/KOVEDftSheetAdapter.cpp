/*
 * Answers HRESULT calls with out parameters by passing them on to the sheet object that the
 * adapter extends. Most methods go through `With`, which finds the interface they need and runs a
 * lambda on it, while plain results leave through `Put` and interface pointers through `HandOut`.
 * Where the sheet's own setter returns nothing, the method reads the value back to learn whether
 * it was taken. The adapter keeps no copy of what it reads or writes here, so each answer is the
 * sheet's state at the time of the call.
 */
#include "KOVDftFormats.h"
#include "KOVDftSheetSettings.h"
#include "KOVFeature.h"
#include "KOVSheetAdapter.h"

namespace {

constexpr KOVAttr kProjectionMethod = "ProjectionMethod";

/// Runs `action` on the sheet behind `extension`, which may have been deleted.
template <class I = KOVISheet, class Action>
HRESULT With(const KOVBaseUnknown* extension, Action action) {
  // The handle stays in scope until `action` returns. When it comes out empty, `action` does not
  // run at all, so the caller's out parameters keep what they held.
  const KOVHandle<I> sheet = extension;
  return sheet ? action(*sheet) : E_FAIL;
}

template <class T>
HRESULT Put(T value, T* out) {
  // The argument `value` is worked out before this test, so a null `out` still costs the read but
  // nothing is written.
  if (out == nullptr) return E_INVALIDARG;
  *out = value;
  return S_OK;
}

class KOVGenDimSheetExt : public KOVIGenDimSheet {
  KOV_CLASS(KOVGenDimSheetExt, KOVIGenDimSheet, CachedExtension, "Sheet");

 public:
  HRESULT SetGenDimFlag(bool generateDimensions) override {
    return KOVFeature::Of(this).SetBoolean("GenDimFlag", generateDimensions);
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIGenDimSheet, KOVGenDimSheetExt);

HRESULT KOVEDftSheetAdapter::GetDrawing(KOVIDftDrawing** drawing) {
  return With(this, [&](KOVISheet& sheet) { return HandOut(sheet.GetDrawing(), drawing); });
}

HRESULT KOVEDftSheetAdapter::IsDetail(bool* isDetail) {
  return With(this, [&](KOVISheet& sheet) { return sheet.IsDetail(isDetail); });
}

HRESULT KOVEDftSheetAdapter::IsCurrent(bool* isCurrent) {
  // The sheet answers an int. Comparing with 0 makes it a bool, which `Put` needs because it
  // deduces one type from both of its arguments.
  return With(this, [&](KOVISheet& sheet) { return Put(sheet.IsCurrent() != 0, isCurrent); });
}

HRESULT KOVEDftSheetAdapter::GetScale(double* scale) {
  return With(this, [&](KOVISheet& sheet) { return Put(sheet.GetScale(), scale); });
}

HRESULT KOVEDftSheetAdapter::SetScale(double scale) {
  // NaN has to be caught by `isfinite`, because `scale <= 0` is false for it.
  if (!std::isfinite(scale) || scale <= 0) return E_INVALIDARG;
  return With(this, [&](KOVISheet& sheet) {
    sheet.SetScale(scale);
    // The sheet's setter drops a value silently when it has no scale parameter, and its getter
    // then answers 1. Setting 2 on such a sheet reads back 1 and so ends in E_FAIL.
    return sheet.GetScale() == scale ? S_OK : E_FAIL;
  });
}

HRESULT KOVEDftSheetAdapter::GetMainView(KOVIDftView** view) {
  return With(this, [&](KOVISheet& sheet) { return HandOut(sheet.GetMainView(), view); });
}

HRESULT KOVEDftSheetAdapter::GetBackgroundView(KOVIDftView** view) {
  return With(this, [&](KOVISheet& sheet) { return HandOut(sheet.GetBackgroundView(), view); });
}

HRESULT KOVEDftSheetAdapter::GetDefaultActiveView(KOVIDftView** view) {
  return With(this, [&](KOVISheet& sheet) { return HandOut(sheet.GetCurrentView(), view); });
}

HRESULT KOVEDftSheetAdapter::SetDefaultActiveView(const KOVIDftView_var& view) {
  return With(this, [&](KOVISheet& sheet) {
    sheet.SetCurrentView(KOVIView_var(view));
    // The sheet ignores a view that is not its own child, so only the read back shows whether the
    // change was made. The test of `view` comes first because a null view would otherwise equal
    // the empty current view of a sheet that has none.
    return view && sheet.GetCurrentView() == view ? S_OK : E_INVALIDARG;
  });
}

HRESULT KOVEDftSheetAdapter::AddView(const KOVIDftView_var& view, const double* position) {
  // `position` may be null, which leaves the view where it is; otherwise it must point to two
  // doubles, x and then y.
  return With(this, [&](KOVISheet& sheet) { return sheet.AddView(KOVIView_var(view), position); });
}

HRESULT KOVEDftSheetAdapter::AddView(const KOVIDftViewMakeUp_var& makeUp, bool makeCurrent) {
  return With(this, [&](KOVISheet& sheet) { return sheet.AddView(makeUp, makeCurrent); });
}

HRESULT KOVEDftSheetAdapter::GetViews(KOVIUnknownList** views) {
  return With(this, [&](KOVISheet& sheet) {
    // The list object is made for this call. To change the order of the views on the sheet,
    // callers go through ReorderViews.
    return HandOut(KOVNew<KOVIUnknownListImpl>(ListOf<KOVIDftView>(sheet.GetViewList())), views);
  });
}

HRESULT KOVEDftSheetAdapter::ValidateViewOrder(const KOVIUnknownList_var& views) {
  // The lambda dereferences `views`, so a null list has to be turned away before it.
  if (!views) return E_INVALIDARG;
  return With(this, [&](KOVISheet& sheet) {
    return sheet.ValidateViewOrder(ListOf<KOVISpecObject>(views->Items()));
  });
}

HRESULT KOVEDftSheetAdapter::ReorderViews(const KOVIUnknownList_var& views) {
  if (!views) return E_INVALIDARG;
  return With(this, [&](KOVISheet& sheet) {
    return sheet.ReorderViews(ListOf<KOVISpecObject>(views->Items()));
  });
}

HRESULT KOVEDftSheetAdapter::GetProjectionMethod(KOVDftProjectionMethod* method) {
  return With<KOVFeature>(this, [&](KOVFeature& sheet) {
    // The stored integer is cast as it stands; the check of its range is made on the way in, by
    // SetProjectionMethod.
    return Put(static_cast<KOVDftProjectionMethod>(sheet.GetInteger(kProjectionMethod)), method);
  });
}

HRESULT KOVEDftSheetAdapter::SetProjectionMethod(KOVDftProjectionMethod method) {
  using enum KOVDftProjectionMethod;
  if (method != FirstAngle && method != ThirdAngle) return E_INVALIDARG;
  return KOVFeature::Of(this).SetInteger(kProjectionMethod, static_cast<int>(method));
}

HRESULT KOVEDftSheetAdapter::SetPrintArea(const double* area) {
  return With<KOVIDibPrintArea>(this, [&](auto& sheet) { return sheet.SetPrintArea(area); });
}

HRESULT KOVEDftSheetAdapter::SetPrintAreaActivationState(bool active) {
  return With<KOVIDibPrintArea>(
      this, [&](auto& sheet) { return sheet.SetPrintAreaActivationState(active); });
}

HRESULT KOVEDftSheetAdapter::GetFramePoints(double* xMin, double* yMin, double* xMax,
                                            double* yMax) {
  // All four pointers are tested before any is written, so a call with one null leaves the other
  // three untouched.
  if (xMin == nullptr || yMin == nullptr || xMax == nullptr || yMax == nullptr) return E_INVALIDARG;
  return With<KOVIDftSheetFormat>(this, [&](KOVIDftSheetFormat& sheet) {
    const KOVPaperSize paper = sheet.GetPaperSize();
    *xMin = *yMin = 0;
    *xMax = paper.width;
    *yMax = paper.height;
    // The frame starts at the origin, so paper of 297 by 210 gives the corners (0, 0) and (297,
    // 210). With a width of 0 the four values have already been written when E_FAIL is returned,
    // so callers must go by the status.
    return paper.width > 0 ? S_OK : E_FAIL;
  });
}
