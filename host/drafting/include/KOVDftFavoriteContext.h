// The favourite context of a part: the product in which it is normally worked on and drawn. It is a
// root product, perhaps the path from that root down to the part, and a list of filters.
#pragma once

#include "KOVLinkTargets.h"

KOV_HANDLES(KOVIDftFavoriteContextAccess, KOVIDftFCOpenPriv);

/// The results of the operations on a context, beyond the common ones.
namespace KOV::favorite_context {

/// The stored context, or the given root, is not valid for the part.
constexpr HRESULT kNotValid = -10050;
constexpr HRESULT kNoContext = -10051;
constexpr HRESULT kFilterNotListed = -10052;
constexpr HRESULT kEditorDeclined = -10053;
constexpr HRESULT kAlreadySet = -10054;
/// The given path starts at another root than the stored one.
constexpr HRESULT kOtherRoot = -10055;
constexpr HRESULT kPathNotValid = -10056;
constexpr HRESULT kNotReadable = -10057;
constexpr HRESULT kNotAPath = -10058;

// The bits of the status word.
constexpr unsigned kBadRoot = 1;
constexpr unsigned kBadPath = 2;
constexpr unsigned kBadFilter = 4;

}  // namespace KOV::favorite_context

/// Answered by the document of a part. Each operation answers S_FALSE when no context is stored.
class KOVIDftFavoriteContextAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFavoriteContextAccess, KOVBaseUnknown);

 public:
  /// Checks a root that is stored without a path.
  virtual HRESULT CheckRootProduct() = 0;
  /// Checks everything. With `kNotValid`, the status word says what is wrong.
  virtual HRESULT GetStatus(unsigned& status) = 0;
  virtual HRESULT GetRootProduct(KOVIPLMComponent_var& root) = 0;
  /// S_FALSE also for a root that is stored without a path.
  virtual HRESULT GetProductPath(PLMIOmbVirtualObjectDescriptor_var& path) = 0;
  /// Appends them.
  virtual HRESULT GetFilters(KOVListValKOVBaseUnknown_var& filters) = 0;
  /// Loads nothing.
  virtual HRESULT GetRootProductId(KOVIAdpPLMIdentificator_var& root) = 0;
  /// Loads and checks nothing. A context that has been cleared is `kNotReadable`.
  virtual HRESULT GetStoredProductPath(PLMIOmbVirtualObjectDescriptor_var& path) = 0;
};

/// Answered by the document of a part.
class KOVIDftFCOpenPriv : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFCOpenPriv, KOVBaseUnknown);

 public:
  /// Shows the root in a new editor, with the part as the active object.
  virtual HRESULT OpenInEditor() = 0;
  /// Opens what the filters select, the way down to the part, and the root.
  virtual HRESULT Open(KOVOmbLifeCycleRootsBag& bag) = 0;
};

/// How a part's representation stands to a product. S_OK says yes, S_FALSE no.
class KOVDftFavoriteContextServices {
 public:
  /// Whether the root is a reference with the representation somewhere below it.
  HRESULT IsRootProductValid(const KOVIPLMComponent_var& representation,
                             const KOVIPLMComponent_var& root) const;
  /// Whether the path is unbroken and ends at an instance of the representation.
  HRESULT IsPathValid(const KOVIPLMComponent_var& representation,
                      const PLMIOmbVirtualObjectDescriptor_var& path) const;

  /// Lists the instances along the shortest way from the root down to the representation, and
  /// clears `unique` when there is another way too.
  HRESULT CheckPLMParent(const KOVIPLMComponent_var& root,
                         const KOVIPLMComponent_var& representation,
                         KOVListValKOVIPLMComponent_var& parents, bool& unique) const;
  HRESULT CheckPLMParent(const KOVIAdpPLMIdentificator_var& root,
                         const KOVIAdpPLMIdentificator_var& representation,
                         KOVList<KOVIAdpPLMIdentificator_var>& parents, bool& unique) const;
};

class KOVDibProtectedServices {
 public:
  /// Appends the members of the container that answer the interface.
  static HRESULT ListContent(const KOVIContainer_var& container, std::string_view interfaceName,
                             KOVListValKOVBaseUnknown_var& members);
};
