/*
 * Sets up the containers of a drawing and manages its mirrors, the containers that stand for a
 * source beside a drafting container. A mirror points at its drafting container through "DrwCont"
 * and at what it stands for through "Source", which is empty for the container's own mirror. A
 * finder turns any object into its drafting container, asks the index kept there for the mirror of
 * a source, and creates one when there is none. The index trusts its map only while two counters
 * are unchanged, so code that alters mirrors has to move a counter or call Forget. The location
 * checks at the end compare containers, with or without leading a mirror back to its drafting
 * container.
 */
#include "KOVDrwContainers.h"

#include <unordered_map>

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

// Gives the first member of that type, or null when there is none.
KOVIContainer_var MemberOfType(const KOVIContainer_var& container, std::string_view lateType) {
  for (const KOVBaseUnknown_var& member : container->ListMembers(KOVIContainer::ClassName())) {
    if (IsKindOf(member, lateType)) return member;
  }
  return nullptr;
}

// Types that are already there are skipped, so a repeated call adds nothing and a partly filled
// container is completed. The step after creation runs only for new members.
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
  // The implementation is taken, and not the handle as stored, so that one source gives the same
  // pointer whichever interface it was reached by. The index uses it as its key.
  return stored.empty() || stored[0].Object() == nullptr ? nullptr : stored[0].Object()->GetImpl();
}

/// A container itself, or the container of a feature.
KOVFeature* PlaceOf(const KOVBaseUnknown_var& object) {
  const KOVFeature_var feature = object;
  if (!feature) return nullptr;
  return Is<KOVIContainer>(feature) ? feature.Get() : feature->Container();
}

// Leads from an object in a mirror to the drafting container behind it. A mirror whose link is
// empty counts as its own place.
KOVFeature* LogicalPlaceOf(const KOVBaseUnknown_var& object) {
  KOVFeature* place = PlaceOf(object);
  KOVFeature* mirrored = IsMirror(place) ? place->Target("DrwCont") : nullptr;
  return mirrored != nullptr ? mirrored : place;
}

// S_FALSE is a success code too, so a caller has to compare with S_OK and not use SUCCEEDED. An
// object without a place is an error, so that two missing places do not count as the same.
HRESULT ComparePlaces(const KOVFeature* first, const KOVFeature* second) {
  if (first == nullptr || second == nullptr) return E_INVALIDARG;
  return first == second ? S_OK : S_FALSE;
}

HRESULT HandOutPart(const KOVBaseUnknown_var& part, const IID& identity, void** out) {
  const HRESULT status = HandOut(part, identity, out);
  // A part that does not exist gives E_FAIL, which keeps it apart from a part that is there but
  // lacks the interface.
  return status == E_NOINTERFACE && !part ? E_FAIL : status;
}

class KOVDrawingDocumentExt : public KOVInit {
  KOV_CLASS(KOVDrawingDocumentExt, KOVInit, CachedExtension, "KOVDrawing");

 public:
  void Init(bool created) override {
    // Only a new document gets the container. One that is opened keeps the members it came with.
    if (created) EnsureMembers(Document().GetCompoundContainer(), {"KOVDrwCont"});
  }

  KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName) override {
    return Document().GetRootContainer(interfaceName);
  }

  HRESULT GetDrawing(const IID& identity, void** drawing) {
    const KOVIContainer_var container = DraftingContainer();
    // A missing drafting container ends as a null part, and so as E_FAIL.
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
    // GetAssociationFromStructure looks for the first two of these members and fails without them.
    if (created) EnsureMembers(this, {"HVBGeom", "KOVMFBRP", "Y1AnndCont", "KOVDrwDefaultCont"});
  }

  KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName) override {
    // The container offers itself as the root, but only for an interface that it answers.
    return Answers(interfaceName) ? GetImpl() : nullptr;
  }
};

// Names the three containers that work together: the drafting container itself for the features,
// and its two members for geometry and BRep.
class KOVDraftingTriContAccess : public KOVITriContAccess {
  KOV_CLASS(KOVDraftingTriContAccess, KOVITriContAccess, CachedExtension, "KOVDrwCont",
            "KOV2DLCont");

 public:
  HRESULT GetAssociationFromStructure(KOVIContainer** features, KOVIContainer** geometry,
                                      KOVIContainer** brep) override {
    if (features == nullptr || geometry == nullptr || brep == nullptr) return E_INVALIDARG;
    *features = *geometry = *brep = nullptr;
    // Both members are found before anything is handed out, so a failure leaves all three outputs
    // null and no reference for the caller to release.
    const KOVIContainer_var geometryMember = MemberOfType(this, "HVBGeom");
    const KOVIContainer_var brepMember = MemberOfType(this, "KOVMFBRP");
    if (!geometryMember || !brepMember) return E_FAIL;
    HandOut(geometryMember, geometry);
    HandOut(brepMember, brep);
    return HandOut(this, features);
  }
};

// Stores the geometry and BRep containers of a mirror as links on the mirror, and takes those
// links away again.
class KOVMirrorRelatives : public KOVITriContRelatives {
  KOV_CLASS(KOVMirrorRelatives, KOVITriContRelatives, CachedExtension, "KOVDrwMirrorCont");

 public:
  HRESULT AddAssociation() override {
    const KOVITriContAccess_var access = this;
    KOVIContainer_var features;
    KOVIContainer_var geometry;
    KOVIContainer_var brep;
    // The status is not needed, as the handles stay null when the call gives nothing, and the test
    // below catches that.
    if (access) access->GetAssociationFromStructure(features.Out(), geometry.Out(), brep.Out());
    if (!geometry || !brep) return E_FAIL;
    KOVFeature& mirror = KOVFeature::Of(this);
    // Each link is written only when it differs, so repeating the call does not modify the mirror.
    if (geometry != mirror.Target("Geometry")) mirror.SetSpecObject("Geometry", geometry);
    if (brep != mirror.Target("BRep")) mirror.SetSpecObject("BRep", brep);
    return S_OK;
  }

  HRESULT RemoveAssociation(int force) override {
    // Without force, a mirror that still holds a feature keeps its links. When they are removed
    // only the links go, and the containers behind them stay.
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
  // This finder lives for one call and has to look up the drafting container each time. A caller
  // with many sources can keep a finder of its own, which looks once.
  return KOVDbiMirrorContFinder(container).GetMirrorCont(source);
}

/// The mirrors of a drafting container by what they stand for, as they were when it last looked.
/// A mirror comes or goes, by an edit or a paste, only with its link to the drafting container,
/// and a replay or a close may put back any state: either makes the index look again. What a
/// mirror stands for changes otherwise only through `KOVDbiMirrorContToolbox::SetSource`.
class KOVDbiMirrorIndex : public KOVBaseUnknown {
  KOV_CLASS(KOVDbiMirrorIndex, KOVBaseUnknown, DataExtension);

 public:
  /// The entry of the source, after a new look at the mirrors if they may have changed.
  KOVIContainer_var& Entry(KOVFeature& drafting, const KOVBaseUnknown* source) {
    if (!IsCurrent(drafting)) Build(drafting);
    // A source that is not in the map gets an empty entry here, which GetMirrorCont reads as a
    // mirror still to be made.
    return mirrors_[source];
  }

  /// Takes in a mirror made for the source, once the index was current: when its link to the
  /// container is all that changed since, the rest stands.
  void Made(const KOVFeature& drafting, std::uint32_t before, const KOVBaseUnknown* source,
            const KOVIContainer_var& mirror) {
    // The link of the new mirror adds exactly one edit. If the count was 7 before and is 8 now,
    // the map can take the mirror in; at 9 something else changed as well, and the next Entry
    // builds the map anew.
    if (built_ && edits_ == before && restored_ == KOVFeature::RestoredStates() &&
        drafting.UsersEdits() == before + 1) {
      // The earlier call to Entry left an empty entry for this source, which try_emplace would
      // keep, so the entry has to be overwritten.
      mirrors_.insert_or_assign(source, mirror);
      edits_ = drafting.UsersEdits();
    } else {
      built_ = false;
    }
  }

  /// Forgets all, as a mirror stands for something else now, or an entry lost its mirror.
  void Forget() { built_ = false; }

 private:
  bool IsCurrent(const KOVFeature& drafting) const {
    // The first counter shows mirrors that came or went by an edit, the second states that were
    // put back. A difference in either one makes the map stale.
    return built_ && edits_ == drafting.UsersEdits() && restored_ == KOVFeature::RestoredStates();
  }

  void Build(KOVFeature& drafting) {
    mirrors_.clear();
    KOVListValKOVBaseUnknown_var mirrors;
    KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(&drafting, mirrors);
    // The oldest mirror of a source is the one that counts.
    for (const KOVIContainer_var mirror : mirrors) mirrors_.try_emplace(SourceOf(mirror), mirror);
    // Both counters are stored together with the map that they vouch for, and the flag is set
    // last.
    edits_ = drafting.UsersEdits();
    restored_ = KOVFeature::RestoredStates();
    built_ = true;
  }

  // A source that has closed with its document is still told apart from no source.
  std::unordered_map<const KOVBaseUnknown*, KOVIContainer_var> mirrors_;
  // The counts of user edits and of restored states for which the map holds. They mean nothing
  // while `built_` is false.
  std::uint32_t edits_ = 0;
  std::uint64_t restored_ = 0;
  bool built_ = false;
};

KOVDbiMirrorContFinder::KOVDbiMirrorContFinder(const KOVBaseUnknown_var& container)
    : container_(container) {}

KOVDbiMirrorContFinder::~KOVDbiMirrorContFinder() = default;

// Runs once for each finder, even when it finds nothing, as the flag is set first.
void KOVDbiMirrorContFinder::Look() {
  looked_ = true;
  KOVFeature* drafting = LogicalPlaceOf(container_);
  // New mirrors are created in the container around the drafting container. Without one the finder
  // stays empty, and GetMirrorCont answers null.
  if (drafting == nullptr || drafting->Container() == nullptr) return;
  drafting_ = drafting;
  index_ = KOVExtensionOf<KOVDbiMirrorIndex>(drafting_);
}

KOVIContainer_var KOVDbiMirrorContFinder::GetMirrorCont(const KOVBaseUnknown_var& source) {
  if (!looked_) Look();
  if (drafting_ == nullptr || !index_) return nullptr;
  // The handle is a copy, so it outlives the rebuild that may clear the map below.
  const KOVIContainer_var known = index_->Entry(*drafting_, source.Impl());
  if (known) return known;
  // An entry whose mirror has gone, though the users did not change, is looked for again.
  if (known.Impl() != nullptr) {
    index_->Forget();
    if (const KOVIContainer_var found = index_->Entry(*drafting_, source.Impl())) return found;
  }

  // A mirror comes into a document that replays only as the replay has it.
  if (drafting_->IsReplayed()) return nullptr;
  // The count is taken just before the mirror is created and linked, so that Made can tell this
  // edit from others.
  const std::uint32_t before = drafting_->UsersEdits();
  const KOVFeature_var mirror =
      KOVIFactoryOfContainers_var(drafting_->Container())->CreateContainer("KOVDrwMirrorCont");
  mirror->SetSpecObject("DrwCont", drafting_);
  // A mirror of the drafting container itself gets no source, which SourceOf reads back as null,
  // the same key as here.
  if (source.Impl() != nullptr) mirror->SetExternalObject("Source", source.Impl());
  KOVOmbPerformAfterContainerCreation(mirror);
  // This comes after the step that follows creation, so that any further link made there shows in
  // the count and the index is dropped.
  index_->Made(*drafting_, before, source.Impl(), mirror);
  return mirror;
}

HRESULT KOVDbiMirrorContToolbox::SetSource(const KOVBaseUnknown_var& mirror,
                                           const KOVBaseUnknown_var& source) {
  if (!IsMirror(mirror)) return E_INVALIDARG;
  KOVFeature& feature = KOVFeature::Of(mirror.Get());
  const HRESULT status = feature.SetExternalObject("Source", source);
  if (KOVFeature* drafting = feature.Target("DrwCont")) {
    // A new source does not change the users of the drafting container, so the counters would not
    // reveal it and the index has to be told.
    if (const auto index = KOVExtensionOf<KOVDbiMirrorIndex>(drafting)) index->Forget();
  }
  return status;
}

// Finds the mirrors from the other side, among the users of the container, and appends them
// without clearing the list.
HRESULT KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(
    const KOVBaseUnknown_var& container, KOVListValKOVBaseUnknown_var& mirrors) {
  if (!Is<KOVIContainer>(container)) return E_INVALIDARG;
  for (const KOVValue& user : KOVFeature::Of(container.Get()).Users()) {
    // Being a mirror that uses the container is not enough: its "DrwCont" link must lead here, as
    // another link could point at the container too.
    if (IsMirror(user.Object()) && container == user.Feature()->Target("DrwCont")) {
      mirrors.Append(user.Object());
    }
  }
  return S_OK;
}

HRESULT KOVDbiMirrorContToolbox::GetAssociatedDrwCont(const KOVBaseUnknown_var& object,
                                                      const IID& identity, void** container) {
  const KOVFeature* place = PlaceOf(object);
  // Only an object in a mirror, or the mirror itself, has an answer. Anything else gives a null
  // part and so E_FAIL.
  return HandOutPart(IsMirror(place) ? place->Target("DrwCont") : nullptr, identity, container);
}

HRESULT KOVDbiMirrorContToolbox::CheckInternalStructure(const KOVIContainer_var& mirror) {
  if (!IsMirror(mirror)) return E_INVALIDARG;
  // One of the two members is enough for S_OK. S_FALSE means that the mirror has neither.
  return MemberOfType(mirror, "HVBGeom") || MemberOfType(mirror, "KOVMFBRP") ? S_OK : S_FALSE;
}

HRESULT KOVDbiMirrorContToolbox::CreateInternalStructure(const KOVIContainer_var& mirror) {
  if (!IsMirror(mirror)) return E_INVALIDARG;
  EnsureMembers(mirror, {"HVBGeom", "KOVMFBRP"});
  return S_OK;
}

HRESULT KOVDbiDocumentServices::IsSameDrwLogicalLocation(const KOVBaseUnknown_var& first,
                                                         const KOVBaseUnknown_var& second) {
  // A drafting container and its mirrors count as one place here, so features in two mirrors of
  // the same container give S_OK.
  return ComparePlaces(LogicalPlaceOf(first), LogicalPlaceOf(second));
}

HRESULT KOVDibDocumentServices::AreInSameContainer(const KOVBaseUnknown_var& first,
                                                   const KOVBaseUnknown_var& second) {
  // Here a mirror is a place of its own, so a feature in it and one in its drafting container give
  // S_FALSE.
  return ComparePlaces(PlaceOf(first), PlaceOf(second));
}
