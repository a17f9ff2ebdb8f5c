/*
 * Checks what copy and paste do with details and with the dittos that show them: which detail a
 * copy refers to, how many copies of it a drawing gets, which pastes are refused and what name a
 * copy takes. DetailPasteTest starts from a drawing with one detail, "Bolt", and one ditto of it,
 * and uses a second drawing, `other`, as a foreign target. PasteAfterChangeTest builds on it and
 * changes the target drawing between or during pastes, to see that the next name fits the drawing
 * as it then is. Lists of objects count from 1.
 */
#include <functional>

#include "KOVDftModelToolbox.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"
#include "PasteTest.h"

namespace {

class DetailPasteTest : public PasteTest {
 public:
  // The members are initialized before this body runs, so the detail exists by now. Its one line
  // is what later tests find as ElementsOf(detail)[1].
  DetailPasteTest() { DrawLine(detail); }

  static int CountDetails(const TestDrawing& in) {
    return static_cast<int>(std::ranges::count_if(
        AllFeatures(in.document), [](const auto& feature) { return Is<KOVI2DDetail>(feature); }));
  }

  // Must be declared before the ditto, whose initializer uses it.
  KOVIDftView_var detail = AddDetail("Bolt");
  KOVI2DDitto_var ditto = AddDitto(view, detail);
};

TEST_F(DetailPasteTest, ADittoKeepsItsDetailInItsOwnDrawing) {
  KOVIDftDitto_var(ditto)->SetPosition(3, 4);
  // A paste on the sheet goes into its default active view, so both targets of the loop lead to
  // the same father.
  sheet->SetDefaultActiveView(view);
  for (const KOVBaseUnknown_var& target : Objects{view, sheet}) {
    const KOVI2DDitto_var copy = CopyPaste({ditto}, target);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Detail(), detail);
    EXPECT_EQ(FatherOf(copy), view);
    KOVMathPoint2D position;
    KOVIDftDitto_var(copy)->GetPosition(&position.x, &position.y);
    EXPECT_EQ(position, (KOVMathPoint2D{3, 4}));
  }
  // Two pastes in the detail's own drawing have made no second detail.
  EXPECT_EQ(CountDetails(*this), 1);
}

TEST_F(DetailPasteTest, ElsewhereDittosShareOneLocalCopyOfTheirDetail) {
  const KOVIDftView_var far = other.AddView();
  KOVI2DDitto_var alone;
  // The inner check is on the drawing that receives the copy, the outer one on the source, which a
  // paste elsewhere must not touch.
  ExpectUnchanged(
      document, [&] { ExpectUndoable(other.document, [&] { alone = CopyPaste({ditto}, far); }); });
  ASSERT_TRUE(alone);
  EXPECT_EQ(KOVDocumentOf(alone->Detail()), other.document);
  EXPECT_EQ(Dump(ElementsOf(alone->Detail())[1]), Dump(ElementsOf(detail)[1]));

  // This second paste brings the same detail again, inside a whole view, and must find the copy
  // that the first one made.
  const auto inView = ListOf<KOVI2DDitto>(ElementsOf(CopyPaste({view}, other.sheet)));
  EXPECT_EQ(inView[1]->Detail(), alone->Detail());
  EXPECT_EQ(CountDetails(other), 1);
}

TEST_F(DetailPasteTest, ADittoPastedWithItsDetailShowsThePastedOne) {
  const KOVIDftView_var assembly = AddDetail("Assembly");
  AddDitto(assembly, detail);
  other.AddDetail();
  for (const KOVIDftSheet_var& target : {detailSheet, other.detailSheet}) {
    // The assembly comes first, so pasted[1] is its copy and pasted[2] that of the detail. The
    // ditto inside the first must show the second, not the original that the first target's
    // drawing also holds.
    clipboard.Copy({assembly, detail});
    const Objects pasted = clipboard.Paste(target);
    ASSERT_EQ(pasted.Size(), 2);
    EXPECT_EQ(ListOf<KOVI2DDitto>(ElementsOf(pasted[1]))[1]->Detail(), pasted[2]);
  }
  // One added above and two from the paste into this drawing; the other paste of the loop went
  // into the source drawing.
  EXPECT_EQ(CountDetails(other), 3);
}

TEST_F(DetailPasteTest, TheClipboardOutlivesTheSourceDrawing) {
  {
    // Lives in a block of its own, so that the drawing is closed and its handles are gone before
    // the first paste.
    TestDrawing source;
    const KOVIDftView_var inner = source.AddDetail("Inner");
    const KOVIDftView_var outer = source.AddDetail("Outer");
    DrawLine(inner, {0, 0}, {7, 0});
    AddDitto(outer, inner);
    ASSERT_EQ(clipboard.Copy({AddDitto(source.AddView(), outer)}), S_OK);
    source.document->Close();
  }
  const KOVI2DDitto_var first = PasteOne(other.AddView());
  const KOVI2DDitto_var second = PasteOne(view);
  // Emptied before the checks, so the copies must hold without the clipboard as well as without
  // their source.
  clipboard = {};
  for (const KOVI2DDitto_var& copy : {first, second}) {
    ASSERT_TRUE(copy);
    // Follows two levels, from the ditto to the copy of Outer and from the ditto in there to the
    // copy of Inner, whose line is 7 long.
    const KOVBaseUnknown_var inner = ListOf<KOVI2DDitto>(ElementsOf(copy->Detail()))[1]->Detail();
    EXPECT_EQ(KOVBounds(KOVI2DWFGeometry_var(ElementsOf(inner)[1])->GetShape()).Width(), 7);
  }
}

TEST_F(DetailPasteTest, OneLibraryDetailHasOneCopyInADrawingAlsoOnceTheLibraryCloses) {
  // The library closes before the first of the two pastes, or between them.
  for (const bool closeBetween : {false, true}) {
    TestDrawing library;
    const KOVIDftView_var bolt = library.AddDetail("Bolt");
    DrawLine(bolt);
    const TestDrawing first;
    const TestDrawing second;
    const TestDrawing third;
    const KOVIDftView_var gathering = third.AddView();
    // Each of the two drawings gets a copy of the bolt with its ditto. The third drawing has to
    // see that both copies stand for the same library detail.
    const KOVI2DDitto_var users[] = {AddDitto(first.AddView(), bolt),
                                     AddDitto(second.AddView(), bolt)};
    if (!closeBetween) library.document->Close();
    const KOVI2DDitto_var gathered = CopyPaste({users[0]}, gathering);
    if (closeBetween) library.document->Close();
    const KOVI2DDitto_var again = CopyPaste({users[1]}, gathering);
    ASSERT_TRUE(gathered && again);
    EXPECT_EQ(again->Detail(), gathered->Detail()) << closeBetween;
    EXPECT_EQ(CountDetails(third), 1) << closeBetween;
    EXPECT_THAT(Audit(third.document), testing::IsEmpty());
  }
}

TEST_F(DetailPasteTest, ADetailKeepsItsContentAndItsScale) {
  // With the line from the fixture, the detail now holds a text and an embedded object too. The
  // total size is compared first, then the text and the object each by their own list.
  AddText(detail);
  Embed(detail);
  detail->SetScale(4);
  other.AddDetail();
  const KOVIView_var copy = CopyPaste({detail}, other.detailSheet);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetSheet(), other.detailSheet);
  EXPECT_EQ(ElementsOf(copy).Size(), ElementsOf(detail).Size());
  EXPECT_EQ(copy->GetTextList().Size(), 1);
  EXPECT_EQ(copy->GetOleSiteList().Size(), 1);
  double scale = 0;
  KOVIDftView_var(copy)->GetScale(&scale);
  EXPECT_EQ(scale, 4);
}

TEST_F(DetailPasteTest, ADetailPastedOnAValueOfADetailSheetGoesOnThatSheet) {
  other.AddDetail();
  // The target is a value below the sheet, not the sheet itself, so the paste has to find the
  // sheet from it.
  const KOVBaseUnknown_var scale = KOVFeature_var(other.detailSheet)->GetSpecObject("Scale");
  ASSERT_TRUE(scale);
  const KOVIView_var copy = CopyPaste({detail}, scale);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetSheet(), other.detailSheet);
  EXPECT_EQ(FatherOf(copy), other.detailSheet);
}

TEST_F(DetailPasteTest, AnExternalDetailBecomesALocalOneWithAMakeUp) {
  // The ditto pasted abroad shows a copy of the detail in the other drawing. That copy, not the
  // original, is what gets pasted back here.
  const KOVI2DDitto_var abroad = CopyPaste({ditto}, other.AddView());
  const KOVBaseUnknown_var copy = CopyPaste({abroad->Detail()}, detailSheet);
  EXPECT_EQ(FatherOf(KOVDftModelToolbox::FindMakeup(copy)), detailSheet);
  EXPECT_TRUE(KOVIStandard_var(copy)->IsLocal());
  // Still the fixture's ditto alone: neither paste has tied a further one to the original.
  EXPECT_EQ(KOVDfsDetailServices::KOVGetDittosFromDetail(detail).Size(), 1);
}

TEST_F(DetailPasteTest, ADetailSheetBringsItsOwnDetailsUnderNewNames) {
  AddDitto(AddDetail("Assembly"), detail);
  const KOVISheet_var copy = CopyPaste({detailSheet}, drawing);
  ASSERT_TRUE(copy);
  // Two other views come first in the list, so the copies of Bolt and Assembly stand at 3 and 4,
  // in the order of the originals. The plain name Assembly is taken by the original, hence the
  // index 2.
  const KOVListValKOVISpecObject_var views = copy->GetViewList();
  EXPECT_EQ(KOVAliasOf(views[4]), "Assembly[2]");
  EXPECT_EQ(ListOf<KOVI2DDitto>(ElementsOf(views[4]))[1]->Detail(), views[3]);
}

TEST_F(DetailPasteTest, APastedDetailFollowsNoOther) {
  const KOVIDftView_var follower = AddDetail("Washer");
  ASSERT_EQ(follower->AlignWith(detail), S_OK);
  // Gives the make-up that a view is aligned with and the link between them; both are null for a
  // view that follows none.
  const auto linkOf = [](const KOVBaseUnknown_var& placed) {
    KOVIDftViewMakeUp_var reference;
    KOVBaseUnknown_var link;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(placed);
    makeUp->GetViewLink(reference.Out(), link.Out());
    return std::pair{KOVBaseUnknown_var(reference), link};
  };
  const auto [reference, link] = linkOf(follower);
  // Without a link at the start, the checks on the copies would pass for nothing.
  ASSERT_TRUE(link);
  other.AddDetail();
  for (const KOVIDftSheet_var& target : {detailSheet, other.detailSheet}) {
    const auto [pastedReference, pastedLink] = linkOf(CopyPaste({follower}, target));
    EXPECT_FALSE(pastedReference);
    EXPECT_FALSE(pastedLink);
  }
  // Copying must leave the original aligned as it was.
  EXPECT_EQ(linkOf(follower), std::pair(reference, link));
}

TEST_F(DetailPasteTest, CuttingADetailTakesItsDittosAway) {
  // The cut names the detail alone, yet its ditto has to go with it.
  ExpectUndoable(document, [&] { EXPECT_EQ(clipboard.Cut({detail}), S_OK); });
  EXPECT_FALSE(detail);
  EXPECT_FALSE(ditto);
  // The detail is gone from the drawing, but the clipboard still delivers it with its one line.
  EXPECT_EQ(ElementsOf(PasteOne(detailSheet)).Size(), 1);
}

TEST_F(DetailPasteTest, CopiesTakeTheSmallestFreeIndex) {
  for (const char* taken : {"A", "A[2]", "A[4]"}) AddDetail(taken);
  // The copies stay, so the cases build on each other: the first fills the gap at 3, and with 1 to
  // 4 held the second takes 5. A number after a dot is cut off, while ".x" stays in a detail's
  // name. Brackets count as an index only at the end, and a number too large for a 32-bit integer
  // is treated as part of the name.
  const std::pair<const char*, const char*> cases[] = {
      {"A", "A[3]"},         {"A[2]", "A[5]"},      {"Nut.3", "Nut[2]"},
      {"Nut.x", "Nut.x[2]"}, {"B[7]x", "B[7]x[2]"}, {"C[99999999999]", "C[99999999999][2]"}};
  for (const auto& [name, expected] : cases) {
    KOVIAlias_var(detail)->SetAlias(name);
    EXPECT_EQ(KOVAliasOf(CopyPaste({detail}, detailSheet)), expected);
  }
  // Unlike a detail, a ditto loses ".x" as well.
  KOVIAlias_var(ditto)->SetAlias("Ditto.x");
  EXPECT_EQ(KOVAliasOf(CopyPaste({ditto}, view)), "Ditto[2]");
  EXPECT_EQ(KOVAliasOf(PasteOne(view)), "Ditto[3]");
}

TEST_F(DetailPasteTest, DetailsPastedTogetherAreNamedOneAfterAnother) {
  // These hold the indexes 1, 2 and 4 of A; a name without brackets counts as 1.
  for (const char* taken : {"A", "A[2]", "A[4]"}) AddDetail(taken);
  Objects copied;
  for (const char* name : {"A[9]", "A", "A.5", "A[3]", "B", "B"}) {
    copied.Append(other.AddDetail(name));
  }
  const auto namesOf = [](const auto& details) {
    std::vector<std::string> names;
    for (const auto& each : details) names.push_back(KOVAliasOf(each));
    return names;
  };

  // A pasted detail sheet brings all its details at once, so the first counts the later ones too.
  const KOVISheet_var copy = CopyPaste({other.detailSheet}, drawing);
  ASSERT_TRUE(copy);
  KOVListValKOVISpecObject_var onSheet = copy->GetViewList();
  // Drops the two views that precede the details. The list closes up after a removal, so position
  // 1 is right both times.
  onSheet.RemovePosition(1);
  onSheet.RemovePosition(1);
  EXPECT_EQ(namesOf(onSheet),
            (std::vector<std::string>{"A[5]", "A[6]", "A[7]", "A[8]", "B[2]", "B[3]"}));

  // One by one, each joins the sheet and then takes the smallest index that the drawing's details
  // of its base, itself and those placed before it included, leave free.
  clipboard.Copy(copied);
  // By now 1, 2 and 4 to 8 of A are held. The first copy arrives as A[9], moves to the gap at 3
  // and thereby frees 9 for the second. The next two take 10 and 11, and the second paste goes on
  // from 12.
  for (const auto& expected :
       {std::vector<std::string>{"A[3]", "A[9]", "A[10]", "A[11]", "B[4]", "B[5]"},
        std::vector<std::string>{"A[12]", "A[13]", "A[14]", "A[15]", "B[6]", "B[7]"}}) {
    EXPECT_EQ(namesOf(clipboard.Paste(detailSheet)), expected);
  }
}

TEST_F(DetailPasteTest, DittosPastedTogetherAreNamedOneAfterAnother) {
  KOVIAlias_var(ditto)->SetAlias("Bolt");
  Objects copied{ditto};
  for (const char* name : {"Bolt.x", "Bolt[2].7"}) {
    copied.Append(AddDitto(view, detail));
    // The ditto just appended is the last one, at the position equal to the size.
    KOVIAlias_var(copied[copied.Size()])->SetAlias(name);
  }
  KOVIAlias_var(AddDitto(view, detail))->SetAlias("Bolt[4]");
  // Each takes the smallest index that neither the others nor itself hold when its turn comes.
  clipboard.Copy(copied);
  // "Bolt[2].7" does not hold the index 2 while it has its suffix, so the first copy can take it.
  // The third copy finds 2, 3 and 4 held and gets 5.
  for (const auto& expected : {std::vector<std::string>{"Bolt[2]", "Bolt[3]", "Bolt[5]"},
                               std::vector<std::string>{"Bolt[6]", "Bolt[7]", "Bolt[8]"}}) {
    std::vector<std::string> names;
    for (const KOVBaseUnknown_var& copy : clipboard.Paste(view)) names.push_back(KOVAliasOf(copy));
    EXPECT_EQ(names, expected);
  }
}

TEST_F(DetailPasteTest, AnIndexThatAPastedDittoGivesUpIsFreeForTheNextOne) {
  KOVIAlias_var(ditto)->SetAlias("Bolt[2]");
  const Objects copied{AddDitto(view, detail), AddDitto(view, detail)};
  KOVIAlias_var(copied[1])->SetAlias("Bolt[3].x");
  KOVIAlias_var(copied[2])->SetAlias("Bolt.y");
  // The first holds 3 on its own once its suffix is cut, so it moves on to 4 and frees 3.
  clipboard.Copy(copied);
  // In the second paste 2, 3 and 4 are held from the start, so the first copy again moves on from
  // 3, now to 5, but the 3 stays taken and the second gets 6.
  for (const auto& expected : {std::vector<std::string>{"Bolt[4]", "Bolt[3]"},
                               std::vector<std::string>{"Bolt[5]", "Bolt[6]"}}) {
    std::vector<std::string> names;
    for (const KOVBaseUnknown_var& copy : clipboard.Paste(view)) names.push_back(KOVAliasOf(copy));
    EXPECT_EQ(names, expected);
  }
}

TEST_F(DetailPasteTest, NoPastePutsADetailIntoItself) {
  const KOVIDftView_var assembly = AddDetail("Assembly");
  AddDitto(assembly, detail);
  // Makes a paste on the sheet aim at the detail, so that it must be refused like a paste on the
  // detail itself.
  detailSheet->SetDefaultActiveView(detail);
  // The first ditto shows the detail directly, the second by way of the assembly that holds a
  // ditto of it.
  for (const KOVI2DDitto_var& placed : {ditto, AddDitto(view, assembly)}) {
    clipboard.Copy({placed});
    ExpectRefused(detail, "NothingPaste");
    ExpectRefused(detailSheet, "NothingPaste");
    ExpectLogged({"BOOL IS FALSE"});
  }
  // Nor by way of a sub-sketch that holds the ditto.
  const KOVBaseUnknown_var subSketch = AddSubSketch(view);
  AddDitto(subSketch, detail);
  clipboard.Copy({subSketch});
  ExpectRefused(detail, "NothingPaste");
}

// The other drawing's copy of the bolt was made before the bolt came to show the nut; the copy
// stands for the bolt all the same, so the nut may not show it.
TEST_F(DetailPasteTest, NoDetailComesToShowItselfThroughACopyInAnotherDrawing) {
  const KOVI2DDitto_var far = AddDitto(other.AddView(), detail);
  const KOVIDftView_var nut = other.AddDetail("Nut");
  DrawLine(nut);
  AddDitto(detail, nut);
  const KOVBaseUnknown_var copyOfBolt = far->Detail();
  ASSERT_EQ(KOVDocumentOf(copyOfBolt), other.document);

  // The bolt shows the nut itself, while its copy does not. A ditto of either in the nut must fail
  // and leave the drawing as it was.
  for (const KOVBaseUnknown_var& placed : Objects{detail, copyOfBolt}) {
    ExpectUnchanged(other.document, [&] {
      KOVI2DDitto_var refused;
      EXPECT_EQ(KOVDbiDittoServices::CreateDitto(nut, placed, refused.Out()), E_FAIL);
    });
  }
  clipboard.Copy({far});
  // As above, the sheet now stands for its active view, here the nut, and both ways in must be
  // refused.
  other.detailSheet->SetDefaultActiveView(nut);
  ExpectRefused(nut, "NothingPaste");
  ExpectRefused(other.detailSheet, "NothingPaste");
  ExpectLogged({"BOOL IS FALSE"});
}

}  // namespace

/// Pastes of a detail, or of a ditto, one after another into a drawing of their own, with a change
/// between two of them: the next paste must name its copy as the drawing then is.
class PasteAfterChangeTest : public DetailPasteTest {
 public:
  using Change = std::function<void(TestDrawing& into, const Objects& pasted)>;
  // One row of a table for Run: `change` gets the two copies already pasted, and `expected` is the
  // name of the third. `before`, if set, prepares the drawing ahead of the first paste and gets an
  // empty list.
  struct Case {
    const char* what;
    Change change;
    const char* expected;
    Change before = {};
  };

  /// Pastes the clipboard in a transaction of its own.
  KOVBaseUnknown_var PasteInTransaction(const KOVBaseUnknown_var& target) {
    // Committing each paste by itself makes it one step for Undo, which the cases with an undo
    // count on.
    KOVTransaction transaction(KOVDocumentOf(target));
    const KOVBaseUnknown_var copy = PasteOne(target);
    transaction.Commit();
    return copy;
  }

  /// The same, but the transaction is aborted once the copy has its name.
  void ExpectAbortedPasteNamed(const KOVBaseUnknown_var& target, const char* expected) {
    // Not committed, so it is aborted when it goes out of scope, after the name has been checked.
    const KOVTransaction transaction(KOVDocumentOf(target));
    EXPECT_EQ(KOVAliasOf(PasteOne(target)), expected);
  }

  /// Each case in a new drawing: two pastes, which take the indexes 2 and 3, the change, and one
  /// more paste.
  void Run(const Case& each, bool dittos) {
    SCOPED_TRACE(each.what);
    TestDrawing into;
    // Its name has another base than Bolt, so it takes no index from the copies.
    into.AddDetail("Own");
    // Dittos are pasted into a view, details onto the detail sheet.
    const KOVBaseUnknown_var target =
        dittos ? KOVBaseUnknown_var(into.AddView()) : KOVBaseUnknown_var(into.detailSheet);
    if (each.before) each.before(into, {});
    Objects pasted;
    for (const char* expected : {"Bolt[2]", "Bolt[3]"}) {
      pasted.Append(PasteInTransaction(target));
      EXPECT_EQ(KOVAliasOf(pasted[pasted.Size()]), expected);
    }
    each.change(into, pasted);
    EXPECT_EQ(KOVAliasOf(PasteInTransaction(target)), each.expected);
  }

  static void Rename(const KOVBaseUnknown_var& feature, const KOVUnicodeString& name) {
    KOVIAlias_var(feature)->SetAlias(name);
  }

  static void Undo(TestDrawing& into, const Objects& /*pasted*/) {
    // Takes back the last paste, so the copy named Bolt[3] goes and its index is free again.
    EXPECT_EQ(into.document->Undo(), S_OK);
  }

  static void UndoAndRedo(TestDrawing& into, const Objects& /*pasted*/) {
    EXPECT_EQ(into.document->Undo(), S_OK);
    EXPECT_EQ(into.document->Redo(), S_OK);
  }
};

TEST_F(PasteAfterChangeTest, APastedDetailIsNamedAsTheDrawingIsAfterAnyChange) {
  clipboard.Copy({detail});
  // A detail of the same name in another drawing, which must not count in the drawing pasted into.
  const KOVIDftView_var far = other.AddDetail("Bolt");
  const Case cases[] = {
      {"a rename", [](auto&, const Objects& pasted) { Rename(pasted[1], "Nut"); }, "Bolt[2]"},
      {"a rename through the view",
       [](auto&, const Objects& pasted) { KOVIDftView_var(pasted[1])->SetName(L"Nut"); },
       "Bolt[2]"},
      {"a rename of the sheet that holds them",
       [](TestDrawing& into, auto&) { Rename(into.detailSheet, "Parts"); }, "Bolt[4]"},
      {"a deletion", [](auto&, const Objects& pasted) { KOVFEDelete(pasted[1]); }, "Bolt[2]"},
      {"an undo", Undo, "Bolt[3]"},
      {"an undo and a redo", UndoAndRedo, "Bolt[4]"},
      {"an aborted paste",
       [&](TestDrawing& into, auto&) { ExpectAbortedPasteNamed(into.detailSheet, "Bolt[4]"); },
       "Bolt[4]"},
      {"a new detail", [](TestDrawing& into, auto&) { into.AddDetail("Bolt[4]"); }, "Bolt[5]"},
      {"a new detail sheet",
       [](TestDrawing& into, auto&) {
         KOVIDftView_var added;
         // The temporary array lives until the end of the full expression, so the pointer to its
         // numbers is valid during the call.
         into.AddSheet(L"More", true)->NewView(std::array{0.0, 0.0}.data(), "Bolt[4]", added.Out());
       },
       "Bolt[5]"},
      {"a sheet that ceases to be a detail sheet",
       [](TestDrawing& into, auto&) {
         // The view Bolt[4] counts as a detail only while its sheet is a detail sheet. Once the
         // flag is off, 4 is free for the third paste.
         KOVFeature_var(into.sheet)->SetBoolean(KOVKeySetDraftCatalog::GetKeySheetDetail(), false);
       },
       "Bolt[4]",
       [](TestDrawing& into, auto&) {
         into.AddView("Bolt[4]");
         KOVFeature_var(into.sheet)->SetBoolean(KOVKeySetDraftCatalog::GetKeySheetDetail(), true);
       }},
      {"a sheet that becomes a detail sheet",
       [](TestDrawing& into, auto&) {
         // The reverse of the case above: the view exists from the start but begins to count with
         // this flag, so the third paste skips 4.
         KOVFeature_var(into.sheet)->SetBoolean(KOVKeySetDraftCatalog::GetKeySheetDetail(), true);
       },
       "Bolt[5]", [](TestDrawing& into, auto&) { into.AddView("Bolt[4]"); }},
      {"a paste into another drawing",
       [&](auto&, auto&) { EXPECT_EQ(KOVAliasOf(PasteOne(other.detailSheet)), "Bolt[2]"); },
       "Bolt[4]"},
      {"a detail of another drawing renamed", [&](auto&, auto&) { Rename(far, "Bolt[4]"); },
       "Bolt[4]"},
  };
  for (const Case& each : cases) Run(each, false);
  // Every drawing so far has closed: one at the same place as a closed one keeps nothing of it.
  for (int again = 0; again < 2; ++again) {
    TestDrawing into;
    into.AddDetail("Own");
    EXPECT_EQ(KOVAliasOf(PasteOne(into.detailSheet)), "Bolt[2]");
  }
}

TEST_F(PasteAfterChangeTest, APastedDittoIsNamedAsItsDetailsDittosAreAfterAnyChange) {
  KOVIAlias_var(ditto)->SetAlias("Bolt");
  const KOVIDftView_var assembly = AddDetail("Assembly");
  // This ditto travels inside the assembly. When `nested` is pasted, its copy takes index 4 among
  // the dittos of the bolt, although it lies in another detail than the pasted ones.
  Rename(AddDitto(assembly, detail), "Bolt[4]");
  // A second clipboard, because the fixture's own must keep the plain ditto for the paste that
  // follows the change.
  KOVClipboard nested;
  nested.Copy({AddDitto(view, assembly)});
  clipboard.Copy({ditto});
  const KOVIDftView_var far = other.AddView();
  const auto detailOf = [](const KOVBaseUnknown_var& pasted) {
    return KOVI2DDitto_var(pasted)->Detail();
  };
  const Case cases[] = {
      {"a rename", [](auto&, const Objects& pasted) { Rename(pasted[1], "Pin"); }, "Bolt[2]"},
      {"a rename of the view that holds them",
       [](auto&, const Objects& pasted) {
         // The names of views and details do not compete with those of dittos, so this rename and
         // that of the detail below leave the next index at 4.
         KOVIDftView_var(KOVISpecObject_var(pasted[1])->GetFather())->SetName(L"Side");
       },
       "Bolt[4]"},
      {"a rename of their detail",
       [&](auto&, const Objects& pasted) { Rename(detailOf(pasted[1]), "Bolt[4]"); }, "Bolt[4]"},
      {"a deletion", [](auto&, const Objects& pasted) { KOVFEDelete(pasted[1]); }, "Bolt[2]"},
      {"an undo", Undo, "Bolt[3]"},
      {"an undo and a redo", UndoAndRedo, "Bolt[4]"},
      {"an aborted paste",
       [&](auto&, const Objects& pasted) {
         const KOVBaseUnknown_var target = KOVISpecObject_var(pasted[1])->GetFather();
         ExpectAbortedPasteNamed(target, "Bolt[4]");
       },
       "Bolt[4]"},
      {"a new ditto",
       [&](auto&, const Objects& pasted) {
         const KOVBaseUnknown_var holder = KOVISpecObject_var(pasted[1])->GetFather();
         // Shows the same detail as the pasted dittos, so it takes index 4 from them.
         Rename(AddDitto(holder, detailOf(pasted[1])), "Bolt[4]");
       },
       "Bolt[5]"},
      {"a ditto that comes to show another detail",
       [&](TestDrawing& into, const Objects& pasted) {
         // Indexes are counted among the dittos of one detail. The first copy now shows another,
         // so its 2 becomes free even though its name has not changed.
         EXPECT_EQ(KOVDbiDittoServices::ReplaceDetail(pasted[1], into.AddDetail("Other"), false,
                                                      true, false, false),
                   S_OK);
       },
       "Bolt[2]"},
      {"a ditto of a detail that holds one of theirs",
       [&](auto&, const Objects& pasted) {
         const KOVBaseUnknown_var target = KOVISpecObject_var(pasted[1])->GetFather();
         // The size alone is checked here; what matters is the nested Bolt[4] that comes along and
         // pushes the next paste to 5.
         EXPECT_EQ(nested.Paste(target).Size(), 1);
       },
       "Bolt[5]"},
      {"a paste into another drawing",
       [&](auto&, auto&) { EXPECT_EQ(KOVAliasOf(PasteOne(far)), "Bolt[2]"); }, "Bolt[4]"},
  };
  for (const Case& each : cases) Run(each, true);
}

TEST_F(PasteAfterChangeTest, APasteNamesItsCopyAsTheDrawingIsAfterAListenerActsDuringIt) {
  KOVIAlias_var(ditto)->SetAlias("Bolt");
  for (const bool dittos : {false, true}) {
    SCOPED_TRACE(dittos ? "dittos" : "details");
    clipboard.Copy({dittos ? KOVBaseUnknown_var(ditto) : KOVBaseUnknown_var(detail)});
    TestDrawing into;
    into.AddDetail("Own");
    const KOVBaseUnknown_var target =
        dittos ? KOVBaseUnknown_var(into.AddView()) : KOVBaseUnknown_var(into.detailSheet);
    Objects pasted;
    for (const char* expected : {"Bolt[2]", "Bolt[3]"}) {
      pasted.Append(PasteInTransaction(target));
      EXPECT_EQ(KOVAliasOf(pasted[pasted.Size()]), expected);
    }
    // A display that hears of the next paste's first change renames the first copy meanwhile.
    bool armed = true;
    const auto listener = KOVNew<KOVEventSubscriber>();
    AddCallback(listener.Get(), into.drawing, KOV::kModelEvent, [&](const KOVEvent& /*event*/) {
      // The flag is cleared before the rename, so an event that the rename itself raises does not
      // lead to another one.
      if (std::exchange(armed, false)) Rename(pasted[1], "Pin");
    });
    // The rename happens while this paste is running and frees 2, so a name settled from the state
    // before the paste would be Bolt[4].
    EXPECT_EQ(KOVAliasOf(PasteInTransaction(target)), "Bolt[2]");
    // Shows that the listener was called, without which the rename would not have taken place.
    EXPECT_FALSE(armed);
  }
}

TEST_F(PasteAfterChangeTest, APasteNamesItsCopiesAsTheDrawingIsAfterAListenerActedDuringTheLast) {
  KOVIAlias_var(ditto)->SetAlias("Bolt");
  const KOVIDftView_var nut = AddDetail("Nut");
  DrawLine(nut);
  Rename(AddDitto(view, nut), "Nut");
  // Takes both dittos of the view, so each paste below names two copies that show different
  // details and count separately.
  clipboard.Copy(ElementsOf(view));
  TestDrawing into;
  const KOVIDftView_var target = into.AddView();
  const auto names = [&] {
    std::vector<std::string> pasted;
    for (const KOVBaseUnknown_var& each : ElementsOf(target)) pasted.push_back(KOVAliasOf(each));
    // Sorted so that the comparison at the end does not depend on the order of the elements.
    std::ranges::sort(pasted);
    return pasted;
  };
  for (int pastes = 0; pastes < 2; ++pastes) {
    KOVTransaction transaction(into.document);
    EXPECT_EQ(clipboard.Paste(target).Size(), 2);
    transaction.Commit();
  }
  // The first two entries are the copies of the first paste, Bolt[2] and Nut[2].
  const Objects first = ElementsOf(target);
  // As the next paste places its second copy, a display renames the first two and goes away.
  int heard = 0;
  const auto listener = KOVNew<KOVEventSubscriber>();
  AddCallback(listener.Get(), into.drawing, KOV::kModelEvent, [&](const KOVEvent& event) {
    // Other events are left before the increment, so `heard` counts creations alone. The first
    // creation passes and the second one triggers the renames.
    if (!event.notification->IsAKindOf("KOVCreate") || ++heard < 2) return;
    // Removed before the renames, so that neither they nor the last paste reach this listener, and
    // `heard` stays at 2.
    RemoveCallback(into.drawing, event.callback);
    Rename(first[1], "Pin");
    Rename(first[2], "Pin");
  });
  for (int pastes = 0; pastes < 2; ++pastes) {
    KOVTransaction transaction(into.document);
    EXPECT_EQ(clipboard.Paste(target).Size(), 2);
    transaction.Commit();
  }
  EXPECT_EQ(heard, 2);
  // Four pastes of two make eight names. The renames free index 2 of both bases while 3 stays
  // held, so the last two pastes have to fill 2 and 4 of each.
  EXPECT_THAT(names(), testing::ElementsAre("Bolt[2]", "Bolt[3]", "Bolt[4]", "Nut[2]", "Nut[3]",
                                            "Nut[4]", "Pin", "Pin"));
}
