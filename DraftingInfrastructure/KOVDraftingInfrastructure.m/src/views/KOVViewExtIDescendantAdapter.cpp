#include "KOVViewExtIDescendantAdapter.h"

#include "KOVDftModelToolbox.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"

namespace {

constexpr KOVAttr kChildren = KOVKeySetMechMod::GetKeyMechanicalFeature_FtrList();

}  // namespace

void KOVViewExtIDescendantAdapter::Append(const KOVISpecObject_var& child) {
  if (!child) return;
  AddChild(child, 0);
  if (const KOVIModelEvents_var events = GetImpl()) events->ConnectTo(child);
}

void KOVViewExtIDescendantAdapter::Prepend(const KOVISpecObject_var& child) {
  if (!child) return;
  const KOVISpecAttrAccess_var attributes = Attributes();
  if (!Present(attributes)) return;
  attributes->SetSpecObject(kChildren, child);
  attributes->SetListPosition(kChildren, child, 1);
}

void KOVViewExtIDescendantAdapter::AddChild(const KOVISpecObject_var& child, int position) {
  const KOVISpecAttrAccess_var attributes = Attributes();
  if (child && attributes) attributes->SetSpecObject(kChildren, child, position);
}

void KOVViewExtIDescendantAdapter::RemoveChild(const KOVISpecObject_var& child) {
  const KOVISpecObject_var view = GetImpl();
  if (child && view) view->Remove(child);
}

int KOVViewExtIDescendantAdapter::GetPosition(const KOVISpecObject_var& child) {
  const KOVISpecAttrAccess_var attributes = Attributes();
  return child && attributes ? attributes->GetPosition(kChildren, child) : 0;
}

KOVISpecObject_var KOVViewExtIDescendantAdapter::GetChildAtPosition(int position) {
  const KOVISpecAttrAccess_var attributes = Attributes();
  return position >= 1 && attributes ? attributes->GetSpecObject(kChildren, position) : nullptr;
}

int KOVViewExtIDescendantAdapter::GetNumberOfChildren() {
  const KOVISpecAttrAccess_var attributes = Attributes();
  return attributes ? attributes->GetListSize(kChildren) : 0;
}

void KOVViewExtIDescendantAdapter::GetDirectChildren(const char* type,
                                                     KOVListValKOVISpecObject_var& children) {
  KOVDfsPrivateSpecToolbox::ListComponents(this, type, children);
}

void KOVViewExtIDescendantAdapter::GetAllChildren(const char* type,
                                                  KOVListValKOVISpecObject_var& children) {
  Scan(GetImpl(), type, children);
}

void KOVViewExtIDescendantAdapter::Scan(const KOVISpecObject_var& feature, const char* type,
                                        KOVListValKOVISpecObject_var& found) {
  const KOVISpecAttrAccess_var attributes = feature;
  if (!Present(attributes)) return;
  if (feature->Answers(type)) found.Append(feature);

  for (const KOVISpecAttrKey_var& key : attributes->ListKeys()) {
    if (key->GetListType() != KOVAttrKind::Component || !attributes->HasValue(key)) continue;
    for (const KOVISpecObject_var child : attributes->GetSpecObjects(key)) {
      if (const KOVIDescendants_var descendants = child) {
        descendants->GetAllChildren(type, found);
        if (key->GetType() == KOVAttrKind::List && child->Answers(type)) found.Append(child);
      } else if (CanScanChild(child)) {
        Scan(child, type, found);
      }
    }
  }
}
