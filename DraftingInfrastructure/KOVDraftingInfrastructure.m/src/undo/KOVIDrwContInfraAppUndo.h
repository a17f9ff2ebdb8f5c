#pragma once

#include "KOVUndo.h"

KOV_HANDLES(KOVIDrwContInfraAppUndo);

/// The participant that knows which features each transaction of a drafting container touched.
class KOVIDrwContInfraAppUndo : public KOVIAbstractApplicativeUndo {
  KOV_INTERFACE(KOVIDrwContInfraAppUndo, KOVIAbstractApplicativeUndo,
                IID::Parse("B981ADBB-D158-466D-8C06-4D139A0633C4"));

 public:
  /// Null for a transaction that no visitor was asked for.
  virtual KOVTransactionSynthesis_var GetTransactionSynthesis(int transaction) = 0;
};
