#pragma once

#include "KOVIDftFCPriv.h"

/// The favourite context of a part. "ProductContext" holds either the root product or a link along
/// the path down to the part, and "FilterList" the filters. Validity is never stored: the product
/// may change at any time, so each operation works it out anew.
class KOVDftFavoriteContextFeat : public KOVIDftFCPriv {
  KOV_CLASS(KOVDftFavoriteContextFeat, KOVIDftFCPriv, DataExtension, "FavoriteContext");

 public:
  HRESULT CheckRootProduct() override;
  HRESULT GetStatus(unsigned& status) override;
  HRESULT GetRootProduct(KOVIPLMComponent_var& root) override;
  HRESULT GetRootProductId(KOVIAdpPLMIdentificator_var& root) override;
  HRESULT GetProductPath(PLMIOmbVirtualObjectDescriptor_var& path) override;
  HRESULT GetFilters(KOVListValKOVBaseUnknown_var& filters) override;
  HRESULT SetRootProduct(const KOVIPLMComponent_var& root, bool noCheck) override;
  HRESULT SetProductPath(const PLMIOmbVirtualObjectDescriptor_var& path, bool noCheck) override;
  HRESULT RemoveProductPath() override;
  HRESULT AddFilter(const KOVBaseUnknown_var& filter, bool noCheck) override;
  HRESULT RemoveFilter(const KOVBaseUnknown_var& filter) override;
  HRESULT Clear() override;
  HRESULT OpenInEditor() override;
  HRESULT Open(KOVOmbLifeCycleRootsBag& bag) override;
  HRESULT GetStoredProductPath(PLMIOmbVirtualObjectDescriptor_var& path) override;

 private:
  /// What a read finds: a root alone, or a path with its root. A path that has lost one of its
  /// instances reads as its root alone.
  struct Context {
    bool IsEmpty() const { return !root && !path; }

    KOVIPLMComponent_var root;
    PLMIOmbVirtualObjectDescriptor_var path;
  };

  /// With `status`, the context is also checked against the part.
  HRESULT Read(Context& context, unsigned* status = nullptr);
  HRESULT ReadRootOfBrokenPath(const KOVIAdpPLMIdentificator_var& rootId, Context& context,
                               unsigned* status);
  HRESULT LocateRoot(KOVIAdpPLMIdentificator_var& root, unsigned& status) const;
  HRESULT Check(const Context& context, unsigned& status) const;
  /// S_OK or S_FALSE, or a logged E_UNEXPECTED.
  HRESULT IsRootValid(const KOVIPLMComponent_var& root) const;
  HRESULT Store(const KOVBaseUnknown_var& value);

  HRESULT RequireContext();
  HRESULT CheckFilter(const KOVBaseUnknown_var& filter);
  HRESULT ReadFilters(KOVListValKOVBaseUnknown_var& filters) const;
  HRESULT WriteFilters(const KOVListValKOVBaseUnknown_var& filters);

  HRESULT OpenContext(KOVOmbLifeCycleRootsBag& bag, bool show);
  HRESULT ReadForOpening(Context& context);

  KOVIPLMComponent_var Representation() const;
  /// Null, and logged, unless the feature has that attribute.
  KOVISpecAttrAccess_var AttributesWith(KOVAttr key) const;

  /// The roots that had to be opened to learn what is wrong with a path.
  KOVOmbLifeCycleRootsBag openedRoots_;
};
