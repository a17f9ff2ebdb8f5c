/*
 * Checks the export of a drawing's detail sheets into a library catalog. Sheets become chapters,
 * details become descriptions and their keywords become values. Export first runs the same check
 * that tests can call alone, which names an obstacle in `diagnostic`; the drawing must therefore
 * be saved before exporting. Further tests cover failures partway, export through the document's
 * format interface, very deep chapter trees, and keywords as plain values in lists and on
 * components.
 */
#include "DrawingTest.h"
#include "KOVDbiCatalogToolbox.h"
#include "KOVIDftCatalogIntegration.h"
#include "KOVPLMLibraries.h"
#include "KOVProductStructure.h"
#include "KOVSaveAs.h"
#include "SmallStack.h"

namespace {

using enum KOVDbiExportCatalogDiag;
using Keyword = KOVDftCLGKeyword;
using Value = PLMICLGDescription::Value;

// Supplies exactly one keyword for a detail, by copying it into the caller's list.
struct WithKeywords : KOVIDftCatalogIntegration {
  explicit WithKeywords(Keyword own) : keyword(own) {}
  HRESULT GetKeywords(KOVListValKOVDftCLGKeyword& keywords) override {
    keywords.Append(keyword);
    return S_OK;
  }
  Keyword keyword;
};

// Callers hold the result in a named variable, so that the replacement is still in place when the
// export runs.
Staged GiveKeyword(const KOVBaseUnknown_var& detail, const Keyword& keyword) {
  return Replace<KOVIDftCatalogIntegration>(detail, KOVNew<WithKeywords>(keyword));
}

class CatalogTest : public DrawingTest {
 protected:
  // A failing ASSERT leaves this function but not the test that called it, which goes on to its
  // next line.
  void Save() const { ASSERT_EQ(KOVAdpOpenSaveServices::Save({representation}), S_OK); }
  HRESULT Export() {
    return KOVDbiCatalogToolbox::ExportCatalogFromRepresentation(drawing, catalog, diagnostic);
  }

  // The check alone answers E_FAIL, while the export wraps the same refusal as E_UNEXPECTED. The
  // catalog is tested separately because ExpectUnchanged watches only the drawing's document.
  void ExpectRefused(KOVDbiExportCatalogDiag reason) {
    EXPECT_EQ(KOVDbiCatalogToolbox::CheckRepresentationForExportingCatalog(drawing, diagnostic),
              E_FAIL);
    ExpectUnchanged(document, [&] { EXPECT_EQ(Export(), E_UNEXPECTED); });
    ExpectLogged({"BOOL IS FALSE"});
    EXPECT_EQ(diagnostic, reason);
    EXPECT_TRUE(catalog->ListSubChapters().IsEmpty());
  }

  KOVBaseUnknown_var representation = KOVProductStructure::CreateRepresentation(document, "Parts");
  PLMICLGChapter_var catalog = PLMEGetCatalogServices()->CreateCatalog("Catalog");
  KOVDbiExportCatalogDiag diagnostic = NothingWrong;
};

TEST_F(CatalogTest, DetailSheetsBecomeChaptersAndDetailsDescriptionsWithTheirKeywords) {
  const KOVIDftView_var details[] = {AddDetail("M8"), AddDetail("M12"), AddDetail("Washer")};
  AddSheet(L"Empty", true);
  // Both details use the same keyword name, one with a number and one with a text; the third
  // detail gets none.
  const Staged small = GiveKeyword(details[0], {"Size", "Bolt.Size", 8.0});
  const Staged large = GiveKeyword(details[1], {"Size", "Bolt.Size", "twelve"});
  Save();
  ASSERT_EQ(Export(), S_OK);
  EXPECT_EQ(diagnostic, Exported);

  const auto chapters = catalog->ListSubChapters();
  ASSERT_EQ(chapters.Size(), 2);
  const KOVIPLMComponent_var first = chapters[1];
  EXPECT_EQ(first->GetAttribute("PLM_ExternalID"), "Details");
  EXPECT_EQ(first->GetSaveStatus(), KOVPLMSaveStatus::Saved);
  // Two details share the keyword, yet the chapter declares it once.
  EXPECT_EQ(chapters[1]->ListKeywords().Size(), 1);
  // A detail sheet without details still becomes a chapter.
  EXPECT_TRUE(chapters[2]->ListDescriptions().IsEmpty());

  const auto descriptions = chapters[1]->ListDescriptions();
  ASSERT_EQ(descriptions.Size(), 3);
  // The empty last value stands for the detail without a keyword: asking for it gives an unset
  // value.
  const Value sizes[] = {8.0, "twelve", {}};
  for (int at = 0; at < 3; ++at) {
    // These lists count from 1 and the arrays from 0.
    EXPECT_EQ(descriptions[at + 1]->GetItem(), details[at]);
    EXPECT_TRUE(descriptions[at + 1]->GetKeywordValue("Size") == sizes[at]);
  }
}

TEST_F(CatalogTest, EachObstacleIsNamedAndChangesNothing) {
  // Each step removes the previous obstacle and brings in the next. The document is saved at
  // first, so the missing detail sheet is the reason given; adding a detail then makes it unsaved.
  Save();
  ExpectRefused(NoDetailSheet);
  AddDetail();
  ExpectRefused(Unsaved);
  KOVIAlias_var(AddSheet())->SetAlias("Details");
  // Needed because the unsaved state would otherwise be reported before the duplicate name.
  Save();
  ExpectRefused(DuplicateSheetName);
}

TEST_F(CatalogTest, ADetailSheetIsComparedOnlyWithTheSheetsAfterIt) {
  // This sheet comes before the detail sheet and carries the same name, which the check accepts;
  // in the test above the namesake came after it.
  KOVIAlias_var(sheet)->SetAlias("Details");
  AddDetail();
  Save();
  EXPECT_EQ(KOVDbiCatalogToolbox::CheckRepresentationForExportingCatalog(drawing, diagnostic),
            S_OK);
  EXPECT_EQ(diagnostic, NothingWrong);
}

TEST_F(CatalogTest, AFailingKeywordEndsTheExportAndTheBatch) {
  const Staged nameless = GiveKeyword(AddDetail(), {"", "Bolt.Size", 8.0});
  ExpectLogged({"precondition failed"});
  Save();
  EXPECT_EQ(Export(), E_UNEXPECTED);
  ExpectLogged({"BOOL IS FALSE", "BOOL IS FALSE"});
  // The batch mode has to be left on the failing path too, or later catalog work would still run
  // inside it.
  EXPECT_EQ(PLMEGetCatalogServices()->GetMode(), PLMICLGCatalogServices::kInteractive);
  // The failed export does not save the catalog.
  EXPECT_EQ(KOVIPLMComponent_var(catalog)->GetSaveStatus(), KOVPLMSaveStatus::New);
}

TEST_F(CatalogTest, AnItemThatCannotBeDescribedEndsTheExport) {
  // Described before the export reaches the failing detail, so it shows what remains of a partial
  // export.
  AddDetail("Washer");
  const Staged unlinkable = Hide<KOVILinkableObject>(AddDetail("Bolt"));
  Save();
  EXPECT_EQ(Export(), E_UNEXPECTED);
  ExpectLogged({"NULL handler", "BOOL IS FALSE"});
  // The check had passed; the failure came later and is not one that the diagnostic names.
  EXPECT_EQ(diagnostic, NothingWrong);
  ASSERT_EQ(catalog->ListSubChapters().Size(), 1);
  // What was created before the failure stays in the unsaved catalog and is not rolled back.
  EXPECT_EQ(catalog->ListSubChapters()[1]->ListDescriptions().Size(), 1);
  EXPECT_EQ(KOVIPLMComponent_var(catalog)->GetSaveStatus(), KOVPLMSaveStatus::New);
}

TEST_F(CatalogTest, ADrawingOutsideARepresentationCannotBeChecked) {
  TestDrawing loose;
  loose.AddDetail();
  EXPECT_EQ(KOVDbiCatalogToolbox::CheckRepresentationForExportingCatalog(loose.drawing, diagnostic),
            E_UNEXPECTED);
  ExpectLogged({"NULL handler"});
  // With no representation to look at, the check ends before it sets a reason.
  EXPECT_EQ(diagnostic, NothingWrong);
}

TEST_F(CatalogTest, TheFormatCatalogExportsIntoTheChapterThatTheDestinationNames) {
  AddDetail();
  Save();
  // The target chapter is passed by its physical identifier, in place of a file destination.
  const KOVSaveDestination chapter{KOVIPLMComponent_var(catalog)->GetAdpID()->GetPhysicalID()};
  KOVIDataObject_var(document)->ExportToFormat("catalog", &chapter);
  EXPECT_TRUE(KOVSession::GetPtrSession()->TakeErrors().empty());
  const KOVSaveDestination nowhere{"nowhere"};
  KOVIDataObject_var(document)->ExportToFormat("catalog", &nowhere);
  // This way of exporting reports failure through the session's errors. The unknown destination
  // adds one, and no chapter is created.
  EXPECT_EQ(KOVSession::GetPtrSession()->TakeErrors().size(), 1U);
  EXPECT_EQ(catalog->ListSubChapters().Size(), 1);
}

TEST_F(CatalogTest, ACatalogOfChaptersManyLevelsDeepIsSavedWhole) {
  constexpr int kDepth = 10000;
  PLMICLGChapter_var deepest = catalog;
  // Starts at 1 because the catalog itself is the first level.
  for (int level = 1; level < kDepth; ++level) {
    PLMICLGChapter_var below;
    ASSERT_EQ(deepest->CreateSubChapter({}, below), S_OK);
    deepest = below;
  }
  // One nested call for each of 10000 levels would exhaust a small stack, so saving has to walk
  // the tree without such recursion.
  OnASmallStack([&] { EXPECT_EQ(KOVAdpOpenSaveServices::Save({catalog}), S_OK); });
  EXPECT_EQ(KOVIPLMComponent_var(deepest)->GetSaveStatus(), KOVPLMSaveStatus::Saved);
  EXPECT_EQ(KOVIPLMComponent_var(catalog)->GetSaveStatus(), KOVPLMSaveStatus::Saved);
}

TEST_F(CatalogTest, ACatalogOfChaptersManyLevelsDeepGoesAway) {
  constexpr int kDepth = 10000;
  PLMICLGChapter_var top = PLMEGetCatalogServices()->CreateCatalog("Deep");
  PLMICLGChapter_var deepest = top;
  for (int level = 1; level < kDepth; ++level) {
    PLMICLGChapter_var below;
    ASSERT_EQ(deepest->CreateSubChapter({}, below), S_OK);
    deepest = below;
  }
  const KOVBaseUnknown_WR bottom(deepest);
  // This handle would keep the last chapter alive. With it gone, the chain hangs on `top` alone.
  deepest = nullptr;
  OnASmallStack([&] { top = nullptr; });
  // The weak reference can no longer be locked, so the release went down to the last level.
  EXPECT_FALSE(bottom.Lock());
}

TEST_F(CatalogTest, KeywordsAreValues) {
  const Keyword size("Size", "Bolt.Size", 1.5);
  KOVListValKOVDftCLGKeyword list;
  list.Append({"Size", "Bolt.Size", 1.50000001});
  list.Append({"Size", "Bolt.Size", "1.5"});
  list.Append({"Size", "Nut.Size", 1.5});
  // Grows the list from three elements to five and fills the new places, 4 and 5, with `size`.
  list.Size(5, size);
  const KOVListValKOVDftCLGKeyword copy = list;
  // Changes the original after copying; the copy keeps 1.50000001 in first place, so the two must
  // not share elements.
  list[1] = size;
  EXPECT_EQ(list.Locate(size), 1);
  // The first three are passed over: a slightly different number, a text that reads the same, and
  // another qualified name all count as different.
  EXPECT_EQ(copy.Locate(size), 4);
  EXPECT_EQ(copy.Locate(size, 5), 5);
  EXPECT_FALSE(list == copy);
  EXPECT_EQ(list.Locate(Keyword("Size", "Bolt.Size", 2.0)), 0);
  // Starting beyond the last element finds nothing, which is answered by 0 since positions begin
  // at 1.
  EXPECT_EQ(copy.Locate(size, 6), 0);

  const auto byValue = [](const Keyword& first, const Keyword& second) {
    return first == second ? 0 : 1;
  };
  KOVListValKOVDftCLGKeyword shorter;
  shorter.Append(size);
  // The only shared position is equal, so the length decides and the shorter list comes first.
  EXPECT_LT(KOVListValKOVDftCLGKeyword::Compare(shorter, list, byValue), 0);
  EXPECT_GT(KOVListValKOVDftCLGKeyword::Compare(list, shorter, byValue), 0);
  EXPECT_EQ(KOVListValKOVDftCLGKeyword::Compare(copy, copy, byValue), 0);
  // With equal lengths the comparer's own result is passed on, here from the differing first
  // elements.
  EXPECT_EQ(KOVListValKOVDftCLGKeyword::Compare(list, copy, byValue), 1);

  // A detail without a staged integration refuses to list keywords.
  EXPECT_EQ(KOVIDftCatalogIntegration_var(AddDetail())->GetKeywords(list), E_UNEXPECTED);
  ExpectLogged({"BOOL IS FALSE"});
}

TEST_F(CatalogTest, AKeywordIsDeclaredOnceAndValuesAComponent) {
  const Keyword finish("Finish", "Bolt.Finish", "zinc");
  EXPECT_EQ(finish.ApplyKeyword(catalog), S_OK);
  // Declaring it again is harmless and told apart by S_FALSE, which still counts as success.
  EXPECT_EQ(finish.ApplyKeyword(catalog), S_FALSE);

  const KOVIPLMComponent_var component = representation;
  // Applied to a component, the keyword sets a value instead of declaring itself, under both its
  // short and its qualified name.
  EXPECT_EQ(finish.ApplyKeyword(component->GetAdpID()), S_OK);
  EXPECT_EQ(component->GetAttribute("name"), "zinc");
  EXPECT_EQ(component->GetAttribute("qualifiedName"), "zinc");

  const Keyword length("Length", "Bolt.Length", 40.0);
  EXPECT_EQ(length.ApplyKeyword(component->GetAdpID()), S_OK);
  // The component keeps its attributes as texts.
  EXPECT_EQ(component->GetAttribute("name"), "40");
  EXPECT_EQ(component->GetAttribute("qualifiedName"), "40");

  PLMIClass_var parts;
  ASSERT_EQ(PLMLibraryInterfacesServices::CreateLibrary("Parts")->CreateClass({"name"}, {"Bolts"},
                                                                              parts, ""),
            S_OK);
  EXPECT_EQ(length.ApplyKeyword(parts), E_NOTIMPL);
  // The typed empty handle selects the overload for classes, where null is caught before the call
  // is turned down as not implemented.
  EXPECT_EQ(length.ApplyKeyword(PLMIClass_var()), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});
}

}  // namespace
