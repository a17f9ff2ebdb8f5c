// The engine's formats, its boundary of a copy, and the routines that its operations share.
#include "ImplementationCCP_Adapter.h"

#include "KOVDetails.h"
#include "KOVDrwCCP.h"
#include "KOVDrwError.h"
#include "KOVFrmEditor.h"
#include "KOVSketch.h"

using namespace ccp;

namespace {

/// The further format of the last removal that had one. A cut empties the selection before it asks
/// for the formats again.
KOVUnicodeString rememberedRemoveFormat;

}  // namespace

// Answers an empty list when there is no native format, so callers must cope with both sizes.
KOVListPtrKOVFormat ImplementationCCP_Adapter::NativeFormatAlone() const {
  const KOVFormat* native = GetNativeCCPFormat();
  return Present(native, "") ? KOVListPtrKOVFormat{native} : KOVListPtrKOVFormat{};
}

KOVListPtrKOVFormat ImplementationCCP_Adapter::ListExtractFormats() const {
  KOVListPtrKOVFormat formats = NativeFormatAlone();
  // Positions count from 1, so the link format goes ahead of the native one, or stands alone when
  // there is none.
  if (const KOVFormat* link = KOVFormat::GetRegisteredFormat(format_name::kLink)) {
    formats.InsertAt(1, link);
  }
  return formats;
}

KOVListPtrKOVFormat ImplementationCCP_Adapter::ListPasteFormats() const {
  return NativeFormatAlone();
}

KOVListPtrKOVFormat ImplementationCCP_Adapter::ListLinkFormats() const {
  return NativeFormatAlone();
}

KOVListPtrKOVFormat ImplementationCCP_Adapter::ListRemoveFormats() const {
  KOVListPtrKOVFormat formats = NativeFormatAlone();
  const KOVFrmEditor_var editor = KOVFrmEditor::GetCurrentEditor();
  if (formats.IsEmpty() || !editor) return formats;

  // Only the first selected element decides. If it leads to a sketch, the part format is
  // remembered and offered; if it does not, the function returns early and leaves the remembered
  // name as it was. An empty selection skips this block, so the name from an earlier call is used
  // below.
  if (const Objects& selection = editor->GetCSO().Elements(); !selection.IsEmpty()) {
    const KOVPathElement_var first = selection[1];
    if (!first || !first->Find<KOVISketch>()) return formats;
    rememberedRemoveFormat = format_name::kPart;
  }
  if (const KOVFormat* further = KOVFormat::GetRegisteredFormat(rememberedRemoveFormat)) {
    formats.Append(further);
  }
  return formats;
}

// Reorders the list but never adds to it: a format that is not listed yet is an error. With A, B,
// C and the name of C, the position is 3, and the list becomes C, A, B. S_FALSE tells that the
// format was first already and nothing moved.
HRESULT ImplementationCCP_Adapter::PushFormatOnTop(const char* name, KOVListPtrKOVFormat& formats) {
  const KOVFormat* format = Present(name, "") ? RequireFormat(name) : nullptr;
  if (format == nullptr) return E_UNEXPECTED;
  const int position = formats.Locate(format);
  if (!Holds(position != 0, "Missing native CCP format")) return E_UNEXPECTED;
  if (position == 1) return S_FALSE;
  formats.RemovePosition(position);
  formats.InsertAt(1, format);
  return S_OK;
}

bool ImplementationCCP_Adapter::IsNative(const KOVFormat* format) const {
  return Matches(format, GetNativeCCPFormat());
}

// A light copy needs both the native format and a copy type in which the bit that forbids it is
// clear.
bool ImplementationCCP_Adapter::IsLightCCPRequired(const KOVFormat* format) const {
  return IsNative(format) &&
         (KOVCCP_global_services::GetCCPType() & KOVCCP_global_services::kNoLightCopy) == 0;
}

// Serves both halves of a copy. With objects it is the copy step and must run outside the
// clipboard; without them it is the paste step and must run on a clipboard container. Any other
// pairing answers 0.
int ImplementationCCP_Adapter::BoundaryExtract(Objects& boundary, const Objects* objects,
                                               const KOVFormat* format) const {
  const KOVTraceScope scope(copyPasteTrace, "ImplementationCCP_Adapter::BoundaryExtract",
                            "impl=%#x format=%s\n", GetImpl(), NameOf(format));
  const KOVIContainer_var container = GetImpl();
  if (!Present(container)) return 0;
  const bool inClipboard = KOVSpecIsClipSource(container);
  const bool isCopyStep = objects != nullptr;
  if (!Holds(inClipboard || !KOVSpecIsLightClipSource(container))) return 0;
  if (!Holds(isCopyStep != inClipboard)) return 0;
  copyPasteTrace.Indented("%s%s\n", isCopyStep ? "Copy" : "Paste");
  TraceList(copyPasteTrace, objects);

  if (isCopyStep) {
    // The answer is not used, so a failed update does not stop the copy. The light copy then
    // returns at once and passes neither the catch nor the filter below.
    Succeeded(UpdateCCPSources(*objects, format), "Internal error");
    if (IsLightCCPRequired(format)) return BoundaryExtractLight(boundary, objects, format);
  }
  try {
    const KOVXHContext frame;
    ImplementationCCP_SPEC::BoundaryExtract(boundary, objects, format);
  } catch (const KOVError&) {
    copyPasteTrace.Indented("%sError During BoundaryExtract : Abort\n");
    // A boundary that is only partly built is dropped as a whole, so that no incomplete set of
    // objects is copied. The filter still runs, on an empty list.
    boundary.RemoveAll();
  }
  Succeeded(PostBoundaryExtractFilter(boundary, format), "Post-boundaryExtract filter failed.");
  return boundary.IsEmpty() ? 0 : 1;
}

HRESULT ImplementationCCP_Adapter::UpdateCCPSources(const Objects& /*objects*/,
                                                    const KOVFormat* /*format*/) const {
  return S_OK;
}

// Takes out the objects of the given kind and keeps the rest. Null entries stay, because the test
// asks for an object before it looks at its type.
HRESULT ImplementationCCP_Adapter::FilterBoundary(Objects& boundary, const KOVMetaClass* kind) {
  if (!Present(kind, "")) return E_UNEXPECTED;
  boundary.RemoveIf([&](const KOVBaseUnknown_var& object) {
    return object && object.Impl()->GetMetaObject().IsAKindOf(*kind);
  });
  return S_OK;
}

void ImplementationCCP_Adapter::TriggerPasteError(const KOVUnicodeString& catalog,
                                                  const KOVUnicodeString& key) {
  KOVDrwError(key, catalog, KOVDrwError::Behaviour::ShowIfPossible).ThrowOrShow();
}

// The flag is set before the error is triggered, so the caller's variable holds true even if the
// trigger leaves by an exception.
Objects ImplementationCCP_Adapter::Refuse(const char* catalog, const char* key, bool& errorShown) {
  errorShown = true;
  TriggerPasteError(catalog, key);
  return {};
}

// Changes the caller's list as well as answering from it: an empty list gains the path of the
// current view, and a ditto is replaced by what it lies in. Later steps that use the same list
// therefore see the resolved target. More than one target is refused.
KOVBaseUnknown_var ImplementationCCP_Adapter::ExtractInitialPasteTarget(Objects& targets) const {
  if (targets.Size() > 1) {
    copyPasteTrace.Indented("%sPaste to multiple targets is not supported\n");
    return nullptr;
  }
  if (targets.IsEmpty()) {
    const KOVIView_var view = KOVDbiProtectedServices::FindCurrentView(GetImpl());
    if (!Present(view)) return nullptr;
    const KOVPathElement_var path = KOVDbiProtectedServices::KOVCreatePathElem(view);
    if (!Present(path)) return nullptr;
    targets.Append(path);
  }
  if (!Present(targets[1])) return nullptr;
  // A ditto answers as a view does, but holds nothing: it stands for what it lies in.
  while (const KOVISpecObject_var ditto = Search<KOVI2DDitto>(targets[1])) {
    // The search is repeated on the new path, so a ditto whose father is again a ditto takes two
    // turns.
    targets[1] = KOVDbiProtectedServices::KOVCreatePathElem(ditto->GetFather());
  }
  return targets[1];
}

// Tries the target's own view first, then the current view of its sheet, and last the current view
// found from the target. The answer can still be null.
KOVBaseUnknown_var ImplementationCCP_Adapter::FindViewFromContext(
    const KOVBaseUnknown_var& target) {
  if (!Present(target)) return nullptr;
  KOVIView_var view = Search<KOVIView>(target);
  if (view) return view;
  const KOVISheet_var sheet = Search<KOVISheet>(target);
  view = sheet ? sheet->GetCurrentView() : KOVDbiProtectedServices::FindCurrentView(target);
  Present(view, "Internal error");
  return view;
}

HRESULT ImplementationCCP_Adapter::ActivateTargetView(const KOVIView_var& view) {
  if (!Present(view)) return E_UNEXPECTED;
  const KOVISheet_var sheet = view->GetSheet();
  if (!Present(sheet, "Postcond failed")) return E_FAIL;
  // The sheet is made current before its view. Both are set only if they differ, so calling this
  // for the active view changes nothing and still answers S_OK.
  if (sheet->IsCurrent() == 0) {
    const KOVIDrawing_var drawing = sheet->GetDrawing();
    if (!Present(drawing, "Postcond failed")) return E_FAIL;
    drawing->SetCurrentSheet(sheet);
  }
  if (sheet->GetCurrentView() != view) sheet->SetCurrentView(view);
  return S_OK;
}
