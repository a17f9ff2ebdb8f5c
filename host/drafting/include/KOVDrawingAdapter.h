// How a drawing root keeps its sheets.
#pragma once

#include "KOVDrawingModel.h"

KOV_HANDLES(KOVISheetPageManager, KOVIDbiSheetsContainer, KOVIDibSheetsContainerModification,
            KOVIDbiSheetFactory);

/// Keeps a drawing's pages in step with its sheets. Each operation ends by publishing its event on
/// the drawing root.
class KOVISheetPageManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISheetPageManager, KOVBaseUnknown);

 public:
  static constexpr const char* kPageRemoved = "PageRemoved";
  static constexpr const char* kPageShown = "PageShown";
  static constexpr const char* kPageRenamed = "PageRenamed";

  /// Told of a sheet that has gone; turns to the first page when it was the current one.
  virtual HRESULT RemoveSheet(const KOVISheet_var& sheet, int mode) = 0;
  virtual HRESULT SetCurrentSheet(const KOVISheet_var& sheet) = 0;
  virtual HRESULT RenameSheet(const KOVISheet_var& sheet, const KOVUnicodeString& name) = 0;
};

/// Creates a sheet and appends it to the drawing.
class KOVIDbiSheetsContainer : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiSheetsContainer, KOVBaseUnknown);

 public:
  virtual KOVISheet_var NewSheet() = 0;
  virtual KOVISheet_var NewDetailSheet() = 0;
};

class KOVIDibSheetsContainerModification : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibSheetsContainerModification, KOVBaseUnknown);

 public:
  virtual HRESULT AddSheet(const KOVBaseUnknown_var& sheet) = 0;
  /// Deletes the sheet.
  virtual HRESULT RemoveSheet(const KOVBaseUnknown_var& sheet) = 0;
};

class KOVIDbiSheetFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiSheetFactory, KOVBaseUnknown);

 public:
  /// A new sheet belongs to no drawing until it is appended.
  virtual HRESULT CreateSheet(KOVISheet_var& sheet) = 0;
  virtual HRESULT CreateDetailSheet(KOVISheet_var& sheet) = 0;
  virtual HRESULT AppendSheet(const KOVISheet_var& sheet) = 0;
  /// Appends it as a hidden sheet.
  virtual HRESULT AppendPrivateSheet(const KOVISheet_var& sheet) = 0;
};

class KOVDbiSheetFactoryAdapter : public KOVIDbiSheetFactory {
  KOV_CLASS(KOVDbiSheetFactoryAdapter, KOVIDbiSheetFactory, Component);

 public:
  HRESULT AppendSheet(const KOVISheet_var& sheet) override;
  HRESULT AppendPrivateSheet(const KOVISheet_var& sheet) override;

 protected:
  /// Gives a bare sheet a free name, a scale, and its main and background views.
  HRESULT InitSheetProperties(const KOVISheet_var& sheet);

 private:
  /// The first of "Sheet.<n + 1>", "Sheet.<n + 2>"... that no sheet of the n has for its name.
  KOVUnicodeString FreeSheetName(const KOVIDrawing_var& drawing);
};

/// The host's share of KOVIDrawing, KOVIAlias and KOVIDescendants on a drawing root.
class KOVDrawingAdapter : public KOVSpecDescendantsExt {
 public:
  /// The root stays while its document is open: the document is nothing without it.
  void remove(int closing = 0) override;
  void Remove(const KOVBaseUnknown_var& component, int closing = 0) override;
  int Update(const KOVBaseUnknown_var& domain = {}) override;
  void GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children) override;

  void SetAlias(const KOVUnicodeString& alias) { SetRootName(alias); }
  KOVUnicodeString GetAlias();

  KOVUnicodeString GetComment();
  KOVUnicodeString GetResponsible();
  void SetComment(const KOVUnicodeString& comment);
  void SetResponsible(const KOVUnicodeString& responsible);

  KOVListValKOVISpecObject_var GetSheetList();
  HRESULT ValidateSheetOrder(const KOVListValKOVISpecObject_var& sheets);
  HRESULT ReorderSheets(const KOVListValKOVISpecObject_var& sheets);
  KOVISheet_var GetCurrentSheet();
  /// Ignores a sheet of another drawing.
  void SetCurrentSheet(const KOVISheet_var& sheet);
  void RemoveSheet(const KOVISheet_var& sheet) { Remove(sheet); }

  KOVUnicodeString GetFirstFreeViewIdent();
  bool ExistingViewName(const KOVIView_var& view, const KOVUnicodeString& name);

 protected:
  virtual HRESULT DoDispatchSetCurrentSheet(const KOVISheet_var& sheet) = 0;
  /// Does the removal itself.
  virtual HRESULT DoDispatchRemoveSheet(const KOVBaseUnknown_var& sheet, int mode) = 0;
  /// While the hook is enabled, `GetAllChildren` goes only through the objects that pass this
  /// filter.
  virtual bool IsNotHlrView(const KOVBaseUnknown_var& object) = 0;
  virtual bool IsHookEnabled() = 0;
  virtual KOVUnicodeString GetRootName() = 0;
  virtual HRESULT SetRootName(const KOVUnicodeString& name) = 0;

 private:
  KOVAttr ChildListKey() const override;
  KOVListValKOVUnicodeString ViewNamesExcept(const KOVIView_var& view);
};
