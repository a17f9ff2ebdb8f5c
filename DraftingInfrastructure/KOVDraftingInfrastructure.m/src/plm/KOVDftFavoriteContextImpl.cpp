/*
 * Passes the operations on a part's favourite context to the feature that stores it, which lies in
 * an applicative container of the part's document. Reading, removing and adding a filter only look
 * the feature up, and answer S_FALSE when there is none. SetRootProduct and SetProductPath go
 * through FindOrCreate, which makes the feature, and its container if need be. The outcome of the
 * one lookup is kept in the object and shared by all the operations.
 */
#include "KOVApplicativeContainers.h"
#include "KOVIDftFCPriv.h"
#include "KOVIDftFavoriteContextPrivate.h"
#include "ties/KOVIDftFCOpenPriv.h"
#include "ties/KOVIDftFavoriteContextPrivate.h"

constinit const IID IID_KOVIDftFavoriteContextPrivate =
    IID::Parse("1AA5C8B1-3091-4A57-8778-BAD4179DC6F1");

/// Gives access to the favourite context from its part. The feature that stores the context is
/// created by the first setter, so that a part that is only asked stays as it is.
class KOVDftFavoriteContextImpl : public KOVIDftFavoriteContextAccess {
  KOV_CLASS(KOVDftFavoriteContextImpl, KOVIDftFavoriteContextAccess, DataExtension, "KOVPart");

 public:
  HRESULT CheckRootProduct() override { return Find() ? feature_->CheckRootProduct() : S_FALSE; }
  HRESULT GetStatus(unsigned& status) override {
    // Set before the lookup, so that the caller reads 0 and not an old value when there is no
    // feature.
    status = 0;
    return Find() ? feature_->GetStatus(status) : S_FALSE;
  }
  HRESULT GetRootProduct(KOVIPLMComponent_var& root) override {
    return Find() ? feature_->GetRootProduct(root) : S_FALSE;
  }
  HRESULT GetProductPath(PLMIOmbVirtualObjectDescriptor_var& path) override {
    return Find() ? feature_->GetProductPath(path) : S_FALSE;
  }
  HRESULT GetFilters(KOVListValKOVBaseUnknown_var& filters) override {
    return Find() ? feature_->GetFilters(filters) : S_FALSE;
  }
  HRESULT GetRootProductId(KOVIAdpPLMIdentificator_var& root) override {
    return Find() ? feature_->GetRootProductId(root) : S_FALSE;
  }
  HRESULT GetStoredProductPath(PLMIOmbVirtualObjectDescriptor_var& path) override {
    return Find() ? feature_->GetStoredProductPath(path) : S_FALSE;
  }

  HRESULT SetRootProduct(const KOVIPLMComponent_var& root, bool noCheck) {
    return FindOrCreate() ? feature_->SetRootProduct(root, noCheck) : E_UNEXPECTED;
  }
  HRESULT SetProductPath(const PLMIOmbVirtualObjectDescriptor_var& path, bool noCheck) {
    return FindOrCreate() ? feature_->SetProductPath(path, noCheck) : E_UNEXPECTED;
  }
  HRESULT RemoveProductPath() { return Find() ? feature_->RemoveProductPath() : S_FALSE; }
  // Does not create the feature: on a part without a context the filter is not stored and the
  // answer is S_FALSE. A root product or a product path has to be set first.
  HRESULT AddFilter(const KOVBaseUnknown_var& filter, bool noCheck) {
    return Find() ? feature_->AddFilter(filter, noCheck) : S_FALSE;
  }
  HRESULT RemoveFilter(const KOVBaseUnknown_var& filter) {
    return Find() ? feature_->RemoveFilter(filter) : S_FALSE;
  }
  HRESULT Clear() { return Find() ? feature_->Clear() : S_FALSE; }

  // The two ways of opening answer a missing context with a code of its own, not with the S_FALSE
  // of the getters.
  HRESULT OpenInEditor() {
    return Find() ? feature_->OpenInEditor() : favorite_context::kNoContext;
  }
  HRESULT Open(KOVOmbLifeCycleRootsBag& bag) {
    return Find() ? feature_->Open(bag) : favorite_context::kNoContext;
  }

 private:
  static constexpr const char* kContainer = "KOV3dmCont";

  KOVDocument_var Document() const {
    const KOVILinkableObject_var part = GetImpl();
    // The part is null when the extended object does not offer KOVILinkableObject. A null document
    // is asserted here but still returned, so callers must cope with it.
    KOVDocument_var document = part ? part->GetDocument() : nullptr;
    Present(document);
    return document;
  }

  bool Find() {
    // The flag is raised before LookUp runs, so a lookup that finds nothing is remembered too and
    // is not repeated. From then on only FindOrCreate can fill `feature_`.
    if (!std::exchange(lookedUp_, true)) feature_ = LookUp();
    return bool(feature_);
  }

  KOVIDftFCPriv_var LookUp() const {
    const KOVIContainer_var container = KOVGetApplicativeContainer(Document(), kContainer);
    KOVListValKOVBaseUnknown_var features;
    // A missing container is the normal state of a part that never had a context, so it is not
    // asserted.
    if (!container || !Succeeded(KOVDibProtectedServices::ListContent(
                          container, KOVIDftFCPriv::ClassName(), features))) {
      return nullptr;
    }
    Holds(features.Size() < 2, "2 or more Favorite Context !");
    // The list counts from 1. If there are several features the assertion above is raised and the
    // first one is used.
    return features.IsEmpty() ? nullptr : features[1];
  }

  bool FindOrCreate() {
    // When Create fails `feature_` stays null, and since this tests Find and not the flag, the
    // next setter tries to create again.
    if (!Find()) feature_ = Create();
    return Present(feature_);
  }

  KOVIDftFCPriv_var Create() const {
    const KOVDocument_var document = Document();
    KOVIContainer_var container = KOVGetApplicativeContainer(document, kContainer);
    if (!container) container = CreateContainer(document);
    if (!Present(container)) return nullptr;
    KOVISpecObject_var feature;
    KOVOsmSUHandler("FavoriteContext", "", "DraftCatalog.feat").Instanciate(feature, container);
    // The outcome is judged by the handle that Instanciate fills. The conversion on return gives
    // null if the feature does not offer KOVIDftFCPriv, which FindOrCreate then asserts.
    Present(feature);
    return feature;
  }

  static KOVIContainer_var CreateContainer(const KOVDocument_var& document) {
    // Looks once more, so that an existing container is returned and not doubled under the same
    // name.
    KOVIContainer_var existing = KOVGetApplicativeContainer(document, kContainer);
    if (!Holds(!existing, "already exist")) return existing;
    return KOVCreateApplicativeContainer(document, kContainer, "KOVFeatCont");
  }

  // Null both before the lookup and when there is no feature; `lookedUp_` tells the two apart.
  KOVIDftFCPriv_var feature_;
  bool lookedUp_ = false;
};

KOV_REGISTER_BOA(KOVIDftFavoriteContextAccess, KOVDftFavoriteContextImpl);
KOV_REGISTER_TIE(KOVIDftFavoriteContextPrivate, KOVDftFavoriteContextImpl);
KOV_REGISTER_TIE(KOVIDftFCOpenPriv, KOVDftFavoriteContextImpl);
