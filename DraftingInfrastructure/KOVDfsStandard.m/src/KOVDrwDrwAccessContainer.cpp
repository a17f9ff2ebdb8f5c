/*
 * Hands out the containers that accompany a drafting container from the cached set `members_`,
 * which is looked up again when the wanted one is missing. The legacy geometry and import
 * containers are also created when needed. Imports are sorted by annotation standard: the standard
 * of the entity is read, a member with that standard is searched for, and a new one is made and
 * given the standard if there is none.
 */
#include "KOVDrwContainers.h"
#include "KOVDrwMemberContainers.h"
#include "KOVLegacyModel.h"
#include "KOVSessionUndo.h"

namespace {

KOVIContainer_var CreateMember(const KOVIFactoryOfContainers_var& parent, const char* name) {
  return parent ? parent->CreateContainer(name) : nullptr;
}

KOVIContainer_var CreateImportMember(const KOVIFactoryOfContainers_var& parent, const char* name) {
  KOVIContainer_var member = CreateMember(parent, name);
  // The follow-up is left out while the session is running an undo, and when no container was
  // created.
  if (member && !KOVSessionUndoRunning()) KOVOmbPerformAfterContainerCreation(member);
  return member;
}

KOVIContainer_var FindByStandard(const KOVIContainer_var& imports,
                                 const KOVAnnotationStandardDescription& standard) {
  for (const KOVIAnnotationStandard_var member :
       imports->ListMembers(KOVIAnnotationStandard::ClassName())) {
    if (member && member->HasStandard(standard)) return member;
  }
  return nullptr;
}

HRESULT Give(const KOVIContainer_var& companion, const IID& identity, void** container) {
  return companion ? HandOut(companion, identity, container) : E_FAIL;
}

}  // namespace

/// Finds the companions of a drafting container, and makes the legacy ones on demand.
class KOVDrwDrwAccessContainer : public KOVIDrwAccessContainer {
  KOV_CLASS(KOVDrwDrwAccessContainer, KOVIDrwAccessContainer, DataExtension, "KOVDrwCont",
            "KOV2DLCont");

 public:
  HRESULT GetDrwContainer(const IID& identity, void** container) override {
    return HandOut(GetImpl(), identity, container);
  }

  HRESULT GetHVBContainer(const IID& identity, void** container) override {
    if (!members_.geometry) LookUp();
    return Give(members_.geometry, identity, container);
  }

  HRESULT GetY1AnnContainer(const IID& identity, void** container) override {
    if (!members_.legacyAnnotations) LookUp();
    return Give(members_.legacyAnnotations, identity, container);
  }

  HRESULT GetY1GeoContainer(const IID& identity, void** container) override {
    if (!members_.legacyGeometry) LookUp();
    // Legacy geometry is made only beside legacy annotations. Without those the call creates
    // nothing and gives E_FAIL.
    if (!members_.legacyGeometry && members_.legacyAnnotations) {
      members_.legacyGeometry = CreateMember(GetImpl(), "KOVGEO3D");
    }
    return Give(members_.legacyGeometry, identity, container);
  }

  HRESULT GetDefaultContainer(const IID& identity, void** container) override {
    // The two are made together, so a known geometry container says that the search was done.
    if (!members_.geometry) LookUp();
    return Give(members_.defaults, identity, container);
  }

  HRESULT GetY1ImportContainer(NORVAEntity* entity, KOVIContainer** container) override {
    if (entity == nullptr || container == nullptr) return E_INVALIDARG;
    // A redo may have brought back an import container that the last lookup did not see.
    if (!members_.legacyAnnotations || !members_.legacyImports) LookUp();
    const KOVIAnnotationStandard_var annotations = members_.legacyAnnotations;
    // The legacy annotation container is what reads the entity's standard, so nothing can be
    // sorted without it.
    if (!annotations) return E_FAIL;
    KOVAnnotationStandardDescription standard;
    const HRESULT described = annotations->GetStandardOf(*entity, standard);
    if (FAILED(described)) return described;

    const bool isFirstImport = !members_.legacyImports;
    // A first import has no members to search. Later ones look for their standard first, so two
    // entities of the same standard end up in one container.
    if (isFirstImport) {
      members_.legacyImports = CreateImportMember(GetImpl(), "Y1ImportAnndCont");
    } else if (const KOVIContainer_var known = FindByStandard(members_.legacyImports, standard)) {
      return HandOut(known, container);
    }

    // The parent may be null here, if the import container could not be made. `CreateMember` then
    // returns null too, and the branch below handles both failures.
    const KOVIContainer_var created = CreateImportMember(members_.legacyImports, "Y1AnndCont");
    if (!created) {
      if (isFirstImport) ForgetImports();
      return E_FAIL;
    }
    if (!isFirstImport && entity->IsOfModel() != nullptr) entity->IsOfModel()->InitDuplicate();
    const KOVIAnnotationStandard_var holder = created;
    const HRESULT status = holder ? holder->SetStandard(standard) : described;
    // A container without its standard would be found by no later import.
    if (FAILED(status)) {
      // The new member goes first, then its parent, but the parent only if this call made it: one
      // from an earlier import may hold members of other standards.
      KOVFEDelete(created);
      if (isFirstImport) ForgetImports();
      return status;
    }
    HandOut(created, container);
    return status;
  }

 private:
  // Replaces the whole set, so a search for one companion also refreshes the others.
  void LookUp() { members_ = KOVDrwMemberContainers::Of(GetImpl()); }

  /// Deletes the import container that a failed first import made.
  void ForgetImports() {
    if (members_.legacyImports) KOVFEDelete(members_.legacyImports);
    // Reset so that the next import looks the members up again and does not use the deleted
    // container.
    members_.legacyImports = nullptr;
  }

  KOVDrwMemberContainers members_;
};

KOV_REGISTER_BOA(KOVIDrwAccessContainer, KOVDrwDrwAccessContainer);
