// What the files that work on links share.
#pragma once

#include "KOVDftLinkableObject.h"

/// An empty descriptor; null when the host has no factory for them.
inline PLMIOmbVirtualObjectDescriptor_var NewDescriptor() {
  const PLMIOmbVirtualObjectDescriptorFactory_var factory =
      KOVFillDictionary::CreateByName("PLMOmbVirtualObjectDescriptorFactory");
  return factory ? factory->CreateDescriptor() : nullptr;
}

inline KOVIPLOInfoFactory_var PLOInfoFactory() {
  return KOVFillDictionary::CreateByName("KOVPrdLOFactory");
}

inline KOVIPLOInfo_var NewPLOInfo() {
  const KOVIPLOInfoFactory_var factory = PLOInfoFactory();
  return factory ? factory->CreatePLOInfo() : nullptr;
}

/// Constructs a link and hands it out; the output is null when it cannot be built.
template <class... Arguments>
HRESULT HandOutNewLink(KOVIDftLinkableObject** out, const Arguments&... arguments) {
  *out = nullptr;
  const auto link = KOVNew<KOVDftLinkableObject>(arguments...);
  return FAILED(link->GetBuildStatus()) ? link->GetBuildStatus() : HandOut(link, out);
}

/// "father|feature|key", for traces.
inline KOVUnicodeString PlaceOf(const KOVISpecObject_var& feature, const KOVISpecAttrKey_var& key) {
  const KOVISpecObject_var father = feature->GetFather();
  return (father ? father->GetName() : "") + '|' + feature->GetName() + '|' + key->GetName();
}
