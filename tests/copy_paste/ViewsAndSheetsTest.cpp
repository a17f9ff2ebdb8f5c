#include "KOVDftFormats.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwConnector.h"
#include "KOVDrwElement.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwViewLink.h"
#include "KOVFrmEditor.h"
#include "KOVScopeGuard.h"
#include "ListWithAGap.h"
#include "PasteTest.h"
#include "SmallStack.h"

namespace {

using testing::ElementsAre;
using ViewPasteTest = PasteTest;

KOVMathPoint2D PositionOf(const KOVIDftView_var& view) {
  KOVMathPoint2D position;
  view->GetAxisData(&position.x, &position.y);
  return position;
}

// The handle starts as null, so a view without a reference view gives null, which the tests check
// with EXPECT_FALSE.
KOVBaseUnknown_var ReferenceOf(const KOVIDbiViewPositioningLink_var& view) {
  KOVBaseUnknown_var reference;
  view->GetReferenceView(reference);
  return reference;
}

KOVIHlrView_var HiddenLineViewOf(const KOVIDrwResult_var& view) { return view->GetResult(); }

TEST_F(ViewPasteTest, AViewArrivesWholeAndSharesNothingWithItsSource) {
  const KOVBaseUnknown_var line = DrawLine(view);
  AddText(view);
  Embed(view);
  // The scale is changed before the dump is taken, so the comparison with the copy covers a value
  // that the test has set.
  view->SetScale(2);
  const std::string content = Dump(view);
  for (int type : {0, KOVCCP_global_services::kNoLightCopy}) {
    KOVCCP_global_services::SetCCPType(type);
    // The copy type is global to the process. The guard puts it back to 0 at the end of each pass,
    // also when an ASSERT leaves the test early.
    const KOVScopeGuard reset([] { KOVCCP_global_services::SetCCPType(0); });
    for (const KOVIDftSheet_var& target : {sheet, other.sheet}) {
      const KOVIDftView_var copy = CopyPaste({view}, target);
      ASSERT_TRUE(copy);
      // A full copy asks the site itself, which refuses the native format.
      EXPECT_EQ(Dump(copy) == content, type == 0);
      EXPECT_EQ(KOVIView_var(copy)->GetTextList().Size(), KOVIView_var(view)->GetTextList().Size());
      EXPECT_EQ(FatherOf(copy), target);
      EXPECT_EQ(Dump(KOVDftModelToolbox::FindMakeup(copy)),
                Dump(KOVDftModelToolbox::FindMakeup(view)));

      // Moving and emptying the copy must leave the source alone. An element held by both would be
      // missing from the second dump, and a shared position would read 1, 1 instead of 100, 50.
      copy->SetAxisData(1, 1);
      EXPECT_EQ(KOVClipboard::Delete(ElementsOf(copy)), ElementsOf(view).Size());
      EXPECT_EQ(Dump(view), content);
      EXPECT_EQ(PositionOf(view), (KOVMathPoint2D{100, 50}));
    }
  }
}

TEST_F(ViewPasteTest, AViewAndItsMakeUpStandForEachOther) {
  const KOVBaseUnknown_var makeUp = KOVDftModelToolbox::FindMakeup(view);
  EXPECT_TRUE(Is<KOVIView>(CopyPaste({makeUp}, other.sheet)));
  // Deleting the make-up alone counts two objects, because its view goes with it. A handle to a
  // deleted object tests as false.
  EXPECT_EQ(KOVClipboard::Delete({makeUp}), 2);
  EXPECT_FALSE(view);
}

TEST_F(ViewPasteTest, AMainViewCannotBeCutAndItsCopyIsAnOrdinaryView) {
  const KOVIView_var main = KOVISheet_var(sheet)->GetMainView();
  ExpectUnchanged(document, [&] { EXPECT_EQ(clipboard.Cut({main}), E_FAIL); });
  // The copy loses the role of main view and arrives with the type NotGenerative, even in the
  // sheet that it was copied from.
  EXPECT_EQ(KOVIView_var(CopyPaste({main}, sheet))->GetViewType(), KOVDrwViewType::NotGenerative);
}

TEST_F(ViewPasteTest, TheConnectorsOfItsConstraintsComeAlongAndAStrayOneDoesNot) {
  const KOVIDrwConnector_var connector = KOVCreateDrwConnector(container);
  KOVI2DConstraintFactory_var(view)->CreateConstraint({DrawLine(view), connector});
  // The second connector belongs to no constraint. CopyPaste expects a single result, so the stray
  // one must not come back as a feature of its own.
  const KOVISketch_var copy = CopyPaste({view, KOVCreateDrwConnector(container)}, other.sheet);
  const KOVICst_var constraint = copy->GetComponents(KOVICst::ClassName())[1];
  // The target holds one connector, the second element of the pasted constraint. The first element
  // is the line.
  EXPECT_THAT(other.container->ListMembers(KOVIDrwConnector::ClassName()),
              ElementsAre(constraint->GetElement(2)));
}

TEST_F(ViewPasteTest, AGeneratedViewGoesOnFollowingItsPart) {
  const KOVDocument_var part = NewBoxPart(30, 20, 10);
  const KOVIDftView_var generated = AddGeneratedView(part);
  Update();
  const KOVBaseUnknown_var copy = CopyPaste({generated}, other.sheet);
  ASSERT_TRUE(copy);
  EXPECT_EQ(HiddenLineViewOf(copy)->GetBox()->Width(), 30);

  // The box is 30 wide and the new edge runs from x = 0 to x = 50. Updating the second drawing
  // alone widens the copy to 50, while the original view stays at 30 because its own drawing has
  // not been updated.
  KOVPartOf(part)->AddEdge({0, 0, 0}, {50, 0, 0});
  other.Update();
  EXPECT_EQ(HiddenLineViewOf(copy)->GetBox()->Width(), 50);
  EXPECT_EQ(HiddenLineViewOf(generated)->GetBox()->Width(), 30);

  // The list keeps a handle to the generated edge, so the test can see that handle turn false
  // after the deletion.
  const Objects edge{HiddenLineViewOf(copy)->GetGeneratedGeometry()[1]};
  EXPECT_EQ(KOVClipboard::Delete(edge), 1);
  EXPECT_FALSE(edge[1]);
}

TEST_F(ViewPasteTest, ASectionKeepsItsReferenceViewOnlyInTheSameDrawing) {
  const KOVDocument_var part = NewBoxPart(30, 20, 10);
  const KOVIView_var front = AddGeneratedView(part);
  const KOVIGenerSpec_var section = AddView("Section");
  section->DefineSection(front, {10, -5}, {10, 25}, KOVDrwSectionKind::View);
  Update();

  const KOVIGenerSpec_var near = CopyPaste({section}, sheet);
  EXPECT_EQ(KOVISection_var(near->GetSection())->GetView(), front);
  // The front view now carries two callouts, one for the original section and one for its copy in
  // the same drawing.
  EXPECT_EQ(front->GetCalloutList().Size(), 2);

  // The clipboard still holds the section. In the other drawing there is no front view to refer
  // to, so the pasted section has no reference view.
  const KOVIGenerSpec_var far = PasteOne(other.sheet);
  EXPECT_FALSE(KOVISection_var(far->GetSection())->GetView());
  // A view that is copied without its section brings no callout, although the original front view
  // has two.
  EXPECT_TRUE(KOVIView_var(CopyPaste({front}, sheet))->GetCalloutList().IsEmpty());

  // Copied together, the two keep their relation: the pasted section refers to the pasted front
  // view, not to the source. The results come in the order of the copy, the front view first.
  clipboard.Copy({front, section});
  const Objects both = clipboard.Paste(other.sheet);
  ASSERT_EQ(both.Size(), 2);
  EXPECT_EQ(KOVIView_var(both[1])->GetCalloutList().Size(), 1);
  EXPECT_EQ(KOVISection_var(KOVIGenerSpec_var(both[2])->GetSection())->GetView(), both[1]);
}

TEST_F(ViewPasteTest, AnAnnotationCalloutComesWithItsViewAndIsNotMadeTwice) {
  setenv("DRW_CREATE_ANN_CALLOUTS", "", 1);
  // The environment outlives the test, so the variable is removed again even when an ASSERT
  // returns early.
  const KOVScopeGuard unset([] { unsetenv("DRW_CREATE_ANN_CALLOUTS"); });
  const KOVDocument_var part = NewBoxPart(30, 20, 10);
  const KOVIView_var front = AddGeneratedView(part);
  const KOVIGenerSpec_var section = AddView("Section");
  section->DefineSection(front, {10, -5}, {10, 25}, KOVDrwSectionKind::View);
  Update();
  // Makes sure that the source really has an annotation callout. Without one, the checks on the
  // copy would say nothing about that kind.
  ASSERT_TRUE(KOVIAnnCallout_var(front->GetCalloutList()[1]));

  clipboard.Copy({front, section});
  const Objects both = clipboard.Paste(other.sheet);
  ASSERT_EQ(both.Size(), 2);
  const KOVListValKOVISpecObject_var callouts = KOVIView_var(both[1])->GetCalloutList();
  // The callout comes with the front view, and the section pasted beside it must not add a second.
  ASSERT_EQ(callouts.Size(), 1);
  // The callout has to point to the pasted section. A link left on the source section would reach
  // back into the first drawing.
  EXPECT_EQ(KOVIAnnCallout_var(callouts[1])->GetGenerativeElement(),
            KOVIGenerSpec_var(both[2])->GetSection());
}

TEST_F(ViewPasteTest, AViewPastedAloneFollowsNoOther) {
  const KOVIDftView_var follower = AddView("Side", {200, 50});
  follower->AlignWith(view);
  for (const KOVIDftSheet_var& target : {sheet, other.sheet}) {
    const KOVBaseUnknown_var copy = CopyPaste({follower}, target);
    EXPECT_FALSE(ReferenceOf(copy));
    // Losing the reference must not move the view: the copy stays at the position that the
    // follower had through its alignment.
    EXPECT_EQ(PositionOf(copy), PositionOf(follower));
  }
  EXPECT_EQ(ReferenceOf(follower), view);
  EXPECT_FALSE(other.container->FindMember(KOVIDrwRelation::ClassName()));
}

TEST_F(ViewPasteTest, ASheetKeepsItsAlignmentsItsPaperAndItsCurrentView) {
  const KOVDocument_var part = NewBoxPart(30, 20, 10);
  const KOVIDftView_var aligned = AddGeneratedView(part, "Aligned", {200, 50});
  const KOVIDftView_var loose = AddView("Loose", {100, 150});
  aligned->AlignWith(view);
  loose->AlignWith(view);
  // This view keeps its reference but gives up the alignment, so it can be moved freely. The
  // copied sheet has to preserve both facts, which are checked separately below.
  KOVIDbiViewPositioningLink_var(loose)->UnAlignedWithReferenceView();
  loose->SetAxisData(130, 170);
  sheet->SetDefaultActiveView(loose);
  Update();

  for (const KOVIDrawing_var target : {drawing, other.drawing}) {
    KOVISheet_var copy;
    // The view lies in the sheet that is copied with it. CopyPaste expects one result, so the view
    // must not be pasted a second time on its own.
    ExpectUndoable(KOVDocumentOf(target), [&] { copy = CopyPaste({sheet, view}, target); });
    ASSERT_TRUE(copy);
    EXPECT_EQ(target->GetCurrentSheet(), copy);
    EXPECT_EQ(KOVIDftSheetFormat_var(copy)->GetPaperSize(),
              KOVIDftSheetFormat_var(sheet)->GetPaperSize());
    const KOVList<KOVIDftView_var> views = ListOf<KOVIDftView>(copy->GetViewList());
    // The five are the main view, the background view, and then Front, Aligned and Loose, at
    // positions 3, 4 and 5.
    ASSERT_EQ(views.Size(), 5);
    EXPECT_EQ(copy->GetCurrentView(), views[5]);
    EXPECT_EQ(ReferenceOf(views[5]), views[3]);

    // Moves the copied reference view from y = 50 to y = 60. The aligned copy has to follow by 10,
    // and the loose one has to stay at 130, 170.
    views[3]->SetAxisData(100, 60);
    EXPECT_NEAR(PositionOf(views[4]).y, PositionOf(aligned).y + 10, 1e-9);
    EXPECT_EQ(PositionOf(views[5]), (KOVMathPoint2D{130, 170}));
  }
}

/// Deletes the last view of its sheet when the first view is settled.
class Pruning : public KOVIDrwElement {
  KOV_CLASS(Pruning, KOVIDrwElement, DataExtension);

 public:
  void AdjustForPaste(const KOVISpecObject_var& /*target*/) override {
    // The counter goes up on each call, but the deletion happens on the first one alone. Later
    // calls just show that the remaining views were still reached.
    if (settled++ > 0) return;
    const KOVListValKOVISpecObject_var views = KOVIView_var(GetImpl())->GetSheet()->GetViewList();
    KOVFEDelete(views[views.Size()]);
  }
  HRESULT GetPointedElements(Objects& /*inDrawing*/, Objects& /*outside*/) override { return S_OK; }

  // Shared by the whole class, so it counts across the views of a sheet and keeps its value
  // between pastes until a test resets it.
  static inline int settled = 0;
};

TEST_F(ViewPasteTest, AViewDeletedWhileItsSheetIsSettledIsPassedOver) {
  AddView("Doomed", {100, 150});
  const int views = KOVISheet_var(sheet)->GetViewList().Size();
  ASSERT_EQ(clipboard.Copy({sheet}), S_OK);
  const Staged pruning = ReplaceOnType<KOVIDrwElement, Pruning>("View");
  Pruning::settled = 0;
  const KOVISheet_var copy = PasteOne(other.drawing);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetViewList().Size(), views - 1);
  // The sheet has four views: main, background, Front and Doomed. The first settling deletes
  // Doomed, so three remain and three settlings are counted. A fourth call would have gone to a
  // deleted view.
  EXPECT_EQ(Pruning::settled, views - 1);
}

/// Names each view as it is settled. The third settling swaps the two views after it, and the
/// fifth adds a view at the end of the sheet.
class Rearranging : public KOVIDrwElement {
  KOV_CLASS(Rearranging, KOVIDrwElement, DataExtension);

 public:
  void AdjustForPaste(const KOVISpecObject_var& /*target*/) override {
    const KOVIView_var view = GetImpl();
    settled.push_back(KOVAliasOf(view));
    const KOVISheet_var sheet = view->GetSheet();
    const KOVListValKOVISpecObject_var views = sheet->GetViewList();
    if (settled.size() == 3) {
      // The third view to be settled is Front, with A and B after it at positions 4 and 5.
      // Swapping them now makes B the fourth and A the fifth, before either has been settled.
      EXPECT_EQ(sheet->ReorderViews({views[1], views[2], views[3], views[5], views[4]}), S_OK);
    } else if (settled.size() == 5) {
      KOVIDftView_var added;
      EXPECT_EQ(KOVIDftSheet_var(sheet)->NewGeneratedView(
                    std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "Added", added.Out()),
                S_OK);
    }
  }
  HRESULT GetPointedElements(Objects& /*inDrawing*/, Objects& /*outside*/) override { return S_OK; }

  static inline std::vector<KOVUnicodeString> settled;
};

TEST_F(ViewPasteTest, ViewsReorderedOrAddedWhileTheirSheetIsSettledAreSettledInTheirNewOrder) {
  AddView("A", {100, 150});
  AddView("B", {100, 250});
  ASSERT_EQ(clipboard.Copy({sheet}), S_OK);
  const Staged rearranging = ReplaceOnType<KOVIDrwElement, Rearranging>("View");
  Rearranging::settled.clear();
  const KOVISheet_var copy = PasteOne(other.drawing);
  ASSERT_TRUE(copy);
  const KOVISheet_var source = sheet;
  // The order traced through the changes: main, background and Front as they stood, B before A
  // after the swap, and Added last, because it was appended during the fifth settling.
  EXPECT_THAT(Rearranging::settled,
              ElementsAre(KOVAliasOf(source->GetMainView()),
                          KOVAliasOf(source->GetBackgroundView()), "Front", "B", "A", "Added"));
}

TEST_F(ViewPasteTest, ASheetWhoseViewHoldsSubSketchesManyLevelsDeepIsPastedOnAShortStack) {
  // Deep enough that a paste which calls itself once for each level would need far more stack than
  // the helper thread is meant to give it.
  constexpr int kLevels = 4000;
  const KOVIDftView_var deep = AddView("Deep", {100, 150});
  KOVFeature_var owner = deep;
  // Hangs each new sub-sketch in the one made before it. The line drawn afterwards lies in the
  // innermost, where it marks the end of the chain.
  for (int level = 0; level < kLevels; ++level) {
    const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", container);
    KOVIDescendants_var(owner)->Append(subSketch);
    owner = subSketch;
  }
  DrawLine(owner);
  ASSERT_EQ(clipboard.Copy({sheet}), S_OK);
  KOVISheet_var copy;
  // Only the paste runs on the small stack. The transaction makes it one step, so that a single
  // undo below removes the whole sheet.
  OnASmallStack([&] {
    KOVTransaction transaction(other.document);
    copy = PasteOne(other.drawing);
    transaction.Commit();
  });
  ASSERT_TRUE(copy);
  const KOVListValKOVISpecObject_var views = copy->GetViewList();
  KOVISketch_var level = views[views.Size()];
  int levels = 0;
  // Walks down from the pasted view to the sketch that holds the line. The view itself has no
  // curve, so the count reaches 4000 exactly at the innermost level. A broken chain gives null and
  // ends the walk with a lower count.
  for (; level && level->GetComponents(KOVI2DCurve::ClassName()).IsEmpty(); ++levels) {
    const KOVListValKOVBaseUnknown_var inner = level->GetComponents(KOVISubSketch::ClassName());
    level = inner.IsEmpty() ? nullptr : inner[1];
  }
  EXPECT_EQ(levels, kLevels);
  EXPECT_EQ(other.document->Undo(), S_OK);
  EXPECT_FALSE(copy);
}

TEST_F(ViewPasteTest, ACutSheetCanBePastedBack) {
  const KOVIDftSheet_var second = AddSheet(L"Second");
  DrawLine(AddView("Top", {}, KOVDrwViewType::Top, second));
  // Dumped before the cut, because the sheet no longer exists when its pasted successor is
  // compared.
  const std::string content = Dump(second);
  // A selected sheet lies in no view, so no view's lock holds it back.
  const KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing);
  editor->GetCSO().AddElement(KOVPathElement::Through(second));
  ExpectUndoable(document, [&] { EXPECT_EQ(clipboard.Cut(editor->GetCSO().Elements()), S_OK); });
  EXPECT_FALSE(second);
  EXPECT_EQ(Dump(PasteOne(drawing)), content);
}

TEST_F(ViewPasteTest, TheRootOfADrawingAndTheDressUpOfAViewCannotBeCut) {
  const KOVBaseUnknown_var dressUp = KOVIView_var(view)->GetDressUp();
  ASSERT_TRUE(dressUp);
  for (const KOVBaseUnknown_var& part : {KOVBaseUnknown_var(drawing), dressUp}) {
    ExpectUnchanged(document, [&] { EXPECT_EQ(clipboard.Cut({part}), E_FAIL); });
  }
}

TEST_F(ViewPasteTest, AHiddenSheetIsNotCopied) {
  const KOVFeature_var hidden = AddSheet();
  hidden->SetBoolean("Hidden", true);
  // One hidden sheet is enough to refuse the whole copy, although the view beside it could be
  // copied alone.
  EXPECT_EQ(clipboard.Copy({view, hidden}), E_FAIL);
}

TEST_F(ViewPasteTest, InAPartAViewBecomesASketchOfItsName) {
  const KOVDocument_var part = NewBoxPart(1, 1, 1);
  const KOVIView_var drawn = KOVISheet_var(sheet)->GetMainView();
  const KOVBaseUnknown_var line = DrawLine(drawn);
  KOVI2DConstraintFactory_var(drawn)->CreateConstraint({line}, 10);
  KOVI2DConstraintFactory_var(drawn)->CreateConstraint({line}, 10, "ConstraintDRW");
  AddDitto(drawn, AddDetail());
  AddText(drawn);

  const KOVBaseUnknown_var sketch = CopyPaste({drawn}, KOVPartOf(part));
  ASSERT_TRUE(IsKindOf(sketch, PRTSketchStartUpType));
  EXPECT_EQ(KOVAliasOf(sketch), KOVAliasOf(drawn));
  const Objects elements = ElementsOf(sketch);
  // Of the line, two constraints, ditto and text, two elements arrive: the line and one
  // constraint.
  ASSERT_EQ(elements.Size(), 2);
  EXPECT_EQ(Dump(elements[1]), Dump(line));
  // The constraint has to hold the copied line of the sketch, not the line that stayed in the
  // drawing.
  EXPECT_EQ(KOVICst_var(elements[2])->GetElement(1), elements[1]);
  EXPECT_THAT(Audit(part), testing::IsEmpty());

  // The way back is open to its elements, and closed to the sketch itself.
  clipboard.Copy(elements);
  EXPECT_EQ(clipboard.Paste(view).Size(), 2);
  // A sheet takes none of the sketch's elements, and does so without a message: the next check
  // would find any extra key in the list.
  EXPECT_TRUE(clipboard.Paste(sheet).IsEmpty());
  KOVIDrwLock_var(view)->SetLockStatus(true);
  ExpectRefused(view, "ViewIsLockedText");
  KOVIDrwLock_var(view)->SetLockStatus(false);
  clipboard.Copy({sketch});
  ExpectRefused(view, "NothingPaste");

  const KOVIDftView_var generated = AddGeneratedView(part);
  Update();
  clipboard.Copy({generated});
  // A generated view is not turned into a sketch of its part. The part stays as it was and no
  // message is shown, since the fixture would report one at the end.
  ExpectUnchanged(part, [&] { EXPECT_TRUE(clipboard.Paste(KOVPartOf(part)).IsEmpty()); });
}

TEST_F(ViewPasteTest, AMissingElementIsReportedWhenAViewBecomesAPartSketch) {
  const KOVDocument_var part = NewBoxPart(1, 1, 1);
  const KOVIView_var drawn = KOVISheet_var(sheet)->GetMainView();
  DrawLine(drawn);
  ASSERT_EQ(clipboard.Copy({drawn}), S_OK);
  // Puts a list with a hole in it in front of the copied view's elements. The paste has to skip
  // the hole, log one internal error, and still bring the line.
  const Staged gap = Replace<KOVISpecAttrAccess>(clipboard.Content()[1],
                                                 KOVNew<ListWithAGap>(KOVAttr("_FtrList")));
  const KOVBaseUnknown_var sketch = PasteOne(KOVPartOf(part));
  ASSERT_TRUE(sketch);
  EXPECT_EQ(ElementsOf(sketch).Size(), 1);
  ExpectLogged({"Internal error"});
}

TEST_F(ViewPasteTest, EachRefusalShowsItsOwnMessageOnce) {
  const KOVIDftView_var detail = AddDetail();
  const KOVIDftView_var locked = AddView("Locked");
  KOVIDrwLock_var(locked)->SetLockStatus(true);
  // A view becomes current even when it refuses.
  drawing->SetActiveSheet(sheet);
  sheet->SetDefaultActiveView(view);
  const struct {
    KOVBaseUnknown_var object, target;
    const char* key;
  } cases[] = {{DrawLine(view), locked, "ViewIsLockedText"},
               {view, detailSheet, "KOVDrwError.ViewPasteInDetailSheet"},
               {detail, sheet, "KOVDrwError.DetailPasteInDesignSheet"},
               {view, view, "NothingPaste"},
               {view, drawing, "NothingPaste"},
               {sheet, sheet, "NothingPaste"},
               {sheet, view, "NothingPaste"}};
  for (const auto& [object, target, key] : cases) {
    SCOPED_TRACE(KOVAliasOf(object) + " into " + KOVAliasOf(target));
    clipboard.Copy({object});
    ExpectRefused(target, key);
  }
}

TEST_F(ViewPasteTest, ASheetPastedOnAnythingElseOfADrawingGoesIntoTheDrawing) {
  // The target is a format of the other drawing, which cannot hold a sheet itself. The paste has
  // to find its way up to the drawing.
  const KOVBaseUnknown_var format = KOVFeature_var(other.drawing)->GetSpecObjects("FormatList")[1];
  KOVISheet_var copy;
  ExpectUndoable(other.document, [&] { copy = CopyPaste({sheet}, format); });
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetDrawing(), other.drawing);
  EXPECT_EQ(KOVIDrawing_var(other.drawing)->GetSheetList().Size(), 2);
}

TEST_F(ViewPasteTest, ASheetTargetBecomesCurrentUnlessItIsHidden) {
  const KOVIDrawing_var target = other.drawing;
  const KOVFeature_var hidden = other.AddSheet();
  hidden->SetBoolean("Hidden", true);
  const KOVFeature_var second = other.AddSheet();
  target->SetCurrentSheet(other.sheet);
  // The order of the rows matters. The hidden sheet comes first, while the original sheet is
  // current and must remain so. Then the visible sheet takes over.
  const struct {
    KOVBaseUnknown_var sheet, current;
  } cases[] = {{hidden, other.sheet}, {second, second}};
  for (const auto& [each, current] : cases) {
    SCOPED_TRACE(KOVAliasOf(each));
    // The line lands in the current view of the target sheet whether the sheet is hidden or not.
    // Only the change of the current sheet depends on that.
    EXPECT_EQ(FatherOf(CopyPaste({DrawLine(view)}, each)), KOVISheet_var(each)->GetCurrentView());
    EXPECT_EQ(target->GetCurrentSheet(), current);
  }
}

TEST_F(ViewPasteTest, ASheetWhoseCurrentViewIsLockedTakesViewsButNoElements) {
  const KOVIDftView_var far = other.AddView("Far");
  other.sheet->SetDefaultActiveView(far);
  KOVIDrwLock_var(far)->SetLockStatus(true);
  // Another sheet is made current so that the test can see a refused paste leave the current sheet
  // alone.
  const KOVIDftSheet_var current = other.AddSheet();
  KOVIDrawing_var(other.drawing)->SetCurrentSheet(current);
  // The last row mixes a view, which the sheet would take, with a text that needs the locked view.
  // The whole paste is refused, not just the text.
  for (const Objects& objects :
       {Objects{DrawLine(view)}, Objects{AddText(view)}, Objects{AddDitto(view, AddDetail())},
        Objects{view, AddText(AddView("Side"))}}) {
    SCOPED_TRACE(KOVAliasOf(objects[objects.Size()]));
    clipboard.Copy(objects);
    ExpectRefused(other.sheet, "ViewIsLockedText");
    EXPECT_EQ(KOVIDrawing_var(other.drawing)->GetCurrentSheet(), current);
  }
  EXPECT_TRUE(ElementsOf(far).IsEmpty());
  const KOVIDftView_var generated = AddGeneratedView(NewBoxPart(30, 20, 10));
  Update();
  for (const KOVIDftView_var& whole : {view, generated}) {
    // A whole view is placed in the sheet itself, so the lock on the sheet's current view does not
    // concern it.
    EXPECT_EQ(FatherOf(CopyPaste({whole}, other.sheet)), other.sheet);
  }
}

TEST_F(ViewPasteTest, NothingIsCutWhileTheSelectionReachesIntoALockedView) {
  const KOVBaseUnknown_var free = DrawLine(AddView("Free"));
  // A ditto is selected as a view of its own, in the view that it lies in.
  const Objects locked{DrawLine(view), AddDitto(view, AddDetail())};
  KOVIDrwLock_var(view)->SetLockStatus(true);
  for (const KOVBaseUnknown_var& inside : locked) {
    SCOPED_TRACE(KOVAliasOf(inside));
    const KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing);
    // Each selection holds one free element and one in the locked view. The free one must not be
    // cut on its own, and the clipboard has to stay empty.
    for (const KOVBaseUnknown_var& selected : {free, inside})
      editor->GetCSO().AddElement(KOVPathElement::Through(selected));
    ExpectUnchanged(document,
                    [&] { EXPECT_EQ(clipboard.Cut(editor->GetCSO().Elements()), E_FAIL); });
    EXPECT_TRUE(clipboard.Content().IsEmpty());
  }
}

TEST_F(ViewPasteTest, HistoryRunsBackPastTheCutAndForwardToTheEnd) {
  DrawLine(view);
  AddText(view);
  AddDitto(view, AddDetail());
  AddView("Side", {200, 50})->AlignWith(view);
  const KOVIDftSheet_var second = AddSheet();

  // The first entry is the state before the cut. Three more follow, one after the cut and one
  // after each of the two pastes.
  std::vector<std::string> stages{Dump(document)};
  for (int step = 0; step < 3; ++step) {
    // One transaction for each step makes each a single entry in the history. Both pastes use the
    // content of the cut, whose source is gone by then.
    KOVTransaction transaction(document);
    if (step == 0) clipboard.Cut({view});
    if (step > 0) PasteOne(second);
    transaction.Commit();
    stages.push_back(Dump(document));
  }
  // The document stands at stage 3, so the first undo leads to stage 2 and the last to stage 0.
  // The redo loop then climbs back through 1, 2 and 3.
  for (int stage : {2, 1, 0}) {
    ASSERT_EQ(document->Undo(), S_OK);
    EXPECT_EQ(Dump(document), stages[stage]);
  }
  for (int stage : {1, 2, 3}) {
    ASSERT_EQ(document->Redo(), S_OK);
    EXPECT_EQ(Dump(document), stages[stage]);
  }
}

}  // namespace
