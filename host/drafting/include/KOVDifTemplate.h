// 2D templates: a reusable detail, text, table or label, kept in a library.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDifTemplateObservable, KOVIDifTemplateLibraryAccess);

/// Answered by the root feature of a template, and by the representation that holds it.
class KOVIDifTemplateLibraryAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDifTemplateLibraryAccess, KOVBaseUnknown);

 public:
  virtual HRESULT CreateRootObject(KOVBaseUnknown_var& root) = 0;
  /// The template's root feature; with `create` it is made when there is none yet.
  virtual HRESULT GetRootObject(KOVBaseUnknown_var& root, bool create = false) = 0;
  /// The main object is what the template stands for: its detail, text, table or label.
  virtual HRESULT SetMainObject(const KOVBaseUnknown_var& object) = 0;
  virtual HRESULT GetMainObject(KOVBaseUnknown_var& object) = 0;
};

/// Answered by a template whose users want to know what becomes of its details.
class KOVIDifTemplateObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDifTemplateObservable, KOVBaseUnknown);

 public:
  virtual HRESULT NotifyDetailChange(const KOVBaseUnknown_var& detail, bool added,
                                     bool removed) = 0;
  /// Tells a template that cares that its detail is being edited (1), or no longer is (0).
  virtual void SetObservableState(int /*state*/) {}
};
