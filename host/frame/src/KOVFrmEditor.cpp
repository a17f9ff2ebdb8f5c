#include "KOVFrmEditor.h"

namespace {

KOVBaseUnknown_WR& CurrentEditor() {
  static KOVBaseUnknown_WR editor;
  return editor;
}

}  // namespace

KOVFrmEditor_var KOVFrmEditor::Open(const KOVBaseUnknown_var& root) {
  auto editor = KOVNew<KOVFrmEditor>();
  editor->SetUIActiveObject(KOVPathElement(root));
  editor->MakeCurrent();
  return editor;
}

KOVFrmEditor_var KOVFrmEditor::GetCurrentEditor() { return CurrentEditor().Lock(); }

void KOVFrmEditor::MakeCurrent() { CurrentEditor() = this; }
