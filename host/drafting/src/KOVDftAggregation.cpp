/*
 * Keeps features in lists under an owner and tells the display about changes. AddToOwner finds the
 * owner's family interface and hands over to Append, which checks the candidate, takes it from its
 * former father and stores it under the list key; Remove detaches it again. CheckValidityOwner and
 * IsOfFamily decide what may enter. Redraw events go out while the member still has the father
 * they concern. A separate extension keeps the linked elements of a "2DFixTogether".
 */
#include "KOVDftAggregation.h"

#include "KOVFeature.h"
#include "KOVModelEvents.h"
#include "details/KOVDetailModel.h"

namespace {

const KOVStartup kFixTogether{
    "2DFixTogether", "WF2D.feat", kFeatureType, {attr::List(attr::Link("Elements"))}};

class KOVFixTogetherExt : public KOVI2DFixTogether {
  KOV_CLASS(KOVFixTogetherExt, KOVI2DFixTogether, CachedExtension, "2DFixTogether");

 public:
  HRESULT AddElement(const KOVBaseUnknown_var& element) override {
    KOVFeature& self = KOVFeature::Of(this);
    // Positions count from 1. A second add of the same element changes nothing and gives S_FALSE.
    if (self.GetPosition("Elements", element) > 0) return S_FALSE;
    return self.SetSpecObject("Elements", element);
  }
  KOVListValKOVBaseUnknown_var ListElements() override {
    return KOVFeature::Of(this).GetSpecObjects("Elements");
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DFixTogether, KOVFixTogetherExt);

HRESULT KOVEDftAggrObjectAdapter::AddToOwner(const KOVBaseUnknown_var& owner) {
  KOVIDftFamilyOwner_var family;
  if (FAILED(HandOut(owner, GetOwnerInterfaceID(), family.Out()))) return E_INVALIDARG;
  return family->Append(GetImpl());
}

HRESULT KOVEDftFamilyOwnerAdapter::Append(const KOVBaseUnknown_var& object) {
  if (!CheckValidityOwner(object)) return E_INVALIDARG;
  KOVFeature& self = KOVFeature::Of(this);
  KOVFeature& member = KOVFeature::Of(object.Get());
  if (member.Father() == &self) return S_FALSE;
  if (member.Father() != nullptr) {
    // Announced before Detach, while the former father can still be reached from the member.
    ManageRedrawGraph(object, false);
    member.Detach();
  }
  const HRESULT status = self.SetSpecObject(GetListKey(), object, GetInsertionIndex());
  if (SUCCEEDED(status)) ManageRedrawGraph(object, true);
  return status;
}

HRESULT KOVEDftFamilyOwnerAdapter::Remove(const KOVBaseUnknown_var& object) {
  const KOVFeature_var member = object;
  if (!member || !IsEqual(member->Father()) || !IsOfFamily(*member)) {
    return E_INVALIDARG;
  }
  ManageRedrawGraph(object, false);
  member->Detach();
  return S_OK;
}

KOVListValKOVBaseUnknown_var KOVEDftFamilyOwnerAdapter::GetListAggregatedObject() {
  KOVListValKOVBaseUnknown_var members;
  for (const KOVValue& child : KOVFeature::Of(this).Values(GetListKey())) {
    // Objects under the same key that do not answer the family's interface are passed over.
    if (IsOfFamily(*child.Object())) members.Append(child.Object());
  }
  return members;
}

void KOVEDftFamilyOwnerAdapter::ManageRedrawGraph(const KOVBaseUnknown_var& object, bool added) {
  if (added) {
    KOVDibVisuEventsToolbox::DispatchCreate(object, GetImpl());
  } else {
    KOVDibVisuEventsToolbox::DispatchDelete(object);
  }
}

bool KOVEDftFamilyOwnerAdapter::CheckValidityOwner(const KOVBaseUnknown_var& object) const {
  const KOVFeature& self = KOVFeature::Of(this);
  const KOVFeature_var member = object;
  if (!member || IsNull() || !self.HasKey(GetListKey()) || member->Document() != self.Document()) {
    return false;
  }
  // Starts at the owner itself, so no feature becomes its own ancestor: with A holding B,
  // appending A to B meets B, then A, and is refused.
  for (const KOVFeature* above = &self; above != nullptr; above = above->Father()) {
    if (member == above) return false;
  }
  return IsOfFamily(*member) && detailing::MayHold(KOVFeature::Of(this), *member);
}

bool KOVEDftFamilyOwnerAdapter::IsOfFamily(const KOVBaseUnknown& object) const {
  // Asking an object for its class may make the interface known by its name.
  if (family_ == nullptr) {
    object.GetImpl()->GetMetaObject();
    // A failed lookup leaves null and is tried again at the next call; a found class is kept.
    family_ = KOVMetaClass::Find(GetAggregatedObjectInterfaceName());
  }
  return family_ != nullptr && object.Answers(*family_);
}
