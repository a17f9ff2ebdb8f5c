/*
 * Exports the detail sheets of a drawing as sub-chapters of a catalog chapter. A check runs first,
 * on the sheets and then on the saved state of the representation. After it, each detail sheet has
 * its items listed, a sub-chapter created, a description made for each item, and the sub-chapter
 * finished. The parent chapter is saved once, after the last sheet. An empty optional, false or
 * null from a helper becomes E_UNEXPECTED, while a finding of the check is told by the diagnostic.
 */
#include "KOVDbiCatalogToolbox.h"

#include "KOVDbiLibraryOperations.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVIDftCatalogIntegration.h"
#include "KOVPLMObjectServices.h"
#include "KOVScopeGuard.h"

using namespace library;
using Diagnostic = KOVDbiExportCatalogDiag;

namespace {

/// None when a sheet cannot be read.
std::optional<Diagnostic> CheckSheets(KOVIDrawing& drawing) {
  std::unordered_set<KOVUnicodeString> detailSheetNames;
  for (const KOVISheet_var sheet : drawing.GetSheetList()) {
    if (!Present(sheet)) return std::nullopt;
    const bool isDetailSheet = IsDetailSheet(sheet);
    if (!isDetailSheet && detailSheetNames.empty()) continue;
    const KOVIAlias_var alias = sheet;
    if (!Present(alias)) return std::nullopt;
    // Only detail names enter the set, so two plain sheets may share a name, while a detail sheet
    // A followed by any sheet A is a duplicate.
    if (detailSheetNames.contains(alias->GetAlias())) return Diagnostic::DuplicateSheetName;
    if (isDetailSheet) detailSheetNames.insert(alias->GetAlias());
  }
  return detailSheetNames.empty() ? Diagnostic::NoDetailSheet : Diagnostic::NothingWrong;
}

std::optional<Diagnostic> CheckSaved(const KOVIDrawing_var& drawing) {
  const KOVIPLMComponent_var component = KOVDbiPLMComponentsToolbox::GetPLMRepresentation(drawing);
  bool unsaved = true;
  if (!Present(Is<KOVIPsiRepresentationReference>(component)) ||
      !Succeeded(KOVPLMMngtSaveServices::CheckInputSaveStatus({component}, unsaved))) {
    return std::nullopt;
  }
  return unsaved ? Diagnostic::Unsaved : Diagnostic::NothingWrong;
}

bool ListCatalogItems(const KOVISheet_var& sheet, Objects& items) {
  const KOVIView_var mainView = sheet->GetMainView();
  const KOVIDescendants_var elements = mainView;
  // The annotations come first, then the marked children of the main view, then the free views. On
  // false, items may already hold some of these, so the caller drops the list.
  if (FAILED(ListCatalogAnnotations(mainView, items)) || !Present(elements)) return false;
  KOVListValKOVISpecObject_var marked;
  elements->GetAllChildren(KOVISktCatalogIntegration::ClassName(), marked);
  items.AppendAll(marked);
  ListFreeViews(sheet, items);
  return true;
}

HRESULT BuildExternalIdValuation(const KOVUnicodeString& name, const KOVIAdpType_var& plmType,
                                 KOVList<PLMPSIAttrValuation>& valuations) {
  constexpr const char* kAttribute = "PLM_ExternalID";
  KOVIType_var type;
  std::optional<KOVAttributeInfos> attribute;
  const KOVIQntParmFactory_var factory = KOVQntGlobalFunctions::GetVolatileFactory();
  if (!Succeeded(KOVPLMTypeServices::GetZvoTypeFromAdpType(plmType, type)) || !Present(type) ||
      !Succeeded(KOVQntPLMTypeAttrServices::FindAttribute(type, kAttribute, attribute)) ||
      !Present(attribute, "") || !Present(factory)) {
    return E_UNEXPECTED;
  }
  const KOVIValue_var value = factory->CreateString(kAttribute, name);
  if (!Present(value, "")) return E_UNEXPECTED;
  valuations.Append({{attribute->Type(), attribute->Name(), attribute->GetNLSName()}, value});
  return S_OK;
}

// The sheet's alias becomes the external id of the sub-chapter. The conditions run left to right
// and stop at the first failure, so CreateSubChapter is reached only with a filled valuation.
PLMICLGChapter_var CreateSubChapter(const PLMICLGChapterBase_var& chapter,
                                    const KOVIAlias_var& sheet) {
  const KOVIPLMComponent_var component = chapter;
  if (!Present(sheet) || !Present(component)) return nullptr;
  const KOVIAdpType_var type = component->GetAdpType();
  KOVList<PLMPSIAttrValuation> valuations;
  PLMICLGChapter_var created;
  const bool done = Present(type, "") &&
                    Succeeded(BuildExternalIdValuation(sheet->GetAlias(), type, valuations)) &&
                    Succeeded(chapter->CreateSubChapter(valuations, created)) &&
                    Present(created, "");
  return done ? created : nullptr;
}

bool Describe(const PLMICLGChapter_var& chapter, const KOVILinkableObject_var& item) {
  PLMICLGDescription_var description;
  if (!Present(item) || !Succeeded(chapter->CreateDescription(item, description)) ||
      !Present(description, "")) {
    return false;
  }
  const KOVIDftCatalogIntegration_var integration = item;
  KOVListValKOVDftCLGKeyword keywords;
  // An item that offers no keywords is complete with its description. Otherwise each keyword must
  // take on both the sub-chapter and the description; the first refusal ends the loop and fails
  // the export.
  if (!integration || !Succeeded(integration->GetKeywords(keywords))) return true;
  return std::ranges::all_of(keywords, [&](const KOVDftCLGKeyword& keyword) {
    return Succeeded(keyword.ApplyKeyword(chapter)) && Succeeded(keyword.ApplyKeyword(description));
  });
}

/// Null on any failure.
PLMICLGChapter_var FillSubChapter(const PLMICLGChapterBase_var& chapter, const KOVISheet_var& sheet,
                                  const Objects& items) {
  const PLMICLGCatalogServices_var services = PLMEGetCatalogServices();
  if (!Present(services)) return nullptr;
  services->SetMode(PLMICLGCatalogServices::kBatch);
  // Runs on each way out, so the services do not stay in batch mode after an early return. It has
  // also run before ExportDetailSheet calls Finish.
  const KOVScopeGuard endBatch([&] { services->SetMode(PLMICLGCatalogServices::kInteractive); });

  const PLMICLGChapter_var created = CreateSubChapter(chapter, sheet);
  const auto describe = [&](const KOVBaseUnknown_var& item) { return Describe(created, item); };
  // The test of created comes first because Describe uses it unchecked. A sheet without items
  // passes and gives an empty sub-chapter.
  return created && std::ranges::all_of(items, describe) ? created : nullptr;
}

HRESULT ExportDetailSheet(const PLMICLGChapterBase_var& chapter, const KOVISheet_var& sheet) {
  Objects items;
  if (!ListCatalogItems(sheet, items)) return E_UNEXPECTED;
  const PLMICLGChapter_var created = FillSubChapter(chapter, sheet, items);
  return created && Succeeded(created->Finish()) ? S_OK : E_UNEXPECTED;
}

}  // namespace

HRESULT KOVDbiCatalogToolbox::CheckRepresentationForExportingCatalog(
    const KOVBaseUnknown_var& representation, Diagnostic& diagnostic) {
  diagnostic = Diagnostic::NothingWrong;
  const KOVIDrawing_var drawing = representation;
  if (!Present(drawing)) return E_UNEXPECTED;
  std::optional<Diagnostic> finding = CheckSheets(*drawing);
  // The save state is asked about only when the sheets are in order. An empty finding equals no
  // diagnostic, so it passes by here and becomes E_UNEXPECTED with the diagnostic still at
  // NothingWrong.
  if (finding == Diagnostic::NothingWrong) finding = CheckSaved(drawing);
  if (!finding) return E_UNEXPECTED;
  diagnostic = *finding;
  return diagnostic == Diagnostic::NothingWrong ? S_OK : E_FAIL;
}

HRESULT KOVDbiCatalogToolbox::ExportCatalogFromRepresentation(
    const KOVBaseUnknown_var& representation, const PLMICLGChapterBase_var& chapter,
    Diagnostic& diagnostic) {
  diagnostic = Diagnostic::NothingWrong;
  if (!Present(representation) || !Present(chapter) ||
      !Succeeded(CheckRepresentationForExportingCatalog(representation, diagnostic))) {
    return E_UNEXPECTED;
  }
  for (const KOVISheet_var sheet : KOVIDrawing_var(representation)->GetSheetList()) {
    // A failing sheet ends the export before the save, even when earlier sheets have their
    // sub-chapters; Exported is set only once the save has succeeded.
    if (IsDetailSheet(sheet) && !Succeeded(ExportDetailSheet(chapter, sheet))) return E_UNEXPECTED;
  }
  if (!Succeeded(KOVAdpOpenSaveServices::Save({chapter}))) return E_UNEXPECTED;
  diagnostic = Diagnostic::Exported;
  return S_OK;
}
