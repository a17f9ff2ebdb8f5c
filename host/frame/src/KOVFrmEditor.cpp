#include "KOVFrmEditor.h"

namespace {

KOVBaseUnknown_WR& CurrentEditor() {
  static KOVBaseUnknown_WR editor;
  return editor;
}

}  // namespace

KOVCSO& KOVCSO::operator=(const KOVCSO& other) {
  elements_ = other.elements_;
  stamp_ = NextStamp();
  return *this;
}

void KOVCSO::AddElement(const KOVBaseUnknown_var& element) {
  if (const auto* path = dynamic_cast<const KOVPathElement*>(element.Impl())) path->MarkSelected();
  elements_.Append(element);
}

void KOVCSO::Empty() {
  elements_.RemoveAll();
  stamp_ = NextStamp();
}

std::uint64_t KOVCSO::NextStamp() {
  static std::uint64_t stamps = 0;
  return ++stamps;
}

KOVFrmEditor_var KOVFrmEditor::Open(const KOVBaseUnknown_var& root) {
  auto editor = KOVNew<KOVFrmEditor>();
  editor->SetUIActiveObject(KOVPathElement(root));
  editor->MakeCurrent();
  return editor;
}

KOVFrmEditor_var KOVFrmEditor::GetCurrentEditor() { return CurrentEditor().Lock(); }

void KOVFrmEditor::MakeCurrent() { CurrentEditor() = this; }
