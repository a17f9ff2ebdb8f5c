// What lies in a view: geometry, annotations, sub-sketches, embedded objects, area fills.
#include "KOVDbiCCPToolbox.h"
#include "KOVDrwAreaFill.h"
#include "KOVDrwSubSketch.h"
#include "KOVLegacyPaste.h"
#include "KOVQntParameters.h"
#include "PasteTest.h"

namespace {

using testing::ElementsAre;
using ElementPasteTest = PasteTest;

// A right triangle with legs of 4 and 3, used both as the contour of the area fills and as the
// points of the legacy entity.
constexpr KOVMathPoint2D kTriangle[] = {{0, 0}, {4, 0}, {0, 3}};

TEST_F(ElementPasteTest, EachKindOfElementIsCopiedAndCutWithinAndBetweenDrawings) {
  const KOVIDftView_var near = AddView("Near");
  const KOVIDftView_var far = other.AddView("Far");
  for (const KOVBaseUnknown_var& element :
       Objects{DrawLine(view), AddText(view), AddSubSketch(view), Embed(view)}) {
    SCOPED_TRACE(element.Impl()->IsA());
    // Taken before the cut, which leaves the handle null and nothing to compare the copies with.
    const std::string content = Dump(element);
    ExpectUnchanged(document, [&] { ASSERT_EQ(clipboard.Copy({element}), S_OK); });
    // The first round pastes what the copy above left on the clipboard, the second what the cut
    // put there. With four elements, two rounds and two targets, 16 pastes are compared.
    for (bool cut : {false, true}) {
      if (cut) ExpectUndoable(document, [&] { ASSERT_EQ(clipboard.Cut({element}), S_OK); });
      EXPECT_EQ(!element, cut);
      for (const KOVIDftView_var& target : {near, far}) {
        KOVBaseUnknown_var copy;
        // The undo is checked in the document that receives the copy, which for the far view is
        // not the one the element came from.
        ExpectUndoable(KOVDocumentOf(target), [&] { copy = PasteOne(target); });
        ASSERT_TRUE(copy);
        EXPECT_EQ(Dump(copy), content);
        EXPECT_EQ(KOVIDrwEltInView_var(copy)->GetView(), target);
      }
    }
  }
}

// One sketch is closed and the other already open for editing when the cut reaches them. Closing
// both afterwards, or leaving both open, would fail one of the two edition checks.
TEST_F(ElementPasteTest, ACutHandsEachSketchBackAsItFoundIt) {
  const KOVISketch_var open = AddView("Open");
  ASSERT_EQ(open->OpenEdition(), S_OK);
  const Objects lines{DrawLine(view), DrawLine(view), DrawLine(open)};
  EXPECT_EQ(clipboard.Cut(lines), S_OK);
  EXPECT_FALSE(KOVISketch_var(view)->InEdition());
  EXPECT_TRUE(open->InEdition());
  EXPECT_TRUE(ElementsOf(view).IsEmpty());
  EXPECT_TRUE(ElementsOf(open).IsEmpty());
}

TEST_F(ElementPasteTest, ACutOfElementsOfTwoDrawingsIsRefusedAndChangesNeither) {
  const Objects lines{DrawLine(other.AddView("Far")), DrawLine(view)};
  // Gives the clipboard one known object before the cut is tried. The size of 1 at the end then
  // shows that the refused cut of two lines did not replace it.
  EXPECT_EQ(clipboard.Copy({DrawLine(view)}), S_OK);
  ExpectUnchanged(other.document, [&] {
    ExpectUnchanged(document, [&] { EXPECT_EQ(clipboard.Cut(lines), E_FAIL); });
  });
  EXPECT_EQ(clipboard.Content().Size(), 1);
}

TEST_F(ElementPasteTest, ASheetOrAContainerAsTargetStandsForTheCurrentView) {
  const KOVIDftView_var far = other.AddView("Far");
  // Neither a sheet nor a container is a view, so the paste has to look up the current one; this
  // makes that lookup end at a known view.
  other.sheet->SetDefaultActiveView(far);
  for (const KOVBaseUnknown_var& target : Objects{other.sheet, other.container}) {
    EXPECT_EQ(FatherOf(CopyPaste({DrawLine(view)}, target)), far);
    EXPECT_EQ(KOVIDrwEltInView_var(CopyPaste({AddText(view)}, target))->GetView(), far);
    EXPECT_EQ(FatherOf(Embed(target)), far);
  }
}

TEST_F(ElementPasteTest, TheTargetViewAndItsSheetBecomeCurrent) {
  // With a second sheet in the drawing, the checks below can tell whether the paste picks the
  // sheet of its target.
  AddSheet();
  CopyPaste({DrawLine(view)}, view);
  EXPECT_EQ(KOVIDrawing_var(drawing)->GetCurrentSheet(), sheet);
  EXPECT_EQ(KOVISheet_var(sheet)->GetCurrentView(), view);
}

TEST_F(ElementPasteTest, AConstraintComesOnlyWithAllThatItConstrains) {
  const Objects lines{DrawLine(view), DrawLine(view, {0, 1}, {10, 1})};
  // The constraint ties both lines together, so a selection with only one of them is incomplete.
  // The first paste below tries just that, the second brings all three objects.
  const KOVBaseUnknown_var constraint = KOVI2DConstraintFactory_var(view)->CreateConstraint(lines);
  CopyPaste({constraint, lines[1]}, AddView());

  clipboard.Copy({constraint, lines[1], lines[2]});
  const Objects pasted = clipboard.Paste(AddView());
  ASSERT_EQ(pasted.Size(), 3);
  // Objects count from 1, so the pasted list is constraint, first line, second line. The
  // constraint must refer to the copy at position 3 and not to the line it was made with.
  EXPECT_EQ(KOVICst_var(pasted[1])->GetElement(2), pasted[3]);
}

TEST_F(ElementPasteTest, DimensionsAreSettledLastAndInReverse) {
  const KOVIDrwAnnotationFactory_var factory = view;
  clipboard.Copy({factory->CreateLengthDimension({0, 0}, {1, 0}, 5),
                  factory->CreateLengthDimension({0, 0}, {2, 0}, 5), DrawLine(view)});
  // Copied in the order length 1, length 2, line, the objects arrive as line, length 2, length 1.
  // That is why position 1 is geometry and the dimension at position 2 has the value 2.
  const Objects pasted = clipboard.Paste(view);
  ASSERT_EQ(pasted.Size(), 3);
  EXPECT_TRUE(Is<KOVI2DWFGeometry>(pasted[1]));
  EXPECT_EQ(KOVIDrwDimDimension_var(pasted[2])->GetValue(), 2);
}

TEST_F(ElementPasteTest, ASiteTravelsWithOtherElementsButNotInTheNativeFormat) {
  const KOVIOleSite_var site = Embed(view);
  EXPECT_EQ(site->GetData(), "1;2;3");
  EXPECT_THAT(KOVIView_var(view)->GetOleSiteList(), ElementsAre(site));
  EXPECT_EQ(clipboard.Copy({site}, Format(format_name::kDrawing)), E_FAIL);
  // One that reaches its update in that format anyway, or in none, is taken away again.
  for (const KOVFormat* format :
       std::initializer_list<const KOVFormat*>{Format(format_name::kDrawing), nullptr}) {
    const KOVIOleSite_var stray = Embed(view);
    KOVBaseUnknown_Associations associations;
    // Sets up the state in which an update finds a finished paste: the site as original, the stray
    // as its copy.
    associations.AddAssociation(site, stray);
    EXPECT_EQ(KOVICutAndPastable_var(stray)->Update(associations, format, nullptr), 1);
    EXPECT_FALSE(stray);
    // The original stays known to the associations but has no copy any more, so later steps cannot
    // reach the deleted stray through it.
    EXPECT_TRUE(associations.Contains(site));
    EXPECT_FALSE(associations.IsAssociatedTo(site));
  }
  EXPECT_THAT(KOVIView_var(view)->GetOleSiteList(), ElementsAre(site));

  // No format is named here, and together with a line the site does travel: both objects arrive in
  // the other drawing.
  ASSERT_EQ(clipboard.Cut({site, DrawLine(view)}), S_OK);
  EXPECT_EQ(clipboard.Paste(other.AddView()).Size(), 2);
}

TEST_F(ElementPasteTest, OnlyOneEmbeddedObjectIsImportedAndNoLinkedOne) {
  for (const char* name : {format_name::kEmbedSource, format_name::kLinkSource}) {
    const KOVIContainer_var clip = clipboard.Open(*Format(name));
    clipboard.Hold(KOVCreateOleSite(clip, "Editor", "a"));
    // The embedded format gets two sites and the linked one a single site, so the first round is
    // refused for the number and the second for the kind.
    if (Format(name)->Match(format_name::kEmbedSource))
      clipboard.Hold(KOVCreateOleSite(clip, "Editor", "b"));
    ExpectUnchanged(document, [&] { EXPECT_TRUE(clipboard.Paste(view).IsEmpty()); });
    ExpectLogged({"BOOL IS FALSE"});
  }
}

TEST_F(ElementPasteTest, AnEmbeddedObjectStaysOutOfALockedView) {
  // The sheet resolves to its current view, so this leads both targets to the locked one.
  sheet->SetDefaultActiveView(view);
  KOVIDrwLock_var(view)->SetLockStatus(true);
  for (const KOVBaseUnknown_var& target : Objects{view, sheet}) {
    clipboard.Hold(
        KOVCreateOleSite(clipboard.Open(*Format(format_name::kEmbedSource)), "Editor", "a"));
    ExpectRefused(target, "ViewIsLockedText");
  }
  EXPECT_TRUE(KOVIView_var(view)->GetOleSiteList().IsEmpty());
}

TEST_F(ElementPasteTest, LegacyDataIsImportedOnlyWhenAllOfItIsKnown) {
  const KOVIContainer_var clip = clipboard.Open(*Format(format_name::kLegacyResult));
  clipboard.Hold(KOVCreateLegacyEntity(clip, "KOV_1002_1", kTriangle));
  EXPECT_EQ(FatherOf(PasteOne(view)), view);

  // The site lies in the same clipboard container as legacy data would but is none itself. One
  // such object is enough for the whole import to be dropped.
  clipboard.Hold(KOVCreateOleSite(clip, "Editor", "a"));
  ExpectUnchanged(document, [&] { EXPECT_TRUE(clipboard.Paste(view).IsEmpty()); });
}

TEST_F(ElementPasteTest, AnAreaFillSharesItsPatternAtHomeAndBringsItAbroad) {
  const KOVIDrwPattern_var pattern = KOVGetDrwPattern(container, 0.5, 2);
  const KOVIDrwAreaFill_var fill = KOVCreateDrwAreaFill(view, kTriangle, pattern);
  EXPECT_EQ(KOVIDrwAreaFill_var(CopyPaste({fill}, view))->GetPattern(), pattern);

  const KOVIDrwAreaFill_var abroad = PasteOne(other.AddView());
  // Asking a container twice for the same numbers gives the same pattern, so equal handles prove
  // that the pasted fill uses a pattern of its own drawing.
  EXPECT_EQ(abroad->GetPattern(), KOVGetDrwPattern(other.container, 0.5, 2));
  EXPECT_EQ(abroad->GetContour(), fill->GetContour());
  EXPECT_EQ(KOVClipboard::Delete({pattern}), 0);
}

TEST_F(ElementPasteTest, AnAreaFillPastedOnAnotherGivesItItsPattern) {
  const KOVIDrwAreaFill_var fine =
      KOVCreateDrwAreaFill(view, kTriangle, KOVGetDrwPattern(container, 0, 1));
  const KOVIDrwAreaFill_var coarse =
      KOVCreateDrwAreaFill(view, kTriangle, KOVGetDrwPattern(container, 0, 5));
  // Pasted onto a fill, a fill yields its pattern and no second fill. The returned object is
  // therefore the pattern itself, and the pitch of the target goes from 5 to 1.
  const KOVBaseUnknown_var pasted = CopyPaste({fine}, coarse);
  EXPECT_EQ(coarse->GetPattern(), pasted);
  EXPECT_EQ(coarse->GetPattern()->GetPitch(), 1);
  // The clipboard still holds the fine fill, so this pastes it onto the very fill it was copied
  // from.
  ExpectRefused(fine, "NothingPaste");
}

TEST_F(ElementPasteTest, AParameterSetTakesParametersAndNothingElse) {
  const KOVIQntParmFactory_var factory = container;
  const KOVIQntParameterSet_var set = factory->CreateParameterSet("Sizes");
  // The line is dropped without spoiling the paste, and the parameter is the one copy that comes
  // back. With the line alone, nothing is left to paste and the set refuses.
  const KOVIQntParm_var copy = CopyPaste({DrawLine(view), factory->CreateReal("Width", 7)}, set);
  EXPECT_THAT(set->Parameters(), ElementsAre(copy));
  EXPECT_EQ(copy->RealValue(), 7);

  clipboard.Copy({DrawLine(view)});
  ExpectRefused(set, "NothingPaste");
}

TEST_F(ElementPasteTest, ASubSketchTakesGeometryButNoSubSketch) {
  const KOVBaseUnknown_var subSketch = AddSubSketch(view);
  EXPECT_EQ(FatherOf(CopyPaste({DrawLine(view)}, subSketch)), subSketch);
  clipboard.Copy({subSketch});
  ExpectRefused(subSketch, "NothingPaste");
  ExpectRefused(sheet, "NothingPaste");
}

TEST_F(ElementPasteTest, ASubSketchTakesItsListedObjectsWithIt) {
  const KOVFeature_var subSketch = AddSubSketch(view);
  // The listed object is created in the container and tied to the sub-sketch only by the list set
  // below.
  const KOVBaseUnknown_var listed = InstanciateForCopy(ElementsOf(subSketch)[1], "", container);
  const KOVBaseUnknown_var bystander = DrawLine(view);
  ASSERT_EQ(subSketch->SetSpecObject("objects", listed), S_OK);
  EXPECT_TRUE(Is<KOVIDrwSubSketch>(subSketch));
  // The pasted sub-sketch has a listed object of its own. Deleting it must not reach through the
  // list to the original's object.
  KOVFEDelete(CopyPaste({subSketch}, view));
  EXPECT_TRUE(listed);

  ExpectUndoable(document, [&] { EXPECT_EQ(clipboard.Cut({subSketch}), S_OK); });
  // The cut removes the listed object along with its owner, while the bystander in the same view
  // stays.
  EXPECT_FALSE(listed);
  EXPECT_THAT(ElementsOf(view), ElementsAre(bystander));
  EXPECT_EQ(KOVFeature_var(PasteOne(view))->GetListSize("objects"), 1);
}

TEST_F(ElementPasteTest, AnElementAsTargetStandsForItsView) {
  const Objects elements{DrawLine(view), AddText(view), AddDitto(view, AddDetail()), Embed(view)};
  Objects sources = elements;
  // Added as a source only: as a target a sub-sketch takes geometry into itself and does not stand
  // for its view.
  sources.Append(AddSubSketch(view));
  for (const KOVBaseUnknown_var& target : elements) {
    for (const KOVBaseUnknown_var& source : sources) {
      SCOPED_TRACE(KOVAliasOf(source) + " onto " + KOVAliasOf(target));
      const KOVBaseUnknown_var copy = CopyPaste({source}, target);
      ASSERT_TRUE(copy);
      // The sources lie in the same view as the targets, so a copy must end up beside its source
      // and not inside the element it was pasted on. Four targets and five sources make 20 pastes.
      EXPECT_EQ(FatherOf(copy), FatherOf(source));
    }
  }
  KOVIDrwLock_var(view)->SetLockStatus(true);
  for (const KOVBaseUnknown_var& target : elements) ExpectRefused(target, "ViewIsLockedText");
}

TEST_F(ElementPasteTest, ADirectPasteNeedsNoClipboardAndShowsNothing) {
  const KOVIDftView_var far = other.AddView();
  const Objects objects{AddSubSketch(view), AddText(view)};
  Objects results;
  EXPECT_EQ(KOVDbiCCPToolbox::DirectPaste(objects, KOVPathElement::Through(far), results), S_OK);
  ASSERT_EQ(results.Size(), 2);
  // The results keep the order of the given objects, so position 2 is the text in both lists.
  EXPECT_EQ(Dump(results[1]), Dump(objects[1]));

  KOVIDrwLock_var(far)->SetLockStatus(true);
  EXPECT_EQ(KOVDbiCCPToolbox::DirectPaste(objects, KOVPathElement::Through(far), results), E_FAIL);
}

}  // namespace
