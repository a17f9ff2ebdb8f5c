/*
 * Checks the sheets and views of a drawing: how they are added, named, ordered, removed, measured
 * and announced to listeners. The fixture starts from one drawing whose first sheet has a main and
 * a background view, and most tests act through the client interfaces and read the result from the
 * model behind them. A large part deals with the number in a new sheet's name, which depends on
 * the sheets listed and the names they answer at that moment. Staged replacements bring about
 * failures and odd answers, and last for the scope that holds them.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "DrawingTest.h"
#include "KOVDftFormats.h"
#include "KOVDftReorder.h"
#include "KOVDifTemplate.h"
#include "KOVDrawingAdapter.h"
#include "KOVDrwGenerative.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVPLMLibraries.h"
#include "KOVPLMStore.h"
#include "KOVQntParameters.h"
#include "KOVRecord.h"
#include "KOVSheetAdapter.h"
#include "KOVSketch.h"
#include "Staging.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The client interfaces take a list object, not a list value, so the tests wrap their orders with
// this.
KOVIUnknownList_var ListOfThese(const KOVListValKOVBaseUnknown_var& objects) {
  return KOVNew<KOVIUnknownListImpl>(objects);
}

class SheetsTest : public DrawingTest {
 protected:
  KOVListValKOVBaseUnknown_var Sheets() const {
    KOVIUnknownList_var sheets;
    drawing->GetSheets(sheets.Out());
    return sheets->Items();
  }
  KOVListValKOVBaseUnknown_var Views() const {
    KOVIUnknownList_var views;
    sheet->GetViews(views.Out());
    return views->Items();
  }

  // These three belong to the sheet that the drawing starts with. They are fetched before the test
  // body runs, so they still mean that sheet after others have been added or made active.
  KOVISheet_var model = sheet;
  KOVIView_var main = model->GetMainView();
  KOVIView_var background = model->GetBackgroundView();
};

TEST_F(SheetsTest, ANewSheetHasItsTwoViewsAndBecomesActive) {
  KOVIDftSheet_var added;
  // The second argument makes it a detail sheet. That shows only in the display name, which gets "
  // (Detail)", while the alias stays as passed.
  ExpectUndoable(document, [&] { added = AddSheet(L"Übersicht", true); });

  KOVIDftSheet_var active;
  KOVIDftView_var activeView;
  ASSERT_EQ(drawing->GetActiveSheet(active.Out()), S_OK);
  ASSERT_EQ(drawing->GetActiveView(activeView.Out()), S_OK);
  EXPECT_EQ(active, added);
  EXPECT_EQ(KOVAliasOf(sheet), "Sheet.1");
  EXPECT_EQ(KOVAliasOf(added), "Übersicht");
  EXPECT_EQ(KOVISpecObject_var(added)->GetDisplayName(), "Übersicht (Detail)");

  const auto views = ListOf<KOVIView>(KOVISheet_var(added)->GetViewList());
  ASSERT_EQ(views.Size(), 2);
  EXPECT_EQ(views[1]->GetViewType(), KOVDrwViewType::Main);
  EXPECT_EQ(views[2]->GetViewType(), KOVDrwViewType::Background);
  // Lists count from 1, so this is the main view of the new sheet.
  EXPECT_EQ(activeView, views[1]);

  KOVIUnknownList_var all;
  drawing->GetViews(all.Out());
  // The list for the whole drawing goes sheet by sheet, with the two views of the first sheet
  // ahead of those of the new one.
  EXPECT_THAT(all->Items(), ElementsAre(main, background, views[1], views[2]));
}

TEST_F(SheetsTest, ANewSheetIsNamedOnlyWhenANameIsPassed) {
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.2");
  // An empty name is a name and is kept; only a missing one brings the default with its number.
  EXPECT_EQ(KOVAliasOf(AddSheet(L"")), "");
}

TEST_F(SheetsTest, ANewSheetTakesTheFirstNumberFromItsOwnOnThatNoSheetsNameHasNow) {
  const KOVIAlias_var first = sheet;
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.2");
  first->SetAlias("Sheet.3");
  // The new sheet is the third, so its search starts at 3. The first sheet has that number now,
  // which leaves 4.
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.4");
  first->SetAlias("Sheet.05");
  // As the fourth sheet it starts at 4, which is taken. "Sheet.05" does not take 5, since it is
  // another name than "Sheet.5".
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.5");

  // The rename and the new sheet get a transaction each, so that the two undo steps below take
  // them back one at a time.
  KOVTransaction renaming(document);
  first->SetAlias("Sheet.6");
  renaming.Commit();
  KOVTransaction adding(document);
  // The fifth sheet finds 5 and 6 taken.
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.7");
  adding.Commit();
  ASSERT_EQ(document->Undo(), S_OK);
  ASSERT_EQ(document->Undo(), S_OK);
  EXPECT_EQ(KOVAliasOf(first), "Sheet.05");
  // After both undo steps 6 is free again, while 5 is still taken by the sheet added before the
  // transactions.
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.6");
}

// Each change comes between two new sheets of a drawing with "Sheet.1" and "Sheet.2", the second
// added in a transaction of its own; the next new sheet must see what the change left.
TEST_F(SheetsTest, ANewSheetSeesEveryChangeSinceTheLastNewSheet) {
  // One way to change the drawing between two new sheets, with the name that the later one must
  // get. The change receives the drawing and its second sheet.
  struct Case {
    const char* change;
    std::function<void(TestDrawing&, const KOVIDftSheet_var&)> make;
    const char* next;
  };
  const auto renameFirst = [](TestDrawing& d, const char* name) {
    KOVIAlias_var(d.sheet)->SetAlias(name);
  };
  // Makes a sheet that is not yet in the drawing's list; the cases below append it, hide it or
  // remove it.
  const auto created = [](TestDrawing& d) {
    KOVISheet_var created;
    EXPECT_EQ(KOVIDbiSheetFactory_var(d.drawing)->CreateSheet(created), S_OK);
    return created;
  };
  const std::vector<Case> cases = {
      {"a rename of the first sheet", [&](TestDrawing& d, auto&) { renameFirst(d, "Sheet.3"); },
       "Sheet.4"},
      {"a rename, then another current sheet",
       [&](TestDrawing& d, auto&) {
         renameFirst(d, "Sheet.3");
         EXPECT_EQ(d.drawing->SetActiveSheet(d.sheet), S_OK);
       },
       "Sheet.4"},
      {"a sheet appended again",
       [](TestDrawing& d, const KOVIDftSheet_var& second) {
         // The sheet was listed already and must not count twice, or the next number would be 4.
         KOVIDibSheetsContainerModification_var(d.drawing)->AddSheet(second);
       },
       "Sheet.3"},
      {"a rename that gives a number back",
       [&](TestDrawing& d, auto&) {
         renameFirst(d, "Sheet.3");
         renameFirst(d, "Sheet.1");
       },
       "Sheet.3"},
      {"a rename of one of two sheets of one name",
       [&](TestDrawing& d, const KOVIDftSheet_var& second) {
         // Both sheets are called "Sheet.3" for a moment. When the first gives the name up the
         // second still has it, so 3 must stay taken.
         renameFirst(d, "Sheet.3");
         KOVIAlias_var(second)->SetAlias("Sheet.3");
         renameFirst(d, "Sheet.1");
       },
       "Sheet.4"},
      {"a rename that a listener of renames follows with another",
       [&](TestDrawing& d, const KOVIDftSheet_var& second) {
         auto listener = KOVNew<KOVEventSubscriber>();
         AddCallback(listener.Get(), d.drawing, KOVISheetPageManager::kPageRenamed,
                     [&](const auto&) {
                       // The check stops the chain: the rename made here is announced as well, and
                       // by then the second sheet is no longer "Sheet.2".
                       if (KOVAliasOf(second) == "Sheet.2")
                         KOVIAlias_var(second)->SetAlias("Sheet.4");
                     });
         renameFirst(d, "Sheet.3");
       },
       "Sheet.5"},
      {"a rename that a listener of the name's value follows with another",
       [&](TestDrawing& d, const KOVIDftSheet_var& second) {
         // Listens to the parameter that holds the name, not to the page event of the drawing, so
         // the second rename starts from another place within the first.
         const KOVIParmEvents_var name =
             KOVFeature_var(d.sheet)->GetSpecObject(KOVKeySetDraftCatalog::GetKeySheetAlias());
         ASSERT_TRUE(name);
         auto listener = KOVNew<KOVEventSubscriber>();
         AddCallback(listener.Get(), name, name->ValueChanged(), [&](const auto&) {
           if (KOVAliasOf(second) == "Sheet.2") KOVIAlias_var(second)->SetAlias("Sheet.4");
         });
         renameFirst(d, "Sheet.3");
         EXPECT_EQ(KOVAliasOf(second), "Sheet.4");
       },
       "Sheet.5"},
      {"a rename of the new sheet",
       [](TestDrawing&, const KOVIDftSheet_var& second) {
         KOVIAlias_var(second)->SetAlias("Sheet.3");
       },
       "Sheet.4"},
      {"the name given to a new sheet", [](TestDrawing& d, auto&) { d.AddSheet(L"Sheet.3"); },
       "Sheet.4"},
      {"an undo of the new sheet",
       [](TestDrawing& d, auto&) { EXPECT_EQ(d.document->Undo(), S_OK); }, "Sheet.2"},
      {"an undo and a redo of the new sheet",
       [](TestDrawing& d, auto&) {
         // The redo brings the second sheet back with its name, so the count is two again and the
         // next number 3.
         EXPECT_EQ(d.document->Undo(), S_OK);
         EXPECT_EQ(d.document->Redo(), S_OK);
       },
       "Sheet.3"},
      {"an aborted new sheet",
       [](TestDrawing& d, auto&) {
         // Not committed, so the sheet named here is gone when the block ends and its number is
         // free for the next one.
         const KOVTransaction aborted(d.document);
         EXPECT_EQ(KOVAliasOf(d.AddSheet()), "Sheet.3");
       },
       "Sheet.3"},
      {"a removed sheet",
       [](TestDrawing& d, const KOVIDftSheet_var& second) {
         EXPECT_EQ(d.drawing->RemoveSheet(second), S_OK);
       },
       "Sheet.2"},
      {"reordered sheets",
       [](TestDrawing& d, const KOVIDftSheet_var& second) {
         EXPECT_EQ(d.drawing->ReorderSheets(ListOfThese({second, d.sheet})), S_OK);
       },
       "Sheet.3"},
      {"a detail sheet", [](TestDrawing& d, auto&) { d.AddSheet(nullptr, true); }, "Sheet.4"},
      {"a named detail sheet", [](TestDrawing& d, auto&) { d.AddSheet(L"Sheet.4", true); },
       "Sheet.5"},
      {"sheets added and renamed in another drawing",
       [&](TestDrawing&, auto&) {
         // The other drawing has its own count and names: there 3 is taken and 4 is given, while
         // the drawing under test goes on with 3.
         TestDrawing other;
         other.AddSheet();
         renameFirst(other, "Sheet.3");
         EXPECT_EQ(KOVAliasOf(other.AddSheet()), "Sheet.4");
       },
       "Sheet.3"},
      {"a sheet that the page shown renames",
       [&](TestDrawing& d, auto&) {
         // The rename happens while the third sheet is being added. That leaves "Sheet.4",
         // "Sheet.2" and "Sheet.3", so the fourth sheet has to go on to 5.
         auto listener = KOVNew<KOVEventSubscriber>();
         AddCallback(listener.Get(), d.drawing, KOVISheetPageManager::kPageShown,
                     [&](const auto&) { renameFirst(d, "Sheet.4"); });
         EXPECT_EQ(KOVAliasOf(d.AddSheet()), "Sheet.3");
       },
       "Sheet.5"},
      {"a sheet renamed before it was appended",
       [&](TestDrawing& d, auto&) {
         const KOVISheet_var sheet = created(d);
         EXPECT_EQ(KOVAliasOf(sheet), "Sheet.3");
         // The new name is given before the drawing lists the sheet. Once appended it is the third
         // sheet and has 4, the number at which the next search starts.
         KOVIAlias_var(sheet)->SetAlias("Sheet.4");
         EXPECT_EQ(KOVIDbiSheetFactory_var(d.drawing)->AppendSheet(sheet), S_OK);
       },
       "Sheet.5"},
      {"a hidden sheet",
       [&](TestDrawing& d, auto&) {
         // A hidden sheet counts like the others: the next one is the fourth.
         EXPECT_EQ(KOVIDbiSheetFactory_var(d.drawing)->AppendPrivateSheet(created(d)), S_OK);
       },
       "Sheet.4"},
      {"a sheet created and never appended",
       [&](TestDrawing& d, auto&) {
         const KOVISheet_var sheet = created(d);
         EXPECT_EQ(KOVAliasOf(sheet), "Sheet.3");
         // The sheet had the name "Sheet.3" but was in no list, so neither its place nor its
         // number is used up.
         LifeCycleObject_var(sheet)->remove();
       },
       "Sheet.3"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    // A fresh drawing for each case, since the names and the count left by one would change the
    // numbers of the next.
    TestDrawing drawn;
    KOVIDftSheet_var second;
    {
      // A transaction of its own makes the second sheet one undo step, which the cases with an
      // undo rely on.
      KOVTransaction adding(drawn.document);
      second = drawn.AddSheet();
      adding.Commit();
    }
    ASSERT_EQ(KOVAliasOf(second), "Sheet.2");
    test.make(drawn, second);
    EXPECT_EQ(KOVAliasOf(drawn.AddSheet()), test.next);
  }
}

/// Gives a new sheet no paper, and renames another sheet through its name's value meanwhile.
class RenamingFormat : public KOVIDftSheetFormat {
  KOV_CLASS(RenamingFormat, KOVIDftSheetFormat, DataExtension);

 public:
  // Static because the test replaces the interface for a whole type and has no object to fill in.
  // It must be set before a sheet is added, as the rename goes through it.
  static inline KOVFeature* renamed = nullptr;

  HRESULT GetFormat(const IID& /*interface*/, void** format) override {
    *format = nullptr;
    return E_FAIL;
  }
  HRESULT SetFormat(const KOVIDftFormat_var& /*format*/) override { return S_OK; }
  KOVSheetOrientation GetSheetOrientation() const override {
    return KOVSheetOrientation::Landscape;
  }
  HRESULT SetSheetOrientation(KOVSheetOrientation /*orientation*/) override { return S_OK; }
  HRESULT FollowFormat(bool /*forgetPrintArea*/) override { return S_OK; }
  HRESULT SetSheetFormat(const KOVDrwStdSheetFormat& /*format*/) override {
    // Sets the value of the name directly and not through the alias interface, so the numbering
    // must notice the change by that way too.
    const KOVIQntParm_var name = renamed->GetSpecObject(KOVKeySetDraftCatalog::GetKeySheetAlias());
    return name ? name->SetValue(std::string_view("Sheet.4")) : E_FAIL;
  }
  KOVPaperSize GetPaperSize() const override { return {}; }
};

TEST_F(SheetsTest, ANewSheetSeesASheetRenamedWhileTheLastWasGivenItsFormat) {
  KOVIDftSheet_var second = AddSheet();
  ASSERT_EQ(KOVAliasOf(second), "Sheet.2");
  {
    RenamingFormat::renamed = &KOVFeature::Of(sheet.Get());
    const Staged renaming = ReplaceOnType<KOVIDftSheetFormat, RenamingFormat>("DrwSheetBase");
    // The sheet is the third and 3 is free when it is named. The first sheet becomes "Sheet.4"
    // only while this one gets its format, so the next search, which starts at 4, must end at 5.
    EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.3");
  }
  EXPECT_EQ(KOVAliasOf(sheet), "Sheet.4");
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.5");
}

/// A name that reads "Sheet.3" whatever is given, and passes what is given on to the sheet's own.
class ShownAsThird : public KOVIAlias {
  KOV_CLASS(ShownAsThird, KOVIAlias, DataExtension);

 public:
  KOVIAlias_var own;

  void SetAlias(const KOVUnicodeString& alias) override { own->SetAlias(alias); }
  KOVUnicodeString GetAlias() override { return "Sheet.3"; }
};

TEST_F(SheetsTest, ANewSheetReadsTheNameThatASheetAnswersAfterItsRename) {
  const KOVIDftSheet_var second = AddSheet();
  const auto shown = KOVNew<ShownAsThird>();
  // Must come before the replacement: afterwards the sheet would answer with the replacement
  // itself, and its SetAlias would call itself without end.
  shown->own = second;
  const Staged override = Replace<KOVIAlias>(second, shown);
  KOVIAlias_var(second)->SetAlias("Sheet.7");
  EXPECT_EQ(KOVAliasOf(second), "Sheet.3");
  // The sheet was given "Sheet.7" but answers "Sheet.3", and the answer is what counts: the third
  // sheet finds 3 taken and gets 4.
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.4");
  shown->own = nullptr;
}

/// A name whose new values go to another parameter.
class NameOfAnother : public KOVIQntParm {
  KOV_CLASS(NameOfAnother, KOVIQntParm, DataExtension);

 public:
  KOVIQntParm_var own;
  KOVIQntParm_var other;

  // Reads come from the name's own parameter and writes go to the other one, so a rename succeeds
  // but shows on another sheet.
  KOVUnicodeString Name() const override { return own->Name(); }
  KOVIValue_var Value() const override { return own->Value(); }
  std::optional<double> RealValue() const override { return own->RealValue(); }
  HRESULT SetValue(double number) override { return other->SetValue(number); }
  HRESULT SetValue(std::string_view text) override { return other->SetValue(text); }
};

TEST_F(SheetsTest, ANewSheetSeesTheSheetThatARenameOfAnotherRenamed) {
  const KOVIDftSheet_var second = AddSheet();
  const auto nameOf = [](const KOVBaseUnknown_var& sheet) -> KOVIQntParm_var {
    return KOVFeature_var(sheet)->GetSpecObject(KOVKeySetDraftCatalog::GetKeySheetAlias());
  };
  const auto redirected = KOVNew<NameOfAnother>();
  // Both names are fetched before the replacement is in force, so that neither handle leads back
  // to the redirecting object.
  redirected->own = nameOf(sheet);
  redirected->other = nameOf(second);
  {
    const Staged override = Replace<KOVIQntParm>(redirected->own, redirected);
    KOVIAlias_var(sheet)->SetAlias("Sheet.3");
  }
  // The sheet that was asked to change kept its name and the second one changed. A numbering that
  // looked only at the first would give out 3 again.
  EXPECT_EQ(KOVAliasOf(sheet), "Sheet.1");
  EXPECT_EQ(KOVAliasOf(second), "Sheet.3");
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.4");
  redirected->own = redirected->other = nullptr;
}

TEST_F(SheetsTest, ANewSheetCountsTheSheetsThatTheDrawingListsWhenItIsNamed) {
  const KOVIDftSheet_var second = AddSheet();
  {
    // The drawing no longer lists the second sheet among its sheets, nor is it listed again.
    const Staged unlisted{second, KOVMetaClass::LateType("DrwSheetBase"), nullptr};
    ASSERT_EQ(KOVIDrawing_var(drawing)->GetSheetList().Size(), 1);
    // The drawing lists one sheet, so the new one counts as the second and gets a name that the
    // unlisted sheet has as well.
    EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.2");
  }
  EXPECT_EQ(KOVIDrawing_var(drawing)->GetSheetList().Size(), 3);
  // The names are now "Sheet.1" and twice "Sheet.2". The fourth sheet starts at its own number, so
  // 3 is passed over although it is free.
  EXPECT_EQ(KOVAliasOf(AddSheet()), "Sheet.4");
}

TEST_F(SheetsTest, AnUnnamedViewKeepsItsDefaultNameAndADetailIsDrawnFullSize) {
  EXPECT_EQ(KOVAliasOf(AddView("")), "Front view");

  const KOVIDftSheet_var details = AddSheet(nullptr, true);
  // Shows that the scale of a detail sheet is not handed on: the view made on it still has 1.
  details->SetScale(0.5);
  KOVIDftView_var detail;
  ASSERT_EQ(details->NewView(std::array{1.0, 2.0}.data(), "Bolt", detail.Out()), S_OK);
  double scale = 0;
  KOVDrwViewType type{};
  KOVMathPoint2D at;
  detail->GetScale(&scale);
  detail->GetViewType(&type);
  detail->GetAxisData(&at.x, &at.y);
  EXPECT_EQ(std::tuple(scale, type, at, KOVAliasOf(detail)),
            std::tuple(1.0, KOVDrwViewType::Front, KOVMathPoint2D{1, 2}, "Bolt"));
}

TEST_F(SheetsTest, TheDrawingHandsOutTheStandardsAndTheFactoryOfItsContainer) {
  KOVIDftStandardManager_var standards;
  KOVIDrwFactory_var factory;
  EXPECT_EQ(drawing->GetStandardManager(standards.Out()), S_OK);
  EXPECT_EQ(drawing->GetFactory(factory.Out()), S_OK);
  EXPECT_EQ(standards, container);
  EXPECT_EQ(factory, container);

  // Both getters depend on this interface of the drawing to find the container, and fail without
  // it.
  const Staged hidden = Hide<KOVIDrawing>(drawing);
  EXPECT_EQ(drawing->GetStandardManager(standards.Out()), E_FAIL);
  EXPECT_EQ(drawing->GetFactory(factory.Out()), E_FAIL);
}

TEST_F(SheetsTest, ThePageManagerHearsOfEachChange) {
  std::vector<std::string> heard;
  auto listener = KOVNew<KOVEventSubscriber>();
  using Pages = KOVISheetPageManager;
  for (const char* event : {Pages::kPageShown, Pages::kPageRenamed, Pages::kPageRemoved}) {
    AddCallback(listener.Get(), drawing, event, [&](const auto& e) { heard.emplace_back(e.name); });
  }
  drawing->RemoveSheet(AddSheet(L"Second"));
  // Adding shows the page and then names it. Removing it brings a further shown event, as another
  // sheet takes its place.
  EXPECT_THAT(heard, ElementsAre(Pages::kPageShown, Pages::kPageRenamed, Pages::kPageRemoved,
                                 Pages::kPageShown));
}

TEST_F(SheetsTest, RemovingASheetOrAViewLeavesNothingOfItAndNoCallout) {
  const KOVDocument_var part = NewBoxPart(40, 20, 10);
  const KOVIView_var front = AddGeneratedView(part);
  Update();
  // The front view and the number of features in the whole document are recorded first, so
  // anything left over after a removal shows as a difference.
  const std::string before = Dump(front);
  const int features = AllFeatures(document).Size();

  // The first round deletes just the section view. The second puts the section on a sheet of its
  // own and removes that sheet, while the callout lies in the front view on the first sheet.
  for (bool wholeSheet : {false, true}) {
    const KOVIDftSheet_var home = wholeSheet ? AddSheet() : sheet;
    const KOVIDftView_var section = AddView("Section", {}, KOVDrwViewType::Front, home);
    KOVIGenerSpec_var(section)->DefineSection(front, {20, -5}, {20, 25}, KOVDrwSectionKind::View);
    DrawLine(section);
    Update();
    // Makes sure that the section did add a callout, as the comparison after its removal would
    // prove little otherwise.
    ASSERT_EQ(front->GetCalloutList().Size(), 1);

    ExpectUndoable(document, [&] {
      EXPECT_EQ(wholeSheet ? drawing->RemoveSheet(home) : KOVDftModelToolbox::DeleteSpec(section),
                S_OK);
    });
    EXPECT_EQ(Dump(front), before);
    EXPECT_EQ(AllFeatures(document).Size(), features);
    EXPECT_TRUE(model->IsCurrent());
    EXPECT_EQ(model->GetCurrentView(), main);
  }
}

TEST_F(SheetsTest, SheetsAndViewsAreReorderedButTheFirstTwoViewsStay) {
  const KOVIDftView_var a = AddView("A"), b = AddView("B"), c = AddView("C");
  const KOVIDftSheet_var second = AddSheet();

  ExpectUndoable(document, [&] {
    EXPECT_EQ(drawing->ReorderSheets(ListOfThese({second, sheet})), S_OK);
    EXPECT_EQ(sheet->ReorderViews(ListOfThese({main, background, c, a, b})), S_OK);
  });
  EXPECT_THAT(Sheets(), ElementsAre(second, sheet));
  EXPECT_THAT(Views(), ElementsAre(main, background, c, a, b));

  KOVListValKOVISpecObject_var order;
  // Moves C to just behind A, so the order C, A, B becomes A, C, B.
  EXPECT_EQ(KOVIDftReorderViews_var(sheet)->ReorderViewsAndSectionsOfSheet({c}, a, true, order),
            S_OK);
  EXPECT_THAT(Views(), ElementsAre(main, background, a, c, b));

  ExpectUnchanged(document, [&] {
    // Refused in turn: the two fixed views swapped, A given twice with C left out, a list that
    // lacks a sheet, and the deletion of a fixed view.
    EXPECT_EQ(sheet->ReorderViews(ListOfThese({a, background, main, c, b})), E_FAIL);
    EXPECT_EQ(sheet->ReorderViews(ListOfThese({main, background, a, a, b})), E_FAIL);
    EXPECT_EQ(drawing->ReorderSheets(ListOfThese({sheet})), E_FAIL);
    EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(main), E_FAIL);
  });
}

TEST_F(SheetsTest, TheRootOfADrawingAndTheDressUpOfAViewCannotBeDeleted) {
  ExpectUnchanged(document, [&] { EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(drawing), E_FAIL); });
  EXPECT_TRUE(drawing);

  const KOVIView_var view = AddView("A");
  const KOVIDrwDressUp_var dressUp = view->GetDressUp();
  ExpectUnchanged(document, [&] { EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(dressUp), E_FAIL); });
  EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(view), S_OK);
  // A handle tests false once its object is gone, so the dress-up was deleted together with the
  // view.
  EXPECT_FALSE(dressUp) << "It goes with its view.";
}

TEST_F(SheetsTest, TheSheetListsItsViewsAndChecksAnOrderOfThem) {
  const KOVIView_var a = AddView("A"), b = AddView("B");
  const KOVIDftSheetViews_var listing = sheet;
  KOVListValKOVISpecObject_var views;
  EXPECT_EQ(listing->GetSheetViews(views), S_OK);
  EXPECT_THAT(views, ElementsAre(main, background, a, b));
  KOVListValKOVISpecObject_var all;
  EXPECT_EQ(listing->GetAllSheetViews(all), S_OK);
  EXPECT_EQ(all, views);

  EXPECT_EQ(model->ValidateViewOrder({main, background, b, a}), S_OK);
  EXPECT_EQ(model->ValidateViewOrder({background, main, b, a}), E_FAIL);

  const Staged hidden = Hide<KOVISheet>(sheet);
  // Emptied first, so that the check below shows that the failed call added nothing.
  views.RemoveAll();
  EXPECT_EQ(listing->GetSheetViews(views), E_UNEXPECTED);
  EXPECT_TRUE(views.IsEmpty());
  ExpectLogged({"BOOL IS FALSE"});
}

TEST_F(SheetsTest, LongListsAreReorderedAndEmptiedWhole) {
  constexpr int kViews = 1000;
  constexpr int kSheets = 30;
  KOVListValKOVBaseUnknown_var views{main, background};
  for (int number = 0; number < kViews; ++number) views.Append(AddView());
  KOVListValKOVBaseUnknown_var sheets{sheet};
  for (int number = 0; number < kSheets; ++number) sheets.Append(AddSheet());

  // Reversed, with the first two views in their places.
  std::reverse(views.begin() + kFixedViewCount, views.end());
  std::ranges::reverse(sheets);
  ExpectUndoable(document, [&] {
    EXPECT_EQ(sheet->ReorderViews(ListOfThese(views)), S_OK);
    EXPECT_EQ(drawing->ReorderSheets(ListOfThese(sheets)), S_OK);
  });
  EXPECT_EQ(Views(), views);
  EXPECT_EQ(Sheets(), sheets);
  // The same order once more succeeds without changing the document.
  ExpectUnchanged(document, [&] { EXPECT_EQ(sheet->ReorderViews(ListOfThese(views)), S_OK); });

  // From the middle outwards, so that neither end of the list is the near one.
  ExpectUndoable(document, [&] {
    for (int offset = 0; offset < kViews; ++offset) {
      // With two fixed views the middle is 2 + 1 + 500 = 503, as lists count from 1. The positions
      // go 503, 502, 504, 501 and so on, and end at 1002 and 3, which covers each placed view once
      // and spares positions 1 and 2.
      const int middle = kFixedViewCount + 1 + kViews / 2;
      const int position = middle + (offset % 2 == 0 ? offset / 2 : -(offset + 1) / 2);
      ASSERT_EQ(KOVDftModelToolbox::DeleteSpec(views[position]), S_OK) << position;
    }
  });
  EXPECT_THAT(Views(), ElementsAre(main, background));
}

TEST_F(SheetsTest, TheFirstTwoViewsAndTheDetailsOfALibraryKeepTheirPlace) {
  const auto isFixed = [](const KOVBaseUnknown_var& view) {
    return KOVIDftReorderableObject_var(view)->IsFixedInOrder();
  };
  const KOVIDftView_var placed = AddView(), detail = AddDetail();
  EXPECT_EQ(isFixed(main), 1);
  EXPECT_EQ(isFixed(background), 1);
  EXPECT_EQ(isFixed(placed), 0);
  // In the drawing the detail can still be moved; it is its published copy in the library that is
  // fixed.
  EXPECT_EQ(isFixed(detail), 0);

  KOVUnicodeString published;
  ASSERT_EQ(PLMIFeatureMigrate_var(detail)->Migrate(published), S_OK);
  KOVBaseUnknown_var inLibrary;
  KOVIDifTemplateLibraryAccess_var(KOVPLMStore::Find(published))->GetMainObject(inLibrary);
  EXPECT_EQ(isFixed(inLibrary), 1);

  KOVBaseUnknown_var container;
  IID interface;
  EXPECT_EQ(KOVIDftReorderableObject_var(placed)->GetReorderingContainer(container, interface),
            S_OK);
  // The sheet is the container, and the interface returned is the one through which its views are
  // reordered.
  EXPECT_EQ(std::pair(container, interface),
            std::pair(KOVBaseUnknown_var(sheet), KOVIDftReorderViews::ClassId()));

  // The local variable hides the fixture's container, hence "this". A view created straight in the
  // container lies on no sheet.
  const KOVIDftReorderableObject_var loose = KOVFeature::Create("View", this->container);
  // Cleared so that the check below proves that the interface is filled in even when no container
  // is found.
  interface = {};
  EXPECT_EQ(loose->GetReorderingContainer(container, interface), E_UNEXPECTED);
  EXPECT_EQ(interface, KOVIDftReorderViews::ClassId());
  ExpectLogged({"NULL handler"});
  KOVFeature_var(loose)->Erase();
}

TEST_F(SheetsTest, BadArgumentsGetTheirCodeAndChangeNothing) {
  const KOVIDftView_var existing = AddView();
  const KOVIDftSheet_var details = AddSheet(nullptr, true);
  const TestDrawing other;
  const double at[] = {1, 2};
  const double nowhere[] = {1, NAN};
  // The two directions are parallel, so they span no plane.
  constexpr KOVMathPlane kNoPlane{{}, {1, 0, 0}, {2, 0, 0}};
  KOVIDftView_var view;
  using enum KOVDrwViewType;

  ExpectUnchanged(document, [&] {
    EXPECT_EQ(drawing->AddSheet(nullptr), E_INVALIDARG);
    EXPECT_EQ(drawing->RemoveSheet(nullptr), E_FAIL);
    // A sheet of another drawing and a view of this one: both are objects, but neither is a sheet
    // of this drawing.
    for (const KOVBaseUnknown_var& noSheetOfIt :
         {KOVBaseUnknown_var(other.sheet), KOVBaseUnknown_var(existing)})
      EXPECT_EQ(drawing->RemoveSheet(noSheetOfIt), E_FAIL);
    EXPECT_EQ(drawing->SetActiveSheet(existing), E_FAIL);
    EXPECT_EQ(drawing->SetActiveSheet(other.sheet), E_FAIL);
    EXPECT_EQ(drawing->ValidateSheetOrder(ListOfThese({})), E_FAIL);
    EXPECT_EQ(drawing->ReorderSheets(nullptr), E_UNEXPECTED);
    for (KOVDrwViewType type : {Background, Main, NotGenerative}) {
      EXPECT_EQ(sheet->NewGeneratedView(at, {}, type, "", view.Out()), E_INVALIDARG);
    }
    EXPECT_EQ(sheet->NewGeneratedView(nullptr, {}, Front, "", view.Out()), E_INVALIDARG);
    EXPECT_EQ(sheet->NewGeneratedView(at, kNoPlane, Front, "", view.Out()), E_INVALIDARG);
    EXPECT_EQ(sheet->NewGeneratedView(nowhere, {}, Front, "", view.Out()), E_INVALIDARG);
    EXPECT_EQ(details->NewView(nowhere, "", view.Out()), E_INVALIDARG);
    EXPECT_EQ(existing->SetAngle(NAN), E_FAIL);
    EXPECT_EQ(existing->SetAxisData(INFINITY, 0), E_FAIL);
    // The two kinds of sheet do not mix: a detail sheet refuses a generated view, and an ordinary
    // sheet refuses the plain kind made by NewView.
    EXPECT_EQ(details->NewGeneratedView(at, {}, Front, "", view.Out()), E_FAIL);
    EXPECT_EQ(sheet->NewView(at, "", view.Out()), E_FAIL);
    EXPECT_EQ(details->AddView(existing, at), E_FAIL) << "It lies on another sheet.";
    EXPECT_EQ(sheet->SetScale(0), E_INVALIDARG);
  });
  ExpectLogged({"ON POINTER"});
}

TEST_F(SheetsTest, ANewViewTakesTheSheetsScaleOrReportsThatItCouldNotBeAdded) {
  sheet->SetScale(0.5);
  double scale = 0;
  AddView()->GetScale(&scale);
  EXPECT_EQ(scale, 0.5);

  KOVIDftView_var view;
  // Without this interface the new view cannot be put on the sheet, and the caller gets a failure.
  const Staged hidden = Hide<KOVISheet>(sheet);
  EXPECT_EQ(sheet->NewGeneratedView(std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "",
                                    view.Out()),
            E_FAIL);
}

TEST_F(SheetsTest, TheBoundingBoxCoversATurnedViewWhole) {
  // Starts from 1 so that zeros in the result were written by the call.
  double xMin = 1, yMin = 1, xMax = 1, yMax = 1;
  EXPECT_EQ(model->GetViewsBoundingBox(xMin, yMin, xMax, yMax), 0);
  EXPECT_EQ(xMax, 0);

  const KOVDocument_var part = NewBoxPart(10, 10, 10);
  // Placed far off on purpose: had it been measured, the box would reach 500. It has no part in
  // the box, though the call still answers 2.
  AddView("Not generated", {500, 500});
  const KOVIDftView_var square = AddGeneratedView(part);
  Update();
  square->SetAngle(std::numbers::pi / 4);
  square->SetAxisData(100, 50);

  // The square turns about its lower corner, set at (100, 50). Turned by 45 degrees it reaches
  // 7.07 to either side and 14.14 upwards, so the box runs from 92.93 to 107.07 and from 50 to
  // 64.14.
  const double diagonal = 10 * std::numbers::sqrt2;
  EXPECT_EQ(model->GetViewsBoundingBox(xMin, yMin, xMax, yMax), 2);
  EXPECT_THAT((std::array{xMin, yMin, xMax, yMax}),
              testing::Pointwise(testing::DoubleNear(1e-9),
                                 {100 - diagonal / 2, 50.0, 100 + diagonal / 2, 50 + diagonal}));

  square->SetAxisData(2e6, 0);
  EXPECT_EQ(model->GetViewsBoundingBox(xMin, yMin, xMax, yMax), 0) << "beyond the drawing's limit";
  EXPECT_EQ(xMax, 0);
}

TEST_F(SheetsTest, AGeneratedViewWithoutABoxEndsTheBoundingBoxAtZero) {
  // A result that exists but has no box, which is treated differently from a view without a
  // result.
  struct WithoutBox : KOVIHlrView {
    std::optional<KOVDraftingBox2D> GetBox() override { return std::nullopt; }
    KOVListValKOVISpecObject_var GetGeneratedGeometry() override { return {}; }
    void Reset(int /*options*/) override {}
    void SetFailed(bool /*failed*/) override {}
    bool HasFailed() override { return false; }
    void OnPasted() override {}
  };
  const KOVDocument_var part = NewBoxPart(10, 10, 10);
  // Added first, so that its box is already gathered when the view without one is reached.
  const KOVIDftView_var measured = AddGeneratedView(part);
  const KOVIDftView_var unmeasured = AddGeneratedView(part);
  Update();
  measured->SetAxisData(100, 50);

  std::array<double, 4> first{};
  {
    // A view without a result is passed over, which gives the box of the measured view alone to
    // compare with.
    const Staged skipped = Hide<KOVIDrwResult>(unmeasured);
    ASSERT_EQ(model->GetViewsBoundingBox(first[0], first[1], first[2], first[3]), 2);
  }
  const Staged boxless =
      Replace<KOVIHlrView>(KOVIDrwResult_var(unmeasured)->GetResult(), KOVNew<WithoutBox>());
  std::array<double, 4> box{};
  EXPECT_EQ(model->GetViewsBoundingBox(box[0], box[1], box[2], box[3]), 0);
  EXPECT_EQ(box, first) << "what was gathered before the view stays";
  // Rules out that both boxes are equal because both are zero.
  EXPECT_GT(box[2], box[0]);
}

TEST_F(SheetsTest, ListenersHearOfViewsComingAndGoing) {
  struct Listener : KOVISheetViewsListener {
    void OnViewsChanged(const KOVISheet_var& changed) override {
      sizes.push_back(changed->GetViewList().Size());
    }
    std::vector<int> sizes;
  };
  auto listener = KOVNew<Listener>();
  ASSERT_EQ(KOVISheetViewsObservable_var(sheet)->AddViewsListener(listener), S_OK);
  // Deleting the makeup of a view takes the view with it. The listener reads the list during the
  // event and finds 3 and then 2 views, so it is told after the list has changed.
  KOVDftModelToolbox::DeleteSpec(KOVDftModelToolbox::FindMakeup(AddView()));
  EXPECT_THAT(listener->sizes, ElementsAre(3, 2));
}

TEST_F(SheetsTest, TheRootKnowsTheNamesOfItsViews) {
  const KOVIDrawing_var root = drawing;
  const KOVIView_var section = AddView("Section A-A");
  // The letter A is used up by "Section A-A", so B is the first one free.
  EXPECT_EQ(root->GetFirstFreeViewIdent(), "B");
  EXPECT_TRUE(root->ExistingViewName(main, "Section A-A"));
  // The view passed in is left out of the search, so a view does not clash with its own name.
  EXPECT_FALSE(root->ExistingViewName(section, "Section A-A"));
}

TEST_F(SheetsTest, TheRootKeepsItsDimensionSettings) {
  const KOVIDrawing_var root = drawing;
  ExpectUndoable(document, [&] {
    root->SetDimAssociativity(false);
    root->SetDimUnicity(-3);
  });
  EXPECT_FALSE(root->GetDimAssociativity());
  // A negative number is kept as given.
  EXPECT_EQ(root->GetDimUnicity(), -3);
}

TEST_F(SheetsTest, TheFirstPlacedViewCanBeRemovedAfterOthersHaveGone) {
  const KOVIDftView_var a = AddView("A"), b = AddView("B"), c = AddView("C");
  // C goes first and then A, the first view behind the two fixed ones, so B, which stood between
  // them, must be left with its place intact.
  for (const KOVIDftView_var& view : {c, a}) EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(view), S_OK);
  EXPECT_THAT(Views(), ElementsAre(main, background, b));
}

TEST_F(SheetsTest, EveryStartupThatTheSketcherIsToldOfExists) {
  const KOVISketchStartUp_var startups = container;
  for (int type = 0; type <= 7; ++type) {
    KOVUnicodeString name = "untouched";
    KOVUnicodeString catalog;
    const HRESULT status = startups->GetSketchStartUp(name, catalog, type);
    // These two types have no startup, and the call must then leave the name alone. For the others
    // it is not enough to get a name: the catalog must really hold that startup.
    if (type == 1 || type == 7) {
      EXPECT_EQ(status, E_FAIL);
      EXPECT_EQ(name, "untouched");
    } else {
      KOVISpecObject_var startup;
      EXPECT_EQ(KOVOsmSUHandler(name, "", catalog).RetrieveSU(startup), S_OK) << type;
    }
  }
  KOVUnicodeString name;
  KOVUnicodeString catalog;
  ASSERT_EQ(startups->GetDatumStartUp(name, catalog), S_OK);
  KOVISpecObject_var datum;
  EXPECT_EQ(KOVOsmSUHandler(name, "", catalog).RetrieveSU(datum), S_OK);
}

[[noreturn]] void NameADetailSheetWhileRecording(KOVRecord::Mode mode, KOVRecord::Levels levels) {
  // The record has to exist before the drawing, since the naming is settled once in a process and
  // the sheet's name depends on it.
  const KOVRecord record(mode, std::move(levels));
  const TestDrawing recorded;
  const KOVISpecObject_var sheet = recorded.AddSheet(L"Bolts", true);
  const KOVUnicodeString name = sheet->GetDisplayName();
  // Reports through stderr, which is what the death test compares. The process then ends by _Exit,
  // which runs no destructors, so the exit code does not depend on any cleanup.
  std::fprintf(stderr, "[%s] %d", name.c_str(), record.GetSoftwareRecordLevel("newAliasName"));
  std::_Exit(0);
}

TEST(SheetNamingTest, OnlyAnOldRecordIsReplayedWithTheFormerNames) {
  // This style runs the test program anew for each child, so a child does not inherit a decision
  // made by earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // The naming is decided once in a process.
  using enum KOVRecord::Mode;
  const KOVRecord::Levels recent{{"newAliasName", 1}};
  const auto ends = testing::ExitedWithCode(0);
  const auto marked = testing::HasSubstr("[Bolts (Detail)] 1");
  // Capturing uses the present naming without being given a level. A replay does so only if its
  // record has the level; without it the level reads 0 and " (Detail)" is missing.
  EXPECT_EXIT(NameADetailSheetWhileRecording(Capture, {}), ends, marked);
  EXPECT_EXIT(NameADetailSheetWhileRecording(Replay, recent), ends, marked);
  EXPECT_EXIT(NameADetailSheetWhileRecording(Replay, {}), ends, testing::HasSubstr("[Bolts] 0"));
}

}  // namespace
