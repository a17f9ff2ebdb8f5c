/*
 * Keeps the current drafting session, which binds a document or drawing root to the containers
 * found from it. GetSession makes a session on first need, and Init fills or replaces the binding.
 * Getters lock the bound references at each call, so they can return null once a container is
 * gone. Each session also owns a temporary geometry factory, made on demand and closed with the
 * session.
 */
#include "KOVDrwSession.h"

#include "KOVDftModelToolbox.h"
#include "KOVDrwMemberContainers.h"
#include "KOVFrmEditor.h"

namespace {

constexpr double kTemporaryResolution = 0.001;

/// Owns the current session and those that it has replaced, until the library is unloaded.
struct Sessions {
  // This body runs before the vector is destroyed, so the static pointer is already null while the
  // sessions go.
  ~Sessions() { KOVDrwSession::_PtrSession = nullptr; }
  std::vector<std::unique_ptr<KOVDrwSession>> all;
};

auto& AllSessions() {
  static Sessions sessions;
  return sessions.all;
}

KOVIContainer_var RootContainerOf(const KOVInit_var& object) {
  return object ? object->GetRootContainer(KOVIContainer::ClassName()) : nullptr;
}

// A compound document is searched for its drafting container, then its layout container; a drawing
// root gives its own feature container. If that finds nothing, the object's root container is
// used, except where a null is returned outright.
KOVIContainer_var FindDraftingContainer(const KOVBaseUnknown_var& object) {
  KOVIContainer_var found;
  if (IsKindOf(object, "KOVDrawing") || IsKindOf(object, "KOVPart")) {
    const KOVDocument_var document = object;
    const KOVICompoundContainer_var compound =
        document ? document->GetCompoundContainer() : nullptr;
    if (!compound) return nullptr;
    found = compound->GetContainer("KOVDrwCont");
    const KOVIContainer_var layout = compound->GetContainer("KOV2DLCont");
    // Having both is only reported; the KOVDrwCont is the one used.
    if (found && layout) Report("2DLayout/FTA mismatch");
    if (!found) found = layout;
  } else if (IsKindOf(object, "DrwDrawing")) {
    const KOVISpecObject_var root = object;
    if (!root) {
      Report("not a KOVISpecObject");
      return nullptr;
    }
    found = root->GetFeatContainer();
  } else {
    Report("Unknown type for KOVDrwSession::Init");
  }
  return found ? found : RootContainerOf(object);
}

KOVIContainer_var Checked(const KOVBaseUnknown_WR& reference,
                          const KOVHere& where = KOVHere::current()) {
  KOVIContainer_var container = reference.Lock();
  Present(container, "NULL handler", where);
  return container;
}

}  // namespace

KOVDrwSession* KOVDrwSession::_PtrSession = nullptr;

KOVDrwSession* KOVDrwSession::CreateSession(const char* /*name*/) {
  // A replaced session stays in the list, so pointers to it remain valid.
  _PtrSession = AllSessions().emplace_back(new KOVDrwSession).get();
  if (const KOVFrmEditor_var editor = KOVFrmEditor::GetCurrentEditor()) {
    const KOVBaseUnknown_var root = editor->GetUIActiveObject().GetRoot();
    if (IsKindOf(root, "KOVDrawing") || IsKindOf(root, "DrwDrawing")) _PtrSession->Init(root);
  }
  return _PtrSession;
}

KOVDrwSession* KOVDrwSession::GetSession() {
  return _PtrSession != nullptr ? _PtrSession : CreateSession("GenerativeDrafting");
}

// Only the binding is copied. Each session closes its own temporary factory on destruction, so a
// shared one would be closed twice.
KOVDrwSession::KOVDrwSession(const KOVDrwSession& other) : binding_(other.binding_) {}

KOVDrwSession& KOVDrwSession::operator=(const KOVDrwSession& other) {
  if (this != &other) binding_ = other.binding_;
  return *this;
}

KOVDrwSession::~KOVDrwSession() { FlushTmpContainer(); }

void KOVDrwSession::Init(const KOVBaseUnknown_var& object) {
  // Null keeps the old binding, while an object whose container is not found clears it.
  if (!object) return;
  const KOVIContainer_var drafting = FindDraftingContainer(object);
  const KOVDrwMemberContainers members = KOVDrwMemberContainers::Of(drafting);
  binding_.drafting = drafting;
  binding_.defaults = members.defaults;
  binding_.legacyAnnotations = members.legacyAnnotations;
  binding_.legacyGeometry = members.legacyGeometry;
  binding_.factory = members.geometry;
}

KOVIContainer_var KOVDrwSession::GetDrwContainer() const { return Checked(binding_.drafting); }

KOVIContainer_var KOVDrwSession::GetDrwDefaultContainer() const {
  return Checked(binding_.defaults);
}

KOVIContainer_var KOVDrwSession::GetY1ElementsContainer() const {
  return Checked(binding_.legacyAnnotations);
}

KOVIDrawing_var KOVDrwSession::GetDrw() const {
  const KOVIContainer_var container = GetDrwContainer();
  if (!Present(container)) return nullptr;
  return container->FindMember(KOVIDrawing::ClassName());
}

KOVGeoFactory* KOVDrwSession::GetGeoFactory() {
  return binding_.factory ? binding_.factory.Get() : TemporaryFactory();
}

KOVBaseUnknown_var KOVDrwSession::GetTmpContainer(const KOVGeometry_var& geometry, int clear) {
  if (!IsKindOf(geometry, "KOVElement")) {
    // The clear flag has no effect here. No geometry at all also gets the temporary factory, but
    // geometry of another kind gets null.
    return !geometry || IsKindOf(geometry, "KOVHVBObject") ? TemporaryFactory() : nullptr;
  }
  if (clear != 0) {
    const KOVIContainer_var legacy = Checked(binding_.legacyGeometry);
    if (!legacy) return nullptr;
    for (const KOVBaseUnknown_var& member : legacy->ListMembers(LifeCycleObject::ClassName())) {
      KOVDftModelToolbox::DeleteSpec(member);
    }
  }
  return KOVGeoFactory_var(binding_.legacyGeometry.Lock());
}

KOVGeoFactory* KOVDrwSession::TemporaryFactory() {
  if (!temporaryFactory_) temporaryFactory_ = HVBCreateRootContainer(kTemporaryResolution);
  return temporaryFactory_.Get();
}

void KOVDrwSession::FlushTmpContainer() {
  // The member is emptied as its old value is passed on, so the next request makes a new factory.
  KOVHVBDebug::KOVCloseHVBContainer(std::exchange(temporaryFactory_, nullptr));
}

void KOVDrwSession::NewDeleteSession(const char* /*name*/) {
  binding_ = {};
  // The local copy is needed because the erasure may destroy this very object, after which no
  // member may be touched. Older sessions stay, and the next GetSession creates a new one.
  const KOVDrwSession* current = std::exchange(_PtrSession, nullptr);
  std::erase_if(AllSessions(), [current](const auto& session) { return session.get() == current; });
}
