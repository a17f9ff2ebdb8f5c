#include "ties/KOVIMmiCCPPostProcess.h"

/// A pasted or removed sub-sketch gets the host's usual aftercare.
class KOVECCPPostProcesseForDrwSubSketch : public KOVMmrCCPPostProcessAdaptor {
  KOV_CLASS(KOVECCPPostProcesseForDrwSubSketch, KOVIMmiCCPPostProcess, DataExtension,
            "DftSubSketch", "DftSubSketchWithLink", "SubSketch");
};

KOV_REGISTER_TIE(KOVIMmiCCPPostProcess, KOVECCPPostProcesseForDrwSubSketch);
