// The engine as the host sees it: formats, preconditions, and what it makes of failures.
#include "KOVDrwElement.h"
#include "KOVDrwGenerative.h"
#include "KOVFrmEditor.h"
#include "KOVIDrwCCPViewExtension.h"
#include "KOVModelEvents.h"
#include "PasteTest.h"

namespace {

using testing::ElementsAre;

class EngineTest : public PasteTest {
 public:
  static std::vector<std::string> Names(const KOVListPtrKOVFormat& formats) {
    std::vector<std::string> names;
    for (const KOVFormat* format : formats) names.push_back(format->Name());
    return names;
  }

  // The container answers as the engine itself, so these tests can call single steps that the
  // clipboard would otherwise run in sequence.
  KOVICutAndPastable_var engine = container;
  const KOVFormat* native = Format("KOVDrwCont");
};

/// Asks to be called again as often as the line's name is long.
class Hesitant : public KOVMmrCCPPostProcessAdaptor {
  KOV_CLASS(Hesitant, KOVIMmiCCPPostProcess, DataExtension);

 public:
  HRESULT PostProcessPaste(const KOVBaseUnknown_Associations& /*associations*/,
                           const KOVFormat* /*format*/, const Moment& moment,
                           const PasteContext& /*context*/) override {
    ++calls;
    // The moment is tested first, so calls before the update do not use up the patience. For the
    // name "bb" the count is 0, then 1, and both calls wait; at 2 the third call is done.
    const bool waits = moment == Moment::AfterUpdate && asked_++ < KOVAliasOf(this).size();
    return waits ? kCallAgainLater : S_OK;
  }
  // Fails for each removal, which must be logged but must not keep the object from being deleted.
  HRESULT PostProcessRemove(const Objects& /*objects*/, const RemoveContext& /*context*/) override {
    return E_FAIL;
  }

  static inline int calls = 0;

 private:
  // Belongs to one copy, whereas the static counter adds up the calls to all copies and has to be
  // reset by the test.
  std::size_t asked_ = 0;
};

/// After the host's update, deletes the lines pasted after its own.
class Sweeping : public KOVMmrCCPPostProcessAdaptor {
  KOV_CLASS(Sweeping, KOVIMmiCCPPostProcess, DataExtension);

 public:
  HRESULT PostProcessPaste(const KOVBaseUnknown_Associations& associations,
                           const KOVFormat* /*format*/, const Moment& moment,
                           const PasteContext& /*context*/) override {
    ++calls;
    if (moment != Moment::AfterUpdate) return S_OK;
    bool later = false;
    for (const KOVBaseUnknown_var& copy : associations.GetIsAssociatedTo()) {
      // The test for deletion comes before the flag is raised, so the copy this object extends
      // survives and only those behind it go. With three lines the first one deletes the second
      // and third.
      if (later && Is<KOVI2DWFGeometry>(copy)) KOVDftModelToolbox::DeleteSpec(copy);
      later = later || copy.Impl() == GetImpl();
    }
    return S_OK;
  }

  static inline int calls = 0;
};

// Throws the host's error from extraction, removal and update alike. Put on one type, it lets an
// operation break at that type while objects of other types go through.
class Raising : public ObjectCCP_SPEC {
  KOV_CLASS(Raising, KOVICutAndPastable, DataExtension);

 public:
  int BoundaryExtract(Objects& /*boundary*/, const Objects* /*objects*/,
                      const KOVFormat* /*format*/) const override {
    throw KOVError(1);
  }
  int BoundaryRemove(Objects& /*boundary*/, const Objects* /*objects*/,
                     const KOVFormat* /*format*/) const override {
    throw KOVError(1);
  }
  int Update(KOVBaseUnknown_Associations& /*associations*/, const KOVFormat* /*format*/,
             Objects* /*targets*/) override {
    throw KOVError(1);
  }
};

/// An annotation that finds no place wherever it is pasted.
class Homeless : public KOVIDrwElement {
  KOV_CLASS(Homeless, KOVIDrwElement, DataExtension);

 public:
  void AdjustForPaste(const KOVISpecObject_var& /*target*/) override { throw KOVError(1); }
  // Reports success and points at nothing, so that the missing place is the only thing that goes
  // wrong.
  HRESULT GetPointedElements(Objects& /*inDrawing*/, Objects& /*outside*/) override { return S_OK; }
};

TEST_F(EngineTest, FormatsAreOfferedInTheOrderOfPreference) {
  // The order is compared too, so a format that is added or moved shows up here even if the set of
  // names looks right.
  EXPECT_THAT(Names(engine->ListExtractFormats()),
              ElementsAre("KOVDrwCont", "KOVLink", "KOVPrtCont", "KOVDrw2DLCont", "KOV2DLDrwCont",
                          "KOVTPSDrwCont"));
  EXPECT_THAT(Names(engine->ListPasteFormats()),
              ElementsAre("KOVDrwCont", "Embed Source", "NORVA_RESULT", "NORVA_SPEC", "KOVPrtCont",
                          "KOVTPSDrwCont", "KOV2DLDrwCont"));
  EXPECT_THAT(Names(engine->ListLinkFormats()), ElementsAre("KOVDrwCont"));
}

TEST_F(EngineTest, ASelectedSketchAddsARemoveFormatThatIsRemembered) {
  const KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing);
  editor->GetCSO().AddElement(KOVPathElement::Through(sheet));
  EXPECT_THAT(Names(engine->ListRemoveFormats()), ElementsAre("KOVDrwCont"));
  editor->GetCSO().Empty();
  editor->GetCSO().AddElement(KOVPathElement::Through(view));
  EXPECT_THAT(Names(engine->ListRemoveFormats()), ElementsAre("KOVDrwCont", "KOVPrtCont"));
  editor->GetCSO().Empty();
  // Nothing is selected any more, yet the second format stays. The engine keeps it from the
  // earlier call, so the answer depends on what was asked before.
  EXPECT_THAT(Names(engine->ListRemoveFormats()), ElementsAre("KOVDrwCont", "KOVPrtCont"));
}

TEST_F(EngineTest, ABoundaryHoldsWhatItsFormatCanCarry) {
  const auto boundaryOf = [&](const Objects& objects, const char* format) {
    Objects boundary;
    const int filled = engine->BoundaryExtract(boundary, &objects, Format(format));
    // The result is a flag and not a count: it is 1 for the two objects of a view with its makeup
    // as well as for a single line.
    EXPECT_EQ(filled, boundary.IsEmpty() ? 0 : 1);
    return boundary;
  };
  const KOVBaseUnknown_var line = DrawLine(view);
  EXPECT_THAT(boundaryOf({view}, "KOVDrwCont"),
              ElementsAre(view, KOVDftModelToolbox::FindMakeup(view)));
  EXPECT_THAT(boundaryOf({view, line}, "KOVDrw2DLCont"), ElementsAre(line));
  EXPECT_THAT(boundaryOf({AddDitto(view, AddDetail())}, "KOVPrtCont"), ElementsAre());
  const Objects forPart = boundaryOf({drawing}, "KOVPrtCont");
  // Positions start at 1 and 0 means absent, so a sum of 0 proves that neither the drawing nor the
  // sheet is in the boundary, though the sheet's main view is.
  EXPECT_EQ(forPart.Locate(drawing) + forPart.Locate(sheet), 0);
  EXPECT_NE(forPart.Locate(KOVISheet_var(sheet)->GetMainView()), 0);
}

TEST_F(EngineTest, ACallForTheWrongStepIsRejected) {
  Objects objects{DrawLine(view)};
  Objects boundary;
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(engine->BoundaryExtract(boundary, nullptr, native), 0);
    EXPECT_TRUE(engine->Paste(objects, nullptr, native).IsEmpty());
    EXPECT_EQ(engine->BoundaryRemove(boundary, nullptr, native), 0);
    // A paste takes exactly one target here, so a list of two is turned down like a missing one.
    Objects two{view, sheet};
    EXPECT_TRUE(engine->Paste(objects, &two, native).IsEmpty());
    EXPECT_EQ(clipboard.Copy(objects, Format("KOVTPSDrwCont")), E_FAIL);
  });
  // One entry for each of the five rejected calls above, in the order in which they were made.
  ExpectLogged({"BOOL IS FALSE", "BOOL IS FALSE", "Invalid Deletion of all", "No paste target",
                "BOOL IS FALSE"});
}

TEST_F(EngineTest, AHostErrorInAFeatureLeavesNoHalfCopy) {
  // The text comes first, so it may already be copied when the line raises its error. Such a copy
  // has to be gone again once the paste returns.
  const Objects objects{AddText(view), DrawLine(view)};
  const Staged raising = ReplaceOnType<KOVICutAndPastable, Raising>("2DLine");
  EXPECT_EQ(clipboard.Copy(objects, Format("KOV2DLDrwCont")), E_FAIL);

  Objects components = objects;
  Objects targets{KOVISheet_var(sheet)->GetCurrentView()};
  ExpectUnchanged(document,
                  [&] { EXPECT_TRUE(engine->Paste(components, &targets, native).IsEmpty()); });
  // Takes the message out of the list as well as checking it, which leaves the list empty for what
  // follows.
  EXPECT_THAT(std::exchange(shown, {}), ElementsAre("NothingPaste"));
  // The line raises in its removal step too, yet both objects are deleted and counted.
  EXPECT_EQ(KOVClipboard::Delete(objects), 2);
}

TEST_F(EngineTest, PostProcessorsAreRetriedWhileOneOfThemGetsFurther) {
  const Staged hesitant = ReplaceOnType<KOVIMmiCCPPostProcess, Hesitant>("2DLine");
  const Objects lines{DrawLine(view), DrawLine(view)};
  KOVIAlias_var(lines[1])->SetAlias("a");
  KOVIAlias_var(lines[2])->SetAlias("bb");
  Hesitant::calls = 0;
  clipboard.Copy(lines);
  EXPECT_EQ(Hesitant::calls, 0);
  clipboard.Paste(view);
  // Both copies are called once before the update. After it both wait in the first round, "a"
  // finishes in the second and "bb" in the third, which makes 2 + 2 + 2 + 1 calls, or 3 for "a"
  // and 4 for "bb".
  EXPECT_EQ(Hesitant::calls, 3 + 4);

  // Alone, "bb" has no other copy whose progress would earn it a third call, so the engine gives
  // up and logs that. The copy itself is kept.
  EXPECT_TRUE(CopyPaste({lines[2]}, view));
  EXPECT_EQ(KOVClipboard::Delete({lines[1]}), 1);
  ExpectLogged({"FAILED TO UPDATE EVERY ONE", "a post process at remove"});
}

TEST_F(EngineTest, ACopyDeletedByAnEarlierPostProcessIsPassedOverSilently) {
  const Staged sweeping = ReplaceOnType<KOVIMmiCCPPostProcess, Sweeping>("2DLine");
  clipboard.Copy({DrawLine(view), DrawLine(view), DrawLine(view)});
  Sweeping::calls = 0;
  const Objects pasted = clipboard.Paste(other.sheet);
  EXPECT_EQ(Sweeping::calls, 3 + 1) << "Each copy before the update, the first one after it.";
  // A deleted copy leaves a null handle behind, so this counts the survivors and not the length of
  // the list.
  EXPECT_EQ(std::ranges::count_if(pasted, [](const KOVBaseUnknown_var& copy) { return !!copy; }),
            1);
}

TEST_F(EngineTest, AnElementWithoutAPlaceIsDeletedAndOnlyALossOfAllIsShown) {
  const KOVBaseUnknown_var text = AddText(view);
  const KOVBaseUnknown_var line = DrawLine(view);
  // The replacement goes by type, so the text loses its place while the line is pasted as usual.
  const Staged homeless = ReplaceOnType<KOVIDrwElement, Homeless>("DrwAnnotation");
  clipboard.Copy({text, line});
  const Objects pasted = clipboard.Paste(other.sheet);
  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_TRUE(Is<KOVI2DWFGeometry>(pasted[1]));
  // Being absent from the result is not enough: the failed copy must not remain in the container
  // either.
  EXPECT_TRUE(other.container->ListMembers(KOVIDrwText::ClassName()).IsEmpty());

  // With the text alone nothing survives, and only then does the user get a message.
  clipboard.Copy({text});
  ExpectRefused(other.sheet, "NothingPaste");
}

/// Lines of two views, each line selected, deleted one by one, each deletion a step of its own.
class SelectedDeletionTest : public EngineTest {
 public:
  SelectedDeletionTest() {
    for (const KOVIDftView_var& each : {view, view, side, side, side}) {
      lines.Append(DrawLine(each));
      editor->GetCSO().AddElement(KOVPathElement::Through(lines[lines.Size()]));
    }
  }

  /// Deletes the line; a refusal must leave the drawing as it was.
  int Delete(int line) {
    int deleted = 0;
    const auto remove = [&] {
      // Each deletion gets a transaction of its own, so that one undo brings back exactly one
      // line.
      KOVTransaction transaction(document);
      deleted = KOVClipboard::Delete({lines[line]});
      transaction.Commit();
    };
    const std::string before = Dump(document);
    remove();
    if (deleted == 0) {
      EXPECT_EQ(Dump(document), before);
    }
    return deleted;
  }
  static void Lock(const KOVIDrwLock_var& target, bool locked) {
    EXPECT_EQ(target->SetLockStatus(locked), S_OK);
  }

  KOVIDftView_var side = AddView("Side", {200, 50});
  Objects lines;
  // Members are initialized before the constructor body runs, so the editor and the side view are
  // there when the loop selects the lines.
  KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing);
};

TEST_F(SelectedDeletionTest, ThePathsToDeletedLinesStaySelectedAndStillReachTheirViews) {
  const Objects selected = editor->GetCSO().Elements();
  EXPECT_EQ(Delete(1), 1);
  EXPECT_EQ(Delete(3), 1);
  EXPECT_EQ(editor->GetCSO().Elements(), selected);
  // The path still holds the line as its leaf although the line answers as null, so code that
  // walks the selection has to cope with deleted objects.
  EXPECT_EQ(KOVPathElement_var(selected[1])->GetLeaf(), lines[1]);
  EXPECT_TRUE(lines[1]->IsNull());

  // Only deleted lines of the view lead to it now, and that is enough to refuse.
  EXPECT_EQ(Delete(2), 1);
  Lock(view, true);
  EXPECT_EQ(Delete(4), 0);
  Lock(view, false);
  EXPECT_EQ(Delete(4), 1);

  // The undo brings the line back, still selected, and the lock of its view counts again.
  ASSERT_EQ(document->Undo(), S_OK);
  EXPECT_FALSE(lines[4]->IsNull());
  Lock(side, true);
  EXPECT_EQ(Delete(4), 0);
  Lock(side, false);
  EXPECT_EQ(Delete(4), 1);
  EXPECT_EQ(Delete(5), 1);
  EXPECT_EQ(editor->GetCSO().Elements(), selected);
}

TEST_F(SelectedDeletionTest, AViewThatIsDeletedStopsNoDeletionUntilAnUndoBringsItBack) {
  Lock(view, true);
  EXPECT_EQ(Delete(3), 0);
  // The lock has to go first, since the view itself is to be deleted next.
  Lock(view, false);
  int deleted = 0;
  {
    KOVTransaction transaction(document);
    deleted = KOVClipboard::Delete({view});
    transaction.Commit();
  }
  ASSERT_GT(deleted, 0);
  EXPECT_TRUE(lines[1]->IsNull());
  EXPECT_EQ(Delete(3), 1);
  ASSERT_EQ(document->Undo(), S_OK);
  ASSERT_EQ(document->Undo(), S_OK);
  ASSERT_FALSE(view->IsNull());
  Lock(view, true);
  EXPECT_EQ(Delete(3), 0);
}

TEST_F(SelectedDeletionTest, AChangeOfTheSelectionOrOfOneOfItsPathsCountsAtTheNextDeletion) {
  Lock(view, true);
  editor->GetCSO().Empty();
  EXPECT_EQ(Delete(1), 1);
  const KOVPathElement_var path = KOVPathElement::Through(sheet);
  editor->GetCSO().AddElement(path);
  EXPECT_EQ(Delete(3), 1);
  // Extends the path in place without touching the selection. An answer remembered for the
  // selection alone would be stale here, so a change inside a path has to count as well.
  path->AddChildElement(view);
  EXPECT_EQ(Delete(4), 0);

  // Another editor's selection counts once it is the current one.
  const KOVFrmEditor_var first = editor;
  editor = KOVFrmEditor::Open(drawing);
  // The new editor has selected nothing, so the path that the first editor holds to the locked
  // view is left out of account.
  EXPECT_EQ(Delete(4), 1);
  editor->GetCSO().AddElement(KOVPathElement::Through(lines[2]));
  EXPECT_EQ(Delete(5), 0);
  first->MakeCurrent();
  // The first editor's path was extended to the view above, so making that editor current brings
  // the refusal back.
  EXPECT_EQ(Delete(5), 0);
}

TEST_F(SelectedDeletionTest, AnElementThatComesToAnswerAsAViewIsTheViewOfItsPath) {
  Lock(view, true);
  EXPECT_EQ(Delete(3), 0);
  // The type is shared by all lines, so registering the view interface on it changes the answer of
  // each of them at once.
  const KOVMetaClass& lineType = KOVBaseUnknown_var(lines[1]).Impl()->GetMetaObject();
  const KOVMetaClass::Registration* asView =
      KOVBaseUnknown_var(view).Impl()->GetMetaObject().Resolve(KOVIView::MetaObject());
  ASSERT_NE(asView, nullptr);
  {
    // The lines of the locked view are views of their own now, which no lock holds.
    const Staged answering{lineType, KOVIView::MetaObject(), *asView};
    EXPECT_EQ(Delete(3), 1);
  }
  // The registration ends with its scope, and the paths lead to the locked view again. What an
  // element answers as must therefore be asked anew at each deletion.
  EXPECT_EQ(Delete(4), 0);
  {
    const Staged hidden = Hide<KOVIView>(view);
    EXPECT_EQ(Delete(4), 1);
  }
  EXPECT_EQ(Delete(5), 0);
  {
    // Selected paths that answer as paths no more lead nowhere.
    const Objects& selected = editor->GetCSO().Elements();
    // The first two paths are those of the lines in the locked view. Both must be hidden, as
    // either one would be enough to refuse.
    const Staged first = Hide<KOVPathElement>(selected[1]);
    const Staged second = Hide<KOVPathElement>(selected[2]);
    EXPECT_EQ(Delete(5), 1);
  }
  ASSERT_EQ(document->Undo(), S_OK);
  EXPECT_EQ(Delete(5), 0);
}

TEST_F(EngineTest, AGeneratedViewWithoutTheExtensionIsRefused) {
  const KOVDocument_var part = NewBoxPart(1, 1, 1);
  const KOVIDftView_var generated = AddGeneratedView(part);
  Update();
  ASSERT_EQ(clipboard.Copy({generated}), S_OK);
  // Hidden only after the copy has succeeded, so that the refusal comes from the paste and not
  // from the copy.
  const Staged missing = HideOnType<KOVIDrwCCPViewExtension>("HlrViewFeat");
  ExpectRefused(other.sheet, "NothingPaste");
  ExpectLogged({"NULL handler"});
}

/// Counts the copies that the generated views of a paste take part in.
class CountedViewExtension : public KOVIDrwCCPViewExtension {
  KOV_CLASS(CountedViewExtension, KOVIDrwCCPViewExtension, DataExtension);

 public:
  HRESULT Create(KOVBaseUnknown_Associations& /*associations*/,
                 const KOVFormat* /*format*/) override {
    ++calls;
    return S_OK;
  }

  static inline int calls = 0;
};

TEST_F(EngineTest, OnlyAPasteIntoADocumentOffersTheFirstGeneratedViewToItsExtension) {
  const KOVDocument_var part = NewBoxPart(1, 1, 1);
  const KOVIDftView_var first = AddGeneratedView(part, "First");
  AddGeneratedView(part, "Second", {200, 0});
  Update();
  // The first copy of a generated view loads the host's own extension, in place of the counted one.
  ASSERT_EQ(clipboard.Copy({first}), S_OK);
  const Staged counted =
      ReplaceOnType<KOVIDrwCCPViewExtension, CountedViewExtension>("HlrViewFeat");
  const struct {
    KOVBaseUnknown_var source, target;
  } cases[] = {{first, other.sheet}, {sheet, other.drawing}};
  // The first case pastes one generated view onto a sheet, the second a whole sheet with two of
  // them into a drawing. The extension is called once in both.
  for (const auto& [source, target] : cases) {
    SCOPED_TRACE(KOVAliasOf(source));
    CountedViewExtension::calls = 0;
    ASSERT_EQ(clipboard.Copy({source}), S_OK);
    EXPECT_EQ(CountedViewExtension::calls, 0);
    EXPECT_TRUE(PasteOne(target));
    EXPECT_EQ(CountedViewExtension::calls, 1);
  }
}

TEST_F(EngineTest, APasteIntoADocumentThatReplaysIsRefusedAndTheReplayHoldsItsCourse) {
  DrawLine(view);
  AddText(view);
  const KOVIDftView_var detail = other.AddDetail();
  DrawLine(detail);
  const struct {
    KOVBaseUnknown_var source, target;
    // What the refused paste writes to the log, or null where it writes nothing.
    const char* logged;
  } cases[] = {{view, sheet, "BOOL IS FALSE"},  // the view found no copy made of it
               {AddDitto(other.AddView(), detail), view, nullptr},
               {sheet, drawing, nullptr}};
  for (const auto& [source, target, logged] : cases) {
    SCOPED_TRACE(KOVAliasOf(source));
    const std::string before = Dump(document);
    ASSERT_EQ(document->BeginTransaction(), S_OK);
    // One small committed step for the undo to take back. The dumps around it give the states that
    // the undo and the later redo have to reach.
    DrawLine(view, {0, 5}, {10, 5});
    ASSERT_EQ(document->CommitTransaction(), S_OK);
    const std::string after = Dump(document);
    ASSERT_EQ(clipboard.Copy({source}), S_OK);

    // A display that hears of the undo pastes, as a user's command might while it runs.
    std::vector<Objects> pasted;
    const auto listener = KOVNew<KOVEventSubscriber>();
    AddCallback(listener.Get(), drawing, kModelEvent, [&](const KOVEvent& /*event*/) {
      // Pastes once, however many events the undo sends. The entry also keeps the callback from
      // pasting again during the redo below, which is a replay too.
      if (document->IsReplaying() && pasted.empty()) pasted.push_back(clipboard.Paste(target));
    });
    ASSERT_EQ(document->Undo(), S_OK);
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_TRUE(pasted[0].IsEmpty());
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre("NothingPaste"));
    if (logged != nullptr) ExpectLogged({logged});
    // Shows two things at once: the paste left nothing behind, and the undo it interrupted still
    // ran to its end.
    EXPECT_EQ(Dump(document), before);
    EXPECT_THAT(Audit(document), testing::IsEmpty());
    // The redo works only if the refused paste recorded no step of its own in the history.
    EXPECT_EQ(document->Redo(), S_OK);
    EXPECT_EQ(Dump(document), after);
  }
}

using UnattendedPasteTest = DrawingTest;

TEST_F(UnattendedPasteTest, WithoutADisplayARefusalIsRaised) {
  // This fixture brings no clipboard, so the test makes its own. A view does not fit directly into
  // a drawing, and with no display to take the message the refusal arrives as an exception.
  KOVClipboard clipboard;
  clipboard.Copy({AddView()});
  ExpectUnchanged(document, [&] { EXPECT_THROW(clipboard.Paste(drawing), KOVDrwError); });
}

}  // namespace
