// The properties of drafting features, by name.
#pragma once

#include "KOVAttributes.h"

class KOVDibFeatPropertiesServices {
 public:
  /// Null when there is no such property.
  static KOVISpecAttrKey_var GetKey(const KOVISpecAttrAccess_var& feature, std::string_view name) {
    return feature ? feature->FindKey(name) : nullptr;
  }

  /// Appends the features that a property holds. E_FAIL when there is no such property.
  static HRESULT GetFeatureList(const KOVISpecAttrAccess_var& feature, std::string_view name,
                                KOVListValKOVBaseUnknown_var& features) {
    const KOVISpecAttrKey_var key = GetKey(feature, name);
    if (!key) return E_FAIL;
    features.AppendAll(feature->GetSpecObjects(key));
    return S_OK;
  }
};
