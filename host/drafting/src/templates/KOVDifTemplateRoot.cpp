// The root features of templates, and what the possible main objects answer.
#include "KOVDeepCopy.h"
#include "KOVDetails.h"
#include "KOVDifTemplateFactories.h"
#include "KOVFeature.h"
#include "KOVPageFormats.h"
#include "ties/KOVIDifTemplateMain.h"
#include "ties/PLMICatalogPreview.h"

using Adapter = KOVDifRootFeatTemplateLibraryAccessAdapter;

namespace {

constexpr const char* kCatalog = "DraftCatalog.feat";

// Both attributes own what they hold: an object placed here has the root as its one father and is
// deleted with it.
const KOVStartup kRoot{"DIFTemplate",
                       kCatalog,
                       kFeatureType,
                       {attr::Component("MainObject"), attr::List(attr::Component("Annotations"))}};
const KOVStartup kDetailRoot{"DIFDetailTemplate", kCatalog, "DIFTemplate"};
const KOVStartup kLabelRoot{"DIFLabelTemplate", kCatalog, "DIFTemplate"};
const KOVStartup kTableRoot{"DIFTableTemplate", kCatalog, "DIFTemplate"};
const KOVStartup kTextRoot{"DIFTextTemplate", kCatalog, "DIFTemplate"};

// Tables and labels have no more to them here than texts have.
const KOVStartup kTable{"DrwTable", kCatalog, "DrwText"};
// Deriving from "DrwText" is what lets tables and labels become main objects, since
// KOVEDifTemplateMain is declared for that type and for "2DDetail".
const KOVStartup kLabel{"DrwAnnLabel", kCatalog, "DrwText"};

/// A copy that is tied to nothing around its source.
KOVBaseUnknown_var CloneAnnotation(const KOVFeature_var& source, KOVFeature* container) {
  KOVBaseUnknown_Associations associations;
  // Pairing each link target with null makes the deep copy drop the link. A target that was not
  // paired would be kept, and the copy in the template would still point at the drawing it came
  // from.
  source->ForEachLink(
      [&](KOVAttr /*key*/, KOVFeature& target) { associations.AddAssociation(&target, nullptr); });
  const KOVListValKOVBaseUnknown_var copies = KOVDeepCopy::Copy({source}, container, associations);
  return copies.IsEmpty() ? nullptr : copies[1];
}

// Gives the adapter's methods to "DIFTemplate" and the root types derived from it. Because it
// derives from Adapter, the cast in the template factory succeeds.
class KOVEDifTemplateLibraryAccess : public Adapter {
  KOV_CLASS(KOVEDifTemplateLibraryAccess, KOVIDifTemplateLibraryAccess, CachedExtension,
            "DIFTemplate");
};

class KOVEDifTemplateMain : public KOVIDibCreatePLMTemplate {
  KOV_CLASS(KOVEDifTemplateMain, KOVIDibCreatePLMTemplate, CachedExtension, "2DDetail", "DrwText");

 public:
  KOVBaseUnknown_var CreatePLMTemplate(const KOVIDifPLMTemplateFactory_var& factory) override {
    // The factory gets this feature as its source and passes it to Clone on the new root, so the
    // feature itself stays where it is.
    return factory ? factory->CreateTemplate(GetImpl()) : nullptr;
  }

  HRESULT GetPreview(float width, float height, KOVPixelImage_var& image) {
    const KOVI2DGeoVisu_var visu = this;
    KOV2DRep_var rep = visu ? visu->BuildRep() : nullptr;
    // A feature that cannot be drawn gets an empty representation, and so a blank image instead of
    // an error. The size is cut to whole pixels: 99.9 becomes 99.
    if (!rep) rep = KOVNew<KOV2DBagRep>();
    image = KOVPixelImage::Render(rep, static_cast<int>(width), static_cast<int>(height));
    return image ? S_OK : E_FAIL;
  }
};

// Keeps dittos from being main objects: they do not answer KOVIDifTemplateMain, which
// SetMainObject and Clone both ask for. The preview is registered without this condition.
bool IsNoDitto(const KOVBaseUnknown& feature) { return !Is<KOVI2DDitto>(feature.GetImpl()); }

class KOVEContainerUserId : public KOVIUserId {
  KOV_CLASS(KOVEContainerUserId, KOVIUserId, CachedExtension, kContainerType);

 public:
  KOVUnicodeString GetUserId() const override { return GetImpl()->IsA(); }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDifTemplateLibraryAccess, KOVEDifTemplateLibraryAccess);
KOV_REGISTER_BOA(KOVIDibCreatePLMTemplate, KOVEDifTemplateMain, IsNoDitto);
KOV_REGISTER_TIE(KOVIDifTemplateMain, KOVEDifTemplateMain, IsNoDitto);
KOV_REGISTER_TIE(PLMICatalogPreview, KOVEDifTemplateMain);
KOV_REGISTER_BOA(KOVIUserId, KOVEContainerUserId);

HRESULT Adapter::CreateRootObject(KOVBaseUnknown_var& root) { return GetRootObject(root, true); }

// The feature behind this adapter is the root, so there is nothing to create and the flag makes no
// difference.
HRESULT Adapter::GetRootObject(KOVBaseUnknown_var& root, bool /*create*/) {
  root = GetImpl();
  return S_OK;
}

// Takes the object itself, not a copy. As a component it must belong to the root's document and
// have no father yet.
HRESULT Adapter::SetMainObject(const KOVBaseUnknown_var& object) {
  return Is<KOVIDifTemplateMain>(object) ? AggregateToRoot(object) : E_INVALIDARG;
}

HRESULT Adapter::GetMainObject(KOVBaseUnknown_var& object) {
  object = KOVFeature::Of(this).Target("MainObject");
  return object ? S_OK : E_FAIL;
}

HRESULT Adapter::AggregateToRoot(const KOVBaseUnknown_var& object) {
  KOVFeature& root = KOVFeature::Of(this);
  // Setting the same main object again succeeds, but another one is refused. Without this check
  // the write would replace the first, which would live on without a father.
  if (const KOVFeature* main = root.Target("MainObject")) return object == main ? S_OK : E_FAIL;
  return root.SetSpecObject("MainObject", object);
}

HRESULT Adapter::AddAnnotation(const KOVBaseUnknown_var& annotation) {
  // With no index given, the write appends to the list.
  return KOVFeature::Of(this).SetSpecObject("Annotations", annotation);
}

HRESULT Adapter::ListAnnotations(KOVListValKOVBaseUnknown_var& annotations) {
  annotations.AppendAll(KOVFeature::Of(this).GetSpecObjects("Annotations"));
  return S_OK;
}

// Both checks come before the copying, so a refused source or an occupied root leaves no stray
// copy in the container.
HRESULT Adapter::Clone(const KOVBaseUnknown_var& source, KOVListValKOVBaseUnknown_var& clones) {
  const KOVFeature& root = KOVFeature::Of(this);
  if (!Is<KOVIDifTemplateMain>(source)) return E_INVALIDARG;
  if (root.HasValue("MainObject")) return E_FAIL;
  const KOVIAlias_var clone =
      Is<KOVI2DDetail>(source) ? CloneDetail(source) : CloneAnnotation(source, root.Container());
  // The clone must join the root before it is reported. It then takes the source's alias, from
  // which the factory builds the title.
  if (!clone || FAILED(AggregateToRoot(clone))) return E_FAIL;
  clone->SetAlias(KOVAliasOf(source));
  clones.Append(clone.Impl());
  return S_OK;
}
