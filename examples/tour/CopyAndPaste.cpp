/*
 * Pastes a copy of the front view on a second sheet, then cuts it and undoes the cut.
 */
#include "KOVClipboard.h"
#include "Tour.h"

std::string CopyAndCut(Tour& tour) {
  KOVIDftSheet_var second;
  Require(tour.drawing->AddSheet(second.Out(), L"Copies"));
  KOVClipboard clipboard;
  Require(clipboard.Copy({tour.front}));
  const KOVClipboard::Objects pasted = clipboard.Paste(second);
  Require(pasted.Size() == 1);
  const KOVBaseUnknown_var copy = pasted[1];

  KOVTransaction transaction(tour.document);
  Require(clipboard.Cut({copy}));
  transaction.Commit();
  // The handle tests false once its feature is removed, and the undo fills the same handle again.
  Require(!copy);
  Require(tour.document->Undo());
  Require(Require(KOVIView_var(copy))->GetSheet() == second);

  Require(tour.drawing->SetActiveSheet(tour.sheet));
  return "Copied \"" + KOVAliasOf(copy) + "\" to a second sheet, cut it there and undid the cut";
}
