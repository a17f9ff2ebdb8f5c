// Wide shapes: a drawing that holds very many of one thing side by side.
#include "Bench.h"
#include "KOVClipboard.h"
#include "KOVFrmEditor.h"
#include "TestDrawing.h"

namespace {

/// Adds sheets to a drawing one by one, each taking the name that is free.
void AddSheets(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    KOVIDftSheet_var last;
    meter.Time([&] {
      for (int number = 0; number < meter.Size(); ++number) last = drawing.AddSheet();
    });
    meter.Check(KOVAliasOf(last) == "Sheet." + std::to_string(meter.Size() + 1));
  }
}

/// Selects all the lines of a view, then deletes them one by one.
void DeleteSelectedOneByOne(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVIDftView_var view = drawing.AddView();
    const KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing.drawing);
    std::vector<KOVBaseUnknown_var> lines;
    for (int line = 0; line < meter.Size(); ++line) {
      lines.push_back(DrawLine(view, {0, 1.0 * line}, {10, 1.0 * line}));
      editor->GetCSO().AddElement(KOVPathElement::Through(lines.back()));
    }
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      for (const KOVBaseUnknown_var& line : lines) meter.Check(KOVClipboard::Delete({line}) > 0);
      transaction.Commit();
    });
    meter.Check(KOVISketch_var(view)->GetComponents(KOVI2DCurve::ClassName()).IsEmpty());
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

}  // namespace

KOV_BENCHMARK(AddSheets, "sheets/add", 1000);
KOV_BENCHMARK(DeleteSelectedOneByOne, "selection/delete_each", 300);
KOV_BENCHMARK(PasteSheet, "paste/sheet", 200);
