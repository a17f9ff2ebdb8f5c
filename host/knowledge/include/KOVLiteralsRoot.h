// Where the knowledge engine starts when it looks for the parameters of a container.
#pragma once

#include "KOVQntParameters.h"

KOV_HANDLES(KOVILiteralsRoot);

class KOVILiteralsRoot : public KOVBaseUnknown {
  KOV_INTERFACE(KOVILiteralsRoot, KOVBaseUnknown);

 public:
  /// Null when the container has no single root.
  virtual KOVIParmPublisher_var GetRootPublisher() = 0;
  virtual KOVString GetContextName() = 0;
};
