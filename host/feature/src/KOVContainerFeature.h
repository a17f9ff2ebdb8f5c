#pragma once

#include <vector>

#include "KOVFeature.h"

/// The C++ class of containers. A container holds one reference to each living member.
class KOVContainerFeature final : public KOVFeature {
 public:
  /// The container that `object` stands for, or null.
  static KOVContainerFeature* From(const KOVBaseUnknown_var& object);

  /// `parent` is null for the compound container.
  KOVContainerFeature(const KOVLayout& layout, KOVDocument& document, KOVContainerFeature* parent);

  const KOVMetaClass& GetMetaObject() const override { return LateType(); }
  KOVDocument* Document() const override { return document_; }

  /// Visits the living members, containers first, until `visit` answers false.
  template <class Visit>
  void ForEachMember(bool containersOnly, Visit visit) const {
    for (const Members* members : {&containers_, &features_}) {
      for (KOVFeature* member : members->slots) {
        if (member != nullptr && !member->IsNull() && !visit(*member)) return;
      }
      if (containersOnly) return;
    }
  }

  /// A member keeps its place while it is deleted, so that an undo restores the order.
  void Enter(KOVFeature& member);
  void Leave(const KOVFeature& member);

  /// Deletes this container and all below it at once, without hooks and without a record.
  void Close();

 private:
  struct Members {
    std::vector<KOVFeature*> slots;
    std::size_t vacant = 0;
  };

  Members& MembersLike(const KOVFeature& member);
  void CollectAll(std::vector<KOVFeature_var>& all);

  KOVDocument* document_;
  Members containers_;
  Members features_;
};
