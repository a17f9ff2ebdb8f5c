// Random edits over two drawings, with wrong targets and deleted features mixed in.
// KOV_STRESS_SEEDS gives the number of seeds, 8 by default, or the first seed and the number after
// a colon: "5000:200" runs the seeds 5000 to 5199.
#include <cstdlib>
#include <map>
#include <random>

#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDetails.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwError.h"
#include "KOVDrwSubSketch.h"
#include "KOVDrwViewLink.h"
#include "KOVEnvironment.h"
#include "KOVPLMLibraries.h"
#include "KOVScopeGuard.h"

namespace {

constexpr int kStepsPerSeed = 150;
// StandsFor also uses it, as the longest chain of copies that it follows.
constexpr int kCrowd = 500;  // features in one drawing, beyond which it is thinned out

/// The first seed and the number of seeds.
std::pair<int, int> Seeds() {
  const char* text = KOVGetEnv("KOV_STRESS_SEEDS");
  if (text == nullptr) return {0, 8};
  char* end = nullptr;
  const int first = static_cast<int>(std::strtol(text, &end, 10));
  // Without a colon the number is a count, not a first seed: "20" gives {0, 20}, the seeds 0 to
  // 19.
  if (*end != ':') return {0, first};
  return {first, static_cast<int>(std::strtol(end + 1, nullptr, 10))};
}

/// An assertion as the log gives it: the name of the file that asserted, and what it says.
struct Assertion {
  std::string file;
  std::string text;
  bool operator==(const Assertion&) const = default;
};

// For example, ">> ASSERTION FAILED BOOL IS FALSE: [File: src/KOVEDftView.cpp:12]" gives
// {"KOVEDftView.cpp", "BOOL IS FALSE:"}. The line number is left out, so the table of refusals
// does not depend on it.
Assertion Parse(const std::string& line) {
  const std::string lead = ">> ASSERTION FAILED ";
  const std::size_t from = line.find(lead);
  const std::size_t at = line.rfind(" [File: ");
  // A line without both marks comes back whole, with an empty file name. No refusal has an empty
  // file name, so such a line always ends up among the unexpected ones.
  if (from == std::string::npos || at == std::string::npos) return {"", line};
  std::string text = line.substr(from + lead.size(), at - from - lead.size());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The last colon is the one before the line number. Where the path has no slash, rfind gives
  // npos, and npos + 1 is 0, so the whole name is kept.
  std::string file = line.substr(at + 8, line.rfind(':') - at - 8);
  return {file.substr(file.rfind('/') + 1), text};
}

/// The assertions of an edit that the product refuses, by the name of the refusal. A step may log
/// only the refusals of its own edit, each one whole.
struct Refusal {
  // Also the key under which the test records how often the refusal was met.
  const char* name;
  std::vector<std::string_view> edits;
  std::vector<Assertion> lines;
};

/// A renewal of a linked copy that fails where it pastes what it copies.
std::vector<Assertion> RenewalFails(std::vector<Assertion> first = {}) {
  constexpr const char* kFalse = "BOOL IS FALSE:";
  for (const char* file :
       {"KOVDrwCopyViewWithLinkOperator.cpp", "KOVDrwCopyViewWithLinkOperator.cpp",
        "KOVDrwCopyViewWithLinkOperator.cpp", "KOVEDrwSubSketchWithLink.cpp",
        "KOVESynchronizeExternalForDrwSubSketchWithLink.cpp", "KOVEDrwSubSketchWithLink.cpp"}) {
    // Order and repeats count, because Unexpected compares line by line: three lines of the
    // operator, then one each of the other files, with the sub-sketch before and after the
    // synchronisation.
    first.push_back({file, kFalse});
  }
  return first;
}

// These must be spelled as in Edits(); an edit under another name would have none of these
// refusals allowed.
const std::vector<std::string_view> kPastes{"paste", "paste on a sheet", "paste on a sub-sketch",
                                            "paste on the root"};

// Unexpected takes the first entry that fits, so no entry may equal the beginning of a later one
// for the same edit. Both entries for "synchronise" start with the same line, but differ from the
// second line on.
const std::vector<Refusal>& Refusals() {
  static const std::vector<Refusal> refusals{
      {"no view to align with", {"align"}, {{"KOVEDftView.cpp", "ON POINTER : NULL handler"}}},
      {"an alignment that the views do not allow",
       {"align"},
       {{"KOVEDftView.cpp", "BOOL IS FALSE:"}}},
      // Named for the first time, a view looks for a name literal that it does not have yet.
      {"a view without a name literal",
       {"rename", "alias"},
       {{"KOVViewAdapter.cpp", "ON POINTER : NULL handler"}}},
      {"a paste target of no known kind",
       kPastes,
       {{"ImplementationCCP_Adapter_Targets.cpp", ": Unknown paste target"}}},
      // An import of items of which none names a drafting standard makes no template; each
      // item that gives none, and each template and class that it misses, logs its own assertion.
      {"an import without a standard, an item that gives none",
       {"import"},
       {{"KOVDbiLibraryOperations.cpp", "ON POINTER : NULL handler"}}},
      {"an import without a standard",
       {"import"},
       {{"KOVDbiLibraryToolbox_Templates.cpp", "BOOL IS FALSE:"}}},
      {"an import without a standard, a template not made",
       {"import"},
       {{"KOVDbiLibraryToolbox_Templates.cpp", "ON POINTER : NULL handler"}}},
      {"an import without a standard, a class not filled",
       {"import"},
       {{"KOVDbiLibraryToolbox_Classes.cpp", "BOOL IS FALSE:"}}},
      {"a ditto that would put its detail inside itself",
       kPastes,
       {{"KOVDrwDetailCCP.cpp", "BOOL IS FALSE:"}}},
      // Only where the test's own search finds details that show each other (the import edit).
      {"an import of details that show each other through the other drawing",
       {"import"},
       {{"KOVDbiLibraryToolbox_Templates.cpp", "BOOL IS FALSE: Details depend on each other"},
        {"KOVDbiLibraryToolbox_Classes.cpp", "BOOL IS FALSE:"}}},
      {"a linked copy in a locked view is not renewed", {"synchronise"}, RenewalFails()},
      {"a linked copy that would put its detail inside itself is not renewed",
       {"synchronise"},
       {{"KOVDrwCopyViewWithLinkOperator.cpp", "BOOL IS FALSE:"},
        {"KOVEDrwSubSketchWithLink.cpp", "BOOL IS FALSE:"},
        {"KOVESynchronizeExternalForDrwSubSketchWithLink.cpp", "BOOL IS FALSE:"},
        {"KOVEDrwSubSketchWithLink.cpp", "BOOL IS FALSE:"}}},
  };
  return refusals;
}

/// The lines of `log` that are no refusal of `edit`. Counts the refusals that it finds by name.
std::vector<std::string> Unexpected(const std::vector<std::string>& log, const std::string& edit,
                                    std::map<std::string, int>& refused) {
  std::vector<std::string> unexpected;
  // Suppose the edit is "synchronise" and the log holds the four lines of the last refusal and one
  // more. At 0 the refusal of six lines is too long and the one of four fits, so `at` becomes 4.
  // There neither fits in what is left, and the fifth line is unexpected.
  for (std::size_t at = 0; at < log.size();) {
    std::size_t matched = 0;
    for (const Refusal& refusal : Refusals()) {
      const std::size_t length = refusal.lines.size();
      // A refusal excuses only its own edits, even if another edit logs the same lines. "undo" and
      // "redo" stand in no entry, so whatever they log is unexpected.
      if (std::ranges::find(refusal.edits, edit) == refusal.edits.end()) continue;
      if (at + length > log.size()) continue;
      std::size_t line = 0;
      while (line < length && Parse(log[at + line]) == refusal.lines[line]) ++line;
      if (line == length) {
        matched = length;
        ++refused[refusal.name];
        break;
      }
    }
    // Steps over this one line only, as `matched` is 0 here, so a refusal may still begin at the
    // next line.
    if (matched == 0) unexpected.push_back(log[at++]);
    at += matched;
  }
  return unexpected;
}

/// One drawing, with the dump of each state in its history.
struct Subject : TestDrawing {
  // `dumps[now]` is what the drawing must look like at present. Entries before it can be reached
  // by undo, entries after it by redo. The first is taken as soon as the base class has built the
  // drawing.
  std::vector<std::string> dumps{Dump(document)};
  std::size_t now = 0;
  KOVListValKOVBaseUnknown_var picked;  // some of them are deleted by now
};

class RandomEditsTest : public HostTest, public testing::WithParamInterface<int> {
 protected:
  // `name` is what Refusal::edits is matched against, and what the list of steps shows when a seed
  // fails.
  struct Edit {
    const char* name;
    std::function<void(Subject&)> run;
  };

  // Gives 0 to limit - 1, and `limit` must be above zero. Every random choice of the test comes
  // through here from one generator, so a seed repeats its run; one more or one fewer call changes
  // all that follows. The lists count from 1, hence the many `1 + Below(size)`.
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  KOVMathPoint2D Point() { return {1.0 * Below(400), 1.0 * Below(300)}; }

  /// Mostly a living feature that answers `I`; now and then one picked before, whatever it is.
  template <class I>
  KOVBaseUnknown_var Any(Subject& subject) {
    // One time in eight the choice falls on an earlier pick, which may be deleted or may not
    // answer `I`. Callers must therefore convert the result and test it.
    if (!subject.picked.IsEmpty() && Below(8) == 0) {
      return subject.picked[1 + Below(subject.picked.Size())];
    }
    const auto members = subject.container->ListMembers(I::ClassName());
    if (members.IsEmpty()) return nullptr;
    // Remembered before it is used, so an edit that deletes the feature leaves it here as a target
    // for later edits.
    subject.picked.Append(members[1 + Below(members.Size())]);
    return subject.picked[subject.picked.Size()];
  }

  KOVBaseUnknown_var AnySelection(Subject& subject) {
    // Of seven equal chances a view has two, 4 and 5, and each other kind has one.
    switch (Below(7)) {
      case 6:
        return Any<KOVIDrwSubSketch>(subject);
      case 0:
        return Any<KOVISheet>(subject);
      case 1:
        return Any<KOVI2DDitto>(subject);
      case 2:
        return Any<KOVIDrwText>(subject);
      case 3:
        return Any<KOVI2DWFGeometry>(subject);
      default:
        return Any<KOVIView>(subject);
    }
  }

  template <class I, class Action>
  Edit On(const char* name, Action action) {
    // The target is drawn when the edit runs, not when the table is built. If there is none, or if
    // it does not answer `I`, the handle is null and the edit does nothing; the step still counts
    // as a state in the history.
    return {name, [this, action](Subject& subject) {
              if (const KOVHandle<I> target = Any<I>(subject)) action(subject, target);
            }};
  }

  /// Where a linked copy cannot be renewed: a locked view holds it, or another linked copy.
  static bool IsHeldFast(const KOVBaseUnknown_var& copy) {
    // The search starts at the father, so a lock on the copy itself does not count.
    for (KOVISpecObject_var above = KOVISpecObject_var(copy)->GetFather(); above;
         above = above->GetFather()) {
      bool locked = false;
      // A feature that has no lock, or does not tell its state, is passed over and the search goes
      // on upwards.
      if (const KOVIDrwLock_var lock = above; lock && lock->GetLockStatus(locked) == S_OK && locked)
        return true;
    }
    return false;
  }

  // A feature counts as being within itself. A null feature or a null ancestor gives false.
  static bool IsWithin(KOVISpecObject_var feature, const KOVBaseUnknown_var& ancestor) {
    for (; feature; feature = feature->GetFather()) {
      if (feature.Impl() == ancestor.Impl()) return true;
    }
    return false;
  }

  /// Whether a renewal would put a detail inside itself: a ditto below the source, or below the
  /// source of a linked copy there, shows the detail that holds the copy, or a detail that shows it
  /// in turn.
  static bool WouldHoldItself(const KOVIDrwSubSketchWithLink_var& copy) {
    // Climbs to the nearest detail around the copy. A copy that lies in no detail cannot put one
    // inside itself.
    KOVISpecObject_var holder = KOVISpecObject_var(copy)->GetFather();
    while (holder && !Is<KOVI2DDetail>(holder)) holder = holder->GetFather();
    KOVBaseUnknown_var source;
    copy->GetSourceView(source);
    if (!holder || !source) return false;
    const KOVList<KOVFeature_var> all = AllFeatures(KOVDocumentOf(copy));
    // Both the list of what is still to be searched and the record of what was found. It grows
    // while the loop below runs over it, and as a set it takes each feature once, so details that
    // show each other do not keep the loop going.
    KOVObjectSet shown;
    shown.Insert(source);
    // Say the copy lies in detail A and its source holds a ditto of B, which holds a ditto of A.
    // The first round searches the source and adds B; the second searches B, finds A, the holder,
    // and returns true.
    for (int next = 1; next <= shown.List().Size(); ++next) {
      for (const KOVFeature_var& feature : all) {
        const KOVIDrwSubSketchWithLink_var nested = feature;
        const KOVI2DDitto_var ditto = feature;
        if ((!ditto && !nested) || !IsWithin(feature, shown.List()[next])) continue;
        // A linked copy shows its source, not a detail, so the source is queued and its own dittos
        // are looked at in a later round.
        if (nested) {
          KOVBaseUnknown_var nestedSource;
          nested->GetSourceView(nestedSource);
          shown.Insert(nestedSource);
          continue;
        }
        const KOVFeature_var detail = KOVI2DDetail_var(ditto->Detail());
        if (detail.Impl() == holder.Impl()) return true;
        shown.Insert(detail);
      }
    }
    return false;
  }

  /// What a detail stands for: a copy of a detail of either drawing stands for that detail.
  KOVFeature_var StandsFor(KOVFeature_var detail) const {
    // A copy of B, itself a copy of A, leads to A in two rounds. The limit on the depth ends the
    // walk even if the sources form a ring.
    for (int depth = 0; depth < kCrowd && detail; ++depth) {
      KOVBaseUnknown_var source;
      const KOVIStandard_var copy = detail;
      // A detail that is local, or that gives no source, stands for itself.
      if (!copy || copy->IsLocal() || FAILED(copy->GetSource(source.Id(), source.Out()))) break;
      const KOVFeature_var original = source;
      const KOVDocument_var document = original ? KOVDocumentOf(original) : nullptr;
      // A source outside the two drawings, such as one in a library, is not followed: `shows` in
      // ShowEachOther covers only the dittos of these two.
      if (document != subjects[0].document && document != subjects[1].document) break;
      detail = original;
    }
    return detail;
  }

  /// Whether the details on the detail sheets of `subject` show each other, directly or through
  /// others, by the dittos that they hold themselves, each copy taken for the detail that it stands
  /// for. No drawing holds a detail inside itself, but a copy stands for what its source shows now,
  /// which the other drawing's own history can change.
  bool ShowEachOther(const Subject& subject) const {
    // For each detail, by what it stands for, the details that its dittos show. Both drawings are
    // read, since a detail of `subject` may stand for one of the other drawing, whose dittos are
    // found only there.
    std::map<KOVBaseUnknown*, KOVObjectSet> shows;
    for (const Subject& each : subjects) {
      for (const KOVFeature_var& feature : AllFeatures(each.document)) {
        const KOVI2DDitto_var ditto = feature;
        const KOVFeature_var shown = ditto ? KOVI2DDetail_var(ditto->Detail()) : nullptr;
        const KOVFeature_var holder = shown ? feature->Father() : nullptr;
        // Only a ditto directly below a detail counts. One that lies deeper has another father and
        // is left out.
        if (Is<KOVI2DDetail>(holder)) shows[StandsFor(holder).Get()].Insert(StandsFor(shown));
      }
    }
    KOVObjectSet reached;
    for (const KOVFeature_var& feature : AllFeatures(subject.document)) {
      // The search starts only from details whose father is a detail sheet of this drawing. A
      // cycle that none of them leads to does not count.
      const KOVISheet_var sheet = feature->Father();
      bool isDetailSheet = false;
      if (Is<KOVI2DDetail>(feature) && sheet && sheet->IsDetail(&isDetailSheet) == S_OK &&
          isDetailSheet) {
        reached.Insert(StandsFor(feature));
      }
    }
    for (int next = 1; next <= reached.List().Size(); ++next) {
      // Looking up a detail without dittos adds an empty entry to `shows`, which changes nothing:
      // an empty set is read as showing none.
      for (const KOVBaseUnknown_var& shown : shows[reached.List()[next].Impl()]) {
        reached.Insert(shown);
      }
    }
    // Takes away, round after round, each detail that shows none of those left; a cycle stays.
    std::vector<KOVBaseUnknown*> left;
    for (const KOVBaseUnknown_var& detail : reached) left.push_back(detail.Impl());
    // If A shows B, B shows C and C shows nothing, C goes first, then B, then A, and nothing is
    // left. If A and B show each other, neither can go, and a detail that shows one of them stays
    // too. A round that takes nothing away ends the loop.
    for (std::size_t before = 0; before != left.size();) {
      before = left.size();
      std::erase_if(left, [&](KOVBaseUnknown* detail) {
        return std::ranges::none_of(shows[detail], [&](const KOVBaseUnknown_var& shown) {
          return std::ranges::find(left, shown.Impl()) != left.end();
        });
      });
    }
    return !left.empty();
  }

  std::vector<double> Polygon() {
    std::vector<double> polygon;
    // Two to five vertices, stored flat as x, y, x, y, thus 4 to 10 numbers. With two vertices the
    // polygon encloses no area, so the clippings meet that case as well.
    for (int vertex = 2 + Below(4); vertex > 0; --vertex) {
      const KOVMathPoint2D point = Point();
      polygon.insert(polygon.end(), {point.x, point.y});
    }
    return polygon;
  }

  std::vector<Edit> Edits() {
    // The lambdas outlive this call. With [&] they may use the fixture and their own arguments,
    // but a local variable of Edits() would be gone when they run.
    return {
        {"add sheet", [&](Subject& s) { s.AddSheet(nullptr, Below(2) == 0); }},
        {"add detail", [&](Subject& s) { DrawLine(s.AddDetail(), Point(), Point()); }},
        On<KOVIDftSheet>("add view",
                         [&](Subject& s, auto& sheet) {
                           KOVIDftView_var view =
                               s.AddView("", Point(), KOVDrwViewType::Top, sheet);
                           if (view && Below(2) == 0) KOVIView_var(view)->SetLinkedDocument(part_);
                           // If AddView gave no view, the sheet is asked directly. The temporary
                           // array lives until the call has returned.
                           if (!view) sheet->NewView(std::array{0.0, 0.0}.data(), "D", view.Out());
                         }),
        On<KOVIDftView>("draw",
                        [&](Subject&, auto& view) {
                          const KOVIVisProperties_var line = DrawLine(view, Point(), Point());
                          if (line && Below(2) == 0)
                            line->SetVisProperties({.layer = static_cast<unsigned>(Below(3))});
                        }),
        On<KOVIDrwAnnotationFactory>("write",
                                     [&](Subject&, auto& view) { view->CreateText("T", Point()); }),
        On<KOVIDftView>("move", [&](Subject&, auto& view) { view->SetAxisData(Point().x, 5); }),
        On<KOVIDftView>("turn", [&](Subject&, auto& view) { view->SetAngle(Below(6)); }),
        On<KOVIDftView>("rename",
                        [&](Subject&, auto& view) {
                          // Only V0 to V3, so views often get a name that is already in use.
                          view->SetName(std::to_wstring(Below(4)).insert(0, L"V").c_str());
                        }),
        On<KOVIAlias>("alias",
                      [&](Subject&, auto& named) {
                        named->SetAlias(std::string(1, static_cast<char>('A' + Below(4))));
                      }),
        On<KOVIDftView>("align",
                        [&](Subject& s, auto& view) { view->AlignWith(Any<KOVIDftView>(s)); }),
        {"unlink",
         [&](Subject& s) {
           // Any may give a view without a reference view, or no view at all. Up to four draws
           // make it likelier that a link is really removed; after that the edit does nothing.
           for (int attempt = 0; attempt < 4; ++attempt) {
             const KOVIDbiViewPositioningLink_var view = Any<KOVIDftView>(s);
             KOVBaseUnknown_var reference;
             if (view && view->GetReferenceView(reference) == S_OK && reference) {
               view->RemoveViewLink();
               return;
             }
           }
         }},
        On<KOVIDbiViewPositioningLink>(
            "unalign", [&](Subject&, auto& view) { view->UnAlignedWithReferenceView(); }),
        On<KOVIDrwLock>("lock", [&](Subject&, auto& view) { view->SetLockStatus(Below(3) == 0); }),
        On<KOVISheet>("reorder",
                      [&](Subject&, auto& sheet) {
                        auto views = sheet->GetViewList();
                        // A swap leaves the members as they are, so ReorderViews gets the same
                        // views in another order, or in the same one if the last is swapped with
                        // itself.
                        std::swap(views[views.Size()], views[1 + Below(views.Size())]);
                        sheet->ReorderViews(views);
                      }),
        On<KOVISketch>("place",
                       [&](Subject&, auto& view) {
                         KOVI2DDitto_var ditto;
                         // The detail may come from the other drawing. This is how the two become
                         // linked, and why StandsFor and ShowEachOther look at both.
                         KOVDbiDittoServices::CreateDitto(
                             view, Any<KOVI2DDetail>(subjects[Below(2)]), ditto.Out());
                       }),
        On<KOVIDftDitto>("shift",
                         [&](Subject&, auto& ditto) {
                           const KOVMathPoint2D at = Point();
                           ditto->SetPosition(at.x, at.y);
                         }),
        On<KOVIDftDitto>("scale",
                         [&](Subject&, auto& ditto) { ditto->SetScale(0.5 * (1 + Below(4))); }),
        On<KOVIDftDitto>("mirror", [&](Subject&, auto& ditto) { ditto->Flip(); }),
        On<KOVI2DDitto>(
            "explode",
            [&](Subject&, auto& ditto) { KOVDbiDittoServices::Explode(ditto, Below(2), nullptr); }),
        {"delete", [&](Subject& s) { KOVDftModelToolbox::DeleteSpec(AnySelection(s)); }},
        {"copy", [&](Subject& s) { clipboard_.Copy({AnySelection(s)}); }},
        {"copy several",
         [&](Subject& s) { clipboard_.Copy({AnySelection(s), AnySelection(s), AnySelection(s)}); }},
        {"cut", [&](Subject& s) { clipboard_.Cut({AnySelection(s)}); }},
        {"cut several", [&](Subject& s) { clipboard_.Cut({AnySelection(s), AnySelection(s)}); }},
        {"paste", [&](Subject& s) { clipboard_.Paste(AnySelection(s)); }},
        {"paste on a sheet", [&](Subject& s) { clipboard_.Paste(Any<KOVISheet>(s)); }},
        {"paste on a sub-sketch", [&](Subject& s) { clipboard_.Paste(Any<KOVIDrwSubSketch>(s)); }},
        {"paste on the root", [&](Subject& s) { clipboard_.Paste(s.drawing); }},
        On<KOVIDrwSubSketchWithLinkFactory>(
            "link",
            [&](Subject& s, auto& view) {
              KOVBaseUnknown_var created;
              view->Create(created);
              const KOVIDrwSubSketchWithLink_var copy = created;
              if (!copy) return;
              // The source may be any view of the drawing, also the one that holds the copy, and
              // now and then a wrong or missing feature. WouldHoldItself tells which of these
              // sources a renewal must refuse.
              copy->SetSourceView(Any<KOVIView>(s));
              const KOVIDrwCopyViewClippingFactory_var clippings = view;
              if (!clippings || Below(2) == 0) return;
              // `created` is used again and now receives the clipping; `copy` still refers to the
              // linked copy.
              clippings->CreateClipping(created);
              if (const KOVIDrwCopyViewClipping_var clipping = created) {
                clipping->SetPolygon(Polygon());
                copy->AddClipping(clipping);
              }
            }),
        On<KOVIDrwSubSketchWithLink>(
            "clip",
            [&](Subject&, auto& copy) {
              KOVListValKOVBaseUnknown_var clippings;
              copy->ListClippings(clippings);
              // With a clipping present, one time in three the first is removed, otherwise it gets
              // a new polygon. Without one, the feature that holds the copy is asked to make it.
              if (!clippings.IsEmpty() && Below(3) == 0) {
                copy->RemoveClipping(clippings[1]);
              } else if (!clippings.IsEmpty()) {
                KOVIDrwCopyViewClipping_var(clippings[1])->SetPolygon(Polygon());
              } else if (const KOVIDrwCopyViewClippingFactory_var factory =
                             KOVISpecObject_var(copy)->GetFather()) {
                KOVBaseUnknown_var created;
                factory->CreateClipping(created);
                if (const KOVIDrwCopyViewClipping_var clipping = created) {
                  clipping->SetPolygon(Polygon());
                  copy->AddClipping(clipping);
                }
              }
            }),
        On<KOVIDrwSubSketchWithLink>("layer",
                                     [&](Subject&, auto& copy) {
                                       KOVListValKOVBaseUnknown_var clippings;
                                       copy->ListClippings(clippings);
                                       const KOVIDrwCopyViewClipping_var clipping =
                                           clippings.IsEmpty() ? nullptr : clippings[1];
                                       if (!clipping) return;
                                       // Layers 0 to 2 are also those that the "draw" edit gives
                                       // to lines, so the properties meet lines that they apply
                                       // to.
                                       const int layer = Below(3);
                                       if (Below(3) == 0) {
                                         clipping->RemoveLayerProperties(layer);
                                         return;
                                       }
                                       const KOVVisPropertiesValues values{
                                           .color = KOVColor{255, 0, 0},
                                           .width = 1 + Below(4),
                                           .layer = static_cast<unsigned>(layer)};
                                       clipping->SetLayerProperties(&values);
                                     }),
        {"ditto mode",
         [&](Subject&) { setenv("UXR_COPYVIEW_DITTO", std::to_string(Below(3)).c_str(), 1); }},
        On<KOVIDrwSubSketchWithLink>("synchronise",
                                     [&](Subject&, auto& copy) {
                                       // E_FAIL is accepted without a reason, but its assertions
                                       // are still checked after the step. Any other failure must
                                       // be explained by one of the three conditions below.
                                       const HRESULT status = copy->Synchronize();
                                       if (status == S_OK || status == E_FAIL) return;
                                       // The search of this test does not see every
                                       // cycle that the product refuses, so that refusal is
                                       // also taken as the product reports it.
                                       carried_ = TakeLog();
                                       // Only the number of lines is compared here. Their content
                                       // is checked afterwards by ExpectOnlyRefusals, which is why
                                       // they are kept in `carried_`.
                                       EXPECT_TRUE(IsHeldFast(copy) || WouldHoldItself(copy) ||
                                                   carried_.size() == kCycleRefusal)
                                           << "A renewal failed with " << status;
                                     }),
        {"reshape the part",
         [&](Subject&) {
           // The part belongs to the fixture and views of both drawings may be linked to it, so
           // the drawing that is passed in plays no role.
           const KOVIPart_var part = KOVPartOf(part_);
           const auto edges = part->GetEdges();
           if (edges.IsEmpty() || Below(3) == 0) {
             part->AddEdge({1.0 * Below(30), 0, 0}, {0, 1.0 * Below(20), 1.0 * Below(10)});
           } else {
             edges[1 + Below(edges.Size())]->SetEnds({0, 0, 1.0 * Below(10)},
                                                     {1.0 * Below(30), 1.0 * Below(20), 0});
           }
         }},
        {"import",
         [&](Subject& s) {
           // Found out before the import, so that the expectation comes from the drawing as the
           // import receives it.
           const bool cycle = ShowEachOther(s);
           const HRESULT status = KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(
               s.drawing, PLMLibraryInterfacesServices::CreateLibrary("Library"), nullptr);
           carried_ = TakeLog();
           const bool refused = std::ranges::any_of(carried_, [](const std::string& line) {
             return line.find("Details depend on each other") != std::string::npos;
           });
           // Checks both ways: a cycle that is not refused fails the test, and so does a refusal
           // where the search finds no cycle. The status is only checked where there is a cycle.
           EXPECT_EQ(refused, cycle) << "The import answered " << status;
           EXPECT_TRUE(!cycle || status == E_UNEXPECTED) << "The import answered " << status;
         }},
        {"update", [&](Subject& s) { s.Update(); }},
    };
  }

  /// The log of the step must hold only refusals of `edit`.
  void ExpectOnlyRefusals(const char* edit) {
    // The carried lines were logged first and must stand first, because a refusal is matched as
    // consecutive lines. The exchange also empties `carried_` for the next step.
    std::vector<std::string> log = std::exchange(carried_, {});
    for (std::string& line : TakeLog()) log.push_back(std::move(line));
    // Counts all lines, expected or not.
    assertions += static_cast<int>(log.size());
    EXPECT_THAT(Unexpected(log, edit, refused), testing::IsEmpty())
        << "These are no refusals of \"" << edit << "\".";
  }

  void Run(Subject& subject, const Edit& edit) {
    edit.run(subject);
    if (AllFeatures(subject.document).Size() > kCrowd) {
      // Runs in the transaction of the edit, so one undo takes back both, and what it logs is
      // judged under the name of the edit. Any may give no sheet or a wrong feature; then the next
      // edit tries again.
      subject.drawing->RemoveSheet(Any<KOVISheet>(subject));
    }
  }

  void Step(Subject& subject, const std::vector<Edit>& edits) {
    // Of twenty values, 0 and 1 undo, 2 and 3 redo, 4 aborts an edit and the rest commit one. At
    // the start of the history 0 and 1 try a redo instead, and where no redo is possible either,
    // an edit is committed.
    const int choice = Below(20);
    if (choice < 2 && subject.now > 0) {
      steps += " undo";
      ASSERT_EQ(subject.document->Undo(), S_OK);
      ASSERT_EQ(Dump(subject.document), subject.dumps[--subject.now]);
      ExpectOnlyRefusals("undo");
    } else if (choice < 4 && subject.now + 1 < subject.dumps.size()) {
      steps += " redo";
      ASSERT_EQ(subject.document->Redo(), S_OK);
      ASSERT_EQ(Dump(subject.document), subject.dumps[++subject.now]);
      ExpectOnlyRefusals("redo");
    } else if (choice == 4) {
      const Edit& edit = edits[Below(static_cast<int>(edits.size()))];
      steps += std::string(" aborted ") + edit.name;
      {
        // Never committed, so the end of this block takes the edit back. The log and the dump are
        // looked at after the block, when that has happened.
        KOVTransaction aborted(subject.document);
        Run(subject, edit);
      }
      ExpectOnlyRefusals(edit.name);
      ASSERT_EQ(Dump(subject.document), subject.dumps[subject.now]) << "after the abort";
    } else {
      const Edit& edit = edits[Below(static_cast<int>(edits.size()))];
      steps += std::string(" ") + edit.name;
      KOVTransaction transaction(subject.document);
      Run(subject, edit);
      // Committed before the log is read, so assertions from the commit are judged with those of
      // the edit.
      transaction.Commit();
      ExpectOnlyRefusals(edit.name);
      // A new edit discards the states that could be redone. With five dumps and `now` at 2, `now`
      // becomes 3, the dumps 0 to 2 are kept and the new one is stored at 3. An edit that changed
      // nothing adds a state too, so each commit must be one step of undo.
      subject.dumps.resize(++subject.now);
      subject.dumps.push_back(Dump(subject.document));
    }
  }

  Subject subjects[2];
  std::string steps;
  int assertions = 0;
  std::map<std::string, int> refused;
  std::vector<std::string> carried_;               // taken from the log within a step
  // Must equal the number of lines in the last entry of Refusals().
  static constexpr std::size_t kCycleRefusal = 4;  // the lines of that refusal

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  KOVDocument_var part_ = NewBoxPart(30, 20, 10);
  KOVClipboard clipboard_;
  KOVDrwError::Display refusals_{[](const KOVDrwError& /*error*/) {}};
  // The environment belongs to the whole process, so the mode set by the "ditto mode" edit is
  // removed when the test ends and does not reach the next seed.
  KOVScopeGuard<void (*)()> dittoMode_{[] { unsetenv("UXR_COPYVIEW_DITTO"); }};
};

TEST_P(RandomEditsTest, EveryStateIsSoundAndTheWholeHistoryReplays) {
  // A step picks its edit by index, so adding, removing or moving an entry changes what every seed
  // does.
  const std::vector<Edit> edits = Edits();
  for (int step = 0; step < kStepsPerSeed; ++step) {
    const int which = Below(2);
    steps += "\n" + std::to_string(which) + ":";
    Step(subjects[which], edits);
    // Both drawings are checked, although the step changed one: dittos and copies link them, and
    // an edit in one must not alter the other.
    for (const Subject& subject : subjects) {
      EXPECT_THAT(Audit(subject.document), testing::IsEmpty());
      EXPECT_EQ(Dump(subject.document), subject.dumps[subject.now]);
    }
    // For long runs, which give their results as XML.
    RecordProperty("steps", step + 1);
    RecordProperty("assertions", assertions);
    // An ASSERT inside Step leaves only Step. This line ends the test at the first failing step,
    // with the seed and the edits that led there.
    ASSERT_FALSE(HasFailure()) << "Seed " << GetParam() << ", step " << step << ", after:" << steps;
  }
  for (const auto& [name, count] : refused) RecordProperty(name, count);
  for (Subject& subject : subjects) {
    // Goes back from the present state to the first, then forward through all states, including
    // those that were undone when the steps ended.
    while (subject.now > 0) {
      ASSERT_EQ(subject.document->Undo(), S_OK);
      ASSERT_EQ(Dump(subject.document), subject.dumps[--subject.now]) << "at " << subject.now;
    }
    // Behind the first dump there must be nothing left to undo, so building the drawing may not
    // leave a step in the history.
    EXPECT_NE(subject.document->Undo(), S_OK);
    while (subject.now + 1 < subject.dumps.size()) {
      ASSERT_EQ(subject.document->Redo(), S_OK);
      ASSERT_EQ(Dump(subject.document), subject.dumps[++subject.now]) << "at " << subject.now;
    }
    EXPECT_NE(subject.document->Redo(), S_OK);
    // Covers the undos and the redos above. No refusal names "undo", so the replay must not have
    // logged a single line.
    ExpectOnlyRefusals("undo");
  }
}

// Range leaves out its end. The variable is read when the tests are registered, so it must be set
// before the program starts.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest,
                         testing::Range(Seeds().first, Seeds().first + Seeds().second));

}  // namespace
