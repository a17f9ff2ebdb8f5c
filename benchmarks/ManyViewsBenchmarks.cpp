// A sheet of many views, each with a line: edits of one of them and of all of them at once.
#include "Bench.h"
#include "KOVClipboard.h"
#include "KOVDrwViewLink.h"
#include "TestDrawing.h"

namespace {

/// A drawing whose first sheet holds `count` views side by side, each with a line.
struct ManyViews {
  explicit ManyViews(int count) {
    for (int number = 0; number < count; ++number) {
      views.Append(drawing.AddView("View", {10.0 * number, 0}));
      DrawLine(views[views.Size()]);
    }
  }

  int ViewCount() const { return KOVISheet_var(drawing.sheet)->GetViewList().Size(); }

  /// Aligns every view but the first on the first; false if one refuses.
  bool AlignAllOnFirst() const {
    bool aligned = true;
    for (int position = 2; position <= views.Size(); ++position) {
      aligned = SUCCEEDED(KOVIDftView_var(views[position])->AlignWith(views[1])) && aligned;
    }
    return aligned;
  }

  /// Whether the last view follows another.
  bool LastFollows() const {
    KOVBaseUnknown_var on;
    return KOVIDbiViewPositioningLink_var(views[views.Size()])->GetReferenceView(on) == S_OK;
  }

  TestDrawing drawing;
  KOVClipboard::Objects views;
};

/// Deletes one view of the sheet, then times the undo of that deletion, redoing it after each.
void UndoDeleteView(benchmark::State& state) {
  Meter meter(state);
  const ManyViews sheet(meter.Size());
  KOVTransaction transaction(sheet.drawing.document);
  meter.Check(KOVClipboard::Delete({sheet.views[sheet.views.Size() / 2 + 1]}) > 0);
  transaction.Commit();
  while (meter.Next()) {
    meter.Time([&] { meter.Check(sheet.drawing.document->Undo() == S_OK); });
    meter.Check(sheet.ViewCount() == meter.Size() + kFixedViewCount);
    meter.Check(sheet.drawing.document->Redo() == S_OK &&
                sheet.ViewCount() == meter.Size() + kFixedViewCount - 1);
  }
}

/// Aligns every view of the sheet on the first, deletes the first, then times the undo of that
/// deletion, which restores each alignment.
void UndoDeleteReference(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const ManyViews sheet(meter.Size());
    meter.Check(sheet.AlignAllOnFirst());
    KOVTransaction transaction(sheet.drawing.document);
    meter.Check(KOVClipboard::Delete({sheet.views[1]}) > 0);
    transaction.Commit();
    meter.Time([&] { meter.Check(sheet.drawing.document->Undo() == S_OK); });
    meter.Check(sheet.LastFollows());
  }
}

/// Deletes all the views of the sheet at once, then times the undo of that deletion.
void UndoDeleteAllViews(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const ManyViews sheet(meter.Size());
    KOVTransaction transaction(sheet.drawing.document);
    meter.Check(KOVClipboard::Delete(sheet.views) >= meter.Size());
    transaction.Commit();
    meter.Check(sheet.ViewCount() == kFixedViewCount);
    meter.Time([&] { meter.Check(sheet.drawing.document->Undo() == S_OK); });
    meter.Check(sheet.ViewCount() == meter.Size() + kFixedViewCount);
  }
}

/// Copies all the views of the sheet at once.
void CopyAllViews(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const ManyViews sheet(meter.Size());
    KOVClipboard clipboard;
    HRESULT copied = E_FAIL;
    meter.Time([&] { copied = clipboard.Copy(sheet.views); });
    meter.Check(copied == S_OK && !clipboard.Content().IsEmpty());
  }
}

/// Pastes a copy of all the views of the sheet onto the sheet of another drawing.
void PasteAllViews(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const ManyViews sheet(meter.Size());
    const TestDrawing target;
    KOVClipboard clipboard;
    meter.Check(clipboard.Copy(sheet.views) == S_OK);
    KOVClipboard::Objects pasted;
    meter.Time([&] {
      KOVTransaction transaction(target.document);
      pasted = clipboard.Paste(target.sheet);
      transaction.Commit();
    });
    meter.Check(pasted.Size() == meter.Size() &&
                KOVISheet_var(target.sheet)->GetViewList().Size() ==
                    meter.Size() + kFixedViewCount);
  }
}

/// Aligns every view of the sheet but the first on the first.
void AlignAllViews(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const ManyViews sheet(meter.Size());
    meter.Time([&] {
      KOVTransaction transaction(sheet.drawing.document);
      meter.Check(sheet.AlignAllOnFirst());
      transaction.Commit();
    });
    meter.Check(sheet.LastFollows());
  }
}

/// Removes a second sheet that holds many views.
void RemoveSheetOfViews(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVIDftSheet_var second = drawing.AddSheet();
    for (int number = 0; number < meter.Size(); ++number) {
      DrawLine(drawing.AddView("View", {10.0 * number, 0}, KOVDrwViewType::Front, second));
    }
    HRESULT removed = E_FAIL;
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      removed = drawing.drawing->RemoveSheet(second);
      transaction.Commit();
    });
    meter.Check(removed == S_OK && KOVIDrawing_var(drawing.drawing)->GetSheetList().Size() == 1);
  }
}

}  // namespace

KOV_BENCHMARK(UndoDeleteView, "views/undo-delete-one", 1000);
KOV_BENCHMARK(UndoDeleteReference, "views/undo-delete-reference", 1000);
KOV_BENCHMARK(UndoDeleteAllViews, "views/undo-delete-all", 1000);
KOV_BENCHMARK(CopyAllViews, "views/copy-all", 1000);
KOV_BENCHMARK(PasteAllViews, "views/paste-all", 1000);
KOV_BENCHMARK(AlignAllViews, "views/align-all", 1000);
KOV_BENCHMARK(RemoveSheetOfViews, "views/remove-sheet", 1000);
