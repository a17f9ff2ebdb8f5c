/*
 * Checks what happens when a generated view is cut loose from its part. Isolate turns the
 * generated lines into sketch geometry, drops the hidden line view and the document link, and
 * deals with the annotations and constraints that depend on the view. The fixture builds a box
 * part and an updated view of it; the tests then swap or hide interfaces on single objects to
 * steer one step of Isolate and look at the result, the log and the state of the sketch.
 */
#include "DrawingTest.h"
#include "GeneratedViews.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwElement.h"

using testing::ElementsAre;

namespace {

// Answers with a fixed status and leaves the list alone, to play an element that can or cannot be
// isolated.
class StagedIsolation : public KOVIIsolate {
 public:
  explicit StagedIsolation(HRESULT status) : status_(status) {}
  HRESULT Isolate(KOVListValKOVBaseUnknown_var* /*isolated*/) override { return status_; }

 private:
  HRESULT status_;
};

class IsolationTest : public DrawingTest {
 protected:
  // Runs after the member initialisers below, so the part and the view already exist when the
  // update generates the geometry.
  IsolationTest() { EXPECT_EQ(Update(), kUpdateSucceeded); }

  KOVDocument_var part = NewBoxPart(100, 40, 20);
  KOVIView_var view = AddGeneratedView(part);
  KOVIIsolate_var isolation = view;
};

TEST_F(IsolationTest, TheViewKeepsItsGeometryAndNoLongerFollowsThePart) {
  // Taken before isolating, because the hidden line view that owns this list is gone afterwards.
  const KOVListValKOVISpecObject_var lines = HiddenLineViewOf(view)->GetGeneratedGeometry();
  KOVListValKOVBaseUnknown_var isolated;
  ExpectUndoable(document, [&] { EXPECT_EQ(isolation->Isolate(&isolated), S_OK); });
  EXPECT_THAT(isolated, ElementsAre(view));
  // The sketch holds the very same objects in the same order, so references to the generated lines
  // survive.
  EXPECT_EQ(ListOf<KOVISpecObject>(view->GetSketch()->GetComponents("KOVI2DCurve")), lines);
  EXPECT_FALSE(HiddenLineViewOf(view));
  EXPECT_FALSE(view->GetLinkedDocument());
  EXPECT_FALSE(view->GetSketch()->InEdition());

  // The new edge is 150 long on a box of 100, so a view that still followed the part would change
  // in the update below.
  KOVPartOf(part)->AddEdge({0, 0, 0}, {150, 0, 0});
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(Update(), kUpdateSucceeded);
    // A view that is already isolated refuses a second time and stays as it is.
    EXPECT_EQ(isolation->Isolate(), E_FAIL);
  });
}

TEST_F(IsolationTest, ASectionKeepsItsType) {
  const KOVIView_var section = AddView();
  section->GetViewGenerSpec()->DefineSection(view, {50, 0}, {50, 1}, KOVDrwSectionKind::View);
  ASSERT_EQ(KOVIIsolate_var(section)->Isolate(), S_OK);
  // Isolation does not turn the section into some plain view type; later code can still tell what
  // it was.
  EXPECT_EQ(section->GetViewType(), KOVDrwViewType::Section);
}

TEST_F(IsolationTest, ALockedViewIsRefusedButOneWithAnUnreadableLockIsNot) {
  KOVIDrwLock_var(view)->SetLockStatus(true);
  ExpectUnchanged(document, [&] { EXPECT_EQ(isolation->Isolate(), E_FAIL); });

  // Says locked and fails at once. Isolation goes on only if the caller looks at the HRESULT
  // before the flag.
  struct UnreadableLock : KOVIDrwLock {
    HRESULT GetLockStatus(bool& locked) override {
      locked = true;
      return E_FAIL;
    }
    HRESULT SetLockStatus(bool /*locked*/) override { return E_FAIL; }
  };
  const Staged unreadable = Replace<KOVIDrwLock>(view, KOVNew<UnreadableLock>());
  EXPECT_EQ(isolation->Isolate(), S_OK);
  ExpectLogged({"Unable to retrieve the view lock status."});
  EXPECT_TRUE(view->IsNotGenerative());
}

TEST_F(IsolationTest, WhatCannotLetGoIsDeleted) {
  const KOVIDrwAnnotationFactory_var annotations = view;
  // Left with its own isolation behaviour, as a reference for the two staged texts.
  const KOVBaseUnknown_var plain = annotations->CreateText("Plain", {});
  const KOVBaseUnknown_var freed = annotations->CreateText("Freed", {});
  const KOVBaseUnknown_var stuck = annotations->CreateText("Stuck", {});
  const Staged succeeds = Replace<KOVIIsolate>(freed, KOVNew<StagedIsolation>(S_OK));
  const Staged fails = Replace<KOVIIsolate>(stuck, KOVNew<StagedIsolation>(E_FAIL));
  // The constraint refers to a line in another view, so it has a tie that isolation must cut.
  const KOVBaseUnknown_var constraint =
      KOVI2DConstraintFactory_var(view)->CreateHybConstraint(DrawLine(AddView()));
  const Staged tied = Replace<KOVIIsolate>(constraint, KOVNew<StagedIsolation>(E_FAIL));

  EXPECT_EQ(isolation->Isolate(), S_OK);
  // Only the failing text is missing. A failure of a single element costs that element and not the
  // whole isolation, which still returns S_OK.
  EXPECT_THAT(view->GetTextList(), ElementsAre(plain, freed));
  // The handle tests false once the constraint it refers to has been deleted.
  EXPECT_FALSE(constraint);
}

TEST_F(IsolationTest, AConstraintThatCannotLetGoIsDeletedOnlyWhenItPointsAtSomething) {
  // Reports the one element it was given as lying in the drawing, or an empty list for null, and
  // succeeds in both cases.
  class Pointing : public KOVIDrwElement {
   public:
    explicit Pointing(KOVBaseUnknown_var pointed) : pointed_(std::move(pointed)) {}
    void AdjustForPaste(const KOVISpecObject_var& /*target*/) override {}
    HRESULT GetPointedElements(KOVListValKOVBaseUnknown_var& inDrawing,
                               KOVListValKOVBaseUnknown_var& /*outside*/) override {
      if (pointed_) inDrawing.Append(pointed_);
      return S_OK;
    }

   private:
    KOVBaseUnknown_var pointed_;
  };
  const KOVI2DConstraintFactory_var constraints = view;
  const KOVBaseUnknown_var source = DrawLine(AddView());
  const KOVBaseUnknown_var plain = constraints->CreateHybConstraint(source);
  const KOVBaseUnknown_var alone = constraints->CreateHybConstraint(source);
  const KOVBaseUnknown_var pointing = constraints->CreateHybConstraint(source);
  // None of the three constraints can be isolated, so what they report as pointed at is what
  // separates the deleted one from the rest.
  const Staged plainCannot = Hide<KOVIIsolate>(plain);
  const Staged aloneCannot = Hide<KOVIIsolate>(alone);
  const Staged pointingCannot = Hide<KOVIIsolate>(pointing);
  const Staged noPointed = Replace<KOVIDrwElement>(alone, KOVNew<Pointing>(nullptr));
  const Staged pointed = Replace<KOVIDrwElement>(pointing, KOVNew<Pointing>(source));

  EXPECT_EQ(isolation->Isolate(), S_OK);
  EXPECT_TRUE(plain);
  // An element that answers with an empty list is kept, just like `plain`, which has no staged
  // answer.
  EXPECT_TRUE(alone);
  EXPECT_FALSE(pointing);
}

TEST_F(IsolationTest, AHiddenLineViewThatFailsIsRemovedAllTheSame) {
  const Staged fails =
      Replace<KOVIIsolate>(HiddenLineViewOf(view), KOVNew<StagedIsolation>(E_FAIL));
  EXPECT_EQ(isolation->Isolate(), S_OK);
  // The failure is logged but does not reach the return value, and the view ends up isolated
  // regardless.
  ExpectLogged({"Isolate HLRView FAILED"});
  EXPECT_TRUE(view->IsNotGenerative());
}

TEST_F(IsolationTest, TheSketchIsClosedAfterAFailure) {
  // Without this interface Isolate breaks off with an error, so this covers the early way out,
  // where the sketch must not be left in edition.
  const Staged hidden = Hide<KOVIDescendants>(view);
  EXPECT_EQ(isolation->Isolate(), E_UNEXPECTED);
  ExpectLogged({"NULL handler", "BOOL IS FALSE"});
  EXPECT_FALSE(view->GetSketch()->InEdition());
}

TEST_F(IsolationTest, ANewLinkLiftsTheIsolationAndMovesNoView) {
  const KOVIDftView_var neighbour = AddView("Neighbour", {30, 70});
  ASSERT_EQ(isolation->Isolate(), S_OK);
  // Makes sure that the flag was set, or its absence after the new link would prove nothing.
  ASSERT_TRUE(KOVFeature_var(view)->GetBoolean("GenViewIsolated"));
  view->SetLinkedDocument(part);
  EXPECT_FALSE(KOVFeature_var(view)->GetBoolean("GenViewIsolated"));
  EXPECT_FALSE(view->IsNotGenerative());

  KOVMathPoint2D axis;
  neighbour->GetAxisData(&axis.x, &axis.y);
  // Linking again must not rearrange the sheet, so the neighbour keeps the place it was given.
  EXPECT_EQ(axis, (KOVMathPoint2D{30, 70}));
}

}  // namespace
