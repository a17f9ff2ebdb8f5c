// Links that outlast the loading and unloading of their targets.
#pragma once

#include "KOVLinkTargets.h"

KOV_HANDLES(KOVIOmbUniversalLink);

/// The target has been deleted.
constexpr auto KOV_E_TARGET_DELETED = static_cast<HRESULT>(0x80040202);
/// An instance on the way to the target has been deleted.
constexpr auto KOV_E_PATH_BROKEN = static_cast<HRESULT>(0x80040203);

/// Names its target by identifiers, and so keeps nothing loaded. It resolves to a PLO, or, when it
/// has neither path nor representation, to its leaf.
class KOVIOmbUniversalLink : public KOVIResolvableLink {
  KOV_INTERFACE(KOVIOmbUniversalLink, KOVIResolvableLink);

 public:
  /// The instances of the path, then that of the representation. Without a path this is the root
  /// alone, or else the component that holds the leaf.
  virtual KOVList<KOVIAdpPLMIdentificator_var> ListRelations() const = 0;
};

/// Both fail unless the descriptor names something in a structure, or a lone leaf.
class KOVOmbCuteUniversalLink {
 public:
  static HRESULT Create(const PLMIOmbVirtualObjectDescriptor_var& descriptor,
                        KOVIOmbUniversalLink_var& link);
  static HRESULT CreateV2(const PLMIOmbVirtualObjectDescriptor_var& descriptor,
                          KOVIOmbUniversalLink_var& link) {
    return Create(descriptor, link);
  }
};

class KOVOmbUniversalLinkFactory {
 public:
  /// Fails for an object that neither is a component nor lies in one.
  static HRESULT Create(const KOVBaseUnknown_var& object, KOVIOmbUniversalLink_var& link);
  static HRESULT Create(const KOVListValKOVIPLMComponent_var& path,
                        const KOVIPLMComponent_var& repInstance, const KOVBaseUnknown_var& object,
                        KOVIOmbUniversalLink_var& link);
};

class KOVOmbLinkStatusServices {
 public:
  enum class LinkResolutionStatus {
    Resolved = 1,
    TargetDeleted = 2,
    PathBroken = 3,
    NotLoaded = 4,
    Unknown = 5,
  };

  /// From the result of reading a link.
  static LinkResolutionStatus GetLinkStatusFromRc(HRESULT result);
};

class KOVSpecLinkServices {
 public:
  /// Describes the target of a universal link or a stored PLO, without loading it.
  static HRESULT GetVODescriptor(const KOVISpecAttrAccess_var& access, std::string_view key,
                                 int index, PLMIOmbVirtualObjectDescriptor_var& descriptor);
};
