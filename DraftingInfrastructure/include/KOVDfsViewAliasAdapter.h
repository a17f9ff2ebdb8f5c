#pragma once

#include "KOVDrawingModel.h"

/// The name under which the user sees a view. It lives in the view's name feature, or else in its
/// name literal; a view with neither shows its display name.
class KOV_EXPORT KOVDfsViewAliasAdapter : public KOVEOsmAlias {
  KOV_CLASS(KOVDfsViewAliasAdapter, KOVBaseUnknown, Component, "KOVNULL");

 public:
  /// Creates the name literal for a view that has no place for a name yet.
  void SetAlias(const KOVUnicodeString& name) override;
  /// On any failure, the best name found so far.
  KOVUnicodeString GetAlias() override;

  /// The type that a view is named after.
  virtual HRESULT GetViewTypeForNLS(KOVDrwViewType& type) = 0;

 private:
  void ComposeName(KOVUnicodeString& alias);
};
