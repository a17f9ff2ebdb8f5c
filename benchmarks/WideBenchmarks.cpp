// Wide shapes: a drawing that holds very many of one thing side by side.
#include "Bench.h"
#include "KOVClipboard.h"
#include "KOVDfsBoundsToolbox.h"
#include "KOVDftDisplay.h"
#include "KOVFrmEditor.h"
#include "TestDrawing.h"

namespace {

/// Adds sheets to a drawing one by one, each with `addOne(drawing, number)`, and checks the name of
/// the last.
template <class AddOne>
void AddSheetsEach(benchmark::State& state, AddOne addOne, std::string (*lastName)(int size)) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    KOVIDftSheet_var last;
    meter.Time([&] {
      for (int number = 0; number < meter.Size(); ++number) last = addOne(drawing, number);
    });
    meter.Check(KOVAliasOf(last) == lastName(meter.Size()));
  }
}

/// The name that the last of `added` sheets added to a new drawing takes when it is free.
std::string FreeName(int added) { return "Sheet." + std::to_string(added + 1); }

/// Each sheet takes the name that is free.
void AddSheets(benchmark::State& state) {
  AddSheetsEach(
      state, [](const TestDrawing& drawing, int) { return drawing.AddSheet(); }, FreeName);
}

/// Each sheet is named by its client.
void AddNamedSheets(benchmark::State& state) {
  AddSheetsEach(
      state,
      [](const TestDrawing& drawing, int number) {
        return drawing.AddSheet((L"Page " + std::to_wstring(number)).c_str());
      },
      [](int added) { return "Page " + std::to_string(added - 1); });
}

/// Each sheet takes the name that is free, and has a line drawn on it.
void AddSheetsWithLines(benchmark::State& state) {
  AddSheetsEach(
      state,
      [](const TestDrawing& drawing, int) {
        KOVIDftSheet_var sheet = drawing.AddSheet();
        DrawLine(KOVISheet_var(sheet)->GetMainView());
        return sheet;
      },
      FreeName);
}

/// Deletes the lines one by one, in one transaction: the time of the benchmark.
void DeleteEach(Meter& meter, const TestDrawing& drawing,
                const std::vector<KOVBaseUnknown_var>& lines) {
  meter.Time([&] {
    KOVTransaction transaction(drawing.document);
    for (const KOVBaseUnknown_var& line : lines) meter.Check(KOVClipboard::Delete({line}) > 0);
    transaction.Commit();
  });
}

/// A view of lines, and an editor of its drawing with nothing selected yet.
struct LinesOfAView : TestDrawing {
  KOVIDftView_var view = AddView();
  KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing);
  std::vector<KOVBaseUnknown_var> lines;

  explicit LinesOfAView(int count) {
    for (int line = 0; line < count; ++line) {
      lines.push_back(DrawLine(view, {0, 1.0 * line}, {10, 1.0 * line}));
    }
  }
};

/// Selects all the lines of a view, then deletes them one by one.
void DeleteSelectedOneByOne(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const LinesOfAView scene(meter.Size());
    for (const KOVBaseUnknown_var& line : scene.lines) {
      scene.editor->GetCSO().AddElement(KOVPathElement::Through(line));
    }
    DeleteEach(meter, scene, scene.lines);
    meter.Check(KOVISketch_var(scene.view)->GetComponents(KOVI2DCurve::ClassName()).IsEmpty());
  }
}

/// Selects each line of a view just before its deletion; the selection keeps the earlier paths.
void SelectAndDeleteEach(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const LinesOfAView scene(meter.Size());
    meter.Time([&] {
      KOVTransaction transaction(scene.document);
      for (const KOVBaseUnknown_var& line : scene.lines) {
        scene.editor->GetCSO().AddElement(KOVPathElement::Through(line));
        meter.Check(KOVClipboard::Delete({line}) > 0);
      }
      transaction.Commit();
    });
    meter.Check(scene.editor->GetCSO().Elements().Size() == meter.Size());
  }
}

/// Selects the one line of each of many views, then deletes the lines one by one.
void DeleteSelectedOfEachView(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing.drawing);
    std::vector<KOVBaseUnknown_var> lines;
    for (int number = 0; number < meter.Size(); ++number) {
      lines.push_back(DrawLine(drawing.AddView("View", {1.0 * number, 0})));
      editor->GetCSO().AddElement(KOVPathElement::Through(lines.back()));
    }
    DeleteEach(meter, drawing, lines);
    meter.Check(std::ranges::all_of(lines, [](const auto& line) { return line->IsNull(); }));
  }
}

/// Copies a sheet of many views, each with a line, and pastes it into another drawing.
void PasteSheet(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing source;
    const TestDrawing target;
    for (int number = 0; number < meter.Size(); ++number) {
      DrawLine(source.AddView("View", {1.0 * number, 0}));
    }
    KOVClipboard clipboard;
    meter.Check(clipboard.Copy({source.sheet}) == S_OK);
    KOVClipboard::Objects pasted;
    meter.Time([&] {
      KOVTransaction transaction(target.document);
      pasted = clipboard.Paste(target.drawing);
      transaction.Commit();
    });
    meter.Check(pasted.Size() == 1 &&
                KOVISheet_var(pasted[1])->GetViewList().Size() == meter.Size() + 2);
  }
}

/// Frames a view of a line and a circle by a polygon of many corners, and takes the box of what
/// the frame shows.
void BoundFramedView(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVIDftView_var view = drawing.AddView("Framed", {100, 100});
    DrawLine(view, {-20, 0}, {20, 0});
    KOVI2DWFFactory_var(view)->CreateCircle({0, 0}, 5);
    std::vector<double> corners;
    for (int corner = 0; corner < meter.Size(); ++corner) {
      const KOVMathVector2D at = 10 * KOVDirectionAt(kFullTurn * corner / meter.Size());
      corners.insert(corners.end(), {at.x, at.y});
    }
    const KOVIDftFramingDefinition_var framing = view;
    framing->SetFramePoints(corners.data(), meter.Size());
    framing->SetFramingAvailability(true);
    int status = 0;
    std::array<float, 4> box{};
    meter.Time([&] {
      KOVDfsBoundsToolbox::ComputeViewVisuBounds(view, status, box[0], box[1], box[2], box[3]);
    });
    meter.Check(status == KOVIDibVisu2DBE::kFramed && std::abs(box[0] - 90) < 0.01 &&
                std::abs(box[1] - 110) < 0.01);
  }
}

}  // namespace

KOV_BENCHMARK(AddSheets, "sheets/add", 1000);
KOV_BENCHMARK(AddNamedSheets, "sheets/add-named", 1000);
KOV_BENCHMARK(AddSheetsWithLines, "sheets/add-drawn", 1000);
KOV_BENCHMARK(DeleteSelectedOneByOne, "selection/delete_each", 300);
KOV_BENCHMARK(SelectAndDeleteEach, "selection/select_and_delete_each", 300);
KOV_BENCHMARK(DeleteSelectedOfEachView, "selection/delete_each_view", 300);
KOV_BENCHMARK(PasteSheet, "paste/sheet", 200);
KOV_BENCHMARK(BoundFramedView, "bounds/framed", 300);
