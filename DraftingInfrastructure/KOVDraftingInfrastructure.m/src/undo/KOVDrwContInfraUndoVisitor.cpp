/*
 * Records the modified objects in a transaction synthesis during the visits, then wakes the
 * surviving features at EndVisit. Freezing the synthesis ends the recording, so a later replay of
 * the same transaction uses the states gathered the first time. Features are sorted into ranks
 * before the first is woken, and Ranks saves repeated interface queries by remembering the rank of
 * a type.
 */
#include "KOVDrwContInfraUndoVisitor.h"

#include "KOVDrwConnector.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwSubscriber.h"
#include "KOVDrwUndo.h"
#include "KOVQntRelation.h"
#include "KOVSketchElements.h"

namespace {

/// The order in which features are woken: each after those that it may lean on.
enum Rank { kSubscriber, kConnector, kConstraint, kOther, kDimension, kDimensionPart, kRankCount };

// The order of the tests settles features that answer to several interfaces: a connector that is
// also a subscriber ranks as kConnector, because subscribers are tested last.
Rank RankOf(const KOVBaseUnknown* feature) {
  if (Is<KOVIDrwConnector>(feature)) return kConnector;
  if (Is<KOVIDrwDimDimension>(feature)) return kDimension;
  if (Is<KOVICst>(feature)) return kConstraint;
  if (Is<KOVIDrwDimDimensionLine>(feature) || Is<KOVIDrwDimValue>(feature)) return kDimensionPart;
  return Is<KOVIDrwSubscriber>(feature) ? kSubscriber : kOther;
}

/// The ranks of the types whose registrations alone decide what their features answer.
class Ranks {
 public:
  Rank Of(const KOVBaseUnknown* feature) {
    const KOVBaseUnknown* object = feature->GetImpl();
    // Here the type alone does not decide the answers, so the feature itself is asked and nothing
    // is remembered.
    if (object->IsNull() || object->IsOverridden()) return RankOf(feature);
    const auto [known, isNew] = byType_.try_emplace(&object->GetMetaObject());
    // An empty entry marks a type with a conditional registration, whose features are asked one by
    // one; for other types the first feature settles the rank.
    if (isNew && IsDecidedByType(*known->first)) known->second = RankOf(feature);
    return known->second ? *known->second : RankOf(feature);
  }

 private:
  static bool IsDecidedByType(const KOVMetaClass& type) {
    return std::ranges::none_of(
        std::array{&KOVIDrwConnector::MetaObject(), &KOVIDrwDimDimension::MetaObject(),
                   &KOVICst::MetaObject(), &KOVIDrwDimDimensionLine::MetaObject(),
                   &KOVIDrwDimValue::MetaObject(), &KOVIDrwSubscriber::MetaObject()},
        [&](const KOVMetaClass* interface) {
          const KOVMetaClass::Registration* row = type.Resolve(*interface);
          return row != nullptr && row->condition != nullptr;
        });
  }

  std::unordered_map<const KOVMetaClass*, std::optional<Rank>> byType_;
};

void Wake(const KOVBaseUnknown* feature) {
  // A subscriber that is still connected is left alone, so that it is not connected twice.
  if (const KOVIDrwSubscriber_var subscriber = feature; subscriber && !subscriber->IsConnected()) {
    subscriber->Connect();
  }
  if (const KOVIDrwUndoRedo_var listener = feature) listener->OnUndoRedo();
  if (Is<KOVIParmRestore>(feature) && IsKindOf(feature, "ConstraintDYS")) {
    KOVIParmRestore_var(feature)->Restore();
  }
}

}  // namespace

HRESULT KOVDrwContInfraUndoVisitor::Visit(KOVBaseUnknown* object) {
  if (!Present(object, "")) return E_UNEXPECTED;
  const KOVTransactionSynthesis_var& synthesis = GetTransactionSynthesis();
  if (!synthesis) return E_FAIL;
  // The synthesis is already complete from an earlier replay, so further visits succeed without
  // adding to it.
  if (synthesis->IsFrozen()) return S_OK;
  const KOVISpecMemento_var memento = object;
  return memento ? synthesis->ProcessModification(Identifier(), *memento) : E_NOINTERFACE;
}

HRESULT KOVDrwContInfraUndoVisitor::EndVisit() {
  const KOVTransactionSynthesis_var& synthesis = GetTransactionSynthesis();
  if (!Present(synthesis, "")) return E_UNEXPECTED;
  if (!synthesis->IsFrozen()) synthesis->Freeze(Identifier());

  std::array<std::vector<const KOVBaseUnknown*>, kRankCount> ranks;  // held by the synthesis
  Ranks known;
  for (const KOVSpecState& state : synthesis->States()) {
    const KOVBaseUnknown* feature = state.GetSpec().Get();
    if (feature != nullptr && Survives(state, replay_)) ranks[known.Of(feature)].push_back(feature);
  }
  // Ranks run from kSubscriber to kDimensionPart, each in the order of the states: a dimension, a
  // subscriber and a dimension line found in that order are woken as subscriber, dimension, line.
  for (const auto& rank : ranks) std::ranges::for_each(rank, Wake);
  return S_OK;
}

KOV_REGISTER_BOA(KOVIUndoVisitor, KOVDrwContInfraUndoVisitor);
