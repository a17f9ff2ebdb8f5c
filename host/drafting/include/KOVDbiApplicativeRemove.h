#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDbiApplicativeRemove);

/// Answered by the features of an application that wants a word before a view removes them.
class KOVIDbiApplicativeRemove : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiApplicativeRemove, KOVBaseUnknown);

 public:
  /// The removal goes on whatever this answers.
  virtual HRESULT BeforeRemove(bool withItsView) = 0;
};
