// The object behind every feature and container. The services of the stand-in use it directly; the
// product reaches it through interfaces alone.
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "KOVDocument.h"
#include "KOVStartup.h"
#include "KOVValue.h"

KOV_HANDLES(KOVFeature);

class KOVAttrKey;
class KOVContainerFeature;
class KOVJournal;
class KOVLayout;

class KOVFeature : public KOVISpecAttrAccess {
  KOV_CLASS(KOVFeature, KOVISpecAttrAccess, Component);

 public:
  /// Goes up with every change in the process.
  using Stamp = std::uint64_t;

  /// The attributes that every feature has without a key: its name and its reference.
  static constexpr KOVAttr kName = "$name";
  static constexpr KOVAttr kReference = "$reference";

  /// A new feature without a father; empty when the type is no feature's or the container is gone.
  static KOVFeature_var Create(const KOVMetaClass& lateType, const KOVBaseUnknown_var& container);
  static KOVFeature_var Create(const KOVStartup& startup, const KOVBaseUnknown_var& container) {
    return Create(startup.Type(), container);
  }
  static KOVFeature_var Create(std::string_view lateType, const KOVBaseUnknown_var& container) {
    return Create(KOVMetaClass::LateType(lateType), container);
  }
  /// A new feature in this one's container, stored as its component.
  KOVFeature_var CreateComponent(KOVAttr key, const KOVStartup& startup);

  /// The feature behind one of its own extensions.
  static KOVFeature& Of(const KOVBaseUnknown* extension) {
    return *static_cast<KOVFeature*>(extension->GetImpl());
  }

  /// Numbers the features of a document in the order of their creation.
  std::uint32_t Id() const { return id_; }
  KOVFeature* Father() const { return state_.father; }
  /// The father's attribute that holds this feature.
  KOVAttr FatherKey() const { return state_.fatherKey; }
  /// Null for a startup and for a compound container.
  KOVFeature* Container() const;
  /// Null once the document has closed.
  virtual KOVDocument* Document() const;
  const void* SubscriptionScope() const override { return Document(); }

  /// Visits the direct components in the order of the attributes. `visit` must not change this
  /// feature.
  template <class Visit>
  void ForEachComponent(Visit visit) const {
    for (const KOVValue& value : state_.values) {
      for (const KOVValue& member : value.Members()) {
        if (member.GetTag() != KOVValue::Tag::Component) break;
        visit(*member.Feature());
      }
    }
  }
  /// Visits every component below this feature, each before its own components; a `visit` that
  /// answers false for a component leaves out what lies below it. What lies deeper than the
  /// components waits on a stack of its own, so that a deep tree costs no depth of calls, and a
  /// walk that enters no component allocates nothing. `visit` must not change the features below.
  template <class Visit>
  void ForEachBelow(Visit visit) const {
    const auto enters = [&visit](KOVFeature& component) {
      if constexpr (std::is_void_v<std::invoke_result_t<Visit&, KOVFeature&>>) {
        visit(component);
        return true;
      } else {
        return static_cast<bool>(visit(component));
      }
    };
    std::vector<KOVFeature*> waiting;
    const auto wait = [&waiting](const KOVFeature& feature) {
      const std::size_t first = waiting.size();
      feature.ForEachComponent([&](KOVFeature& component) { waiting.push_back(&component); });
      std::reverse(waiting.begin() + static_cast<std::ptrdiff_t>(first), waiting.end());
    };
    ForEachComponent([&](KOVFeature& component) {
      if (!enters(component)) return;
      wait(component);
      while (!waiting.empty()) {
        KOVFeature& next = *waiting.back();
        waiting.pop_back();
        if (enters(next)) wait(next);
      }
    });
  }
  /// Likewise visits the key and the target of each link, and of the reference.
  template <class Visit>
  void ForEachLink(Visit visit) const {
    for (const KOVValue& value : state_.values) {
      if (value.key == kUsers || value.key == kInstances) continue;
      for (const KOVValue& member : value.Members()) {
        if (member.GetTag() != KOVValue::Tag::Link) break;
        visit(value.key, *member.Feature());
      }
    }
  }
  KOVList<KOVFeature_var> Components() const;
  /// What an attribute holds, as it is stored; good until the feature changes.
  std::span<const KOVValue> Values(KOVAttr key) const;
  /// The feature under a component or link, without the cost of a handle; null while it is deleted.
  KOVFeature* Target(KOVAttr key, int index = 0) const;

  /// The features of the document that link to this one, once per link, and its instances.
  std::span<const KOVValue> Users() const { return Values(kUsers); }
  std::span<const KOVValue> Instances() const { return Values(kInstances); }
  /// Whether a feature of another document has ever linked to this one. Such a link leaves no
  /// back-link, so until then the users and instances are all that link to the feature.
  bool IsLinkedFromOtherDocuments() const { return linkedFromOtherDocuments_; }
  /// Differs after each link to this feature that an edit makes or unmakes, as do its users, until
  /// a replay or a close puts back a state.
  std::uint32_t UsersEdits() const { return state_.usersEdits; }
  /// Differs after each state that a replay or a close has put back, in any feature. With the
  /// edits of a feature's users, it keys what is derived from them.
  static std::uint64_t RestoredStates() { return restoredStates_; }
  /// Differs after any edit of a feature's state but an update, a fall out of date included, and
  /// after each state put back: what a walk reads from features holds while it stays the same.
  static std::uint64_t Edits() { return edits_ + restoredStates_; }

  /// While one lives, it tells whether any feature but `within` and those below it has been
  /// edited, or any state put back. One made while another lives also counts for that one.
  class Confined {
   public:
    explicit Confined(const KOVFeature& within);
    ~Confined();
    Confined(const Confined&) = delete;
    Confined& operator=(const Confined&) = delete;

    /// Whether each edit since it was made was of `within` or below it.
    bool Kept() const { return !strayed_ && restoredStates_ == restored_; }

   private:
    const KOVFeature* outer_;
    bool outerStrayed_;
    std::uint64_t restored_ = restoredStates_;
  };

  /// How many features and containers of documents exist now, deleted ones included. A startup,
  /// which stands for its type for the whole session, is none of them. Once a document has closed,
  /// any of its features that still exists is held by a reference that was never released.
  static std::int64_t CountExisting();

  /// Leaves the father, and lives on.
  void Detach();
  /// Deletes the feature. Its components go first, each through its own LifeCycleObject.
  void Erase();
  /// The same, as the last step of the feature's own removal: where a deletion of what holds the
  /// feature asked for that removal, the deletion goes on with the feature in its own walk, as a
  /// call would, so that removals in one another to any depth take no deeper stack.
  void EraseAsLastStep();
  bool IsBeingErased() const { return erasing_; }
  /// Whether an undo, redo or abort of the feature's document is replaying its record. Until it
  /// ends, nothing comes into the document or leaves it but as the record has it.
  bool IsReplayed() const;

  /// Differs for each state of this feature and its components that anything has read, so it can
  /// key what derives from them.
  Stamp ChangeStamp() const { return Read(state_.changed); }
  /// Likewise for the feature's own attributes alone: it stays while only its components change,
  /// or while others link to it or let go of it.
  Stamp OwnStamp() const { return Read(state_.changedItself); }
  /// The last stamp given out in the process, by a change or an update of any feature. While it
  /// stays the same, no feature has changed or come up to date.
  static Stamp LatestStamp() {
    if (std::exchange(owesStamp_, false)) ++latestStamp_;
    return Read(latestStamp_);
  }
  /// The later of the last change and the last update.
  Stamp Age() const { return Read(std::max(state_.changed, state_.built)); }
  bool IsUpToDate() const { return state_.built > state_.changed && !HaveInputsChanged(); }
  bool HaveInputsChanged() const { return state_.builtInputs != InputStamps(); }
  void SetUpToDate(bool upToDate);

  KOVISpecAttrKey_var FindKey(std::string_view name) const final;
  KOVList<KOVISpecAttrKey_var> ListKeys() const final;
  bool HasKey(KOVAttr key) const final;
  bool HasValue(KOVAttr key) const final { return !Values(key).empty(); }
  int GetListSize(KOVAttr key) const final { return static_cast<int>(Values(key).size()); }
  KOVISpecAttrKey_var AddKey(std::string_view name, KOVAttrKind kind,
                             KOVAttrKind memberKind = {}) final;
  HRESULT RemoveKey(KOVAttr key) final;
  int GetInteger(KOVAttr key, int index = 0) const final { return At(key, index).Integer(); }
  HRESULT SetInteger(KOVAttr key, int value, int index = 0) final;
  double GetDouble(KOVAttr key, int index = 0) const final { return At(key, index).Real(); }
  HRESULT SetDouble(KOVAttr key, double value, int index = 0) final;
  std::vector<double> GetDoubles(KOVAttr key) const final;
  HRESULT SetDoubles(KOVAttr key, std::span<const double> values) final;
  KOVUnicodeString GetString(KOVAttr key, int index = 0) const final;
  HRESULT SetString(KOVAttr key, std::string_view value, int index = 0) final;
  KOVBaseUnknown_var GetSpecObject(KOVAttr key, int index = 0) const final;
  KOVListValKOVBaseUnknown_var GetSpecObjects(KOVAttr key) const final;
  HRESULT SetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature, int index = 0) final;
  int GetPosition(KOVAttr key, const KOVBaseUnknown_var& feature) const final;
  HRESULT SetListPosition(KOVAttr key, const KOVBaseUnknown_var& feature, int position) final;
  /// Puts these members of a list first, in this order, and the others after them in theirs: what
  /// moving each to its place in turn gives, in one pass. Refuses a feature that is not a member,
  /// or that is named twice.
  HRESULT SetListOrder(KOVAttr key, const KOVListValKOVISpecObject_var& leading);
  HRESULT GetExternalObject(KOVAttr key, KOVFlavorParam flavour, KOVBaseUnknown_var& object,
                            int index = 0) const final;
  HRESULT SetExternalObject(KOVAttr key, const KOVBaseUnknown_var& object, int index = 0) final;
  HRESULT Unset(KOVAttr key) final;
  HRESULT UnsetAt(KOVAttr key, int index) final;
  HRESULT UnsetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature) final;
  KOVListValKOVBaseUnknown_var ListPointingObjects(const IID& interface) const final;

  ~KOVFeature() override;

 protected:
  KOVFeature(const KOVLayout& layout, KOVContainerFeature* container);
  const KOVMetaClass& LateType() const;
  /// Finishes a creation: enters the new feature in its container and in the journal.
  void ComeToLife();

 private:
  friend class KOVContainerFeature;
  friend class KOVFeatureCopier;
  friend class KOVJournal;
  friend class KOVLayout;

  // The other ends of links are kept as values, so that the journal restores them like the rest.
  static constexpr KOVAttr kUsers = "$users";
  static constexpr KOVAttr kInstances = "$instances";

  /// All that an undo restores.
  struct State {
    const KOVLayout* layout = nullptr;
    KOVFeature* father = nullptr;
    KOVAttr fatherKey = "";
    bool alive = false;
    // Counts the links that edits made to the feature or unmade, in the room that `alive` leaves.
    // A replay may take it back.
    std::uint32_t usersEdits : 24 = 0;
    Stamp changed = 0;
    Stamp changedItself = 0;
    Stamp built = 0;
    Stamp builtInputs = 0;
    std::vector<KOVValue> values;
  };

  /// Whether the feature takes edits: it lives, in an open document that no undo, redo or abort
  /// is replaying. A replay restores recorded states, and what its listeners try on top is refused.
  bool IsEditable() const;
  KOVJournal* Journal() const;
  /// Counts an edit of this feature, and tells a Confined that lives of one outside it.
  void CountEdit() const {
    ++edits_;
    if (confinedTo_ != nullptr && !strayed_) CheckConfined();
  }
  void CheckConfined() const;
  /// The one door to the state: the journal records it before the first edit of a transaction.
  State& Edit();
  /// The door for an edit of the stamps alone (`changed`, `built`, `builtInputs`).
  State& EditStamps();
  /// An edit that also puts this feature and its fathers out of date.
  State& Change();
  /// Makes the object agree with `state_.alive`.
  void ApplyLife();
  /// What goes with the feature when it is deleted: its components, and a container's members.
  KOVList<KOVFeature_var> ErasedWithIt();
  /// The last step of a deletion, once what goes with the feature has gone.
  void EraseItself();

  const KOVValue& At(KOVAttr key, int index) const;
  HRESULT Write(KOVAttr key, KOVValue value, int index);
  bool CanAdopt(const KOVFeature& component) const;
  void Put(KOVAttr key, bool isList, std::size_t offset, KOVValue value);
  /// Sets the value at `position` of the state, or adds it past the last; for a single value
  /// without another end, once the journal has recorded the state.
  void PutSingle(KOVAttr key, std::size_t position, KOVValue value);
  /// Adds a value past the last of the state.
  std::vector<KOVValue>::iterator AddValue(KOVValue value);
  KOVValue Take(KOVAttr key, std::size_t offset);
  void Connect(KOVAttr key, const KOVValue& value);
  void Disconnect(KOVAttr key, const KOVValue& value);
  /// Counts a link that an edit made to this feature or unmade.
  void CountUsersEdit();
  void DropLinkTo(const KOVFeature& target);
  Stamp InputStamps() const;

  /// A change stamps the feature and all its fathers, as a stamp newer than all before it. A
  /// change of the feature changed last, or of one of its components, may take the same stamp
  /// instead: the stamp that it replaces is then nowhere left, so that no comparison of stamps
  /// can tell. So may the change of a father that a feature changed last leaves as it is deleted,
  /// as its stamp is dropped with the rest of its state before anything can read it. It does so
  /// until anything reads a stamp, history moves or a state is put back. Then its climb ends at
  /// the first father that has the stamp, as that one's fathers have it too.
  static Stamp Read(Stamp stamp) {
    CloseStamp();
    return stamp;
  }
  static Stamp NewStamp();
  Stamp StampOfChange();
  static void CloseStamp() { lastChanged_ = nullptr; }

  static inline Stamp latestStamp_ = 0;
  static inline std::uint64_t restoredStates_ = 0;
  static inline std::uint64_t edits_ = 0;
  // Whose change the latest stamp was given to, while another below it may share it.
  static inline const KOVFeature* lastChanged_ = nullptr;
  // The feature whose deletion is taking it from its father and dropping its state.
  static inline const KOVFeature* leaving_ = nullptr;
  // Whether the latest change was such a feature's, which left the latest stamp where it was.
  static inline bool owesStamp_ = false;
  // What the innermost Confined that lives allows to be edited, and whether anything else was.
  static inline const KOVFeature* confinedTo_ = nullptr;
  static inline bool strayed_ = false;

  State state_;
  KOVHandle<KOVContainerFeature> container_;
  std::uint32_t id_ = 0;
  std::uint32_t slot_ = 0;  // where the container lists it
  // What the journal's pending changes keep of the feature, and where.
  enum class Recorded : std::uint8_t { No, Stamps, Whole };
  std::uint32_t recordedAt_ = 0;
  Recorded recorded_ = Recorded::No;
  bool erasing_ = false;
  const bool isStartup_;
  bool linkedFromOtherDocuments_ = false;
};
