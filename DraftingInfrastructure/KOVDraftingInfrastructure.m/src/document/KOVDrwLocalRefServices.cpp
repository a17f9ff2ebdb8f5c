/*
 * Looks in a document's root container for a member of the local reference kind and creates one if
 * there is none. The created flag tells the caller which happened: 0 for found, 1 for made.
 */
#include "ties/KOVILocalReferenceServices.h"

namespace {

constexpr const char* kLocalReferences = "KOVFeatLocalRef";

// Shared exit for null outputs, a missing root and a failed creation. It writes a log line, and
// neither output has been set by then.
HRESULT Refuse() {
  KOVErrorLog::Write(
      ">> POTENTIAL REGRESSION in KOVDrwLocalRefServices::GetLocalReferencesCont.\n");
  return E_INVALIDARG;
}

}  // namespace

/// Finds or makes the container of a document's local references, below its root container.
class KOVDrwLocalRefServices : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwLocalRefServices, KOVBaseUnknown, CodeExtension, "KOVDrawing", "KOVPart",
            "KOVProduct", "KOVProcess");

 public:
  HRESULT GetLocalReferencesCont(KOVIContainer** container, int* created) {
    if (container == nullptr || created == nullptr) return Refuse();
    const KOVDocument_var document = GetImpl();
    const KOVIContainer_var root = document ? document->GetRootContainer() : nullptr;
    if (!root) return Refuse();

    for (const KOVBaseUnknown_var& member : root->ListMembers(KOVIContainer::ClassName())) {
      // The first match wins, and later ones are not looked at.
      if (!IsKindOf(member, kLocalReferences)) continue;
      *created = 0;
      return HandOut(member, container);
    }

    const KOVIFactoryOfContainers_var factory = root;
    const KOVIContainer_var member =
        factory ? factory->CreateContainer(kLocalReferences, "KOVFeatCont") : nullptr;
    if (!member) return Refuse();
    // Done only for a container made here, before the caller receives it.
    document->AddTransactionsOnNewContainers();
    *created = 1;
    return HandOut(member, container);
  }

  KOVString GetMirrorContType() { return "KOVDrwMirrorCont"; }
};

KOV_REGISTER_TIE(KOVILocalReferenceServices, KOVDrwLocalRefServices);
