// How a pasted detail or ditto comes to a name that none of its namesakes has.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "KOVDetails.h"
#include "KOVDifTemplate.h"
#include "KOVDrawingModel.h"
#include "KOVDrwCCP.h"
#include "KOVEvents.h"
#include "KOVFreeNumbers.h"

using namespace ccp;

namespace {

/// A name of the form "base[index]". Any other name is all base.
struct IndexedName {
  static constexpr int kNone = -1;
  static constexpr int kFirstCopy = 2;

  explicit IndexedName(KOVUnicodeString name) : base(std::move(name)) {
    const std::size_t open = base.rfind('[');
    if (open == KOVUnicodeString::npos || !base.ends_with(']')) return;
    int number = 0;
    const auto [end, error] = std::from_chars(&base[open + 1], &base.back(), number);
    if (error != std::errc() || end != &base.back()) return;
    index = number;
    base.resize(open);
  }

  KOVUnicodeString base;
  int index = kNone;
};

/// The names that the features from whose names the element's must differ bear, by base. It
/// follows the renaming of those among them that it is told of, and those that it is told join
/// them. It knows them by address alone, so that kept from one paste to the next it holds none of
/// them: it serves only while no feature has been edited since it was last known to be current.
class Namesakes {
 public:
  explicit Namesakes(const KOVListValKOVISpecObject_var& features) : isEmpty_(features.IsEmpty()) {
    for (const KOVIAlias_var& feature : ListOf<KOVIAlias>(features)) Join(feature);
  }

  /// Whether there is no feature at all, in which case the element keeps its name.
  bool IsEmpty() const { return isEmpty_; }

  /// How many features it counts.
  int Size() const { return size_; }

  /// Counts a feature among them from now on, unless it already is.
  void Join(const KOVIAlias_var& feature) {
    if (!feature || !members_.Insert(Identity(feature)).second) return;
    ++size_;
    isEmpty_ = false;
    Enter(feature);
  }

  /// Renames one of the features, or any other one.
  void Rename(const KOVIAlias_var& feature, const KOVUnicodeString& name) {
    const bool isMember = members_.Contains(Identity(feature));
    if (isMember) Leave(feature);
    feature->SetAlias(name);
    if (isMember) Enter(feature);
  }

  int SmallestFreeIndex(const KOVUnicodeString& base) {
    return static_cast<int>(IndexesOf(base).SmallestFree());
  }

 private:
  static const void* Identity(const KOVIAlias_var& feature) { return feature.Impl(); }

  /// The indexes from 2 that the names of one base hold, each as often as it is held.
  KOVFreeNumbers& IndexesOf(const KOVUnicodeString& base) {
    return byBase_.try_emplace(base, IndexedName::kFirstCopy).first->second;
  }

  void Enter(const KOVIAlias_var& feature) {
    const IndexedName name(feature->GetAlias());
    if (name.index >= IndexedName::kFirstCopy) IndexesOf(name.base).Take(name.index);
  }

  void Leave(const KOVIAlias_var& feature) {
    const IndexedName name(feature->GetAlias());
    if (name.index < IndexedName::kFirstCopy) return;
    if (const auto found = byBase_.find(name.base); found != byBase_.end()) {
      found->second.Drop(name.index);
    }
  }

  bool isEmpty_;
  int size_ = 0;
  KOVAddressTable<> members_;
  std::unordered_map<KOVUnicodeString, KOVFreeNumbers> byBase_;
};

/// The namesakes of each feature's dittos or details, kept by that feature's address.
class NamesakesBy {
 public:
  Namesakes& Of(const KOVBaseUnknown_var& owner,
                const std::function<KOVListValKOVISpecObject_var()>& read) {
    auto found = byOwner_.find(owner.Impl());
    if (found == byOwner_.end()) found = byOwner_.try_emplace(owner.Impl(), read()).first;
    return found->second;
  }

  Namesakes* Find(const KOVBaseUnknown_var& owner) {
    const auto found = byOwner_.find(owner.Impl());
    return found != byOwner_.end() ? &found->second : nullptr;
  }

  void Forget(const KOVBaseUnknown_var& owner) { byOwner_.erase(owner.Impl()); }

  // Every settled component forgets them, so this keeps no buckets to wipe.
  void Forget() {
    if (!byOwner_.empty()) byOwner_ = {};
  }

 private:
  std::unordered_map<const KOVBaseUnknown*, Namesakes> byOwner_;
};

/// The namesakes kept while pasted dittos, or pasted details, are named one after another: those of
/// the dittos of each detail, and those of the details of each drawing. They are kept from one
/// paste to the next too, as long as nothing is edited in between: a paste that begins while the
/// features are as they were when the last naming ended carries them on.
struct PasteNamesakes {
  int openings = 0;
  NamesakesBy byDetail;
  NamesakesBy byDrawing;
  /// The edits of features as they stood when the namesakes were last known to be current.
  std::optional<std::uint64_t> keptAt;
  int pastes = 0;
  /// Whether the namesakes were current when the paste that runs began.
  bool carried = false;
  /// The dittos that this paste brought and that have yet to join the namesakes of their detail.
  KOVList<KOVI2DDitto_var> arriving;
  /// The calls of subscribers when the namesakes were last known to be current, and when the
  /// naming that runs began. A subscriber may edit anything while a paste runs, even before its
  /// first name is read, and yet leave no trace in the edits when the next one begins.
  std::uint64_t calls = 0;
  std::uint64_t callsAtStart = 0;
  /// Whether the carried namesakes have yet to be checked against those calls, at the first name.
  bool isUnchecked = false;
};

PasteNamesakes& KeptNamesakes() {
  static PasteNamesakes kept;
  return kept;
}

void Rename(const KOVIAlias_var& element, const KOVUnicodeString& name, Namesakes* namesakes) {
  if (namesakes != nullptr) return namesakes->Rename(element, name);
  element->SetAlias(name);
}

/// A ditto loses whatever follows its last dot, a detail only a number.
void CutDotSuffix(const KOVIAlias_var& element, Namesakes* namesakes) {
  const KOVUnicodeString name = element->GetAlias();
  const std::size_t dot = name.rfind('.');
  if (dot == KOVUnicodeString::npos) return;
  const bool isNumber = dot + 1 < name.size() &&
                        name.find_first_not_of("0123456789", dot + 1) == KOVUnicodeString::npos;
  if (isNumber || Is<KOVI2DDitto>(element)) Rename(element, name.substr(0, dot), namesakes);
}

KOVListValKOVISpecObject_var AllDetails(const KOVIDrawing_var& drawing) {
  KOVListValKOVISpecObject_var details;
  if (!drawing) return details;
  for (const KOVISheet_var& sheet : ListOf<KOVISheet>(drawing->GetSheetList())) {
    bool isDetailSheet = false;
    if (FAILED(sheet->IsDetail(&isDetailSheet)) || !isDetailSheet) continue;
    const KOVListValKOVISpecObject_var views = sheet->GetViewList();
    for (int position = kFixedViewCount + 1; position <= views.Size(); ++position) {
      if (views[position]) details.Append(views[position]);
    }
  }
  return details;
}

/// Whether `AllDetails` would now find the detail, without listing them: it lies on a detail sheet
/// of the drawing, and is neither of the sheet's first two views.
bool IsDetailOf(const KOVISpecObject_var& detail, const KOVIDrawing_var& drawing) {
  const KOVISheet_var sheet = KOVSheetBeyondFixedViews(detail, drawing);
  bool isDetailSheet = false;
  return sheet && SUCCEEDED(sheet->IsDetail(&isDetailSheet)) && isDetailSheet;
}

/// The dittos that a paste brought are instances of their detail already when the first of them is
/// named, so they join the namesakes that an earlier paste left, as they would have been read then.
void JoinArriving(NamesakesBy& byDetail, KOVList<KOVI2DDitto_var>& arriving) {
  for (const KOVI2DDitto_var& ditto : arriving) {
    const KOVISpecObject_var detail = ditto ? ditto->Detail() : nullptr;
    if (Namesakes* namesakes = detail ? byDetail.Find(detail) : nullptr) namesakes->Join(ditto);
  }
  arriving.RemoveAll();
}

/// The instances of the ditto's detail, read once while pasted dittos are named one after another.
/// What a paste makes besides its copies may bring instances of details that it did not paste
/// dittos of, such as those in a detail copied into the drawing for a ditto: namesakes that count
/// other than the instances that the detail has are read again.
Namesakes* NamesakesOfDitto(const KOVI2DDitto_var& ditto, std::optional<Namesakes>& own) {
  const KOVISpecObject_var detail = ditto->Detail();
  if (!Present(detail)) return nullptr;
  const auto instances = [&] { return KOVSpecObjServices::ListInstances(detail); };
  PasteNamesakes& kept = KeptNamesakes();
  if (kept.openings == 0) return &own.emplace(instances());
  JoinArriving(kept.byDetail, kept.arriving);
  if (const Namesakes* known = kept.byDetail.Find(detail);
      known != nullptr && known->Size() != KOVSpecObjServices::CountInstances(detail)) {
    kept.byDetail.Forget(detail);
  }
  return &kept.byDetail.Of(detail, instances);
}

/// The details of the drawing, read once while pasted details are named one after another. Each
/// has been placed when its turn comes, so it joins them then.
Namesakes* NamesakesOfDetail(const KOVISpecObject_var& detail, const KOVIDrawing_var& drawing,
                             std::optional<Namesakes>& own) {
  if (KeptNamesakes().openings == 0 || !drawing) return &own.emplace(AllDetails(drawing));
  Namesakes& kept = KeptNamesakes().byDrawing.Of(drawing, [&] { return AllDetails(drawing); });
  if (IsDetailOf(detail, drawing)) kept.Join(detail);
  return &kept;
}

/// Those from whose names the element's must differ; none when it is to keep its name.
Namesakes* NamesakesOf(const KOVBaseUnknown_var& element, const KOVISpecObject_var& target,
                       std::optional<Namesakes>& own) {
  PasteNamesakes& kept = KeptNamesakes();
  if (std::exchange(kept.isUnchecked, false) && KOVSubscriberCalls() != kept.calls) {
    PasteNaming::Forget();
  }
  if (const KOVI2DDitto_var ditto = element) return NamesakesOfDitto(ditto, own);
  if (Is<KOVIDrawing>(target)) return NamesakesOfDetail(element, target, own);
  if (const KOVISheet_var sheet = target) {
    return NamesakesOfDetail(element, sheet->GetDrawing(), own);
  }
  if (!Is<KOVIDifTemplateLibraryAccess>(target)) {
    KOVErrorLog::Write(
        ">> FATAL ERROR in KOVDrwDetailCCP::__AdjustName, Cannot paste a detail without a valid "
        "target.\n");
  }
  return nullptr;
}

}  // namespace

void ccp::AdjustPastedName(const KOVIAlias_var& element, const KOVISpecObject_var& target) {
  if (!element) return;
  std::optional<Namesakes> own;
  Namesakes* const namesakes = NamesakesOf(element, target, own);
  CutDotSuffix(element, namesakes);
  if (namesakes == nullptr || namesakes->IsEmpty()) return;
  const IndexedName name(element->GetAlias());
  const int index = namesakes->SmallestFreeIndex(name.base);
  namesakes->Rename(element, name.base + '[' + std::to_string(index) + ']');
}

ccp::PasteNaming::PasteNaming(const KOVListValKOVBaseUnknown_var& pasted) {
  PasteNamesakes& kept = KeptNamesakes();
  kept.keptAt.reset();
  if (!std::exchange(kept.carried, false) || kept.openings > 0) {
    Forget();
  } else {
    // The copying before this step made the pasted features and their components, and changed
    // what lies outside them only to tie them in, except where it copied details into the drawing
    // for dittos: those lie apart from its sheets. So the dittos of another detail may have come
    // only inside what is not a ditto, and a detail only with what is not a detail or its make-up.
    const bool allDittos = std::ranges::all_of(
        pasted, [](const KOVBaseUnknown_var& each) { return Is<KOVI2DDitto>(each); });
    const bool allDetails = std::ranges::all_of(pasted, [](const KOVBaseUnknown_var& each) {
      return Is<KOVI2DDetail>(each) || Is<KOVIDftViewMakeUp>(each);
    });
    if (!allDittos) ForgetDittos();
    if (!allDetails) ForgetDetails();
    if (allDittos) kept.arriving = ListOf<KOVI2DDitto>(pasted);
    kept.isUnchecked = true;
  }
  if (kept.openings++ == 0) kept.callsAtStart = KOVSubscriberCalls();
}

ccp::PasteNaming::~PasteNaming() {
  PasteNamesakes& kept = KeptNamesakes();
  if (--kept.openings > 0) return;
  kept.arriving.RemoveAll();
  kept.isUnchecked = false;
  kept.calls = KOVSubscriberCalls();
  if (kept.calls == kept.callsAtStart) kept.keptAt = KOVSpecObjServices::Edits();
}

ccp::PasteNaming::Carry::Carry() {
  PasteNamesakes& kept = KeptNamesakes();
  const bool isCurrent = kept.pastes++ == 0 && kept.keptAt == KOVSpecObjServices::Edits();
  if (!isCurrent) Forget();
  kept.carried = isCurrent;
  kept.keptAt.reset();
}

ccp::PasteNaming::Carry::~Carry() {
  PasteNamesakes& kept = KeptNamesakes();
  if (--kept.pastes == 0) kept.carried = false;
}

void ccp::PasteNaming::ForgetDittos() { KeptNamesakes().byDetail.Forget(); }

void ccp::PasteNaming::ForgetDetails() { KeptNamesakes().byDrawing.Forget(); }

void ccp::PasteNaming::Forget() {
  ForgetDittos();
  ForgetDetails();
}
