// The names of views.
#pragma once

#include "KOVDrawingModel.h"
#include "KOVEvents.h"
#include "KOVMath2D.h"

KOV_HANDLES(KOVIViewName, KOVIViewNameOwner, KOVIDftViewNameObservable, KOVIDftViewNameListener);

/// The feature ("ViewName") that names a view: after its type, until the user gives it a name.
class KOVIViewName : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIViewName, KOVBaseUnknown);

 public:
  /// The letter that ties a section, detail or projection to its callout; empty for other views.
  virtual KOVUnicodeString GetIdent() = 0;
  /// Empty unless the user has named the view.
  virtual KOVUnicodeString GetUserName() = 0;
};

class KOVIViewNameOwner : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIViewNameOwner, KOVBaseUnknown);

 public:
  /// S_FALSE when the view has its name feature already.
  virtual HRESULT CreateViewName() = 0;
  /// Brings the name in line with the view's type, and creates its feature on first need.
  virtual HRESULT UpdateViewName() = 0;
  virtual KOVIViewName_var GetViewName() = 0;
  /// The string parameter that holds the name; null for a view that has never been named.
  virtual KOVBaseUnknown_var GetViewNameAsLiteral() = 0;
  /// The edition of the naming rules that the name follows.
  virtual HRESULT GetViewNameVersion(int& version) = 0;
  virtual HRESULT DefineViewNameValuesAtCreationTime(KOVUnicodeString& name) = 0;
  virtual HRESULT GetRequiredViewTypeForNLS(KOVDrwViewType& type) = 0;
  virtual HRESULT GetIdentAtUpdate(KOVUnicodeString& ident) = 0;
};

class KOVIDftViewNameListener : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftViewNameListener, KOVBaseUnknown);

 public:
  virtual void ViewNameChanged(const KOVBaseUnknown_var& view) = 0;
};

/// Tells each view name listener that the name of its sender has changed; E_FAIL for an object
/// that is no such listener.
class KOVDftViewNameChange : public KOVDbiInvokeOperation {
 public:
  explicit KOVDftViewNameChange(KOVBaseUnknown_var sender) : sender_(std::move(sender)) {}

  HRESULT Invoke(const KOVBaseUnknown_var& listener) override;

 private:
  KOVBaseUnknown_var sender_;
};

class KOVIDftViewNameObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftViewNameObservable, KOVBaseUnknown);

 public:
  virtual HRESULT AddViewNameListener(const KOVBaseUnknown_var& listener) = 0;
  virtual HRESULT RemoveViewNameListener(const KOVBaseUnknown_var& listener) = 0;
};

/// Base of the extensions that own the name of a view, and tell listeners when it changes.
class KOVDbiViewNameOwnerAdapter : public KOVIViewNameOwner {
  KOV_CLASS(KOVDbiViewNameOwnerAdapter, KOVIViewNameOwner, Component);

 public:
  HRESULT CreateViewName() override;
  HRESULT UpdateViewName() override;
  KOVIViewName_var GetViewName() override;
  KOVBaseUnknown_var GetViewNameAsLiteral() override;
  HRESULT GetViewNameVersion(int& version) override;
  HRESULT DefineViewNameValuesAtCreationTime(KOVUnicodeString& name) override;
  HRESULT GetRequiredViewTypeForNLS(KOVDrwViewType& type) override;
  HRESULT GetIdentAtUpdate(KOVUnicodeString& ident) override;

  HRESULT AddViewNameListener(const KOVBaseUnknown_var& listener);
  HRESULT RemoveViewNameListener(const KOVBaseUnknown_var& listener);
  void NotifyViewNameListeners() const;

 private:
  KOVDbiObservable listeners_{"ViewNameEvent"};
};

class KOVDbiViewToolbox {
 public:
  /// The message key of the name of a type of view; null for a type that has none.
  static const char* GetKeyForNls(KOVDrwViewType type);
  /// Fails, and leaves `value` alone, for an unknown key or naming version.
  static HRESULT GetViewNameValueFromNLS(int version, const char* key, KOVUnicodeString& value);

  /// The name that the user gave the view, or else `typeName` with the view's letter.
  static HRESULT GetAliasFromViewNameOwner(const KOVBaseUnknown_var& view, KOVUnicodeString& alias,
                                           const KOVUnicodeString& typeName);
  static HRESULT SetAliasInViewNameOwner(const KOVBaseUnknown_var& view,
                                         const KOVUnicodeString& alias);

  /// A text in the view `holder` that follows the name and the scale of the view `named`.
  static KOVBaseUnknown_var CreateTextFromViewName(const KOVBaseUnknown_var& holder,
                                                   const KOVBaseUnknown_var& named,
                                                   const KOVMathPoint2D& position, bool showName,
                                                   bool showScale);
};
