#include "ties/KOVICutAndPastable.h"

/// A sub-sketch is copied like any feature.
class KOVECutAndPastableForDrwSubSketch : public ObjectCCP_SPEC {
  KOV_CLASS(KOVECutAndPastableForDrwSubSketch, KOVICutAndPastable, DataExtension, "DftSubSketch",
            "DftSubSketchWithLink", "SubSketch");
};

KOV_REGISTER_TIE(KOVICutAndPastable, KOVECutAndPastableForDrwSubSketch);
