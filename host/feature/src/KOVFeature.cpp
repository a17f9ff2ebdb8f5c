// The life of a feature: creation, the door to its state, links in both directions, deletion.
#include "KOVFeature.h"

#include <atomic>
#include <functional>
#include <ranges>
#include <utility>

#include "KOVContainerFeature.h"
#include "KOVHandOff.h"
#include "KOVJournal.h"
#include "KOVLayout.h"
#include "KOVScopeGuard.h"

namespace {

using Tag = KOVValue::Tag;

constexpr std::size_t kValuesPerBlock = 4;

std::atomic<std::int64_t> existing{0};

}  // namespace

KOVFeature::Stamp KOVFeature::NewStamp() {
  CloseStamp();
  owesStamp_ = false;
  return ++latestStamp_;
}

KOVFeature::Stamp KOVFeature::StampOfChange() {
  // A feature on its way out, once it has left its father, loses its stamp with the rest of its
  // state before anything can read it: while no stamp has been read, it takes the latest, and owes
  // the latest stamp the step past it that a stamp of its own would have made.
  if (this == leaving_ && Father() == nullptr && lastChanged_ != nullptr) {
    owesStamp_ = true;
    return latestStamp_;
  }
  const bool shared =
      lastChanged_ != nullptr && (lastChanged_ == this || lastChanged_ == Father() ||
                                  (lastChanged_ == leaving_ && leaving_->Father() == this));
  lastChanged_ = this;
  // A change after the one that owed is the latest, as it would have been.
  owesStamp_ = false;
  return shared ? latestStamp_ : ++latestStamp_;
}

KOVFeature::KOVFeature(const KOVLayout& layout, KOVContainerFeature* container)
    : state_{.layout = &layout},
      container_(container),
      isStartup_(container == nullptr && !layout.IsContainer()) {
  MarkDeleted(true);
  if (!isStartup_) existing.fetch_add(1, std::memory_order_relaxed);
}

KOVFeature::~KOVFeature() {
  if (lastChanged_ == this) CloseStamp();
  if (container_.Get() != nullptr) container_->Leave(*this);
  if (!isStartup_) existing.fetch_sub(1, std::memory_order_relaxed);
  if (container_.Get() == nullptr || container_->References() > 1) return;
  // A container that this was the last to hold goes once this is gone, not from within: containers
  // in one another, each held by those inside it, go one after the other however deep they lie.
  static thread_local std::vector<KOVHandle<KOVContainerFeature>>* releasing = nullptr;
  if (releasing != nullptr) {
    releasing->push_back(std::move(container_));
    return;
  }
  std::vector<KOVHandle<KOVContainerFeature>> containers;
  containers.push_back(std::move(container_));
  releasing = &containers;
  while (!containers.empty()) {
    const KOVHandle<KOVContainerFeature> container = std::move(containers.back());
    containers.pop_back();
  }
  releasing = nullptr;
}

std::int64_t KOVFeature::CountExisting() { return existing.load(std::memory_order_relaxed); }

KOVFeature_var KOVFeature::Create(const KOVMetaClass& lateType,
                                  const KOVBaseUnknown_var& container) {
  const KOVLayout* layout = KOVLayout::Of(lateType);
  KOVContainerFeature* home = KOVContainerFeature::From(container);
  if (layout == nullptr || layout->IsContainer() || home == nullptr) return nullptr;
  if (home->IsReplayed()) return nullptr;
  return KOVFeature_var::Adopt(new KOVPlainFeature(*layout, home));
}

KOVFeature_var KOVFeature::CreateComponent(KOVAttr key, const KOVStartup& startup) {
  KOVFeature_var component = IsNull() ? nullptr : Create(startup, Container());
  if (component && FAILED(SetSpecObject(key, component))) component->Erase();
  return component ? component : nullptr;
}

void KOVFeature::ComeToLife() {
  if (KOVDocument* document = Document()) id_ = document->Journal().NextFeatureId();
  if (container_.Get() != nullptr) container_->Enter(*this);
  State& state = Change();
  state.alive = true;
  state.values = state.layout->InitialValues();
  ApplyLife();
}

void KOVFeature::ApplyLife() {
  if (state_.alive != IsNull()) return;
  MarkDeleted(!state_.alive);
  if (container_.Get() == nullptr) return;
  if (state_.alive) {
    AddRef();
  } else {
    Release();
  }
}

const KOVMetaClass& KOVFeature::LateType() const { return state_.layout->Type(); }

KOVFeature* KOVFeature::Container() const { return container_.Get(); }

KOVDocument* KOVFeature::Document() const {
  return container_.Get() != nullptr ? container_.Get()->Document() : nullptr;
}

bool KOVFeature::IsReplayed() const {
  const KOVDocument* document = Document();
  return document != nullptr && document->IsReplaying();
}

bool KOVFeature::IsEditable() const {
  const KOVDocument* document = Document();
  return !IsNull() && document != nullptr && !document->IsReplaying();
}

KOVJournal* KOVFeature::Journal() const {
  KOVDocument* document = Document();
  return document != nullptr ? &document->Journal() : nullptr;
}

KOVFeature::Confined::Confined(const KOVFeature& within)
    : outer_(std::exchange(confinedTo_, &within)), outerStrayed_(std::exchange(strayed_, false)) {
  // The edits that this one allows may lie outside what the outer one does.
  if (outer_ != nullptr) {
    const KOVFeature* above = &within;
    while (above != nullptr && above != outer_) above = above->Father();
    if (above == nullptr) outerStrayed_ = true;
  }
}

KOVFeature::Confined::~Confined() {
  const bool strayed = !Kept();
  confinedTo_ = outer_;
  strayed_ = outerStrayed_ || (outer_ != nullptr && strayed);
}

void KOVFeature::CheckConfined() const {
  const KOVFeature* above = this;
  while (above != nullptr && above != confinedTo_) above = above->Father();
  if (above == nullptr) strayed_ = true;
}

KOVFeature::State& KOVFeature::Edit() {
  CountEdit();
  if (KOVDocument* document = Document()) document->Journal().Record(*this);
  return state_;
}

KOVFeature::State& KOVFeature::EditStamps() {
  if (KOVDocument* document = Document()) document->Journal().RecordStamps(*this);
  return state_;
}

KOVFeature::State& KOVFeature::Change() {
  CountEdit();
  KOVDocument* document = Document();
  if (document == nullptr) return state_;
  KOVJournal& journal = document->Journal();
  const Stamp now = StampOfChange();
  journal.NoteChange();
  journal.Record(*this);
  state_.changed = now;
  state_.changedItself = now;
  for (KOVFeature* father = Father(); father != nullptr && father->state_.changed != now;
       father = father->Father()) {
    journal.RecordStamps(*father);
    father->state_.changed = now;
  }
  return state_;
}

std::vector<KOVValue>::iterator KOVFeature::AddValue(KOVValue value) {
  std::vector<KOVValue>& values = state_.values;
  const KOVLayout& layout = *state_.layout;
  if (values.size() == values.capacity()) {
    // A first block takes what the features of the layout have come to hold, up to two blocks, so
    // that a feature mostly grows once and holds no more room than its like need.
    const std::size_t usual = std::min(layout.MostValuesHeld(), 2 * kValuesPerBlock);
    values.reserve(std::max(values.size() + kValuesPerBlock, usual));
  }
  const auto added = values.insert(values.end(), std::move(value));
  layout.NoteValuesHeld(values.size());
  return added;
}

void KOVFeature::PutSingle(KOVAttr key, std::size_t position, KOVValue value) {
  value.key = key;
  std::vector<KOVValue>& values = state_.values;
  if (position < values.size()) {
    values[position] = std::move(value);
  } else {
    AddValue(std::move(value));
  }
}

void KOVFeature::Put(KOVAttr key, bool isList, std::size_t offset, KOVValue value) {
  std::vector<KOVValue>& values = Edit().values;
  auto stored = std::ranges::find(values, key, &KOVValue::key);
  if (stored == values.end()) stored = AddValue(isList ? KOVValue::EmptyList() : KOVValue());
  if (isList) {
    KOVJournal* journal = Journal();
    KOVValueList& list = stored->EditList(journal);
    if (list.IsHeldByJournal()) journal->NoteListEdit(*this, *stored, offset, value, true);
    list.Insert(offset, std::move(value));
  } else {
    *stored = std::move(value);
  }
  stored->key = key;
}

KOVValue KOVFeature::Take(KOVAttr key, std::size_t offset) {
  std::vector<KOVValue>& values = Edit().values;
  auto stored = std::ranges::find(values, key, &KOVValue::key);
  if (stored->Members().size() > 1) {
    KOVJournal* journal = Journal();
    KOVValueList& list = stored->EditList(journal);
    KOVValue taken = list.Take(offset);
    if (list.IsHeldByJournal()) journal->NoteListEdit(*this, *stored, offset, taken, false);
    return taken;
  }
  // The list leaves the state whole; a record that holds it gets its members back by the edits.
  KOVValue last = stored->Members().front();
  values.erase(stored);
  return last;
}

void KOVFeature::Connect(KOVAttr key, const KOVValue& value) {
  KOVFeature* target = value.Feature();
  if (value.GetTag() == Tag::Component) {
    State& state = target->Edit();
    state.father = this;
    state.fatherKey = key;
  } else if (value.GetTag() == Tag::Link && target->Document() != Document()) {
    target->linkedFromOtherDocuments_ = true;
  } else if (value.GetTag() == Tag::Link) {
    const KOVAttr otherEnd = key == kReference ? kInstances : kUsers;
    target->Put(otherEnd, true, target->Values(otherEnd).size(), {Tag::Link, this});
    target->CountUsersEdit();
  }
}

void KOVFeature::Disconnect(KOVAttr key, const KOVValue& value) {
  KOVFeature* target = value.Feature();
  if (value.GetTag() == Tag::Component) {
    State& state = target->Edit();
    state.father = nullptr;
    state.fatherKey = "";
  } else if (value.GetTag() == Tag::Link && target->Document() == Document()) {
    const KOVAttr otherEnd = key == kReference ? kInstances : kUsers;
    target->Take(otherEnd, target->GetPosition(otherEnd, this) - 1);
    target->CountUsersEdit();
  }
}

void KOVFeature::CountUsersEdit() {
  ++state_.usersEdits;
  // Come round, the count could meet one that a key holds: that is as if a state were put back.
  if (state_.usersEdits == 0) ++restoredStates_;
}

void KOVFeature::DropLinkTo(const KOVFeature& target) {
  for (const KOVValue& value : state_.values) {
    const KOVAttr key = value.key;
    if (key == kUsers || key == kInstances || key == kReference) continue;
    if (value.Members().front().GetTag() != Tag::Link) continue;
    if (SUCCEEDED(UnsetSpecObject(key, &target))) return;
  }
}

KOVList<KOVFeature_var> KOVFeature::Components() const {
  KOVList<KOVFeature_var> components;
  ForEachComponent([&](KOVFeature& component) { components.Append(&component); });
  return components;
}

void KOVFeature::Detach() {
  if (Father() != nullptr) Father()->UnsetSpecObject(FatherKey(), this);
}

namespace {

/// The component whose removal a deletion is asking for, and how that deletion takes it into its
/// walk.
struct AskedToRemove {
  const KOVFeature* component = nullptr;
  const std::function<void(KOVFeature&)>* takeIn = nullptr;
};

}  // namespace

void KOVFeature::EraseAsLastStep() {
  if (const auto asked = KOVHandOff<AskedToRemove>::Take(
          [this](const AskedToRemove& offered) { return offered.component == this; })) {
    (*asked->takeIn)(*this);
    return;
  }
  Erase();
}

void KOVFeature::Erase() {
  const auto erasable = [](const KOVFeature& feature) {
    return !feature.IsNull() && !feature.IsReplayed() && !feature.erasing_ &&
           feature.container_.Get() != nullptr;
  };
  if (!erasable(*this)) return;
  // The features whose deletion has begun, each with what goes with it, from the last to the
  // first: a deep tree is deleted on this stack rather than by calls within calls.
  struct Level {
    KOVFeature_var feature;
    KOVList<KOVFeature_var> contents;
    int position = 0;
  };
  std::vector<Level> levels;
  const KOVScopeGuard done([&levels] {
    for (Level& level : levels) level.feature->erasing_ = false;
  });
  const auto open = [&levels](KOVFeature& feature) {
    feature.erasing_ = true;
    KOVList<KOVFeature_var> contents = feature.ErasedWithIt();
    const int last = contents.Size();
    levels.push_back({&feature, std::move(contents), last});
  };
  // A component whose removal ends by erasing it is opened here, as the walk would have.
  const std::function<void(KOVFeature&)> takeIn = [&](KOVFeature& component) {
    if (erasable(component)) open(component);
  };
  open(*this);
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.position > 0) {
      KOVFeature& part = *level.contents[level.position--];
      if (!KOVHasPlainAnswer<LifeCycleObject>(part)) {
        if (LifeCycleObject_var lifeCycle = &part) {
          const KOVHandOff<AskedToRemove> offer({&part, &takeIn});
          lifeCycle->remove();
        }
      }
      // A component cannot refuse to go with its father.
      if (erasable(part)) open(part);
      continue;
    }
    KOVFeature& feature = *level.feature;
    feature.EraseItself();
    feature.erasing_ = false;
    levels.pop_back();
  }
}

KOVList<KOVFeature_var> KOVFeature::ErasedWithIt() {
  KOVList<KOVFeature_var> contents = Components();
  if (state_.layout->IsContainer()) {
    static_cast<KOVContainerFeature*>(this)->ForEachMember(false, [&](KOVFeature& member) {
      if (member.Father() == nullptr) contents.Append(&member);
      return true;
    });
  }
  return contents;
}

void KOVFeature::EraseItself() {
  // While this feature leaves, its father's change may share the stamp of this one's, which the
  // father has too, and this one's own changes the latest stamp, as this one's stamp goes below.
  const KOVFeature* const enclosing = leaving_;
  leaving_ = this;
  Detach();
  while (!Users().empty()) Users().back().Feature()->DropLinkTo(*this);
  while (!Instances().empty()) Instances().back().Feature()->Unset(kReference);
  // Only links and components have another end to tell; the reset below drops all other values
  // at once.
  const auto lastWithAnotherEnd = [&] {
    return std::ranges::find_if(state_.values | std::views::reverse, [](const KOVValue& value) {
      const Tag tag = value.Members().empty() ? Tag::None : value.Members().front().GetTag();
      return tag == Tag::Link || tag == Tag::Component;
    });
  };
  for (auto value = lastWithAnotherEnd(); value != state_.values.rend();
       value = lastWithAnotherEnd()) {
    if (FAILED(Unset(value->key))) break;
  }
  Change() = {.layout = state_.layout};
  leaving_ = enclosing;
  if (lastChanged_ == this) CloseStamp();
  ApplyLife();
  Unbind();
}

KOVFeature::Stamp KOVFeature::InputStamps() const {
  // Each stamp is scrambled before it is added: an input taken back to an older state by an undo
  // elsewhere, while another moves on, must not bring a plain sum back to what it was.
  const auto scrambled = [](Stamp stamp) {
    stamp = (stamp ^ (stamp >> 30U)) * 0xbf58476d1ce4e5b9U;
    stamp = (stamp ^ (stamp >> 27U)) * 0x94d049bb133111ebU;
    return stamp ^ (stamp >> 31U);
  };
  Stamp sum = 0;
  for (KOVAttr key : state_.layout->Inputs()) {
    for (const KOVValue& value : Values(key)) {
      // A component or a link holds the feature itself; only an external object may need resolving.
      if (const KOVFeature* input = value.Feature()) {
        if (!input->IsNull()) sum += scrambled(input->state_.changed);
        continue;
      }
      KOVBaseUnknown_var object = value.Object();
      if (KOVIResolvableLink_var link = object; link && FAILED(link->Resolve(false, object)))
        continue;
      if (KOVFeature_var input = object) sum += scrambled(input->state_.changed);
    }
  }
  return sum;
}

void KOVFeature::SetUpToDate(bool upToDate) {
  if (IsNull() || IsReplayed()) return;
  if (upToDate) {
    const Stamp inputs = InputStamps();
    State& state = EditStamps();
    state.built = NewStamp();
    state.builtInputs = inputs;
    return;
  }
  ++edits_;
  for (KOVFeature* feature = this; feature != nullptr; feature = feature->Father()) {
    if (feature->state_.built != 0) feature->EditStamps().built = 0;
  }
}
