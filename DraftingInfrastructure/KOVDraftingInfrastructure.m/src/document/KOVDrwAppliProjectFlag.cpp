/*
 * Answers both the required and the optional project flags of a KOVAppliDrwCont with an empty
 * list, whatever its state.
 */
#include "ties/KOVIProjectFlag.h"

/// A drawing has no project flags.
class KOVDrwAppliProjectFlag : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwAppliProjectFlag, KOVBaseUnknown, CodeExtension, "KOVAppliDrwCont");

 public:
  KOVListValKOVUnicodeString GetRequiredFlags() { return {}; }
  KOVListValKOVUnicodeString GetOptionalFlags() { return {}; }
};

KOV_REGISTER_TIE(KOVIProjectFlag, KOVDrwAppliProjectFlag);
