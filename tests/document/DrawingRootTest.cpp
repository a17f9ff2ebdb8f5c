/*
 * Drives a drawing through its interfaces: its formats and sheets, and the tree below it that is
 * searched, published, drawn, updated and deleted. Many tests build chains of views, drawings or
 * sub-sketches up to thousands of levels deep and run one operation on a small stack, where a call
 * nested per level would run out of room. HoldDrawings builds the chain that the drawing, updating
 * and deleting tests share. The update tests count builds through a staged KOVIFeatureBuild, or
 * listen in the global function UpdateView, which a scope guard empties again because the
 * dictionary outlives the test.
 */
#include <map>
#include <numeric>

#include "DrawingTest.h"
#include "KOVDftFormats.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrawingAdapter.h"
#include "KOVDrwGenerative.h"
#include "KOVEvents.h"
#include "KOVModelEvents.h"
#include "KOVQntParameters.h"
#include "KOVQntTypes.h"
#include "KOVRep.h"
#include "KOVScopeGuard.h"
#include "Recorders.h"
#include "SmallStack.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using enum KOVSheetOrientation;

using DrawingRoot = DrawingTest;

TEST_F(DrawingRoot, OffersTheFormatsOfItsFormatExtensionWhateverTheName) {
  const KOVIDftFormatsManager_var manager = drawing;
  KOVIDftCustomFormat_var banner;
  ASSERT_EQ(manager->CreateCustomFormat("Banner", banner.Out(), {1000, 300}), S_OK);
  KOVListValKOVISpecObject_var available;
  ASSERT_EQ(KOVIDftDrawingFormats_var(drawing)->GetAvailableFormats(available), S_OK);
  ASSERT_EQ(available.Size(), 6);

  const KOVIDrawing_var root = drawing;
  EXPECT_THAT(root->GetFormatList(), testing::ElementsAreArray(available));
  // The name is no filter. Whether it is empty, that of the banner made above or one that was not
  // created here, the same six formats come back in the same order.
  for (const char* name : {"", "A4", "Banner", "Unknown"}) {
    EXPECT_THAT(root->GetFormatListByName(name), testing::ElementsAreArray(available)) << name;
  }
  KOVListValKOVBaseUnknown_var custom;
  EXPECT_EQ(manager->GetCustomFormats(custom), S_OK);
  EXPECT_THAT(custom, ElementsAre(banner));

  // With the extension hidden both lists are empty, which shows that the drawing has no second
  // source of formats to fall back on.
  const Staged noFormats = Hide<KOVIDftDrawingFormats>(drawing);
  EXPECT_TRUE(root->GetFormatList().IsEmpty());
  EXPECT_TRUE(root->GetFormatListByName("A4").IsEmpty());
}

/// The sides and the orientation of a format, each read by itself.
template <class Format>
std::pair<KOVPaperSize, KOVSheetOrientation> Read(const Format& format) {
  KOVPaperSize size;
  // Starts from 7 instead of a named orientation, so that a getter that answers S_OK without
  // writing shows up in the comparison.
  auto orientation = static_cast<KOVSheetOrientation>(7);
  // These are EXPECT and not ASSERT because a fatal assertion can stand only in a function that
  // returns void.
  EXPECT_EQ(format->GetWidth(size.width), S_OK);
  EXPECT_EQ(format->GetHeight(size.height), S_OK);
  EXPECT_EQ(format->GetOrientation(orientation), S_OK);
  return {size, orientation};
}

TEST_F(DrawingRoot, AFormatTellsItsSidesAndWhichWayItIsTurned) {
  const KOVIDibFormatsManager_var manager = drawing;
  // The square fixes the edge case: a format is portrait only when its height exceeds its width,
  // so 300 by 1000 is portrait while 500 by 500 counts as landscape.
  for (const auto& [name, size, orientation] :
       {std::tuple("Wide", KOVPaperSize{1000, 300}, Landscape),
        std::tuple("Tall", KOVPaperSize{300, 1000}, Portrait),
        std::tuple("Square", KOVPaperSize{500, 500}, Landscape)}) {
    KOVIDibCustomFormat_var created;
    ASSERT_EQ(manager->CreateCustomFormat(name, created.Out(), size), S_OK);
    const auto expected = std::pair(size, orientation);
    EXPECT_EQ(Read(KOVIDftFormat_var(created)), expected) << name;
    EXPECT_EQ(Read(KOVIDibFormat_var(created)), expected) << name;
  }
}

TEST_F(DrawingRoot, ADisplayedSheetIsUndrawnBeforeItLeavesAndThePageManagerHearsLast) {
  const KOVIDrawing_var root = drawing;
  std::vector<std::string> heard;
  // Counted at the moment of each event, so the text tells whether the sheet was still listed: 2
  // while it is being undrawn, 1 once the page manager hears.
  auto sheets = [&] { return std::to_string(root->GetSheetList().Size()); };
  const auto listener = KOVNew<KOVEventSubscriber>();
  AddCallback(listener.Get(), drawing, KOVISheetPageManager::kPageRemoved,
              [&](const KOVEvent&) { heard.push_back("page removed with " + sheets()); });

  for (const bool displayed : {false, true}) {
    // Each round adds a second sheet and removes it again, so both rounds start from a drawing
    // with one sheet and their counts can be compared.
    const KOVISheet_var removed = AddSheet(L"Second");
    const auto viewpoint = KOVNew<KOV2DViewpoint>();
    if (displayed) {
      ASSERT_EQ(KOVVisManager::GetVisManager()->AttachTo(KOVPathElement(removed), viewpoint,
                                                         {KOVI2DGeoVisu::ClassId()}),
                S_OK);
    }
    // Captures the plain address because the reference itself is expected to be empty after
    // RemoveSheet. The address is compared and not followed.
    AddCallback(listener.Get(), removed, kModelEvent,
                [&, sheet = removed.Impl()](const KOVEvent& event) {
                  const auto* deleted = dynamic_cast<const KOVDelete*>(event.notification);
                  // Other model events of the sheet pass unheard. A notification of another class
                  // turns into null in the cast, so the null test has to come first.
                  if (deleted != nullptr && deleted->object == sheet)
                    heard.push_back("undrawn with " + sheets());
                });
    heard.push_back(displayed ? "displayed" : "never displayed");
    root->RemoveSheet(removed);
    EXPECT_FALSE(removed);
    KOVVisManager::GetVisManager()->DetachFrom(viewpoint);
  }
  // The first round has no "undrawn" entry: a sheet that no viewpoint shows has nothing to be
  // undrawn from. In the second round it must come before the page removal.
  EXPECT_THAT(heard, ElementsAre("never displayed", "page removed with 1", "displayed",
                                 "undrawn with 2", "page removed with 1"));
}

TEST_F(DrawingRoot, SearchesItsTreeAroundHiddenLineViews) {
  const KOVIDftView_var view = AddView();
  const KOVFeature_var hidden = KOVFeature::Create("HlrViewFeat", container);
  // Hung on the view as an attribute and not appended as a child, which is why the search for
  // children is expected to pass it by.
  KOVFeature_var(view)->SetSpecObject("HlrViewattr", hidden);
  // Without this check the empty list below could also mean that the feature does not answer the
  // interface searched for.
  ASSERT_TRUE(Is<KOVIHlrView>(hidden));

  const KOVIDescendants_var root = drawing;
  KOVListValKOVISpecObject_var listed;
  root->GetAllChildren("KOVIHlrView", listed);
  EXPECT_TRUE(listed.IsEmpty());
  root->GetAllChildren("KOVIView", listed);
  EXPECT_THAT(listed, Contains(view));
}

TEST_F(DrawingRoot, SearchesSubSketchesManyLevelsDeepOnAShortStackInTheOrderOfItsTree) {
  constexpr int kLevels = 4000;
  const KOVIDftView_var view = AddView();
  std::vector<KOVBaseUnknown_var> outer;
  KOVFeature_var owner = view;
  for (int level = 0; level < kLevels; ++level) {
    const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", container);
    KOVIDescendants_var(owner)->Append(subSketch);
    // Levels 0 and 1 get a line of their own, drawn after the nested sub-sketch: outer[0] lies in
    // the view, outer[1] in the first sub-sketch.
    if (level < 2) outer.push_back(DrawLine(owner, {0, 1.0 * level}));
    owner = subSketch;
  }
  // The owner is now the innermost of the 4000 sub-sketches, so this line is found only if the
  // search goes all the way down.
  const KOVBaseUnknown_var inner = DrawLine(owner);

  KOVListValKOVISpecObject_var listed;
  OnASmallStack([&] { KOVIDescendants_var(drawing)->GetAllChildren("KOVI2DCurve", listed); });
  // Each sub-sketch lies before the line drawn after it in its father, so its lines come first.
  EXPECT_THAT(listed, ElementsAre(inner, outer[1], outer[0]));
}

TEST_F(DrawingRoot, PublishesOnAShortStackWhatDrawingsHeldByItsViewsPublishManyLevelsDeep) {
  // Each further drawing lies in a container of its own, and is a user's element of a view of the
  // drawing before it.
  constexpr int kDrawings = 300;
  struct Counted : KOVVisitorAdapter {
    // Answers S_OK so that the walk goes on. The count is the only thing kept, so a parameter
    // visited twice counts twice.
    HRESULT Visit(KOVBaseUnknown* /*object*/) override {
      ++visited;
      return S_OK;
    }
    int visited = 0;
  };
  const KOVIDftView_var first = AddView();
  KOVIDftView_var holder = first;
  for (int level = 0; level < kDrawings; ++level) {
    const KOVIDftDrawing_var inner = KOVDftModelToolbox::CreateDrawing(
        KOVIFactoryOfContainers_var(document->GetCompoundContainer())
            ->CreateContainer("KOVDrwCont"));
    ASSERT_TRUE(inner);
    ASSERT_EQ(KOVIParmPublisher_var(holder)->AppendElement(KOVISpecObject_var(inner)), S_OK);
    // Emptied first, so that the assertion below tests what this round stored and not the view
    // left from the round before.
    holder = nullptr;
    // The temporary array lives until the end of this statement, so its pointer is good for the
    // duration of the call and no longer.
    KOVIDftSheet_var(KOVIDrawing_var(inner)->GetCurrentSheet())
        ->NewGeneratedView(std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "View",
                           holder.Out());
    ASSERT_TRUE(holder);
  }
  const auto counted = KOVNew<Counted>();
  OnASmallStack([&] { KOVIParmPublisher_var(first)->VisitChildren(counted.Get(), 1); }, 64 * 1024);
  // A view with nothing in it publishes 3 parameters, and each drawing below it 32.
  EXPECT_EQ(counted->visited, 3 + 32 * kDrawings);
}

/// Views that hold drawings in one another, from `first` in: each further drawing lies in a
/// container of its own, and is a user's element of a view of the drawing before it, which draws a
/// line from (0, level) to (1, level), level counting from 1.
std::vector<KOVIDftView_var> HoldDrawings(const KOVIDftView_var& first, int count) {
  const KOVIFactoryOfContainers_var containers = KOVDocumentOf(first)->GetCompoundContainer();
  // Begins with the view passed in, so the result has count + 1 entries: views[0] is `first`, and
  // views[n] lies in the nth drawing and holds drawing n + 1, if there is one.
  std::vector<KOVIDftView_var> views{first};
  for (int level = 1; level <= count; ++level) {
    const KOVIDftDrawing_var inner =
        KOVDftModelToolbox::CreateDrawing(containers->CreateContainer("KOVDrwCont"));
    EXPECT_EQ(KOVIParmPublisher_var(views.back())->AppendElement(KOVISpecObject_var(inner)), S_OK);
    KOVIDftView_var held;
    KOVIDftSheet_var(KOVIDrawing_var(inner)->GetCurrentSheet())
        ->NewGeneratedView(std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "View",
                           held.Out());
    DrawLine(held, {0, 1.0 * level}, {1, 1.0 * level});
    // Has to come last in the round, because the next round appends its drawing to views.back().
    views.push_back(held);
  }
  return views;
}

TEST_F(DrawingRoot, DrawsOnAShortStackTheDrawingsHeldByItsViewsManyLevelsDeep) {
  constexpr int kDrawings = 200;
  const KOVIDftView_var first = AddView();
  HoldDrawings(first, kDrawings);
  KOV2DRep_var rep;
  OnASmallStack([&] { rep = KOVI2DGeoVisu_var(sheet)->BuildRep(); });
  ASSERT_TRUE(rep);
  // Each view lies at the origin of its sheet at scale 1, so that each line shows where it is
  // drawn.
  std::vector<double> levels;
  rep->VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& context) {
    const auto* curve = dynamic_cast<const KOV2DCurveRep*>(&leaf);
    const auto* segment = curve ? std::get_if<KOVSegment2D>(&curve->shape) : nullptr;
    // Keeps the lines that HoldDrawings drew, known by running from x = 0 to x = 1. Leaves that
    // are no curve, or no straight segment, arrive here as null.
    if (segment == nullptr || segment->start.x != 0 || segment->end.x != 1) return;
    // The map takes the leaf's own coordinates to those of the whole representation, so a shift or
    // scale picked up at some level would show in the two checks below.
    const KOVMathPoint2D start = context.map * segment->start;
    const KOVMathPoint2D end = context.map * segment->end;
    EXPECT_EQ(start.y, end.y);
    EXPECT_EQ(std::pair(start.x, end.x), std::pair(0.0, 1.0));
    levels.push_back(start.y);
  });
  // Sorted because the order of the leaves is not what is tested. The result must be 1, 2 and so
  // on up to 200, each once, so a level drawn twice fails as well as a missing one.
  std::ranges::sort(levels);
  std::vector<double> expected(kDrawings);
  std::iota(expected.begin(), expected.end(), 1.0);
  EXPECT_EQ(levels, expected);
}

TEST_F(DrawingRoot, UpdatesOnAShortStackTheDrawingsHeldByItsViewsManyLevelsDeep) {
  constexpr int kDrawings = 500;
  const KOVIDftView_var first = AddView();
  const std::vector<KOVIDftView_var> views = HoldDrawings(first, kDrawings);
  const auto build = KOVNew<CountedBuild>();
  // Stands in for the build of the deepest line. Its count tells how often an update got to the
  // bottom, and its status decides how that build ends.
  const Staged counted = Replace<KOVIFeatureBuild>(DrawLine(views.back()), build);
  // Each view lies on a sheet of its own drawing.
  const auto allUpToDate = [&](bool upToDate) {
    return std::ranges::all_of(views, [&](const KOVFeature_var& view) {
      // The first father is the sheet, the second the drawing. The local name hides the fixture's
      // drawing, which is the one found for views[0].
      const KOVFeature* drawing = view->Father()->Father();
      return Is<KOVIDrawing>(drawing) && view->IsUpToDate() == upToDate &&
             drawing->IsUpToDate() == upToDate;
    });
  };
  // Starts as the opposite of what is expected next, so that an update that did not run cannot
  // pass for one that failed.
  int status = kUpdateSucceeded;
  // A failure at the bottom fails each level above once.
  build->status = E_FAIL;
  OnASmallStack([&] { status = Update(); });
  EXPECT_EQ(status, kUpdateFailed);
  // One build for 500 levels: no level on the way up asks the failed line again.
  EXPECT_EQ(build->count, 1);
  EXPECT_TRUE(allUpToDate(false));

  // A locked view keeps what it holds as it is.
  KOVIDrwLock_var(views[kDrawings / 2])->SetLockStatus(true);
  build->status = S_OK;
  OnASmallStack([&] { status = Update(); });
  // The lock sits on views[250]. The update succeeds without going below it, so the count stays at
  // 1 and the innermost view stays out of date.
  EXPECT_EQ(status, kUpdateSucceeded);
  EXPECT_EQ(build->count, 1);
  EXPECT_FALSE(KOVFeature_var(views.back())->IsUpToDate());

  KOVIDrwLock_var(views[kDrawings / 2])->SetLockStatus(false);
  OnASmallStack([&] { status = Update(); });
  EXPECT_EQ(status, kUpdateSucceeded);
  // The second build in all. Unlocking was enough to let the update through, and the line now
  // succeeds.
  EXPECT_EQ(build->count, 2);
  EXPECT_TRUE(allUpToDate(true));
}

/// A new drawing in a container of its own, with one view, which it answers.
KOVIDftView_var NewDrawingWithAView(const KOVDocument_var& document) {
  const KOVIDftDrawing_var drawing = KOVDftModelToolbox::CreateDrawing(
      KOVIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("KOVDrwCont"));
  KOVIDftView_var view;
  KOVIDftSheet_var(KOVIDrawing_var(drawing)->GetCurrentSheet())
      ->NewGeneratedView(std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "View",
                         view.Out());
  return view;
}

TEST_F(DrawingRoot, FarDownLeavesAsTheyAreTheDrawingsThatItsUpdateDoesNotReach) {
  // Far enough down for the update to take the drawings below first.
  constexpr int kDrawings = 12;
  // The case is staged on views[7], so views[8] lies in the first drawing out of reach.
  // HoldDrawings fills the indices 0 to 12.
  constexpr int kHolder = 7;
  const auto sheetOf = [](const KOVIDftView_var& view) { return KOVFeature_var(view)->Father(); };
  struct Staging {
    // Owned here because the staging must last through the update that follows. It is null where a
    // case changes the model instead.
    std::unique_ptr<Staged> staged;
    KOVIDftView_var unreached;  // a view of the drawing that the update does not reach
    bool asserts = false;
  };
  // Each stages the view that holds the next drawing, or the sheet that shows it.
  const std::vector<std::pair<const char*, std::function<Staging(const KOVIDftView_var&)>>> cases =
      {{"below a sheet that lists no view",
        [&](const KOVIDftView_var& holder) {
          // Puts null in place of the sheet's KOVISheet. The drawings below then hang from a sheet
          // that cannot list its views, and the update logs a message that the test expects.
          return Staging{
              std::make_unique<Staged>(sheetOf(holder), KOVISheet::MetaObject(), nullptr), nullptr,
              true};
        }},
       {"held by a sheet", [&](const KOVIDftView_var& holder) {
          const KOVIDftView_var view = NewDrawingWithAView(document);
          // From the view up to its sheet and on to its drawing, which is then appended to the
          // sheet instead of to a view on it.
          const KOVISpecObject_var held = KOVFeature_var(view)->Father()->Father();
          EXPECT_EQ(KOVIParmPublisher_var(sheetOf(holder))->AppendElement(held), S_OK);
          return Staging{nullptr, view};
        }}};
  for (const auto& [shape, stage] : cases) {
    SCOPED_TRACE(shape);
    const KOVIDftView_var first = AddView();
    const std::vector<KOVIDftView_var> views = HoldDrawings(first, kDrawings);
    // Brings the whole chain up to date before the case is staged, so that what is out of date
    // later comes from the line drawn below.
    ASSERT_EQ(Update(), kUpdateSucceeded);
    const Staging staging = stage(views[kHolder]);
    const KOVIDftView_var unreached = staging.unreached ? staging.unreached : views[kHolder + 1];
    const auto build = KOVNew<CountedBuild>();
    // Drawn after the first update, this line puts its drawing out of date again, and its counted
    // build would betray a visit.
    const Staged counted = Replace<KOVIFeatureBuild>(DrawLine(unreached), build);
    Update();
    if (staging.asserts) ExpectLogged({"NULL handler"});
    EXPECT_EQ(build->count, 0);
    EXPECT_FALSE(KOVFeature_var(unreached)->Father()->Father()->IsUpToDate());
    // Takes the chain out of the document, so that the next case starts without the views of this
    // one.
    KOVTransaction transaction(document);
    EXPECT_EQ(KOVFEDelete(first), S_OK);
    transaction.Commit();
  }
}

TEST_F(DrawingRoot, FarDownADrawingThatFailedIsTriedAgainOnceChanged) {
  constexpr int kDrawings = 12;
  constexpr int kHolder = 5;
  const KOVIDftView_var first = AddView();
  const std::vector<KOVIDftView_var> views = HoldDrawings(first, kDrawings);
  const auto build = KOVNew<CountedBuild>();
  build->status = E_FAIL;
  const KOVBaseUnknown_var failing = DrawLine(views.back());
  const Staged counted = Replace<KOVIFeatureBuild>(failing, build);
  // The drawing around views[6], which is the one that views[5] holds.
  const KOVISpecObject_var held = KOVFeature_var(views[kHolder + 1])->Father()->Father();
  // Once the view that holds it has found it failed, the line that fails goes, and the drawing is
  // asked again.
  int again = kUpdateFailed;
  const auto functions = KOVIFunctionDictionary_var(KOVGlobalFunctions::GetTypeDictionary());
  functions->DefineFunction(
      "DrwPackage", "View", "UpdateView",
      [&](const KOVIInstance_var& instance, const KOVListValKOVBaseUnknown_var&) {
        // The reference turns false once the line is removed, so this step runs a single time even
        // if the view is updated again.
        if (instance == views[kHolder] && failing) {
          LifeCycleObject_var(failing)->remove();
          again = held->Update();
        }
        return nullptr;
      });
  // The function captures locals of this test by reference and must be gone before they are.
  // Declared after them, the guard runs first, also when a fatal assertion leaves the test early.
  const KOVScopeGuard undefine(
      [&] { functions->DefineFunction("DrwPackage", "View", "UpdateView", {}); });
  // The outer update still reports the failure it met, though the same drawing, asked again from
  // inside it, has succeeded by then.
  EXPECT_EQ(Update(), kUpdateFailed);
  EXPECT_EQ(build->count, 1);
  EXPECT_EQ(again, kUpdateSucceeded);
  EXPECT_TRUE(held->IsUpToDate());
}

TEST_F(DrawingRoot, FarDownDrawingsHeldSideBySideAreUpdatedInTheOrderOfTheirViews) {
  constexpr int kDrawings = 6;
  // The view that holds the first may delete the second when its update ends.
  for (const bool deleting : {false, true}) {
    SCOPED_TRACE(deleting ? "the first deletes the second" : "as they are");
    const KOVIDftView_var first = AddView();
    const std::vector<KOVIDftView_var> views = HoldDrawings(first, kDrawings);
    // The last drawing shows two views, each holding a drawing of its own.
    const KOVIDftView_var left = views.back();
    KOVIDftView_var right;
    KOVIDftSheet_var(KOVFeature_var(left)->Father())
        ->NewGeneratedView(std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "Right",
                           right.Out());
    // back() is the view inside the newly held drawing and not `left` itself, which is the first
    // entry of that result.
    const KOVIDftView_var heldLeft = HoldDrawings(left, 1).back();
    const KOVIDftView_var heldRight = HoldDrawings(right, 1).back();
    // Keyed by address, which stays usable for looking up after `right` is deleted. Views higher
    // up the chain are not listed and go unrecorded.
    const std::map<const KOVBaseUnknown*, std::string> names = {{left.Impl(), "left"},
                                                                {right.Impl(), "right"},
                                                                {heldLeft.Impl(), "held left"},
                                                                {heldRight.Impl(), "held right"}};
    std::vector<std::string> updated;
    const auto functions = KOVIFunctionDictionary_var(KOVGlobalFunctions::GetTypeDictionary());
    functions->DefineFunction(
        "DrwPackage", "View", "UpdateView",
        [&](const KOVIInstance_var& instance, const KOVListValKOVBaseUnknown_var&) {
          const auto named = names.find(instance.Impl());
          if (named == names.end()) return nullptr;
          updated.push_back(named->second);
          // At this moment neither `left` nor `right` has finished, so the deletion takes away a
          // view, and the drawing it holds, that the running update still had to come to.
          if (deleting && named->second == "held left") {
            KOVTransaction transaction(document);
            EXPECT_EQ(KOVFEDelete(right), S_OK);
            transaction.Commit();
          }
          return nullptr;
        });
    const KOVScopeGuard undefine(
        [&] { functions->DefineFunction("DrwPackage", "View", "UpdateView", {}); });
    EXPECT_EQ(Update(), kUpdateSucceeded);
    if (deleting) {
      EXPECT_THAT(updated, ElementsAre("held left", "left"));
    } else {
      // Each after what it holds, and those side by side in the order of their views.
      const auto at = [&](const char* name) {
        return std::ranges::find(updated, name) - updated.begin();
      };
      EXPECT_EQ(updated.size(), 4);
      // These four comparisons leave two orders open: both held views before left and right, or
      // held left, left, held right, right. A missing name would count as position 4, hence the
      // check of the size first.
      EXPECT_LT(at("held left"), at("held right"));
      EXPECT_LT(at("held left"), at("left"));
      EXPECT_LT(at("held right"), at("right"));
      EXPECT_LT(at("left"), at("right"));
    }
    KOVTransaction transaction(document);
    EXPECT_EQ(KOVFEDelete(first), S_OK);
    transaction.Commit();
  }
}

TEST_F(DrawingRoot, FarDownADrawingOfAnotherDocumentThatAViewUpdatesIsUpdatedOnAShortStack) {
  constexpr int kDrawings = 12;
  constexpr int kOtherDrawings = 500;
  const std::vector<KOVIDftView_var> views = HoldDrawings(AddView(), kDrawings);
  const TestDrawing other;
  HoldDrawings(other.AddView(), kOtherDrawings);
  // The innermost view updates the other document when its own update ends.
  int otherStatus = kUpdateFailed;
  const auto functions = KOVIFunctionDictionary_var(KOVGlobalFunctions::GetTypeDictionary());
  functions->DefineFunction(
      "DrwPackage", "View", "UpdateView",
      [&](const KOVIInstance_var& instance, const KOVListValKOVBaseUnknown_var&) {
        // Starts a second update from inside the first, on the same small stack, with 500 more
        // levels below it.
        if (instance == views.back()) otherStatus = other.Update();
        return nullptr;
      });
  const KOVScopeGuard undefine(
      [&] { functions->DefineFunction("DrwPackage", "View", "UpdateView", {}); });
  int status = kUpdateFailed;
  OnASmallStack([&] { status = Update(); });
  EXPECT_EQ(status, kUpdateSucceeded);
  EXPECT_EQ(otherStatus, kUpdateSucceeded);
  EXPECT_TRUE(KOVFeature_var(other.drawing)->IsUpToDate());
}

TEST_F(DrawingRoot, DeletesOnAShortStackAViewThatHoldsDrawingsManyLevelsDeep) {
  constexpr int kDrawings = 400;
  const KOVIDftView_var first = AddView();
  const std::vector<KOVIDftView_var> views = HoldDrawings(first, kDrawings);
  HRESULT deleted = E_FAIL;
  OnASmallStack(
      [&] {
        // Commits inside the function, so that the work done at the end of the transaction runs on
        // the small stack too.
        KOVTransaction transaction(document);
        deleted = KOVFEDelete(first);
        transaction.Commit();
      },
      64 * 1024);
  EXPECT_EQ(deleted, S_OK);
  // Each view goes with the drawing that holds it, and that drawing with the view that holds it.
  EXPECT_TRUE(std::ranges::none_of(views, [](const KOVIDftView_var& view) { return bool(view); }));
}

TEST_F(DrawingRoot, DrawsOnAShortStackASheetWhoseViewHoldsSubSketchesManyLevelsDeep) {
  constexpr int kLevels = 4000;
  KOVFeature_var owner = AddView();
  for (int level = 0; level < kLevels; ++level) {
    const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", container);
    KOVIDescendants_var(owner)->Append(subSketch);
    owner = subSketch;
  }
  const KOVSegment2D drawn{{1, 2}, {3, 5}};
  DrawLine(owner, drawn.start, drawn.end);
  KOV2DRep_var rep;
  OnASmallStack([&] { rep = KOVI2DGeoVisu_var(sheet)->BuildRep(); });
  ASSERT_TRUE(rep);
  std::vector<KOVSegment2D> shown;
  rep->VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& context) {
    const auto* curve = dynamic_cast<const KOV2DCurveRep*>(&leaf);
    // Finds the leaf by its unmapped shape and records it mapped, so a misplaced line shows as
    // wrong coordinates and not as an empty list.
    if (curve != nullptr && curve->shape == KOVShape2D(drawn))
      shown.push_back({context.map * drawn.start, context.map * drawn.end});
  });
  // The view lies at the origin of its sheet at scale 1, and so does each sub-sketch in its father.
  EXPECT_THAT(shown, ElementsAre(drawn));
}

TEST_F(DrawingRoot, ItsAliasIsItsOwnName) {
  const KOVIAlias_var alias = drawing;
  ExpectUndoable(document, [&] { alias->SetAlias("Plan"); });
  // Read back through both interfaces, to show that alias and name are one stored text and not
  // two.
  EXPECT_EQ(alias->GetAlias(), "Plan");
  EXPECT_EQ(KOVISpecObject_var(drawing)->GetName(), "Plan");
}

}  // namespace
