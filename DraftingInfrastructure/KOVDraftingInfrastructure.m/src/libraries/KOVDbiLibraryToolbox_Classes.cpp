// Filing the templates of drawings in the classes of libraries.
#include "KOVDbiLibraryOperations.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVPLMLibraries.h"

using namespace library;

namespace {

/// Each character of the first text gives way to the one at its position in the second.
constexpr std::wstring_view kReplaced = L"#@%ùµ*^~[]<>:!?§&~é^çàö|,;\"'`";
// The texts pair up by position, and find takes the first match, so ^ and ~, which stand twice in
// the first text, follow their first place. Characters outside it are kept: "é[1]" becomes "e(1)".
constexpr std::wstring_view kReplacements = L"________()()______e_cao______";
// A longer first text would let CleanName read past the end of the second.
static_assert(kReplaced.size() == kReplacements.size());

KOVUnicodeString CleanName(const KOVUnicodeString& name) {
  std::wstring characters = KOVToWide(name);
  for (wchar_t& character : characters) {
    const std::size_t position = kReplaced.find(character);
    if (position != std::wstring_view::npos) character = kReplacements[position];
  }
  return KOVFromWide(characters.c_str());
}

PLMIClass_var GetOrCreateSheetClass(Context& context, const KOVISheet_var& sheet,
                                    const PLMILibrary_var& library) {
  if (!Present(sheet) || !Present(library)) return nullptr;
  // One class per sheet: a sheet met again in the same context gets the class recorded for it
  // before, and nothing is created.
  if (const PLMIClass_var known = context.ClassOfSheet(sheet)) return known;
  PLMIClass_var created;
  library->CreateClass({"name", "description"}, {CleanName(GetAliasName(sheet, false)), "class"},
                       created, "General Class");
  if (!Present(created, "")) return nullptr;
  context.RecordSheetClass(sheet, created);
  return created;
}

void ImportSheet(Context& context, const KOVISheet_var& sheet, const PLMILibrary_var& library) {
  Objects details;
  if (!Succeeded(ListSheetDetails(sheet, details))) return;
  const PLMIClass_var sheetClass = GetOrCreateSheetClass(context, sheet, library);
  if (!Present(sheetClass) || details.IsEmpty()) return;

  KOVListValKOVUnicodeString ids;
  for (const KOVBaseUnknown_var& detail : details) {
    const KOVBaseUnknown_var main = context.GetTemplateMain(detail);
    // A detail without a template, or whose physical id cannot be read, is left out and the others
    // are still filed.
    if (!Present(main)) continue;
    if (auto id = PhysicalIdOf(KOVDibPLMComponentsToolbox::GetPLMRepresentation(main))) {
      ids.Append(std::move(*id));
    }
  }
  Succeeded(sheetClass->AddItems(ids));
}

HRESULT ImportDrawingIntoLibrary(Context& context, const KOVIDrawing_var& drawing,
                                 const KOVBaseUnknown_var& library) {
  if (!Present(drawing) || !Present(library)) return E_UNEXPECTED;
  for (const KOVISheet_var sheet : drawing->GetSheetList()) {
    // A null sheet ends this drawing, though sheets before it are already filed. A sheet that
    // fails inside ImportSheet does not, as that reports nothing back.
    if (!Present(sheet)) return E_UNEXPECTED;
    if (IsDetailSheet(sheet)) ImportSheet(context, sheet, library);
  }
  return S_OK;
}

}  // namespace

HRESULT KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(const KOVBaseUnknown_var& drawing,
                                                            const KOVBaseUnknown_var& library,
                                                            const KOVBaseUnknown_var& standard) {
  if (!Present(drawing) || !Present(library)) return E_UNEXPECTED;
  return ImportAllTemplatesIntoLibrary(Objects{drawing}, library, standard);
}

HRESULT KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(const Objects& drawings,
                                                            const KOVBaseUnknown_var& library,
                                                            const KOVBaseUnknown_var& standard) {
  // The one library is repeated until the lists pair up: three drawings give three entries.
  Objects libraries;
  while (libraries.Size() < drawings.Size()) libraries.Append(library);
  return ImportAllTemplatesIntoLibrary(drawings, libraries, standard);
}

HRESULT KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(const Objects& drawings,
                                                            const Objects& libraries,
                                                            const KOVBaseUnknown_var& standard) {
  Context context;
  context.standard = standard;
  KOVOmbLifeCycleRootsBag bag;
  Objects templates;
  // Has to run before the filing below and on the same context, from which ImportSheet takes the
  // main object of each detail.
  const HRESULT status = CreateTemplates(context, drawings, bag, templates);
  if (status == S_FALSE) return S_FALSE;
  if (!Succeeded(status) || !Holds(drawings.Size() == libraries.Size()) ||
      !Holds(!drawings.IsEmpty())) {
    return E_UNEXPECTED;
  }

  // Both lists run in step from 1, drawing 2 going into library 2. The result of one drawing is
  // not passed on: the rest are still imported and S_OK is returned.
  for (int at = 1; at <= drawings.Size(); ++at) {
    Succeeded(ImportDrawingIntoLibrary(context, drawings[at], libraries[at]));
  }
  return S_OK;
}
