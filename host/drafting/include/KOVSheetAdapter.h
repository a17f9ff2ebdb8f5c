// How a sheet keeps its views.
#pragma once

#include "KOVDftClient.h"
#include "KOVEvents.h"

KOV_HANDLES(KOVISheetViewsObservable, KOVISheetViewsListener, KOVIDftSheetViews, KOVIDbiViewFactory,
            KOVIGenDimSheet, KOVIDrwRelation);

class KOVISheetViewsListener : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISheetViewsListener, KOVBaseUnknown);

 public:
  /// A view was added or removed, or the views were reordered.
  virtual void OnViewsChanged(const KOVISheet_var& sheet) = 0;
};

class KOVISheetViewsObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISheetViewsObservable, KOVBaseUnknown);

 public:
  virtual HRESULT AddViewsListener(const KOVISheetViewsListener_var& listener) = 0;
  virtual HRESULT RemoveViewsListener(const KOVISheetViewsListener_var& listener) = 0;
};

/// The host's share of KOVISheet and KOVISheetViewsObservable.
class KOVSheetAdapter : public KOVSpecObjectExt {
 public:
  KOVUnicodeString GetDisplayName() const override;
  /// A view and its make-up go together. The main and background views go only with the sheet.
  void Remove(const KOVBaseUnknown_var& component, int closing = 0) override;
  void remove(int closing = 0) override;
  int Update(const KOVBaseUnknown_var& domain = {}) override;

  KOVUnicodeString GetComment();
  void SetComment(const KOVUnicodeString& comment);
  double GetScale();
  void SetScale(double scale);
  KOVIDrawing_var GetDrawing();
  HRESULT IsDetail(bool* isDetail);
  int IsCurrent();
  int IsUpdated();
  void UpdateStatus(int upToDate) { SetUpToDate(upToDate != 0); }
  KOVISheetFrame_var GetSheetFrame();
  void SetSheetFrame(const KOVISheetFrame_var& frame);
  void SetPickMode(int mode);
  void DuplicatePropertiesFrom(const KOVISheet_var& other);

  KOVListValKOVISpecObject_var GetViewList();
  KOVIView_var GetMainView();
  KOVIView_var GetBackgroundView();
  KOVIView_var GetCurrentView();
  HRESULT GetMainViewMakeUp(KOVIDftViewMakeUp** makeUp);
  HRESULT GetBackgroundViewMakeUp(KOVIDftViewMakeUp** makeUp);
  HRESULT GetCurrentViewMakeUp(KOVIDftViewMakeUp** makeUp);
  HRESULT SetCurrentView(const KOVIDftViewMakeUp_var& makeUp);
  void SetCurrentView(const KOVIView_var& view);
  HRESULT AddView(const KOVIDftViewMakeUp_var& makeUp, bool makeCurrent);
  HRESULT AddView(const KOVIView_var& view, const double* position);
  HRESULT ReorderViews(const KOVListValKOVISpecObject_var& views);

  HRESULT AddViewsListener(const KOVISheetViewsListener_var& listener);
  HRESULT RemoveViewsListener(const KOVISheetViewsListener_var& listener);

  virtual KOVIFormatable_var GetFormat() = 0;
  virtual void SetFormat(const KOVISpecObject_var& format) = 0;

 protected:
  virtual HRESULT CreateViewMakeUp(const KOVIView_var& view, KOVIDftViewMakeUp** makeUp) = 0;
  virtual HRESULT AddUpdateDependency(const KOVBaseUnknown_var& object) = 0;
  /// Sets `isNull` for an element that is missing, and leaves it otherwise.
  virtual HRESULT IsNullElement(const KOVBaseUnknown_var& element, int& isNull) = 0;
  /// Called for each view that is about to go.
  virtual HRESULT RemoveViewCallouts(const KOVIView_var& view) = 0;
  /// Before the present naming, a detail sheet's display name did not say what it is.
  virtual HRESULT UseFormerAliasNaming(int& former) const = 0;
  /// Called when a view has been added.
  virtual HRESULT DoSpecificProcessing() = 0;
  /// Called for the relation that aligns a view which is about to go.
  virtual HRESULT ComputeDeleteAndAlignment(const KOVIDftViewMakeUp_var& makeUp,
                                            const KOVIDrwRelation_var& relation) = 0;
  /// The view's position in the list, or 0.
  virtual HRESULT GetViewIndex(const KOVIView_var& view, int& index) = 0;

 private:
  void RemoveView(const KOVIView_var& view, int closing);
  void NotifyViewsChanged();

  KOVDbiObservable listeners_;
};

/// Keeps a sheet's name in its alias parameter.
class KOVSheetAliasAdapter : public KOVEOsmAlias {
 public:
  void SetAlias(const KOVUnicodeString& alias) override;
  KOVUnicodeString GetAlias() override;

 protected:
  /// Called once the new name is stored.
  virtual HRESULT DoSetAlias(const KOVUnicodeString& name) = 0;
};

/// Both listings append the views of a sheet, in its order.
class KOVIDftSheetViews : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftSheetViews, KOVBaseUnknown);

 public:
  virtual HRESULT GetSheetViews(KOVListValKOVISpecObject_var& views) = 0;
  virtual HRESULT GetAllSheetViews(KOVListValKOVISpecObject_var& views) = 0;
};

class KOVSheetViewsAdapter : public KOVIDftSheetViews {
 protected:
  HRESULT GetViews(KOVListValKOVISpecObject_var& views);
  /// Appends the views that a kind of sheet has beyond its view list.
  virtual HRESULT DoSpecificViews(KOVListValKOVISpecObject_var& views) = 0;
};

/// Answered by a sheet. What it creates has a make-up, and is on no sheet until it is appended.
class KOVIDbiViewFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiViewFactory, KOVBaseUnknown);

 public:
  virtual HRESULT CreateGenerativeView(KOVDrwViewType type, KOVBaseUnknown_var& model) = 0;
  /// A view that is not prepared for generation.
  virtual HRESULT CreateViewModel(KOVDrwViewType type, KOVBaseUnknown_var& model) = 0;
  virtual HRESULT CreateDetail(int kind, KOVBaseUnknown_var& detail) = 0;
  virtual HRESULT AppendView(const KOVIView_var& view) = 0;
};

class KOVDbiViewFactoryAdapter : public KOVIDbiViewFactory {
  KOV_CLASS(KOVDbiViewFactoryAdapter, KOVIDbiViewFactory, Component);

 public:
  HRESULT CreateViewModel(KOVDrwViewType type, KOVBaseUnknown_var& model) override;
  HRESULT CreateDetail(int kind, KOVBaseUnknown_var& detail) override;
  HRESULT AppendView(const KOVIView_var& view) override;

  virtual HRESULT CreateViewMakeUp(const KOVIView_var& view) = 0;
  virtual KOVIView_var CreateView() = 0;
  virtual HRESULT SetViewVersion(const KOVIView_var& view) = 0;

 protected:
  KOVIContainer_var GetCont() const;
  /// Makes a make-up of that late type, and ties it to the view.
  HRESULT CreateViewMakeUpHelper(const KOVIView_var& view, std::string_view lateType) const;
};

/// Whether a sheet asks for the dimensions of its parts to be generated. This host stores the wish;
/// its parts have no dimensions.
class KOVIGenDimSheet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIGenDimSheet, KOVBaseUnknown);

 public:
  virtual HRESULT SetGenDimFlag(bool generateDimensions) = 0;
};

/// The host's share of KOVIDftSheet.
class KOVEDftSheetAdapter : public KOVBaseUnknown {
 public:
  HRESULT GetDrawing(KOVIDftDrawing** drawing);
  HRESULT IsDetail(bool* isDetail);
  HRESULT GetScale(double* scale);
  HRESULT SetScale(double scale);
  HRESULT GetMainView(KOVIDftView** view);
  HRESULT GetBackgroundView(KOVIDftView** view);
  HRESULT GetDefaultActiveView(KOVIDftView** view);
  HRESULT AddView(const KOVIDftView_var& view, const double* position);
  HRESULT AddView(const KOVIDftViewMakeUp_var& makeUp, bool makeCurrent);
  HRESULT ValidateViewOrder(const KOVIUnknownList_var& views);
  HRESULT ReorderViews(const KOVIUnknownList_var& views);
  HRESULT SetDefaultActiveView(const KOVIDftView_var& view);
  HRESULT GetViews(KOVIUnknownList** views);
  HRESULT GetProjectionMethod(KOVDftProjectionMethod* method);
  HRESULT SetProjectionMethod(KOVDftProjectionMethod method);
  HRESULT SetPrintArea(const double* area);
  HRESULT SetPrintAreaActivationState(bool active);
  HRESULT IsCurrent(bool* isCurrent);
  HRESULT GetFramePoints(double* xMin, double* yMin, double* xMax, double* yMax);
};
