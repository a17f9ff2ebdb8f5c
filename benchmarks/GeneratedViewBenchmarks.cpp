// Generated views: many views defined on one view of a part.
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

  KOVClipboard::Objects All() const {
    KOVClipboard::Objects all;
    all.Append(front);
    for (const KOVIView_var& section : sections) all.Append(section);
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

}  // namespace

KOV_BENCHMARK(DefineSections, "generated/define-sections", 100)->Apply(OneRound);
KOV_BENCHMARK(PasteSections, "generated/paste-sections", 100)->Apply(OneRound);
