#include "KOVLegacyPaste.h"

#include "KOVDbiProtectedServices.h"
#include "KOVFeature.h"
#include "KOVSketchElements.h"

namespace {

using Objects = KOVListValKOVBaseUnknown_var;

const KOVStartup kEntity{
    "LegacyEntity", "", kFeatureType, {attr::List(attr::Real("X")), attr::List(attr::Real("Y"))}};
const KOVStartup kEntityTypes[] = {{"KOV_30_1", "", "LegacyEntity"},
                                   {"KOV_1002_1", "", "LegacyEntity"},
                                   {"KOV_1000_2", "", "LegacyEntity"}};

class KOVLegacyPaste : public KOVIDftPasteY1 {
  KOV_CLASS(KOVLegacyPaste, KOVIDftPasteY1, CachedExtension, "KOVDrwCont");

 public:
  Objects Paste(const Objects& entities, const Objects* targets,
                const KOVFormat* /*format*/) override {
    KOVIView_var view;
    if (targets != nullptr && !targets->IsEmpty()) {
      view = KOVDbiProtectedServices::SearchInterface<KOVIView>((*targets)[1]);
    }
    const KOVI2DWFFactory_var factory =
        view ? view : KOVDbiProtectedServices::FindCurrentView(GetImpl());
    Objects pasted;
    if (!factory) return pasted;
    for (const KOVFeature_var& entity : ListOf<KOVFeature>(entities)) {
      std::vector<KOVMathPoint2D> outline;
      for (int point = 1; point <= entity->GetListSize("X"); ++point) {
        outline.push_back({entity->GetDouble("X", point), entity->GetDouble("Y", point)});
      }
      if (KOVBaseUnknown_var polyline = factory->CreatePolyline(outline)) pasted.Append(polyline);
    }
    return pasted;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDftPasteY1, KOVLegacyPaste);

KOVBaseUnknown_var KOVCreateLegacyEntity(const KOVIContainer_var& container, std::string_view type,
                                         std::span<const KOVMathPoint2D> outline) {
  const KOVMetaClass* meta = KOVMetaClass::Find(type);
  if (meta == nullptr || !meta->IsAKindOf(kEntity.Type())) return nullptr;
  const KOVFeature_var entity = KOVFeature::Create(*meta, container);
  if (!entity) return nullptr;
  for (const KOVMathPoint2D& point : outline) {
    entity->SetDouble("X", point.x);
    entity->SetDouble("Y", point.y);
  }
  return entity;
}
