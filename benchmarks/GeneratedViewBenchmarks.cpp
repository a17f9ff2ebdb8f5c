// Generated views: many views defined on one view of a part, and a chain of views each defined on
// the one before.
#include "Bench.h"
#include "KOVClipboard.h"
#include "KOVDrwGenerative.h"
#include "TestDrawing.h"

namespace {

/// A drawing with the front view of a box, and `count` views beside it, not yet defined.
struct SectionsOfOneView {
  explicit SectionsOfOneView(int count) {
    front->GetViewGenerSpec()->SetProjectionPlane({{}, {1, 0, 0}, {0, 0, 1}});
    for (int number = 0; number < count; ++number) {
      sections.push_back(drawing.AddView("", {0, 100.0 + number}));
    }
  }

  /// Cuts the box once for each view, from left to right; false if one refuses.
  bool DefineAll() const {
    bool defined = true;
    for (std::size_t number = 0; number < sections.size(); ++number) {
      const double x = 100.0 * (static_cast<double>(number) + 0.5) / sections.size();
      defined = KOVIGenerSpec_var(sections[number])
                    ->DefineSection(front, {x, 30}, {x, -10}, KOVDrwSectionKind::View) &&
                defined;
    }
    return defined;
  }

  KOVClipboard::Objects Sections() const {
    KOVClipboard::Objects all;
    all.AppendAll(sections);
    return all;
  }

  /// The front view and the sections.
  KOVClipboard::Objects All() const {
    KOVClipboard::Objects all{front};
    all.AppendAll(sections);
    return all;
  }

  TestDrawing drawing;
  KOVDocument_var part = NewBoxPart(100, 40, 20);
  KOVIView_var front = drawing.AddGeneratedView(part, "");
  std::vector<KOVIView_var> sections;
};

/// Defines a section of the front view in each of the other views.
void DefineSections(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const SectionsOfOneView scene(meter.Size());
    bool defined = false;
    meter.Time([&] { defined = scene.DefineAll(); });
    meter.Check(defined && scene.front->GetCalloutList().Size() == meter.Size());
  }
}

/// Pastes a copy of the front view and all its sections onto the sheet of another drawing.
void PasteSections(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const SectionsOfOneView scene(meter.Size());
    meter.Check(scene.DefineAll());
    KOVClipboard clipboard;
    meter.Check(clipboard.Copy(scene.All()) == S_OK);
    const TestDrawing target;
    KOVClipboard::Objects pasted;
    meter.Time([&] {
      KOVTransaction transaction(target.document);
      pasted = clipboard.Paste(target.sheet);
      transaction.Commit();
    });
    meter.Check(pasted.Size() == meter.Size() + 1);
  }
}

/// Deletes at once all the views defined as sections of the front view, each of which takes its
/// callout from it.
void DeleteSections(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const SectionsOfOneView scene(meter.Size());
    meter.Check(scene.DefineAll() && scene.front->GetCalloutList().Size() == meter.Size());
    const KOVClipboard::Objects sections = scene.Sections();
    meter.Time([&] {
      KOVTransaction transaction(scene.drawing.document);
      meter.Check(KOVClipboard::Delete(sections) >= meter.Size());
      transaction.Commit();
    });
    meter.Check(scene.front->GetCalloutList().IsEmpty());
  }
}

/// Defines each view of a chain as a detail of the one before, each leaving its callout there, the
/// first view showing a part.
void DefineChainOfDetails(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    std::vector<KOVIView_var> views{drawing.AddGeneratedView(NewBoxPart(100, 40, 20), "")};
    for (int number = 1; number < meter.Size(); ++number) {
      views.push_back(drawing.AddView("", {10.0 * number, 0}));
    }
    meter.Time([&] {
      for (std::size_t number = 1; number < views.size(); ++number) {
        meter.Check(views[number]->GetViewGenerSpec()->DefineDetail(views[number - 1], {50, 10},
                                                                    40) != nullptr);
      }
    });
    meter.Check(views[views.size() - 2]->GetCalloutList().Size() == 1);
  }
}

}  // namespace

KOV_BENCHMARK(DefineSections, "generated/define-sections", 100)->Apply(OneRound);
KOV_BENCHMARK(PasteSections, "generated/paste-sections", 100)->Apply(OneRound);
KOV_BENCHMARK(DeleteSections, "generated/delete-sections", 300)->Apply(OneRound);
KOV_BENCHMARK(DefineChainOfDetails, "generated/define-chain", 300);
