#include "KOVDrwContainers.h"

#include "KOVFeature.h"
#include "KOVSessionUndo.h"
#include "ties/KOVIDftDocumentServices.h"

namespace {

const KOVStartup kDraftingContainer{"KOVDrwCont", "", kContainerType};
const KOVStartup kLayoutContainer{"KOV2DLCont", "", kContainerType};
const KOVStartup kApplicativeContainer{"KOVAppliDrwCont", "", kContainerType};
const KOVStartup kDefaultContainer{"KOVDrwDefaultCont", "", kContainerType};
const KOVStartup kMirrorContainer{
    "KOVDrwMirrorCont",
    "",
    kContainerType,
    {attr::Link("DrwCont"), attr::External("Source"), attr::Link("Geometry"), attr::Link("BRep")}};

bool IsMirror(const KOVBaseUnknown_var& object) { return IsKindOf(object, "KOVDrwMirrorCont"); }

KOVIContainer_var MemberOfType(const KOVIContainer_var& container, std::string_view lateType) {
  for (const KOVBaseUnknown_var& member : container->ListMembers(KOVIContainer::ClassName())) {
    if (IsKindOf(member, lateType)) return member;
  }
  return nullptr;
}

void EnsureMembers(const KOVIContainer_var& container, std::initializer_list<const char*> types) {
  for (const char* type : types) {
    if (MemberOfType(container, type)) continue;
    KOVOmbPerformAfterContainerCreation(
        KOVIFactoryOfContainers_var(container)->CreateContainer(type));
  }
}

/// The implementation of what a mirror stands for: null for the drafting container's own mirror.
const KOVBaseUnknown* SourceOf(const KOVIContainer_var& mirror) {
  const std::span<const KOVValue> stored = KOVFeature::Of(mirror.Get()).Values("Source");
  return stored.empty() || stored[0].Object() == nullptr ? nullptr : stored[0].Object()->GetImpl();
}

/// A container itself, or the container of a feature.
KOVFeature* PlaceOf(const KOVBaseUnknown_var& object) {
  const KOVFeature_var feature = object;
  if (!feature) return nullptr;
  return Is<KOVIContainer>(feature) ? feature.Get() : feature->Container();
}

KOVFeature* LogicalPlaceOf(const KOVBaseUnknown_var& object) {
  KOVFeature* place = PlaceOf(object);
  KOVFeature* mirrored = IsMirror(place) ? place->Target("DrwCont") : nullptr;
  return mirrored != nullptr ? mirrored : place;
}

HRESULT ComparePlaces(const KOVFeature* first, const KOVFeature* second) {
  if (first == nullptr || second == nullptr) return E_INVALIDARG;
  return first == second ? S_OK : S_FALSE;
}

HRESULT HandOutPart(const KOVBaseUnknown_var& part, const IID& identity, void** out) {
  const HRESULT status = HandOut(part, identity, out);
  return status == E_NOINTERFACE && !part ? E_FAIL : status;
}

class KOVDrawingDocumentExt : public KOVInit {
  KOV_CLASS(KOVDrawingDocumentExt, KOVInit, CachedExtension, "KOVDrawing");

 public:
  void Init(bool created) override {
    if (created) EnsureMembers(Document().GetCompoundContainer(), {"KOVDrwCont"});
  }

  KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName) override {
    return Document().GetRootContainer(interfaceName);
  }

  HRESULT GetDrawing(const IID& identity, void** drawing) {
    const KOVIContainer_var container = DraftingContainer();
    return HandOutPart(container ? container->FindMember("KOVIDrawing") : nullptr, identity,
                       drawing);
  }

 private:
  KOVDocument& Document() const { return *static_cast<KOVDocument*>(GetImpl()); }

  KOVIContainer_var DraftingContainer() const {
    const KOVICompoundContainer_var compound = Document().GetCompoundContainer();
    return compound ? compound->GetContainer("KOVDrwCont") : nullptr;
  }
};

class KOVDraftingContainerInit : public KOVInit {
  KOV_CLASS(KOVDraftingContainerInit, KOVInit, CachedExtension, "KOVDrwCont", "KOV2DLCont");

 public:
  void Init(bool created) override {
    if (created) EnsureMembers(this, {"HVBGeom", "KOVMFBRP", "Y1AnndCont", "KOVDrwDefaultCont"});
  }

  KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName) override {
    return Answers(interfaceName) ? GetImpl() : nullptr;
  }
};

class KOVDraftingTriContAccess : public KOVITriContAccess {
  KOV_CLASS(KOVDraftingTriContAccess, KOVITriContAccess, CachedExtension, "KOVDrwCont",
            "KOV2DLCont");

 public:
  HRESULT GetAssociationFromStructure(KOVIContainer** features, KOVIContainer** geometry,
                                      KOVIContainer** brep) override {
    if (features == nullptr || geometry == nullptr || brep == nullptr) return E_INVALIDARG;
    *features = *geometry = *brep = nullptr;
    const KOVIContainer_var geometryMember = MemberOfType(this, "HVBGeom");
    const KOVIContainer_var brepMember = MemberOfType(this, "KOVMFBRP");
    if (!geometryMember || !brepMember) return E_FAIL;
    HandOut(geometryMember, geometry);
    HandOut(brepMember, brep);
    return HandOut(this, features);
  }
};

class KOVMirrorRelatives : public KOVITriContRelatives {
  KOV_CLASS(KOVMirrorRelatives, KOVITriContRelatives, CachedExtension, "KOVDrwMirrorCont");

 public:
  HRESULT AddAssociation() override {
    const KOVITriContAccess_var access = this;
    KOVIContainer_var features;
    KOVIContainer_var geometry;
    KOVIContainer_var brep;
    if (access) access->GetAssociationFromStructure(features.Out(), geometry.Out(), brep.Out());
    if (!geometry || !brep) return E_FAIL;
    KOVFeature& mirror = KOVFeature::Of(this);
    if (geometry != mirror.Target("Geometry")) mirror.SetSpecObject("Geometry", geometry);
    if (brep != mirror.Target("BRep")) mirror.SetSpecObject("BRep", brep);
    return S_OK;
  }

  HRESULT RemoveAssociation(int force) override {
    if (force == 0 && KOVIContainer_var(this)->FindMember(KOVISpecObject::ClassName())) {
      return E_FAIL;
    }
    KOVFeature& mirror = KOVFeature::Of(this);
    mirror.Unset("Geometry");
    mirror.Unset("BRep");
    return S_OK;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVInit, KOVDrawingDocumentExt);
KOV_REGISTER_TIE(KOVIDftDocumentServices, KOVDrawingDocumentExt);
KOV_REGISTER_BOA(KOVInit, KOVDraftingContainerInit);
KOV_REGISTER_BOA(KOVITriContAccess, KOVDraftingTriContAccess);
KOV_REGISTER_BOA(KOVITriContRelatives, KOVMirrorRelatives);

KOVIContainer_var KOVDbiMirrorContToolbox::GetMirrorCont(const KOVBaseUnknown_var& container,
                                                         const KOVBaseUnknown_var& source) {
  return KOVDbiMirrorContFinder(container).GetMirrorCont(source);
}

void KOVDbiMirrorContFinder::Look() {
  looked_ = true;
  KOVFeature* drafting = LogicalPlaceOf(container_);
  if (drafting == nullptr || drafting->Container() == nullptr) return;
  drafting_ = drafting;
  KOVListValKOVBaseUnknown_var mirrors;
  KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(drafting_, mirrors);
  // The oldest mirror of a source is the one that counts.
  for (const KOVIContainer_var mirror : mirrors) mirrors_.try_emplace(SourceOf(mirror), mirror);
}

KOVIContainer_var KOVDbiMirrorContFinder::GetMirrorCont(const KOVBaseUnknown_var& source) {
  if (!looked_) Look();
  if (drafting_ == nullptr) return nullptr;
  // A source that has closed with its document is still told apart from no source.
  KOVIContainer_var& known = mirrors_[source.Impl()];
  if (known) return known;

  const KOVFeature_var mirror =
      KOVIFactoryOfContainers_var(drafting_->Container())->CreateContainer("KOVDrwMirrorCont");
  mirror->SetSpecObject("DrwCont", drafting_);
  if (source.Impl() != nullptr) mirror->SetExternalObject("Source", source.Impl());
  KOVOmbPerformAfterContainerCreation(mirror);
  known = mirror;
  return mirror;
}

HRESULT KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(
    const KOVBaseUnknown_var& container, KOVListValKOVBaseUnknown_var& mirrors) {
  if (!Is<KOVIContainer>(container)) return E_INVALIDARG;
  for (const KOVValue& user : KOVFeature::Of(container.Get()).Users()) {
    if (IsMirror(user.Object()) && container == user.Feature()->Target("DrwCont")) {
      mirrors.Append(user.Object());
    }
  }
  return S_OK;
}

HRESULT KOVDbiMirrorContToolbox::GetAssociatedDrwCont(const KOVBaseUnknown_var& object,
                                                      const IID& identity, void** container) {
  const KOVFeature* place = PlaceOf(object);
  return HandOutPart(IsMirror(place) ? place->Target("DrwCont") : nullptr, identity, container);
}

HRESULT KOVDbiMirrorContToolbox::CheckInternalStructure(const KOVIContainer_var& mirror) {
  if (!IsMirror(mirror)) return E_INVALIDARG;
  return MemberOfType(mirror, "HVBGeom") || MemberOfType(mirror, "KOVMFBRP") ? S_OK : S_FALSE;
}

HRESULT KOVDbiMirrorContToolbox::CreateInternalStructure(const KOVIContainer_var& mirror) {
  if (!IsMirror(mirror)) return E_INVALIDARG;
  EnsureMembers(mirror, {"HVBGeom", "KOVMFBRP"});
  return S_OK;
}

HRESULT KOVDbiDocumentServices::IsSameDrwLogicalLocation(const KOVBaseUnknown_var& first,
                                                         const KOVBaseUnknown_var& second) {
  return ComparePlaces(LogicalPlaceOf(first), LogicalPlaceOf(second));
}

HRESULT KOVDibDocumentServices::AreInSameContainer(const KOVBaseUnknown_var& first,
                                                   const KOVBaseUnknown_var& second) {
  return ComparePlaces(PlaceOf(first), PlaceOf(second));
}
