#include "ties/KOVICCPable.h"

/// A sub-sketch may always be copied and cut.
class KOVECCPAbleForDrwSubSketch : public KOVICCPable {
  KOV_CLASS(KOVECCPAbleForDrwSubSketch, KOVICCPable, DataExtension, "DftSubSketch",
            "DftSubSketchWithLink", "SubSketch");

 public:
  HRESULT IsCopyable(const KOVBaseUnknown_var& /*selection*/, int& allowed) override {
    allowed = 1;
    return S_OK;
  }
  HRESULT IsCuttable(const KOVBaseUnknown_var& selection, int& allowed) override {
    return IsCopyable(selection, allowed);
  }
};

KOV_REGISTER_TIE(KOVICCPable, KOVECCPAbleForDrwSubSketch);
