// The client interfaces of drawing, sheet and view. What they hand out comes with one reference.
#pragma once

#include "KOVDrawingModel.h"
#include "KOVMath3D.h"

KOV_HANDLES(KOVIDftDrawing, KOVIDftSheet, KOVIDftView, KOVIDftStandardManager, KOVIDftGenerSpec);

enum class KOVDftProjectionMethod { FirstAngle = 0, ThirdAngle = 1 };

/// How a view is tied to its reference view.
enum class KOVDftViewLinkType { Standard = 0, Perpendicular = 1, Parallel = 2 };

class KOVIDftDrawing : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftDrawing, KOVBaseUnknown);

 public:
  /// The new sheet becomes the active one. Without a name it keeps the default.
  virtual HRESULT AddSheet(KOVIDftSheet** sheet, const wchar_t* name = nullptr,
                           bool isDetail = false) = 0;
  virtual HRESULT RemoveSheet(const KOVBaseUnknown_var& sheet) = 0;
  virtual HRESULT ValidateSheetOrder(const KOVIUnknownList_var& sheets) = 0;
  virtual HRESULT ReorderSheets(const KOVIUnknownList_var& sheets) = 0;
  virtual HRESULT GetActiveView(KOVIDftView** view) = 0;
  virtual HRESULT GetActiveSheet(KOVIDftSheet** sheet) = 0;
  virtual HRESULT SetActiveSheet(const KOVBaseUnknown_var& sheet) = 0;
  virtual HRESULT GetSheets(KOVIUnknownList** sheets) = 0;
  virtual HRESULT GetViews(KOVIUnknownList** views) = 0;
  virtual HRESULT GetStandardManager(KOVIDftStandardManager** manager) = 0;
  virtual HRESULT GetFactory(KOVIDftFactory** factory) = 0;
};

class KOVIDftSheet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftSheet, KOVBaseUnknown);

 public:
  virtual HRESULT GetDrawing(KOVIDftDrawing** drawing) = 0;
  virtual HRESULT IsDetail(bool* isDetail) = 0;
  virtual HRESULT GetScale(double* scale) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT GetMainView(KOVIDftView** view) = 0;
  virtual HRESULT GetBackgroundView(KOVIDftView** view) = 0;
  virtual HRESULT GetDefaultActiveView(KOVIDftView** view) = 0;
  virtual HRESULT AddView(const KOVIDftView_var& view, const double* position) = 0;
  virtual HRESULT AddView(const KOVIDftViewMakeUp_var& makeUp, bool makeCurrent) = 0;
  virtual HRESULT ValidateViewOrder(const KOVIUnknownList_var& views) = 0;
  virtual HRESULT ReorderViews(const KOVIUnknownList_var& views) = 0;

  /// A view at `position` (x, y), in a sheet that is no detail sheet. It shows what is drawn in it
  /// and, once it is linked to a part, that part's projection onto `plane`.
  virtual HRESULT NewGeneratedView(const double* position, const KOVMathPlane& plane,
                                   KOVDrwViewType type, const KOVUnicodeString& name,
                                   KOVIDftView** view) = 0;
  /// A detail at `position` (x, y), in a detail sheet.
  virtual HRESULT NewView(const double* position, const KOVUnicodeString& name,
                          KOVIDftView** view) = 0;

  virtual HRESULT SetDefaultActiveView(const KOVIDftView_var& view) = 0;
  virtual HRESULT GetViews(KOVIUnknownList** views) = 0;
  virtual HRESULT GetProjectionMethod(KOVDftProjectionMethod* method) = 0;
  virtual HRESULT SetProjectionMethod(KOVDftProjectionMethod method) = 0;
  /// x, y, width and height.
  virtual HRESULT SetPrintArea(const double* area) = 0;
  virtual HRESULT SetPrintAreaActivationState(bool active) = 0;
  virtual HRESULT SetGenViewsPosMode(int mode) = 0;
  virtual HRESULT GetGenViewsPosMode(int* mode) = 0;
  virtual HRESULT IsCurrent(bool* isCurrent) = 0;
  /// The corners of the paper.
  virtual HRESULT GetFramePoints(double* xMin, double* yMin, double* xMax, double* yMax) = 0;
  virtual HRESULT SetGenDimFlag(bool generateDimensions) = 0;
};

class KOVIDftView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftView, KOVBaseUnknown);

 public:
  virtual HRESULT GetSheet(KOVIDftSheet** sheet) = 0;
  virtual HRESULT GetViewType(KOVDrwViewType* type) = 0;
  virtual HRESULT SetViewType(const KOVDrwViewType& type) = 0;
  /// The caller frees the name with `delete[]`.
  virtual HRESULT GetName(wchar_t** name) = 0;
  virtual HRESULT SetName(const wchar_t* name) = 0;
  virtual HRESULT GetNameAsLiteral(IUnknown** literal) = 0;
  virtual HRESULT GetComponents(const IID& interface, KOVIUnknownList** components) = 0;
  virtual HRESULT GetOleSites(KOVIUnknownList** sites) = 0;
  virtual HRESULT Activate() = 0;
  virtual HRESULT IsActive(bool* active) = 0;

  virtual HRESULT GetDftGenerSpec(KOVIDftGenerSpec** specification) = 0;
  virtual HRESULT GetGenerSpec(KOVIGenerSpec** specification) = 0;
  virtual HRESULT GetHLRView(const IID& interface, void** hiddenLineView) = 0;
  /// S_FALSE when the hidden-line view was there already.
  virtual HRESULT GetOrCreateHLRView(const IID& interface, void** hiddenLineView) = 0;

  virtual HRESULT GetScale(double* scale) = 0;
  virtual HRESULT GetAngle(double* angle) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT IsFrameVisible(bool* visible) = 0;
  virtual HRESULT SetFrameVisibility(bool visible) = 0;
  virtual HRESULT GetMakeUpOption(unsigned char* option) = 0;
  virtual HRESULT SetMakeUpOption(unsigned char option) = 0;

  virtual HRESULT AlignWith(const KOVIDftView_var& reference,
                            KOVDftViewLinkType type = KOVDftViewLinkType::Standard,
                            const IUnknown* info = nullptr) = 0;
  virtual HRESULT RemoveViewLink() = 0;
  virtual HRESULT GetViewLink(KOVIDftView** reference, KOVDftViewLinkType* type,
                              IUnknown** info) = 0;

  virtual HRESULT GetScaleRelativeToSheet(double* scale) = 0;
  virtual HRESULT GetAxisData(double* x, double* y) = 0;
  virtual HRESULT SetAxisData(double x, double y) = 0;
};
