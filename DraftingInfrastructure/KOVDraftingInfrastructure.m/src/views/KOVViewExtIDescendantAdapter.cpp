#include "KOVViewExtIDescendantAdapter.h"

#include <vector>

#include "KOVDftModelToolbox.h"
#include "KOVHandOff.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"

namespace {

constexpr KOVAttr kChildren = KOVKeySetMechMod::GetKeyMechanicalFeature_FtrList();

}  // namespace

/// A feature searched by a listing, with the view whose rules say which of its children the
/// listing searches through, and the view to add once all below it is listed.
struct KOVViewExtIDescendantAdapter::Searched {
  KOVHandle<KOVViewExtIDescendantAdapter> lister;
  KOVISpecAttrAccess_var attributes;
  KOVList<KOVISpecAttrKey_var> keys;
  int key = 0;
  KOVListValKOVBaseUnknown_var children;
  int child = 0;
  KOVISpecObject_var addedAfter;
};

namespace {

/// The listing in progress that a view it meets among its children joins, rather than listing
/// all below itself by a call of its own.
struct Joining {
  std::vector<KOVViewExtIDescendantAdapter::Searched>* stack = nullptr;
  const KOVBaseUnknown* view = nullptr;
  const char* type = nullptr;
  const KOVListValKOVISpecObject_var* found = nullptr;
};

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
  // A view met by the listing of a view above it joins that listing, which searches it next, as a
  // call would: views appended to one another to any depth take no deeper stack.
  if (const auto joining = KOVHandOff<Joining>::Take([&](const Joining& offered) {
        return offered.view == GetImpl() && offered.type == type && offered.found == &children;
      })) {
    Enter(*joining->stack, GetImpl(), type, children);
    return;
  }
  std::vector<Searched> stack;
  Enter(stack, GetImpl(), type, children);
  Scan(stack, type, children);
}

void KOVViewExtIDescendantAdapter::Enter(std::vector<Searched>& stack,
                                         const KOVISpecObject_var& entered, const char* type,
                                         KOVListValKOVISpecObject_var& found) {
  KOVISpecAttrAccess_var attributes = entered;
  if (!Present(attributes)) return;
  if (entered->Answers(type)) found.Append(entered);
  KOVList<KOVISpecAttrKey_var> keys = attributes->ListKeys();
  stack.push_back({this, std::move(attributes), std::move(keys)});
}

void KOVViewExtIDescendantAdapter::Scan(std::vector<Searched>& stack, const char* type,
                                        KOVListValKOVISpecObject_var& found) {
  // Each feature searched here keeps its place on a stack of its own, so that what an application
  // nests to any depth takes no deeper stack of calls; the order is that of a walk by calls.
  while (!stack.empty()) {
    Searched& top = stack.back();
    if (top.child == top.children.Size()) {
      if (top.key == top.keys.Size()) {
        const KOVISpecObject_var addedAfter = std::move(top.addedAfter);
        stack.pop_back();
        if (addedAfter && addedAfter->Answers(type)) found.Append(addedAfter);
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
      const std::size_t below = stack.size();
      {
        const KOVHandOff<Joining> offer({&stack, child->GetImpl(), type, &found});
        descendants->GetAllChildren(type, found);
      }
      if (stack.size() > below) {
        // The child joined this listing: it is added, if it is to be, once all below it is.
        if (inList) stack.back().addedAfter = child;
      } else if (inList && child->Answers(type)) {
        found.Append(child);
      }
    } else if (stack.back().lister->CanScanChild(child)) {
      stack.back().lister->Enter(stack, child, type, found);
    }
  }
}
