/*
 * Keeps the tree of containers and features of a document and answers the container interfaces for
 * it. A container lists its child containers and its features apart, in slots whose index each
 * member remembers. Enter and Leave maintain the slots, the queries of KOVContainerExt walk them
 * through ForEachMember, and Close empties a whole subtree.
 */
#include "KOVContainerFeature.h"

#include <algorithm>

#include "KOVLayout.h"
#include "ties/KOVICompoundContainer.h"
#include "ties/KOVIFactoryOfContainers.h"

KOVContainerFeature* KOVContainerFeature::From(const KOVBaseUnknown_var& object) {
  const KOVFeature_var feature = object;
  if (!feature || !feature->state_.layout->IsContainer()) return nullptr;
  return static_cast<KOVContainerFeature*>(feature.Get());
}

KOVContainerFeature::KOVContainerFeature(const KOVLayout& layout, KOVDocument& document,
                                         KOVContainerFeature* parent)
    : KOVFeature(layout, parent), document_(&document) {
  // This runs in the body because document_ and the member lists are not yet set while the base
  // constructor runs.
  ComeToLife();
}

KOVContainerFeature::Members& KOVContainerFeature::MembersLike(const KOVFeature& member) {
  return member.state_.layout->IsContainer() ? containers_ : features_;
}

void KOVContainerFeature::Enter(KOVFeature& member) {
  Members& members = MembersLike(member);
  // Gaps are squeezed out once they exceed half of the slots: of 5 slots, 2 gaps stay but 3 do
  // not. The order is kept, and the members are renumbered because Leave finds them by index.
  if (members.vacant * 2 > members.slots.size()) {
    std::erase(members.slots, nullptr);
    members.vacant = 0;
    for (std::uint32_t slot = 0; KOVFeature * moved : members.slots) moved->slot_ = slot++;
  }
  member.slot_ = members.slots.size();
  members.slots.push_back(&member);
}

void KOVContainerFeature::Leave(const KOVFeature& member) {
  Members& members = MembersLike(member);
  // The slot becomes a gap instead of being erased, so the indexes of the other members stay
  // right.
  members.slots[member.slot_] = nullptr;
  ++members.vacant;
}

void KOVContainerFeature::CollectAll(std::vector<KOVFeature_var>& all) {
  // The containers below wait on a stack of their own, so that containers in one another to any
  // depth take no deeper stack; each comes with its features before the containers it holds.
  std::vector<KOVContainerFeature*> waiting{this};
  while (!waiting.empty()) {
    KOVContainerFeature* const container = waiting.back();
    waiting.pop_back();
    container->document_ = nullptr;
    all.emplace_back(container);
    for (KOVFeature* member : container->features_.slots) {
      if (member != nullptr) all.emplace_back(member);
    }
    const std::size_t first = waiting.size();
    for (KOVFeature* member : container->containers_.slots) {
      if (member != nullptr) waiting.push_back(static_cast<KOVContainerFeature*>(member));
    }
    // The stack pops from its end, so the new entries are reversed to visit the containers in slot
    // order.
    std::reverse(waiting.begin() + static_cast<std::ptrdiff_t>(first), waiting.end());
  }
}

void KOVContainerFeature::Close() {
  // References to the whole subtree are taken first, so no feature is destroyed halfway. The reset
  // keeps the layout, which From and MembersLike read, and Unbind waits until every state has been
  // reset.
  std::vector<KOVFeature_var> all;
  CollectAll(all);
  for (const KOVFeature_var& feature : all) {
    feature->state_ = {.layout = feature->state_.layout};
    ++KOVFeature::restoredStates_;
    KOVFeature::CloseStamp();
    feature->ApplyLife();
  }
  for (const KOVFeature_var& feature : all) feature->Unbind();
}

namespace {

class KOVContainerExt : public KOVIContainer {
  KOV_CLASS(KOVContainerExt, KOVIContainer, CachedExtension, kContainerType);

 public:
  KOVListValKOVBaseUnknown_var ListMembers(std::string_view interfaceName) const override {
    KOVListValKOVBaseUnknown_var members;
    ForEachAnswering(interfaceName, [&](KOVFeature& member) {
      members.Append(&member);
      return true;
    });
    return members;
  }

  KOVBaseUnknown_var FindMember(std::string_view interfaceName) const override {
    KOVBaseUnknown_var first;
    ForEachAnswering(interfaceName, [&](KOVFeature& member) {
      first = &member;
      return false;
    });
    return first;
  }

  KOVIContainer_var GetContainer(std::string_view name) const {
    // A container goes by the name of its type, and only direct members are searched.
    for (const KOVBaseUnknown_var& member : ListMembers(KOVIContainer::ClassName())) {
      if (member->IsA() == name) return member;
    }
    return nullptr;
  }

  KOVIContainer_var CreateContainer(std::string_view name, std::string_view containerType) {
    // A deleted container is turned away before Document() is dereferenced, as Close sets the
    // document to null.
    if (IsNull() || name.empty()) return nullptr;
    const KOVLayout* layout = KOVLayout::OfContainer(name, containerType);
    if (layout == nullptr) return nullptr;
    return KOVNew<KOVContainerFeature>(*layout, *Self().Document(), &Self());
  }

 private:
  KOVContainerFeature& Self() const { return *static_cast<KOVContainerFeature*>(GetImpl()); }

  template <class Visit>
  void ForEachAnswering(std::string_view interfaceName, Visit visit) const {
    const KOVMetaClass* interface = KOVMetaClass::Find(interfaceName);
    if (interface == nullptr) return;
    // Asking for KOVIContainer itself ends the walk before the features. A member that does not
    // answer yields true, which means go on, so only `visit` can stop the walk.
    Self().ForEachMember(interface == &KOVIContainer::MetaObject(), [&](KOVFeature& member) {
      return !member.Answers(*interface) || visit(member);
    });
  }
};

bool IsTopOfDocument(const KOVBaseUnknown& container) {
  return KOVFeature::Of(&container).Container() == nullptr;
}

}  // namespace

KOV_REGISTER_BOA(KOVIContainer, KOVContainerExt);
KOV_REGISTER_TIE(KOVIFactoryOfContainers, KOVContainerExt);
// The extension answers as a compound container only where no container lies above it.
KOV_REGISTER_TIE(KOVICompoundContainer, KOVContainerExt, IsTopOfDocument);
