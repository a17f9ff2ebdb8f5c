// Staging a list attribute with a missing entry, which the host itself never leaves behind.
#pragma once

#include "KOVFeature.h"

/// Answers for a feature as the feature itself does, except that the list under one key ends with
/// an entry that is missing. Stage it with `Replace<KOVISpecAttrAccess>`.
class ListWithAGap : public KOVISpecAttrAccess {
 public:
  // `key` names the list that appears one entry longer; the other keys behave as on the feature.
  explicit ListWithAGap(KOVAttr key) : key_(key) {}

  // A list of two entries under the key reports three, and an empty one reports one.
  int GetListSize(KOVAttr key) const override {
    return Real().GetListSize(key) + (key == key_ ? 1 : 0);
  }
  // True for the key even if the feature has no value there, because the gap itself counts as an
  // entry.
  bool HasValue(KOVAttr key) const override { return key == key_ || Real().HasValue(key); }
  KOVBaseUnknown_var GetSpecObject(KOVAttr key, int index) const override {
    // Compares with the lengthened size. With two real entries, indexes 1 and 2 reach the feature
    // and index 3 gives null.
    if (key == key_ && index == GetListSize(key)) return nullptr;
    return Real().GetSpecObject(key, index);
  }

  // From here on calls go to the feature unchanged. The gap shows only in the size, in HasValue
  // and in GetSpecObject.
  KOVISpecAttrKey_var FindKey(std::string_view name) const override { return Real().FindKey(name); }
  KOVList<KOVISpecAttrKey_var> ListKeys() const override { return Real().ListKeys(); }
  bool HasKey(KOVAttr key) const override { return Real().HasKey(key); }
  KOVISpecAttrKey_var AddKey(std::string_view name, KOVAttrKind kind,
                             KOVAttrKind memberKind) override {
    return Real().AddKey(name, kind, memberKind);
  }
  HRESULT RemoveKey(KOVAttr key) override { return Real().RemoveKey(key); }
  int GetInteger(KOVAttr key, int index) const override { return Real().GetInteger(key, index); }
  // Writes change the real feature. Indexes need no shift, because the gap comes after the real
  // entries.
  HRESULT SetInteger(KOVAttr key, int value, int index) override {
    return Real().SetInteger(key, value, index);
  }
  double GetDouble(KOVAttr key, int index) const override { return Real().GetDouble(key, index); }
  HRESULT SetDouble(KOVAttr key, double value, int index) override {
    return Real().SetDouble(key, value, index);
  }
  std::vector<double> GetDoubles(KOVAttr key) const override { return Real().GetDoubles(key); }
  HRESULT SetDoubles(KOVAttr key, std::span<const double> values) override {
    return Real().SetDoubles(key, values);
  }
  KOVUnicodeString GetString(KOVAttr key, int index) const override {
    return Real().GetString(key, index);
  }
  HRESULT SetString(KOVAttr key, std::string_view value, int index) override {
    return Real().SetString(key, value, index);
  }
  // Returns the real entries without the gap, so for the key this list is one shorter than
  // GetListSize says.
  KOVListValKOVBaseUnknown_var GetSpecObjects(KOVAttr key) const override {
    return Real().GetSpecObjects(key);
  }
  HRESULT SetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature, int index) override {
    return Real().SetSpecObject(key, feature, index);
  }
  // Searches the real list only, so the gap's position is not among the results.
  int GetPosition(KOVAttr key, const KOVBaseUnknown_var& feature) const override {
    return Real().GetPosition(key, feature);
  }
  HRESULT SetListPosition(KOVAttr key, const KOVBaseUnknown_var& feature, int position) override {
    return Real().SetListPosition(key, feature, position);
  }
  HRESULT GetExternalObject(KOVAttr key, KOVFlavorParam flavour, KOVBaseUnknown_var& object,
                            int index) const override {
    return Real().GetExternalObject(key, flavour, object, index);
  }
  HRESULT SetExternalObject(KOVAttr key, const KOVBaseUnknown_var& object, int index) override {
    return Real().SetExternalObject(key, object, index);
  }
  // Acts on the real values alone; the gap belongs to this object and is still reported
  // afterwards.
  HRESULT Unset(KOVAttr key) override { return Real().Unset(key); }
  HRESULT UnsetAt(KOVAttr key, int index) override { return Real().UnsetAt(key, index); }
  HRESULT UnsetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature) override {
    return Real().UnsetSpecObject(key, feature);
  }
  KOVListValKOVBaseUnknown_var ListPointingObjects(const IID& interface) const override {
    return Real().ListPointingObjects(interface);
  }

 private:
  // Finds the feature anew at each call, so no handle on it is stored here. It is const yet
  // returns a mutable reference, as readers and writers both go through it.
  KOVFeature& Real() const { return KOVFeature::Of(this); }

  KOVAttr key_;
};
