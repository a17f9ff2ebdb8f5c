// The one description that stands behind descriptors, PLOs, PLO infos and objects in context.
#pragma once

#include "KOVLinkTargets.h"
#include "KOVProductComponents.h"

/// A part that has been deleted since it was set stays in place, as a handle that is false.
struct KOVLinkTarget {
  /// What any of those objects describes; nothing for any other object.
  static std::optional<KOVLinkTarget> Of(const KOVBaseUnknown_var& description);

  /// An occurrence gives the path and the representation instead; that of a root, its reference.
  void SetLeaf(const KOVBaseUnknown_var& object);

  bool HasRepInstance() const { return repInstance.Get() != nullptr; }
  bool HasLeaf() const { return leaf.Get() != nullptr; }
  KOVPLOType Type() const;
  KOVProductReference_var Root() const;
  /// Whether something is named, nothing is deleted, and each instance lies in the one before it.
  bool IsConnected() const;
  /// Connected, and a leaf that is a feature lies in the representation.
  bool IsValid() const;

  KOVIPrdLinkableObjectMediator_var NewPLO() const;
  PLMIOmbVirtualObjectDescriptor_var NewDescriptor() const;

  bool operator==(const KOVLinkTarget&) const = default;

  KOVListValKOVIPLMComponent_var path;
  KOVIPLMComponent_var repInstance;
  KOVBaseUnknown_var leaf;
};
