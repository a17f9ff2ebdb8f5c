// The model of a drawing: a root that holds sheets, which hold views, each placed by its make-up.
#pragma once

#include "KOVDocument.h"
#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDrawing, KOVISheet, KOVIView, KOVIDftViewMakeUp, KOVIDrwFactory, KOVIDrwLock,
            KOVIDrwEltInView, KOVISheetFrame, KOVIDftSheet, KOVIDftView, KOVIFormatable, KOVISketch,
            KOVIGenerSpec, KOVIDrwDressUp, KOVIViewName);

enum class KOVDrwViewType {
  Background = 0,
  Front = 1,
  Left = 2,
  Right = 3,
  Top = 4,
  Bottom = 5,
  Rear = 6,
  Projection = 7,
  Isometric = 8,
  Section = 9,
  SectionCut = 10,
  Detail = 11,
  Untyped = 12,
  Main = 13,
  NotGenerative = 14,
};

/// Every sheet's view list begins with its main view and its background view.
namespace KOV {
constexpr int kFixedViewCount = 2;
}

/// The root of a drawing.
class KOVIDrawing : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrawing, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetComment() = 0;
  virtual KOVUnicodeString GetResponsible() = 0;
  virtual bool GetDimAssociativity() = 0;
  virtual int GetDimUnicity() = 0;
  virtual void SetComment(const KOVUnicodeString& comment) = 0;
  virtual void SetResponsible(const KOVUnicodeString& responsible) = 0;
  virtual void SetDimAssociativity(bool associative) = 0;
  virtual void SetDimUnicity(int unicity) = 0;

  virtual void RemoveSheet(const KOVISheet_var& sheet) = 0;
  /// An order is valid when it names each sheet once.
  virtual HRESULT ValidateSheetOrder(const KOVListValKOVISpecObject_var& sheets) = 0;
  virtual HRESULT ReorderSheets(const KOVListValKOVISpecObject_var& sheets) = 0;
  virtual KOVListValKOVISpecObject_var GetFormatList() = 0;
  virtual KOVISheet_var GetCurrentSheet() = 0;
  virtual void SetCurrentSheet(const KOVISheet_var& sheet) = 0;
  virtual KOVListValKOVISpecObject_var GetSheetList() = 0;

  /// The first of "A", "B", ... "Z", "AA", ... that no view has, or ends its name with.
  virtual KOVUnicodeString GetFirstFreeViewIdent() = 0;
  /// Whether a view other than `view` has that name.
  virtual bool ExistingViewName(const KOVIView_var& view, const KOVUnicodeString& name) = 0;
  virtual KOVListValKOVISpecObject_var GetFormatListByName(const KOVUnicodeString& name) = 0;
};

/// One page of a drawing. It owns its views and their make-ups.
class KOVISheet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISheet, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetComment() = 0;
  virtual double GetScale() = 0;
  virtual KOVIDrawing_var GetDrawing() = 0;
  virtual HRESULT IsDetail(bool* isDetail) = 0;

  virtual KOVIView_var GetCurrentView() = 0;
  virtual HRESULT GetCurrentViewMakeUp(KOVIDftViewMakeUp** makeUp) = 0;
  virtual KOVIView_var GetBackgroundView() = 0;
  virtual HRESULT GetBackgroundViewMakeUp(KOVIDftViewMakeUp** makeUp) = 0;
  virtual KOVIView_var GetMainView() = 0;
  virtual HRESULT GetMainViewMakeUp(KOVIDftViewMakeUp** makeUp) = 0;
  virtual KOVListValKOVISpecObject_var GetViewList() = 0;

  virtual KOVISheetFrame_var GetSheetFrame() = 0;
  virtual void SetSheetFrame(const KOVISheetFrame_var& frame) = 0;
  virtual void SetComment(const KOVUnicodeString& comment) = 0;
  /// Ignores a scale that is not positive.
  virtual void SetScale(double scale) = 0;

  virtual HRESULT SetCurrentView(const KOVIDftViewMakeUp_var& makeUp) = 0;
  virtual void SetCurrentView(const KOVIView_var& view) = 0;
  virtual void SetPickMode(int mode) = 0;

  /// Adopts a make-up and its view. Either may be this sheet's already, but not another's.
  virtual HRESULT AddView(const KOVIDftViewMakeUp_var& makeUp, bool makeCurrent) = 0;
  /// Adopts a view at `position` (x, y; null leaves it), giving it a make-up if it has none.
  virtual HRESULT AddView(const KOVIView_var& view, const double* position) = 0;
  virtual HRESULT ValidateViewOrder(const KOVListValKOVISpecObject_var& views) = 0;
  virtual HRESULT ReorderViews(const KOVListValKOVISpecObject_var& views) = 0;

  /// Takes over the other sheet's scale, projection method and format.
  virtual void DuplicatePropertiesFrom(const KOVISheet_var& other) = 0;
  virtual int IsUpdated() = 0;
  virtual void UpdateStatus(int upToDate) = 0;
  virtual int IsCurrent() = 0;

  /// The box that the generated views cover on the sheet. Answers the number of views beyond the
  /// first two, or 0 when there is no box.
  virtual int GetViewsBoundingBox(double& xMin, double& yMin, double& xMax, double& yMax) = 0;
  virtual KOVIFormatable_var GetFormat() = 0;
  virtual void SetFormat(const KOVISpecObject_var& format) = 0;
};

/// The sheet of `drawing` that holds `view` beyond its main and background views, or null.
inline KOVISheet_var KOVSheetBeyondFixedViews(const KOVISpecObject_var& view,
                                              const KOVIDrawing_var& drawing) {
  const KOVISheet_var sheet = view ? view->GetFather() : nullptr;
  if (!sheet || sheet->GetDrawing().Impl() != drawing.Impl()) return nullptr;
  if (sheet->GetMainView().Impl() == view.Impl() ||
      sheet->GetBackgroundView().Impl() == view.Impl()) {
    return nullptr;
  }
  return sheet;
}

/// A view, or a detail seen as one.
class KOVIView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIView, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetComment() = 0;
  virtual KOVISheet_var GetSheet() = 0;
  virtual KOVIGenerSpec_var GetViewGenerSpec() = 0;
  virtual KOVIDrwDressUp_var GetDressUp() = 0;
  virtual KOVILinkableObject_var GetLinkedDocument() = 0;
  virtual void SetComment(const KOVUnicodeString& comment) = 0;
  virtual void SetDressUp(const KOVIDrwDressUp_var& dressUp) = 0;
  virtual void SetLinkedDocument(const KOVILinkableObject_var& document) = 0;
  virtual KOVDrwViewType GetViewType() = 0;
  virtual void SetViewType(const KOVDrwViewType& type) = 0;

  virtual KOVIViewName_var GetViewName() = 0;
  /// The modes of AddViewName.
  static constexpr int kNameOnly = 0;
  static constexpr int kNameTextAsSet =
      1;                                   // as "ViewName" and "ViewScale" of "DraftingOptions" say
  static constexpr int kNameTextFull = 2;  // with the name and the scale, whatever the settings say

  /// Renews the name. kNameTextAsSet and kNameTextFull also add its text.
  virtual void AddViewName(int mode) = 0;
  virtual KOVISpecObject_var GetViewNameAsLiteral() = 0;

  virtual KOVListValKOVISpecObject_var GetCalloutList() = 0;
  virtual void FindOrCreateCallout(const KOVISpecObject_var& element, int mode) = 0;
  virtual void RemoveViewCallout(const KOVIView_var& view) = 0;

  virtual int Update(const KOVBaseUnknown_var& domain = {}) = 0;

  virtual void AddDimension(const KOVISpecObject_var& dimension) = 0;
  virtual void RemoveDimension(const KOVISpecObject_var& dimension) = 0;
  virtual void ListDimensions(KOVListValKOVISpecObject_var& dimensions) = 0;
  virtual void ListDimensions(KOVListValKOVISpecObject_var& first,
                              KOVListValKOVISpecObject_var& second,
                              KOVListValKOVISpecObject_var& third,
                              KOVListValKOVISpecObject_var& fourth) = 0;
  virtual void AddText(const KOVISpecObject_var& text) = 0;
  virtual void RemoveText(const KOVISpecObject_var& text) = 0;
  virtual KOVListValKOVISpecObject_var GetTextList() = 0;

  virtual int IsCurrent() = 0;
  virtual int IsNotGenerative() = 0;
  virtual KOVISketch_var GetSketch() = 0;
  virtual KOVListValKOVISpecObject_var GetOleSiteList() = 0;
};

/// Places a view: its point p lies on the sheet at axis + scale * R(angle) * p.
class KOVIDftViewMakeUp : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftViewMakeUp, KOVBaseUnknown);

 public:
  virtual HRESULT GetSheetOfView(KOVIDftSheet** sheet) = 0;
  virtual HRESULT GetScale(double* scale) = 0;
  virtual HRESULT GetAngle(double* angle) = 0;
  virtual HRESULT GetPosition(double* x, double* y) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT IsFrameVisible(bool* visible) = 0;
  virtual HRESULT SetFrameVisibility(bool visible) = 0;
  virtual HRESULT GetMakeUpOption(unsigned char* option) = 0;
  virtual HRESULT SetMakeUpOption(unsigned char option) = 0;
  virtual HRESULT LinkWith(const KOVIDftViewMakeUp_var& reference, const IUnknown* info) = 0;
  virtual HRESULT RemoveViewLink() = 0;
  virtual HRESULT GetViewLink(KOVIDftViewMakeUp** reference, IUnknown** info) = 0;
  virtual HRESULT GetView(KOVIDftView** view) = 0;
  virtual HRESULT GetView(KOVIView** view) = 0;
  virtual HRESULT GetScaleRelativeToSheet(double* scale) = 0;
  /// The axis is the position, except in a generated view, whose position is that of its content.
  virtual HRESULT GetAxisData(double* x, double* y) = 0;
  virtual HRESULT SetAxisData(double x, double y) = 0;
};

/// A feature that the user has chosen to stand for the frame of a sheet.
class KOVISheetFrame : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISheetFrame, KOVBaseUnknown);
};

/// A locked view is not updated, pasted into or cut from.
class KOVIDrwLock : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwLock, KOVBaseUnknown);

 public:
  virtual HRESULT GetLockStatus(bool& locked) = 0;
  virtual HRESULT SetLockStatus(bool locked) = 0;
};

/// Answered by every feature that lies in a view or is one.
class KOVIDrwEltInView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwEltInView, KOVBaseUnknown);

 public:
  /// The nearest view above the feature; for a view or detail that lies in none, itself.
  virtual KOVIView_var GetView() = 0;
};

/// Creates features in a drafting container, without a father.
class KOVIDrwFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwFactory, KOVBaseUnknown);

 public:
  /// A make-up that places no view yet.
  virtual HRESULT CreateViewMakeUp(const IID& interface, void** makeUp) = 0;
  /// A make-up with a new detail, of the kind that KOVI2DDetailStartUp is asked for.
  virtual HRESULT CreateViewWithMakeUp(const IID& interface, void** makeUp, int detailKind) = 0;
  /// A make-up with a new view that is ready to be generated.
  virtual HRESULT CreateGeneratedViewWithMakeUp(const IID& interface, void** makeUp) = 0;

  virtual HRESULT CreateHlrView(const IID& interface, void** hiddenLineView) = 0;
  /// The callout of a detail, section or projection. Mode 0 gives it no letters.
  virtual HRESULT CreateCallout(const IID& interface, void** callout,
                                const KOVISpecObject_var& element, int mode) = 0;
  virtual HRESULT CreateBrokenLineCallout(const IID& interface, void** callout,
                                          const KOVISpecObject_var& element, int mode) = 0;
};

/// The same factory, as the client interfaces hand it out.
using KOVIDftFactory = KOVIDrwFactory;

KOV_HANDLES(KOVI2DDetailStartUp);

/// Answered by a drafting container: which startup its details come from.
class KOVI2DDetailStartUp : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DDetailStartUp, KOVBaseUnknown);

 public:
  virtual HRESULT GetStartUp(KOVUnicodeString& startup, KOVUnicodeString& catalog, int kind) = 0;
};
