#include "KOVViewExtIDescendantAdapter.h"

#include <vector>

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
  // Each feature searched here keeps its place on a stack of its own, so that what an application
  // nests to any depth takes no deeper stack of calls; the order is that of a walk by calls.
  struct Searched {
    KOVISpecAttrAccess_var attributes;
    KOVList<KOVISpecAttrKey_var> keys;
    int key = 0;
    KOVListValKOVBaseUnknown_var children;
    int child = 0;
  };
  std::vector<Searched> stack;
  const auto enter = [&](const KOVISpecObject_var& entered) {
    KOVISpecAttrAccess_var attributes = entered;
    if (!Present(attributes)) return;
    if (entered->Answers(type)) found.Append(entered);
    KOVList<KOVISpecAttrKey_var> keys = attributes->ListKeys();
    stack.push_back({std::move(attributes), std::move(keys)});
  };
  enter(feature);
  while (!stack.empty()) {
    Searched& top = stack.back();
    if (top.child == top.children.Size()) {
      if (top.key == top.keys.Size()) {
        stack.pop_back();
        continue;
      }
      const KOVISpecAttrKey_var& key = top.keys[++top.key];
      top.children = {};
      top.child = 0;
      if (key->GetListType() == KOVAttrKind::Component && top.attributes->HasValue(key))
        top.children = top.attributes->GetSpecObjects(key);
      continue;
    }
    const bool inList = top.keys[top.key]->GetType() == KOVAttrKind::List;
    const KOVISpecObject_var child = top.children[++top.child];
    if (const KOVIDescendants_var descendants = child) {
      descendants->GetAllChildren(type, found);
      if (inList && child->Answers(type)) found.Append(child);
    } else if (CanScanChild(child)) {
      enter(child);
    }
  }
}
