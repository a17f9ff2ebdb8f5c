#include "KOVQntEngine.h"

#include <deque>
#include <unordered_map>

#include "KOVScopeGuard.h"

namespace {

/// A relation that one change wakes more often than this is part of a circle.
constexpr int kMostRuns = 64;

/// How many relations, each holding a parameter that the next reads, go within one another.
constexpr int kCascadeInOrder = 32;

bool IsRelation(const KOVFeature* feature) {
  return feature != nullptr && Is<KOVIQntRelation>(feature);
}

/// The work that follows from one change.
class Agenda {
 public:
  /// Runs `start` on the agenda that is open, or on a new one that it then works off.
  template <class Start>
  static void With(Start start) {
    if (open_ != nullptr) return start(*open_);
    Agenda agenda;
    open_ = &agenda;
    const KOVScopeGuard close([] { open_ = nullptr; });
    start(agenda);
    agenda.WorkOff();
  }

  void Wake(KOVFeature& relation) {
    if (running_ != nullptr && (running_ == &relation || running_ == relation.Father())) return;
    if (!relation.GetBoolean("Active") || !relation.GetBoolean("Synchronous")) {
      relation.SetBoolean("Owed", true);
      return;
    }
    Progress& progress = progress_[&relation];
    if (!std::exchange(progress.waiting, true)) queue_.emplace_back(&relation);
  }

  KOVQnt::Boolean Run(KOVFeature& relation, const std::function<KOVQnt::Boolean()>& body) {
    const KOVScopeGuard done([this, outer = running_] { running_ = outer; });
    running_ = &relation;
    const KOVQnt::Boolean result = body();
    if (result == KOVQnt::True && relation.HasValue("Owed")) relation.Unset("Owed");
    return result;
  }

 private:
  struct Progress {
    bool waiting = false;
    int runs = 0;
  };

  void WorkOff() {
    for (; !queue_.empty(); queue_.pop_front()) {
      KOVFeature& feature = *queue_.front();
      Progress& progress = progress_[&feature];
      progress.waiting = false;
      const KOVIQntRelation_var relation = &feature;
      if (!relation || !Holds(++progress.runs <= kMostRuns, "Relations form a circle")) continue;
      Run(feature, [&] { return relation->Evaluate(); });
      if (IsRelation(feature.Father())) Wake(*feature.Father());
    }
  }

  static inline Agenda* open_ = nullptr;
  std::deque<KOVFeature_var> queue_;
  std::unordered_map<const KOVFeature*, Progress> progress_;
  const KOVFeature* running_ = nullptr;
};

bool Reads(const KOVFeature& relation, const KOVFeature& parameter) {
  return std::ranges::any_of(relation.Values("In"),
                             [&](const KOVValue& in) { return in.Object() == &parameter; });
}

}  // namespace

void KOVQntEngine::ParameterChanged(KOVFeature& parameter) {
  const bool owned = IsRelation(parameter.Father());
  if (!owned && parameter.Users().empty()) return;
  Agenda::With([&](Agenda& agenda) {
    // The owner comes first: its control would otherwise read results that are out of date.
    if (owned) agenda.Wake(*parameter.Father());
    for (const KOVValue& user : parameter.Users()) {
      KOVFeature& reader = *user.Feature();
      if (IsRelation(&reader) && Reads(reader, parameter)) agenda.Wake(reader);
    }
  });
}

KOVQnt::Boolean KOVQntEngine::Run(KOVFeature& relation,
                                  const std::function<KOVQnt::Boolean()>& body) {
  KOVQnt::Boolean result = KOVQnt::False;
  Agenda::With([&](Agenda& agenda) { result = agenda.Run(relation, body); });
  return result;
}

void KOVQntEngine::ParameterGoes(KOVFeature& parameter) {
  std::vector<KOVFeature_var> relations;
  for (const KOVValue& user : parameter.Users()) {
    if (user.Feature()->IsAKindOf("Relation")) relations.emplace_back(user.Feature());
  }
  // A relation that goes takes the parameters it holds, and they the relations that read them, and
  // so on. So many levels go within one another; those below wait for the outermost, which deletes
  // them one after the other, so that a chain of any length takes no deeper stack.
  static int levels = 0;
  static std::vector<KOVFeature_var>* waiting = nullptr;
  if (levels == kCascadeInOrder) {
    for (; !relations.empty(); relations.pop_back()) waiting->push_back(relations.back());
    return;
  }
  std::vector<KOVFeature_var> deeper;
  if (levels == 0) waiting = &deeper;
  ++levels;
  const KOVScopeGuard done([outermost = levels == 1] {
    --levels;
    if (outermost) waiting = nullptr;
  });
  for (; !relations.empty(); relations.pop_back()) relations.back()->Erase();
  if (levels > 1) return;
  for (std::size_t next = 0; next < deeper.size(); ++next) {
    if (const KOVFeature_var relation = deeper[next]) relation->Erase();
  }
}
