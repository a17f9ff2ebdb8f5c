#include "KOVDrwGenerative.h"
#include "KOVFeature.h"
#include "KOVIDrwCCPViewExtension.h"

namespace {

/// The geometry of a generated view and its link to the part are copied with the view. What is
/// left to settle is its reference views: one that stays behind in another drawing has no copy.
class KOVGenerativeViewCCP : public KOVIDrwCCPViewExtension {
  KOV_CLASS(KOVGenerativeViewCCP, KOVIDrwCCPViewExtension, CachedExtension, "HlrViewFeat");

 public:
  HRESULT Create(KOVBaseUnknown_Associations& associations, const KOVFormat* /*format*/) override {
    const KOVFeature& self = KOVFeature::Of(this);
    const KOVIGenerSpec_var view = self.Father();
    if (!view) return E_FAIL;
    const KOVDocument_var destination =
        KOVDocumentOf(associations.IsAssociatedTo(self.Container()));
    for (const KOVIDrwGenerativeOperator_var definition :
         {view->GetDetail(), view->GetSection(), view->GetProjection()}) {
      const KOVFeature_var reference = definition ? definition->GetView() : nullptr;
      if (reference && reference->Document() != destination.Get() &&
          !associations.Contains(reference) && !associations.Contains(reference->Father())) {
        associations.AddAssociation(reference, nullptr);
      }
    }
    return S_OK;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDrwCCPViewExtension, KOVGenerativeViewCCP);
