/*
 * Hands out three containers of a drawing document, found on demand and kept in fields. The
 * drafting container is looked up first, because the geometry and B-rep containers are searched
 * among its members.
 */
#include "KOVDocumentProtocols.h"
#include "KOVDrwMemberContainers.h"

/// Tells the host where a drawing document keeps its features, its geometry and its B-rep.
class KOVDrwContainerOfDocument : public KOVIContainerOfDocument {
  KOV_CLASS(KOVDrwContainerOfDocument, KOVIContainerOfDocument, DataExtension, "KOVDrawing");

 public:
  HRESULT GetFeatureContainer(KOVIContainer** container) override {
    return Give(drafting_, container);
  }
  HRESULT GetGeometryContainer(KOVIContainer** container) override {
    return Give(members_.geometry, container);
  }
  HRESULT GetBRepContainer(KOVIContainer** container) override {
    return Give(members_.brep, container);
  }

 private:
  /// `field` is one of those that `Init` fills.
  HRESULT Give(const KOVIContainer_var& field, KOVIContainer** container) {
    if (container == nullptr) return E_INVALIDARG;
    *container = nullptr;
    // The search is repeated while the requested field is null, so a document with no B-rep
    // container is searched at each such request. As field is a reference to a member, the next
    // line sees what Init stored.
    if (!field) Init();
    return field ? HandOut(field, container) : E_FAIL;
  }

  void Init() {
    const KOVDocument_var document = GetImpl();
    if (document && document->GetCompoundContainer()) {
      drafting_ = document->GetCompoundContainer()->GetContainer("KOVDrwCont");
      // The root container stands in when no KOVDrwCont exists.
      if (!drafting_) drafting_ = document->GetRootContainer();
    }
    members_ = KOVDrwMemberContainers::Of(drafting_);
    if (!drafting_) {
      KOVErrorLog::Write(
          ">> FATAL ERROR in KOVDrwContainerOfDocument::Init, incomplete document structure.\n");
    }
  }

  KOVIContainer_var drafting_;
  KOVDrwMemberContainers members_;
};

KOV_REGISTER_BOA(KOVIContainerOfDocument, KOVDrwContainerOfDocument);
