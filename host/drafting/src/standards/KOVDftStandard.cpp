// The standard of a drafting container.
#include "KOVDftModelToolbox.h"
#include "KOVFeature.h"
#include "KOVStandardDefinition.h"
#include "KOVVisProperties.h"
#include "ties/KOVIDrwStandard.h"

namespace {

/// Below level 60 a drawing offers the formats of its current standard alone.
constexpr int kDefinitionLevel = 50;

const KOVStartup kStandard{
    "DrwStandard",
    "DraftCatalog.feat",
    kFeatureType,
    {attr::String("StandardName"), attr::Integer("Level", kDefinitionLevel),
     attr::Integer("SheetColor", 0xFFFFFF), attr::Integer("DetailSheetColor", 0xF0F0F0)}};
const KOVStartup kContainerWithStandard{kContainerType, {attr::Link("DraftingStandard")}};

/// A mirror follows its drafting container, and any other container without a standard of its own
/// the one around it.
KOVFeature* StandardOf(const KOVFeature* feature) {
  for (; feature != nullptr; feature = feature->Container()) {
    if (const KOVFeature* drafting = feature->Target("DrwCont")) feature = drafting;
    if (KOVFeature* standard = feature->Target("DraftingStandard")) return standard;
  }
  return nullptr;
}

bool HasStandard(const KOVBaseUnknown& feature) {
  return StandardOf(&KOVFeature::Of(&feature)) != nullptr;
}

HRESULT MakeCurrent(KOVFeature& container, const KOVStandardDefinition& definition) {
  KOVFeature_var standard = container.Target("DraftingStandard");
  if (!standard) {
    standard = KOVFeature::Create(kStandard, &container);
    if (!standard || FAILED(container.SetSpecObject("DraftingStandard", standard))) return E_FAIL;
  }
  return standard->SetString("StandardName", definition.name);
}

class KOVDftStandardExt : public KOVIDftStandard {
  KOV_CLASS(KOVDftStandardExt, KOVIDftStandard, CachedExtension, "DrwStandard");

 public:
  HRESULT GetThicknessNumber(double width, int& thickness) const {
    if (!(width > 0)) return E_INVALIDARG;
    thickness = KOVThicknessOfWidth(width);
    return S_OK;
  }
  KOVUnicodeString GetStandardName() const {
    return KOVFeature::Of(this).GetString("StandardName");
  }
  HRESULT GetName(KOVUnicodeString& name) const override {
    name = GetStandardName();
    return S_OK;
  }
};

/// A container has one standard, whose identifier is its name.
class KOVDftStandardManagerExt : public KOVIDftStandardManager {
  KOV_CLASS(KOVDftStandardManagerExt, KOVIDftStandardManager, CachedExtension, "KOVDrwCont",
            "KOV2DLCont");

 public:
  HRESULT GetCurrentStandardId(KOVUnicodeString& identifier) override {
    const KOVIDftStandard_var standard = KOVDftStandardToolbox::GetCurrentStandard(this);
    return standard ? standard->GetName(identifier) : E_FAIL;
  }

  HRESULT GetStandard(const KOVUnicodeString& identifier, KOVIDftStandard** standard) override {
    KOVUnicodeString current;
    if (FAILED(GetCurrentStandardId(current)) || current != identifier) return E_FAIL;
    return HandOut(KOVDftStandardToolbox::GetCurrentStandard(this), standard);
  }
};

class KOVDftElementWithStandardExt : public KOVIDftElementWithStandard {
  KOV_CLASS(KOVDftElementWithStandardExt, KOVIDftElementWithStandard, CachedExtension,
            kFeatureType);

 public:
  KOVIDftStandard_var GetStandard() override { return StandardOf(&KOVFeature::Of(this)); }
};

class KOVDftGlobalStandardManagerExt : public KOVIDftGlobalStandardManager {
  KOV_CLASS(KOVDftGlobalStandardManagerExt, KOVIDftGlobalStandardManager, CachedExtension,
            "KOVDocument");

 public:
  HRESULT ApplyStandardToContainer(const KOVIContainer_var& container,
                                   const KOVIDftStdProvider_var& provider) override {
    if (!provider || KOVDocumentOf(container) != GetImpl()) return E_INVALIDARG;
    return KOVDbiStandardSwitchToolbox::ImportDftStandard(container, provider->GetName());
  }

  HRESULT ApplyStandard(const KOVIDftStdProvider_var& provider) override {
    const KOVIContainer_var top = KOVDocumentOf(this)->GetCompoundContainer();
    HRESULT status = E_FAIL;
    for (const auto& container : top->ListMembers(KOVIDftStandardManager::ClassName())) {
      status = ApplyStandardToContainer(container, provider);
      if (FAILED(status)) break;
    }
    return status;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDftStandard, KOVDftStandardExt);
KOV_REGISTER_TIE(KOVIDrwStandard, KOVDftStandardExt);
KOV_REGISTER_BOA(KOVIDftStandardManager, KOVDftStandardManagerExt);
KOV_REGISTER_BOA(KOVIDftElementWithStandard, KOVDftElementWithStandardExt, HasStandard);
KOV_REGISTER_BOA(KOVIDftGlobalStandardManager, KOVDftGlobalStandardManagerExt);

HRESULT KOVDftStandardToolbox::InstallStandard(const KOVBaseUnknown_var& drawingRoot,
                                               std::string_view name) {
  const KOVStandardDefinition* definition = KOVStandardDefinition::Find(name);
  if (definition == nullptr || !IsKindOf(drawingRoot, "DrwRootBase")) return E_INVALIDARG;
  const KOVFeature_var root = drawingRoot;
  const HRESULT status = MakeCurrent(*root->Container(), *definition);
  return FAILED(status) ? status : KOVAddStandardFormats(*root, *definition);
}

KOVIDftStandard_var KOVDftStandardToolbox::GetCurrentStandard(const KOVBaseUnknown_var& object) {
  return StandardOf(KOVFeature_var(object).Get());
}

HRESULT KOVDftStandardToolbox::GetCurrentStandard(const KOVBaseUnknown_var& object,
                                                  const IID& interface, void** standard,
                                                  int& level) {
  const KOVFeature_var current = GetCurrentStandard(object);
  if (!current) return E_FAIL;
  level = current->GetInteger("Level");
  return HandOut(current, interface, standard);
}

HRESULT KOVDbiStandardSwitchToolbox::CheckStdCanBeImported(const KOVIContainer_var& container,
                                                           std::string_view name) {
  const KOVStandardDefinition* definition = KOVStandardDefinition::Find(name);
  if (definition == nullptr || !Is<KOVIDftStandardManager>(container)) return E_INVALIDARG;
  return KOVStandardDefinition::Of(container) == definition ? S_FALSE : S_OK;
}

HRESULT KOVDbiStandardSwitchToolbox::ImportDftStandard(const KOVIContainer_var& container,
                                                       std::string_view name) {
  if (FAILED(CheckStdCanBeImported(container, name))) return E_INVALIDARG;
  if (const KOVBaseUnknown_var root = KOVDftModelToolbox::FindDrawing(container)) {
    return KOVDftStandardToolbox::InstallStandard(root, name);
  }
  return MakeCurrent(*KOVFeature_var(container), *KOVStandardDefinition::Find(name));
}

HRESULT KOVDibStandardToolbox::GetImbeddedSheetColor(const KOVBaseUnknown_var& standard,
                                                     SheetKind kind, int& red, int& green,
                                                     int& blue) {
  if (!IsKindOf(standard, "DrwStandard")) return E_INVALIDARG;
  const KOVAttr key = kind == SheetKind::Detail ? KOVAttr("DetailSheetColor") : "SheetColor";
  const int color = KOVFeature_var(standard)->GetInteger(key);
  red = color / 0x10000 % 0x100;
  green = color / 0x100 % 0x100;
  blue = color % 0x100;
  return S_OK;
}
