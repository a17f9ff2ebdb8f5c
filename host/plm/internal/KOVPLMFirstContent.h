#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIPLMFirstContent);

/// Answered by the documents that need more than their containers to be a new representation.
class KOVIPLMFirstContent : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMFirstContent, KOVBaseUnknown);

 public:
  virtual HRESULT CreateFirstContent() = 0;
};
