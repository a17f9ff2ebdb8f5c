// What a view's make-up keeps for itself.
#include "KOVFeature.h"
#include "KOVSpecObject.h"

namespace {

/// A make-up's position, scale and angle are literals that it owns, which the view cannot be placed
/// without, and which the view relations of other views read: they go with the make-up, or with
/// its document, never on their own. Its other components, such as the relation that aligns its
/// view, may be deleted.
class KOVMakeUpComponents : public KOVSpecObjectExt {
  KOV_CLASS(KOVMakeUpComponents, KOVSpecObjectExt, DataExtension, "DrwMakeUpBase");

 public:
  void Remove(const KOVBaseUnknown_var& component, int closing) override {
    const KOVFeature_var feature = component;
    if (closing == 0 && feature && feature->Father() == &KOVFeature::Of(this) &&
        feature->IsAKindOf("Literal")) {
      return;
    }
    KOVSpecObjectExt::Remove(component, closing);
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVISpecObject, KOVMakeUpComponents);
