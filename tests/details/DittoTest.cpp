// Placing, updating, exploding and removing dittos.
#include <pthread.h>

#include <functional>
#include <list>
#include <random>
#include <set>

#include "DetailTest.h"
#include "KOVDftAggregation.h"
#include "KOVDrwContainers.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwUpdate.h"
#include "KOVModelEvents.h"
#include "KOVPageFormats.h"
#include "KOVQntParameters.h"
#include "KOVQntTypes.h"
#include "Recorders.h"

namespace {

using testing::ElementsAre;
using Dittos = DetailTest;

void ExpectAt(const KOVMathPoint2D& point, double x, double y) {
  EXPECT_NEAR(point.x, x, 1e-9);
  EXPECT_NEAR(point.y, y, 1e-9);
}

// `std::get` throws std::bad_variant_access when the geometry has another shape, so a wrong kind
// of element ends the test instead of being compared.
template <class Shape>
Shape ShapeOf(const KOVI2DWFGeometry_var& geometry) {
  return std::get<Shape>(geometry->GetShape());
}

// Runs an explosion that must succeed and hands back the elements it made. Positions in the list
// count from one, so the first element is `elements[1]`. With `deep` the dittos inside are taken
// apart too; without it they come out as dittos, placed where the exploded one showed them.
KOVListValKOVBaseUnknown_var Explode(const KOVI2DDitto_var& ditto, bool deep) {
  const auto elements = KOVNew<KOVIUnknownListImpl>();
  EXPECT_EQ(KOVDfsDittoServices::Explode(ditto, deep, elements), S_OK);
  return elements->Items();
}

std::string Printed(const KOVI2DGeoVisu_var& object) {
  std::string svg;
  EXPECT_EQ(KOVPrintToMemory(object->BuildRep(), {.paperWidth = 200, .paperHeight = 200},
                             KOVPageFormat::Svg, svg),
            S_OK);
  // The text before the first path is cut off, so that two prints compare by what they draw and
  // not by their heading. Something must be drawn: with no path in the text, `find` gives npos and
  // `substr` throws std::out_of_range.
  return svg.substr(svg.find("<path"));
}

TEST_F(Dittos, FollowTheirDetailAtAnyDepth) {
  const KOVIDftView_var pair = AddDetail("Pair");
  // The pair shows the bolt turned upright at (0, 5). Once the line is 15 long, it covers (0, 5)
  // to (0, 20) in the pair and, through the ditto at (100, 0), (100, 5) to (100, 20) in the view.
  // The direct ditto doubles the line, which then reaches from 20 to 20 + 2 * 15 = 50.
  PlaceDitto(pair, bolt, {0, 5}, kQuarterTurn);
  const KOVISpecObject_var direct = PlaceDitto(view, bolt, {20, 30}, 0, 2);
  const KOVISpecObject_var nested = PlaceDitto(view, pair, {100, 0});
  ASSERT_EQ(Update(), kUpdateSucceeded);
  EXPECT_TRUE(direct->IsUpToDate() && nested->IsUpToDate());

  line->SetShape(KOVSegment2D{{0, 0}, {15, 0}});
  // Both dittos know of the change before an update runs, also the one that shows the bolt only
  // through the pair.
  EXPECT_FALSE(direct->IsUpToDate() || nested->IsUpToDate());
  ASSERT_EQ(Update(), kUpdateSucceeded);
  EXPECT_TRUE(direct->IsUpToDate() && nested->IsUpToDate());
  ExpectShows(direct, {20, 30, 50, 30});
  ExpectShows(nested, {100, 5, 100, 20});

  // The same picture made of plain lines, drawn in the order in which the dittos were placed,
  // since the prints are compared as text.
  const KOVIDftView_var byHand = AddView();
  DrawLine(byHand, {20, 30}, {50, 30});
  DrawLine(byHand, {100, 5}, {100, 20});
  EXPECT_EQ(Printed(view), Printed(byHand));
}

TEST_F(Dittos, AreNamedAfterTheirDetail) {
  const KOVISpecObject_var first = PlaceDitto(view, bolt);
  EXPECT_EQ(KOVAliasOf(first), "Bolt.1");
  EXPECT_EQ(KOVAliasOf(PlaceDitto(view, bolt)), "Bolt.2");
  EXPECT_THAT(first->GetDisplayName(), testing::EndsWith(" (Instance)"));

  // Once the attribute is unset, the alias of the detail is what `SetName` gave it. A ditto placed
  // now gets no numbered alias such as "Plain.1" from that; its alias is just its display name.
  KOVISpecAttrAccess_var(bolt)->Unset("Name");
  KOVISpecObject_var(bolt)->SetName("Plain");
  EXPECT_EQ(KOVAliasOf(bolt), "Plain");
  const KOVISpecObject_var unnamed = PlaceDitto(view, bolt);
  EXPECT_EQ(KOVAliasOf(unnamed), unnamed->GetDisplayName());
}

TEST_F(Dittos, RefuseAPlacementThatIsNone) {
  const KOVIDftDitto_var ditto = PlaceDitto(view, bolt, {1, 2}, 0.3, 1.7);
  const KOVI2DDitto_var placed = ditto;
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(ditto->SetScale(0), E_INVALIDARG);
    EXPECT_EQ(ditto->SetPosition(1, NAN), E_INVALIDARG);
    // The axes (1, 0) and (0, 2) differ in length, while a ditto has one scale for both
    // directions, so this placement is refused like a scale of zero or a position that is not a
    // number.
    EXPECT_EQ(KOVDfsDittoServices::SetPosition(placed, 1, 0, 0, 2, 0, 0, true), E_INVALIDARG);
    std::array<double, 6> matrix{};
    // Unlike the calls before it, this pair succeeds. Writing back the matrix just read must still
    // leave the drawing unchanged, so the angle 0.3 and the scale 1.7 have to survive the way
    // through the matrix.
    EXPECT_EQ(placed->Get2DMatrix(matrix.data()), S_OK);
    EXPECT_EQ(placed->Set2DMatrix(matrix.data()), S_OK);
    EXPECT_FALSE(PlaceDitto(ditto, bolt));
    EXPECT_FALSE(PlaceDitto(view, ditto));
  });

  std::array<double, 6> mirrored{};
  // (0, 3) counts only as a direction, its length does not add to the scale. The first axis
  // becomes (0, 1) * 2, mirrored to (0, -2), so the end of the line at (10, 0) lands on (5, 5 -
  // 20) = (5, -15).
  KOVDfsDittoServices::Get2DMatrix(mirrored.data(), 5, 5, 0, 3, 2, 2, true, false);
  ASSERT_EQ(placed->Set2DMatrix(mirrored.data()), S_OK);
  ExpectShows(ditto, {5, -15, 5, 5});
}

TEST_F(Dittos, ExplodeThroughAllTheirTransformations) {
  KOVI2DWFFactory_var(bolt)->CreateArc({10, 0}, 2, 0, kQuarterTurn);
  const KOVIDftView_var pair = AddDetail("Pair");
  PlaceDitto(pair, bolt, {5, 0}, 0, 2)->Flip();  // (5 - 2x, 2y)
  // Both placements together scale by 2 * 3 = 6. The start of the line goes (0, 0), (5, 0), (100,
  // 65) and its end (10, 0), (-15, 0), (100, 5). The radius of the arc grows from 2 to 12, which
  // is the distance from its centre (100, 5) to both of its ends.
  const KOVI2DDitto_var ditto =
      PlaceDitto(view, pair, {100, 50}, kQuarterTurn, 3);  // (100 - 3y, 50 + 3x)

  KOVListValKOVBaseUnknown_var elements;
  ExpectUndoable(document, [&] { elements = Explode(ditto, true); });
  // A handle tests false once its feature is deleted: the elements take the place of the ditto.
  // They are also all the curves that the view now holds, in the same order as in the list that
  // the explosion gives back.
  EXPECT_FALSE(ditto);
  ASSERT_EQ(elements.Size(), 2);
  EXPECT_EQ(KOVISketch_var(view)->GetComponents("KOVI2DCurve"), elements);
  ExpectAt(ShapeOf<KOVSegment2D>(elements[1]).start, 100, 65);
  ExpectAt(ShapeOf<KOVSegment2D>(elements[1]).end, 100, 5);
  // Mirrored, the arc runs from the image of its end (10, 2) to that of its start (12, 0).
  const auto arc = ShapeOf<KOVArc2D>(elements[2]);
  ExpectAt(arc.centre, 100, 5);
  ExpectAt(arc.At(arc.start), 88, 5);
  ExpectAt(arc.At(arc.end), 100, -7);
  EXPECT_NEAR(arc.end - arc.start, kQuarterTurn, 1e-9);
  // Only copies were moved into the view; the line in the detail is where it was, for other dittos
  // that show it.
  ExpectAt(ShapeOf<KOVSegment2D>(line).end, 10, 0);
}

TEST_F(Dittos, ExplodeOneLevelOrOneElement) {
  const KOVIDftView_var pair = AddDetail("Pair");
  PlaceDitto(pair, bolt, {5, 0}, 0, 2)->Flip();
  Write(pair, "M6");
  const auto elements = Explode(PlaceDitto(view, pair, {100, 50}, kQuarterTurn, 3), false);
  ASSERT_EQ(elements.Size(), 2);
  // The ditto that comes out still shows the bolt, but its placement now joins both
  // transformations, (100 - 6y, 65 - 6x). The line from x = 0 to x = 10 therefore stands between y
  // = 65 and y = 5.
  const KOVI2DDitto_var inner = ListOf<KOVI2DDitto>(elements)[1];
  EXPECT_EQ(DetailOf(inner), bolt);
  ExpectShows(inner, {100, 5, 100, 65});
  const KOVIDrwText_var text = ListOf<KOVIDrwText>(elements)[1];
  // The text must be known to the view as its own, not merely exist. It was written at (1, 1) in
  // the pair, so the outer placement alone moves it, to (100 - 3, 50 + 3) = (97, 53).
  EXPECT_GT(KOVIView_var(view)->GetTextList().Locate(text), 0);
  ExpectAt(text->GetPosition(), 97, 53);

  KOVBaseUnknown_var copy;
  // Takes a single element out of a ditto: the copy lies where the ditto shows the line, and the
  // ditto itself stays.
  ASSERT_EQ(KOVDfsDittoServices::ExplodeObject(line, inner, copy.Out()), S_OK);
  ExpectAt(ShapeOf<KOVSegment2D>(copy).end, 100, 5);
  EXPECT_TRUE(inner);
}

TEST_F(Dittos, OfADetailThatADamagedDrawingShowsInsideItselfExplodeOnlyOneLevel) {
  // The joint shows the pair, which shows the bolt, which a damage makes show the joint again.
  const KOVIDftView_var pair = AddDetail("Pair");
  const KOVIDftView_var joint = AddDetail("Joint");
  PlaceDitto(pair, bolt);
  PlaceDitto(joint, pair);
  const KOVFeature_var damaged = PlaceDitto(bolt, AddDetail("Nut"));
  // `PlaceDitto` would refuse a ditto that closes the circle, so an allowed one is placed first
  // and its reference is then turned to the joint by hand.
  damaged->SetSpecObject(KOVFeature::kReference, joint);
  const KOVI2DDitto_var ditto = PlaceDitto(view, pair);
  // A deep explosion would go round without end. It has to notice the circle, report it and give
  // up before it has changed anything.
  ExpectUnchanged(document,
                  [&] { EXPECT_EQ(KOVDfsDittoServices::Explode(ditto, true, nullptr), E_FAIL); });
  ExpectLogged({"A detail shows itself"});
  // One level needs no look further down, so it works even here: the pair holds just the ditto of
  // the bolt.
  EXPECT_EQ(Explode(ditto, false).Size(), 1);
  // Takes the circle out of the drawing again before the fixture is torn down.
  KOVFEDelete(damaged);
}

TEST_F(Dittos, StayWholeWhenAnElementCannotBeMoved) {
  DrawLine(bolt);
  const KOVI2DDitto_var ditto = PlaceDitto(view, bolt);
  // With the interface hidden on lines, the copies of the bolt's two lines cannot be moved to the
  // place of the ditto. The explosion must then fail as a whole, with neither the ditto gone nor
  // copies left in the view.
  const Staged fixed = HideOnType<KOVI2DTransformable>("2DLine");
  ExpectUnchanged(document,
                  [&] { EXPECT_EQ(KOVDfsDittoServices::Explode(ditto, true, nullptr), E_FAIL); });
}

TEST_F(Dittos, AreNeverPlacedInsideTheirOwnDetail) {
  KOVIDftView_var top = bolt;
  for (int level = 0; level < 200; ++level) {
    const KOVIDftView_var next = AddDetail();
    // Two dittos on every level double the routes down to the bolt, which makes 2^200 of them from
    // the top. A check for circles can only finish if it looks at each detail once, not at each
    // route.
    ASSERT_TRUE(PlaceDitto(next, top) && PlaceDitto(next, top));
    top = next;
  }
  const KOVI2DDitto_var inBolt = PlaceDitto(bolt, AddDetail("Washer"));
  const KOVIDftAggregatedObject_var loose = PlaceDitto(view, top);
  // Each of these would put the bolt inside itself: placed directly, placed through the 200
  // levels, by making a ditto that already lies in the bolt show another detail, and by moving a
  // finished ditto from the view into the bolt. The check has to stand on all these ways in.
  ExpectUnchanged(document, [&] {
    EXPECT_FALSE(PlaceDitto(bolt, bolt));
    EXPECT_FALSE(PlaceDitto(bolt, top));
    EXPECT_EQ(KOVDfsDittoServices::ReplaceDetail(inBolt, top, true, true, true, true), E_FAIL);
    EXPECT_EQ(loose->AddToOwner(bolt), E_INVALIDARG);
  });
}

TEST_F(Dittos, AreNotPlacedNorMadeToShowAnotherDetailWhileTheirDrawingReplays) {
  TestDrawing library;
  const KOVIDftView_var far = library.AddDetail("Nut");
  DrawLine(far);
  const KOVI2DDitto_var placed = PlaceDitto(view, bolt);
  KOVI2DDitto_var ditto;
  KOVI2DDetail_var copy;
  // The first call stays within one drawing; the others bring a detail over from the library,
  // where a copy would have to be made in the drawing that is being replayed.
  const struct {
    const char* name;
    std::function<HRESULT()> call;
  } cases[] = {
      {"placed here", [&] { return KOVDbiDittoServices::CreateDitto(view, bolt, ditto.Out()); }},
      {"placed from afar",
       [&] { return KOVDbiDittoServices::CreateDitto(view, far, ditto.Out()); }},
      {"shown from afar",
       [&] { return KOVDfsDittoServices::ReplaceDetail(placed, far, true, true, true, true); }},
      {"copied from afar",
       [&] { return KOVDfsDetailServices::CopyExternalDetail(far, view, copy.Id(), copy.Out()); }}};
  for (const auto& [name, call] : cases) {
    SCOPED_TRACE(name);
    const std::string before = Dump(document);
    ASSERT_EQ(document->BeginTransaction(), S_OK);
    // Gives the undo something to replay. The line stays after the redo at the end of the case, so
    // the next case starts with one line more and takes its own `before`.
    DrawLine(view);
    ASSERT_EQ(document->CommitTransaction(), S_OK);
    const std::string after = Dump(document);

    // A display that hears of the undo calls the services, as a user's command might meanwhile.
    std::vector<HRESULT> answers;
    const auto listener = KOVNew<KOVEventSubscriber>();
    AddCallback(listener.Get(), drawing, kModelEvent, [&](const KOVEvent& /*event*/) {
      // A replay may send several events; only the first one makes the call, which keeps it to one
      // answer per case. The check on `IsReplaying` leaves out events that come outside the
      // replay.
      if (document->IsReplaying() && answers.empty()) answers.push_back(call());
    });
    ASSERT_EQ(document->Undo(), S_OK);
    // Without this count the case would pass even if no event had arrived and the service had
    // never been called.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(FAILED(answers[0]));
    // A refused call must leave no trace within the replay: the undo still ends exactly at the
    // state before the line, and the redo still finds its way back to the state after it.
    EXPECT_EQ(Dump(document), before);
    EXPECT_EQ(document->Redo(), S_OK);
    EXPECT_EQ(Dump(document), after);
  }
}

TEST_F(Dittos, UpdateADetailOnceHoweverManyRoutesLeadToIt) {
  KOVIDftView_var top = bolt;
  // Forty levels with two dittos each give 2^40 routes to the bolt. The update ends in reasonable
  // time only if it remembers which details it has dealt with, and the counter on the line shows
  // that it built the line once.
  for (int level = 0; level < 40; ++level) {
    const KOVIDftView_var next = AddDetail();
    PlaceDitto(next, top);
    PlaceDitto(next, top);
    top = next;
  }
  const auto build = KOVNew<CountedBuild>();
  const Staged counted = Replace<KOVIFeatureBuild>(line, build);
  EXPECT_EQ(KOVISpecObject_var(PlaceDitto(view, top))->Update(), kUpdateSucceeded);
  EXPECT_EQ(build->count, 1);
}

TEST_F(Dittos, AnElementThatMeasuresADittoWhileItsOwnDetailIsDrawnFindsTheDittoWhole) {
  // As a copy view does, which frames what it shows.
  struct MeasuringLine : KOV2DGeoVisuAdapter {
    KOV2DRep_var BuildRep() override {
      // Asks for another ditto's picture in the middle of the drawing of the outer detail, so one
      // build runs inside another.
      seen = measured->BuildRep()->GetBoundingElement();
      return KOVNew<KOV2DCurveRep>(KOVSegment2D{{0, 0}, {1, 0}});
    }
    KOVI2DGeoVisu_var measured;
    KOVMathBox2D seen;
  };
  const KOVIDftView_var outer = AddDetail("Outer");
  const KOVI2DWFGeometry_var mark = DrawLine(outer);
  const KOVIDftView_var other = AddDetail("Other");
  const auto measuring = KOVNew<MeasuringLine>();
  // The measured ditto lies in a detail that the view does not show, so nothing but the measuring
  // line asks for it.
  measuring->measured = PlaceDitto(other, bolt, {0, 5});
  PlaceDitto(view, outer, {0, 20});
  const Staged staged = Replace<KOVI2DGeoVisu>(mark, measuring);

  ExpectShows(view, {0, 20, 1, 20});
  const KOVMathBox2D& seen = measuring->seen;
  // The ditto answers in terms of its own surroundings, at y = 5. If the placement of the outer
  // detail, (0, 20), leaked into the inner build, the line would be seen at y = 25; if the inner
  // build were put off, the box would not hold the line.
  EXPECT_THAT((std::array{seen.xMin, seen.yMin, seen.xMax, seen.yMax}),
              testing::Pointwise(testing::DoubleNear(1e-9), {0, 5, 10, 5}));
}

TEST_F(Dittos, UpdateALongChainOnAShortStack) {
  KOVIDftView_var last = AddDetail();
  const KOVISpecObject_var ditto = PlaceDitto(view, last);
  for (int level = 0; level < 500; ++level) {
    const KOVIDftView_var next = AddDetail();
    ASSERT_TRUE(PlaceDitto(last, next));
    last = next;
  }
  PlaceDitto(last, bolt);
  // Brings the whole chain up to date first, so that the updates below have only the changed line
  // to build.
  ASSERT_EQ(Update(), kUpdateSucceeded);

  const auto build = KOVNew<CountedBuild>();
  const Staged counted = Replace<KOVIFeatureBuild>(line, build);
  line->SetShape(KOVSegment2D{{0, 0}, {15, 0}});
  build->status = E_FAIL;
  // A failure at the innermost detail must come up through some 500 levels to the ditto in the
  // view and leave it out of date. Otherwise the second update would find nothing to do and the
  // repaired build would never run.
  EXPECT_EQ(ditto->Update(), kUpdateFailed);
  EXPECT_FALSE(ditto->IsUpToDate());
  build->status = S_OK;
  EXPECT_EQ(ditto->Update(), kUpdateSucceeded);
  EXPECT_TRUE(ditto->IsUpToDate());
  // One build for the update that failed and one for the update that succeeded.
  EXPECT_EQ(build->count, 2);
  // The build notes where the stack stood when it was called. If each level of the chain were a
  // call within a call, the distance to the stack here would grow with the 500 levels.
  EXPECT_LT(std::abs(StackPosition() - build->frame), kShortStack);
}

/// Runs `road` on a thread whose whole stack is `bytes` long.
void OnStackOf(std::size_t bytes, const std::function<void()>& road) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, bytes);
  pthread_t thread;
  // pthread_create takes a plain function, so the lambda captures nothing and `road` travels
  // through the untyped argument. Passing its address is enough because the join below keeps this
  // function, and with it the caller's object, alive until the thread has ended.
  const auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  // On failure the assertion leaves the function at once, so a thread that was never started is
  // not joined.
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&road)),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST_F(Dittos, InAChainOfSubSketchesOfADetailAreListedOnAShortStack) {
  const KOVIDftView_var deep = AddDetail("Deep");
  KOVFeature_var owner = deep;
  // The chain is put together directly from features, on the ordinary stack of the test; only the
  // placing below runs on the small one.
  for (int level = 0; level < 3000; ++level) {
    const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", container);
    KOVIDescendants_var(owner)->Append(subSketch);
    owner = subSketch;
  }
  ASSERT_TRUE(PlaceDitto(owner, bolt));
  const KOVIDftView_var holder = AddDetail("Holder");
  // 256 KiB over 3000 sub-sketches leaves about 87 bytes for each, less than a walk by calls
  // within calls would need, so the sub-sketches have to be listed with a loop.
  OnStackOf(256 * 1024, [&] {
    EXPECT_TRUE(PlaceDitto(holder, deep));
    // The bolt would hold itself, through the ditto at the bottom of the chain.
    EXPECT_FALSE(PlaceDitto(bolt, holder));
  });
}

TEST_F(Dittos, UpdateInALongChainWhatChangedOnceEachDetailAfterThoseThatItHolds) {
  // Deeper than an update goes by calls within calls, so that it takes the rest from the end.
  constexpr int kLevels = 30;
  class RecordedBuild : public KOVIFeatureBuild {
   public:
    RecordedBuild(std::vector<int>& built, int level) : built_(built), level_(level) {}
    HRESULT Build() override {
      built_.push_back(level_);
      return S_OK;
    }

   private:
    std::vector<int>& built_;
    int level_;
  };
  std::vector<int> built;
  // A list, because adding to it does not move the entries already there. It is declared after
  // `built`, so it is destroyed before the vector that the recorded builds refer to.
  std::list<Staged> recorded;
  std::vector<KOVI2DWFGeometry_var> lines;
  KOVISketch_var owner = view;
  for (int level = 0; level < kLevels; ++level) {
    const KOVIDftView_var detail = AddDetail();
    ASSERT_TRUE(PlaceDitto(owner, detail));
    lines.push_back(DrawLine(detail, {0, 0}, {1, 1.0 * level}));
    // Level 0 is the detail shown in the view and level 29 the innermost. Each line reports its
    // level when it is built, so `built` tells both how often and in what order.
    recorded.emplace_back(lines.back(), KOVIFeatureBuild::MetaObject(),
                          KOVNew<RecordedBuild>(built, level));
    owner = detail;
  }
  std::vector<int> innermostFirst;
  for (int level = kLevels - 1; level >= 0; --level) innermostFirst.push_back(level);
  ASSERT_EQ(Update(), kUpdateSucceeded);
  // A detail may be built only after the details it shows, so the levels come as 29, 28 and so on
  // down to 0.
  EXPECT_EQ(built, innermostFirst);

  built.clear();
  // The lines are changed from the outside in, but must be built as 29, 17, 3: the order comes
  // from the chain and not from the order of the changes. The 27 unchanged lines are not built
  // again.
  for (const int level : {3, 17, kLevels - 1}) {
    lines[level]->SetShape(KOVSegment2D{{0, 0}, {2, 1.0 * level}});
  }
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(built, ElementsAre(kLevels - 1, 17, 3));

  built.clear();
  // A change at the outermost level concerns nothing below it, and an update after that without
  // changes builds nothing at all.
  lines[0]->SetShape(KOVSegment2D{{0, 0}, {3, 0}});
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(built, ElementsAre(0));
  built.clear();
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_TRUE(built.empty());
}

TEST_F(Dittos, FailToUpdateWithATextOfTheirDetail) {
  const KOVISpecObject_var first = Write(bolt, "first");
  const auto build = KOVNew<CountedBuild>();
  build->status = E_FAIL;
  const Staged failing = Replace<KOVIFeatureBuild>(Write(bolt, "second"), build);
  const KOVISpecObject_var ditto = PlaceDitto(view, bolt);
  EXPECT_EQ(ditto->Update(), kUpdateFailed);
  // The update stops at the text that fails. The text written before it is already up to date,
  // while the line is not, although it was drawn before both: texts have their turn before the
  // geometry.
  EXPECT_TRUE(first->IsUpToDate());
  EXPECT_FALSE(KOVISpecObject_var(line)->IsUpToDate());
  EXPECT_FALSE(ditto->IsUpToDate());
}

TEST_F(Dittos, GoWithTheirDetail) {
  const KOVIDftView_var pair = AddDetail("Pair");
  const KOVListValKOVBaseUnknown_var dittos{PlaceDitto(view, bolt), PlaceDitto(view, bolt),
                                            PlaceDitto(pair, bolt)};
  ExpectUndoable(document, [&] { EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(bolt), S_OK); });
  // The handles in the list are still there, but none of them gives a ditto any more, including
  // the one that lay in another detail. That detail itself stays.
  EXPECT_THAT(ListOf<KOVI2DDitto>(dittos), ElementsAre());
  EXPECT_TRUE(pair);
}

TEST_F(Dittos, HaveTheirOwnCopyOfAModifiableText) {
  const KOVIDrwText_var size = Write(bolt, "M6");
  const KOVIDftDitto_var before = PlaceDitto(view, bolt);
  const KOVIDftDetailServices_var services = bolt;
  EXPECT_EQ(services->BecomeModifiable(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(services->BecomeModifiable(Write(AddDetail(), "other"), 1), E_FAIL);
  // From here on each ditto of the bolt shows a copy of the text that belongs to it alone. A ditto
  // placed earlier gets its copy now, one placed later gets it when it is placed.
  ASSERT_EQ(services->BecomeModifiable(size, 1), S_OK);
  const KOVIDftDitto_var after = PlaceDitto(view, bolt);

  const KOVIDrwText_var own = OwnTextsOf(before)[1];
  // Changing the copy of one ditto touches neither the detail nor the copy of the other ditto.
  own->SetText("M8");
  EXPECT_EQ(KOVIDrwText_var(OwnTextsOf(after)[1])->GetText(), "M6");
  EXPECT_THAT(KOVIDrwUpdateObservable_var(before)->GetListDependencies(), ElementsAre(own));
  const auto shown = KOVNew<KOVIUnknownListImpl>();
  KOVIDftDittoServices_var(before)->GetDittoChildrenList(shown);
  // A ditto shows the line of the detail itself, but its own copy in place of the modifiable text,
  // so `size` is not in the list.
  EXPECT_THAT(shown->Items(), testing::UnorderedElementsAre(line, own));
  EXPECT_EQ(KOVIDftDittoServices_var(bolt)->GetDittoChildrenList(shown), E_FAIL);
  EXPECT_EQ(KOVISpecObject_var(before)->Update(), kUpdateSucceeded);
  EXPECT_TRUE(KOVISpecObject_var(own)->IsUpToDate());

  // The copies live only as long as the text they were made from; both dittos lose theirs with it.
  ExpectUndoable(document, [&] { KOVDftModelToolbox::DeleteSpec(size); });
  EXPECT_THAT(OwnTextsOf(before), ElementsAre());
  EXPECT_THAT(OwnTextsOf(after), ElementsAre());
}

TEST_F(Dittos, WithTextsOfTheirOwnInALongChainAreDrawnOnceAndOnAShortStack) {
  std::vector<KOVIDftView_var> chain;
  for (int level = 0; level < 500; ++level) chain.push_back(AddDetail());
  chain.push_back(bolt);
  for (const KOVIDftView_var& detail : chain) {
    // Each ditto in the chain will have a text of its own, so its picture is not simply that of
    // its detail. Even so the innermost line may be built once only, and not from within 500
    // nested calls.
    ASSERT_EQ(KOVIDftDetailServices_var(detail)->BecomeModifiable(Write(detail, "M6"), 1), S_OK);
  }
  for (std::size_t level = 0; level + 1 < chain.size(); ++level) {
    ASSERT_TRUE(PlaceDitto(chain[level], chain[level + 1], {0.1, 0}));
  }
  PlaceDitto(view, chain.front(), {0, 2});
  const auto recorded = KOVNew<RecordedLine>(KOVSegment2D{{0, 0}, {10, 0}});
  const Staged staged = Replace<KOVI2DGeoVisu>(line, recorded);
  EXPECT_NE(Printed(view).find("<path"), std::string::npos);
  EXPECT_EQ(recorded->count, 1) << "A chain has one road to its innermost detail.";
  EXPECT_LT(std::abs(StackPosition() - recorded->frame), kShortStack);
}

using DeletedFeatures = HostTest;

// Handles taken before a deletion call into extensions that outlive their feature.
TEST_F(DeletedFeatures, AnswerNoReadWithSuccess) {
  // The handles cover the interfaces that are read below. Ditto, instance and services are three
  // ways to the same feature.
  struct Held {
    KOVIDftDitto_var ditto;
    KOVI2DDitto_var instance;  // the same ditto
    KOVIDftDittoServices_var services;
    KOVIDftView_var view;
    KOVIDftView_var detail;
    KOVIDftSheet_var sheet;
  };
  using Read = std::function<HRESULT(const Held&)>;
  double x = 0;
  double y = 0;
  double numbers[6] = {};
  bool flag = false;
  unsigned char option = 0;
  KOVDrwViewType type{};
  KOVDftProjectionMethod method{};
  int mode = 0;
  // Makes the same list of reads for the view and for the detail; the member pointer says which
  // handle to use. It is captured by value, as the reads outlive this call, while the numbers and
  // flags they write to belong to the test and can be taken by reference. Only the status counts,
  // the values read are not looked at.
  auto viewReads = [&](KOVIDftView_var Held::* which) {
    return std::vector<std::pair<std::string, Read>>{
        {"GetSheet",
         [=](const Held& h) {
           KOVIDftSheet_var out;
           return (h.*which)->GetSheet(out.Out());
         }},
        {"GetViewType", [&, which](const Held& h) { return (h.*which)->GetViewType(&type); }},
        {"GetName",
         [=](const Held& h) {
           wchar_t* name = nullptr;
           const HRESULT status = (h.*which)->GetName(&name);
           delete[] name;
           return status;
         }},
        {"GetNameAsLiteral",
         [=](const Held& h) {
           KOVBaseUnknown_var out;
           return (h.*which)->GetNameAsLiteral(out.Out());
         }},
        {"GetComponents",
         [=](const Held& h) {
           KOVIUnknownList_var out;
           return (h.*which)->GetComponents(KOVI2DWFGeometry::ClassId(), out.Out());
         }},
        {"GetOleSites",
         [=](const Held& h) {
           KOVIUnknownList_var out;
           return (h.*which)->GetOleSites(out.Out());
         }},
        {"IsActive", [&, which](const Held& h) { return (h.*which)->IsActive(&flag); }},
        {"GetDftGenerSpec",
         [=](const Held& h) {
           KOVIDftGenerSpec_var out;
           return (h.*which)->GetDftGenerSpec(out.Out());
         }},
        {"GetGenerSpec",
         [=](const Held& h) {
           KOVIGenerSpec_var out;
           return (h.*which)->GetGenerSpec(out.Out());
         }},
        {"GetHLRView",
         [=](const Held& h) {
           KOVISpecObject_var out;
           return (h.*which)->GetHLRView(out.Id(), out.Out());
         }},
        {"GetScale", [&, which](const Held& h) { return (h.*which)->GetScale(&x); }},
        {"GetAngle", [&, which](const Held& h) { return (h.*which)->GetAngle(&x); }},
        {"IsFrameVisible", [&, which](const Held& h) { return (h.*which)->IsFrameVisible(&flag); }},
        {"GetMakeUpOption",
         [&, which](const Held& h) { return (h.*which)->GetMakeUpOption(&option); }},
        {"GetViewLink",
         [=](const Held& h) {
           KOVIDftView_var out;
           KOVBaseUnknown_var info;
           return (h.*which)->GetViewLink(out.Out(), nullptr, info.Out());
         }},
        {"GetScaleRelativeToSheet",
         [&, which](const Held& h) { return (h.*which)->GetScaleRelativeToSheet(&x); }},
        {"GetAxisData", [&, which](const Held& h) { return (h.*which)->GetAxisData(&x, &y); }},
    };
  };
  std::vector<std::pair<std::string, Read>> reads = {
      {"ditto GetPosition", [&](const Held& h) { return h.ditto->GetPosition(&x, &y); }},
      {"ditto GetAngle", [&](const Held& h) { return h.ditto->GetAngle(&x); }},
      {"ditto GetScale", [&](const Held& h) { return h.ditto->GetScale(&x); }},
      {"ditto IsFlipped", [&](const Held& h) { return h.ditto->IsFlipped(&flag); }},
      {"ditto GetDetail",
       [](const Held& h) {
         KOVI2DDetail_var out;
         return h.instance->GetDetail(out.Id(), out.Out());
       }},
      {"ditto Get2DMatrix", [&](const Held& h) { return h.instance->Get2DMatrix(numbers); }},
      {"ditto GetDittoChildrenList",
       [](const Held& h) {
         return h.services->GetDittoChildrenList(KOVNew<KOVIUnknownListImpl>());
       }},
      {"ditto GetTrueDittoChildrenList",
       [](const Held& h) {
         return h.services->GetTrueDittoChildrenList(KOVNew<KOVIUnknownListImpl>());
       }},
      {"sheet GetDrawing",
       [](const Held& h) {
         KOVIDftDrawing_var out;
         return h.sheet->GetDrawing(out.Out());
       }},
      {"sheet IsDetail", [&](const Held& h) { return h.sheet->IsDetail(&flag); }},
      {"sheet GetScale", [&](const Held& h) { return h.sheet->GetScale(&x); }},
      {"sheet GetMainView",
       [](const Held& h) {
         KOVIDftView_var out;
         return h.sheet->GetMainView(out.Out());
       }},
      {"sheet GetBackgroundView",
       [](const Held& h) {
         KOVIDftView_var out;
         return h.sheet->GetBackgroundView(out.Out());
       }},
      {"sheet GetDefaultActiveView",
       [](const Held& h) {
         KOVIDftView_var out;
         return h.sheet->GetDefaultActiveView(out.Out());
       }},
      {"sheet GetViews",
       [](const Held& h) {
         KOVIUnknownList_var out;
         return h.sheet->GetViews(out.Out());
       }},
      {"sheet GetProjectionMethod",
       [&](const Held& h) { return h.sheet->GetProjectionMethod(&method); }},
      {"sheet GetGenViewsPosMode",
       [&](const Held& h) { return h.sheet->GetGenViewsPosMode(&mode); }},
      {"sheet IsCurrent", [&](const Held& h) { return h.sheet->IsCurrent(&flag); }},
      {"sheet GetFramePoints",
       [&](const Held& h) { return h.sheet->GetFramePoints(&x, &y, &x, &y); }},
  };
  for (auto& [name, read] : viewReads(&Held::view)) reads.emplace_back("view " + name, read);
  for (auto& [name, read] : viewReads(&Held::detail)) reads.emplace_back("detail " + name, read);

  enum class After { Deletion, UndoAndRedo, Closing };
  for (const After after : {After::Deletion, After::UndoAndRedo, After::Closing}) {
    SCOPED_TRACE(static_cast<int>(after));
    TestDrawing drawing;
    Held held{.sheet = drawing.AddSheet(L"Extra")};
    held.view = drawing.AddView("Front", {100, 100}, KOVDrwViewType::Front, held.sheet);
    held.detail = drawing.AddDetail("Bolt");
    DrawLine(held.detail);
    DrawLine(held.view);
    // The hidden-line view and the alignments are made so that `GetHLRView` and `GetViewLink` have
    // something to answer with while the features live.
    KOVISpecObject_var hiddenLines;
    held.view->GetOrCreateHLRView(hiddenLines.Id(), hiddenLines.Out());
    held.view->AlignWith(drawing.AddView("Side", {200, 100}, KOVDrwViewType::Left, held.sheet));
    held.detail->AlignWith(drawing.AddDetail("Nut"));
    const KOVIDftView_var other = drawing.AddView("Top", {50, 50});
    held.ditto = PlaceDitto(other, held.detail, {20, 30});
    held.instance = held.ditto;
    held.services = held.ditto;
    ASSERT_TRUE(held.ditto && held.view && held.detail && held.sheet);
    // What a living feature cannot answer says nothing of a deleted one.
    std::vector<std::string> answered;
    for (const auto& [name, read] : reads) {
      if (SUCCEEDED(read(held))) answered.push_back(name);
    }
    // There are 17 reads for the view, 17 for the detail, 8 for the ditto and 11 for the sheet, so
    // 49 of the 53 must answer. The count keeps a read from dropping out of the test unnoticed.
    EXPECT_EQ(answered.size(), reads.size() - 4)
        << "Only a detail's hidden-line view, specifications and name literal are missing.";

    // One transaction holds all four deletions, so a single undo and redo below bring everything
    // back and delete it again. The ditto goes before its detail, because deleting the detail
    // would already take the ditto along.
    KOVTransaction transaction(drawing.document);
    for (const KOVBaseUnknown_var& doomed : std::initializer_list<KOVBaseUnknown_var>{
             held.ditto, held.view, held.detail, held.sheet}) {
      ASSERT_EQ(KOVDftModelToolbox::DeleteSpec(doomed), S_OK);
    }
    transaction.Commit();
    if (after == After::UndoAndRedo) {
      ASSERT_EQ(drawing.document->Undo(), S_OK);
      ASSERT_EQ(drawing.document->Redo(), S_OK);
    }
    if (after == After::Closing) drawing.document->Close();
    for (const auto& [name, read] : reads) {
      if (std::ranges::count(answered, name) == 1) {
        EXPECT_TRUE(FAILED(read(held))) << name;
      }
    }
    ExpectLogged({"KOVEDftSheet.cpp", "KOVEDftView.cpp", "KOVEDftView.cpp"});
  }
}

TEST_F(Dittos, TakeNoGeometryAnnotationOrSubSketchOfTheirOwn) {
  const KOVIDftDitto_var ditto = PlaceDitto(view, bolt, {20, 30});
  const KOVI2DWFFactory_var factory = ditto;
  // A ditto does offer the factory interfaces; it is the calls that have to refuse. An element
  // created here would belong to the ditto and not to the detail it shows.
  ASSERT_TRUE(factory);
  const KOVShape2D shapes[] = {KOVMathPoint2D{1, 1},
                               KOVSegment2D{{0, 0}, {5, 5}},
                               KOVPolyline2D{{{0, 0}, {5, 0}, {5, 5}}},
                               KOVArc2D{{0, 0}, 2, 0, 1},
                               KOVEllipse2D{{0, 0}, 3, 2},
                               KOVSpline2D{{{0, 0}, {1, 2}, {3, 1}}}};
  const KOVIDftView_var nut = AddDetail("Nut");
  ExpectUnchanged(document, [&] {
    for (const KOVShape2D& shape : shapes) {
      SCOPED_TRACE(shape.index());
      EXPECT_FALSE(factory->Create(shape));
    }
    KOVI2DDitto_var nested;
    EXPECT_EQ(factory->InstanciateDetail(nut, nested.Id(), nested.Out()), E_FAIL);
    const KOVIDrwAnnotationFactory_var annotations = ditto;
    EXPECT_FALSE(annotations->CreateText("M6", {1, 1}));
    EXPECT_FALSE(annotations->CreateLengthDimension({0, 0}, {10, 0}, 2));
    KOVBaseUnknown_var subSketch;
    EXPECT_EQ(KOVIDrwSubSketchFactory_var(ditto)->Create(subSketch), E_FAIL);
    EXPECT_EQ(KOVIDrwSubSketchWithLinkFactory_var(ditto)->Create(subSketch), E_FAIL);
    EXPECT_FALSE(subSketch);
  });
  // The same kind of call on the detail works, and its result appears in the ditto: the upright
  // line of length 10 extends the box at (20, 30) up to y = 40.
  EXPECT_TRUE(KOVI2DWFFactory_var(bolt)->CreateLine({0, 0}, {0, 10}));
  EXPECT_EQ(Update(), kUpdateSucceeded);
  ExpectShows(ditto, {20, 30, 30, 40});
}

TEST_F(Dittos, TellTheViewersOfTheirDetailWhenAnElementGoes) {
  const KOVBaseUnknown_var hidden = DrawLine(bolt, {0, 5}, {5, 5});
  std::vector<const KOVBaseUnknown*> deleted;
  const auto viewer = KOVNew<KOVEventSubscriber>();
  AddCallback(viewer.Get(), bolt, kModelEvent, [&](const KOVEvent& event) {
    // The class name is checked first, since the cast that follows does not check the type itself.
    if (event.notification->IsA() == std::string_view("KOVDelete")) {
      deleted.push_back(static_cast<KOVModelNotification*>(event.notification)->object.Get());
    }
  });
  // The address is taken before the deletion and is only compared afterwards, never followed.
  const KOVBaseUnknown* const hiddenAt = hidden.Impl();
  KOVDftModelToolbox::DeleteSpec(hidden);
  EXPECT_THAT(deleted, ElementsAre()) << "Nobody shows the detail.";

  const auto viewpoint = KOVNew<KOV2DViewpoint>();
  // Now someone shows the detail, so the deletion of an element is announced on the detail, to
  // which the callback is bound. The first deletion had no such viewpoint and stayed silent.
  ASSERT_EQ(KOVVisManager::GetVisManager()->AttachTo(KOVPathElement(bolt), viewpoint,
                                                     {KOVI2DGeoVisu::ClassId()}),
            S_OK);
  const KOVBaseUnknown* const lineAt = line.Impl();
  KOVDftModelToolbox::DeleteSpec(line);
  KOVVisManager::GetVisManager()->DetachFrom(viewpoint);
  EXPECT_THAT(deleted, ElementsAre(lineAt));
  EXPECT_NE(lineAt, hiddenAt);
}

// Keeps what a visit passes in the order it comes, so that walks can be compared with the lists.
class Collector : public KOVVisitorAdapter {
 public:
  HRESULT Visit(KOVBaseUnknown* object) override {
    seen.Append(object);
    return S_OK;
  }
  KOVListValKOVBaseUnknown_var seen;
};

TEST_F(Dittos, ThePublishedServicesPassEveryArgumentOn) {
  double matrix[6] = {};
  ASSERT_EQ(KOVDfsDittoServices::Get2DMatrix(matrix, 3, 4, 0, 1, 2, 5, true, false), S_OK);
  // A quarter turn about (3, 4); the first axis is doubled and mirrored, the second five times.
  EXPECT_THAT(matrix, testing::Pointwise(testing::DoubleNear(1e-12), {0, -2, -5, 0, 3, 4}));

  const KOVIDftDitto_var ditto = PlaceDitto(view, bolt);
  // The numbers are the first axis (0, 1), the second axis (-1, 0) and the origin (5, 6). The end
  // of the line at (10, 0) therefore lands on (5, 16).
  ASSERT_EQ(KOVDfsDittoServices::SetPosition(ditto, 0, 1, -1, 0, 5, 6, true), S_OK);
  ExpectShows(ditto, {5, 6, 5, 16});

  const KOVIDrwText_var size = Write(bolt, "M6");
  ASSERT_EQ(KOVDfsDittoServices::BecomeModifiable(size, 1), S_OK);
  const auto own = KOVNew<KOVIUnknownListImpl>();
  ASSERT_EQ(KOVDfsDittoServices::GetTrueDittoChildrenList(ditto, own), S_OK);
  ASSERT_EQ(own->Items().Size(), 1);
  const auto shown = KOVNew<KOVIUnknownListImpl>();
  ASSERT_EQ(KOVDfsDittoServices::GetDittoChildrenList(ditto, shown), S_OK);
  EXPECT_THAT(shown->Items(), testing::UnorderedElementsAre(line, own->Items()[1]));
  const auto all = KOVNew<Collector>();
  const auto trueOnes = KOVNew<Collector>();
  const auto asked = KOVNew<Collector>();
  EXPECT_EQ(KOVDfsDittoServices::VisitDittoChildren(ditto, all.Get()), S_OK);
  EXPECT_EQ(KOVDfsDittoServices::VisitTrueDittoChildren(ditto, trueOnes.Get()), S_OK);
  EXPECT_EQ(KOVIDftDittoServices_var(ditto)->VisitDittoChildren(asked.Get()), S_OK);
  EXPECT_THAT(all->seen, testing::UnorderedElementsAre(line, own->Items()[1]));
  EXPECT_THAT(trueOnes->seen, ElementsAre(own->Items()[1]));
  EXPECT_EQ(asked->seen, all->seen);
  EXPECT_EQ(KOVIDftDittoServices_var(bolt)->VisitDittoChildren(asked.Get()), E_FAIL);
  EXPECT_EQ(KOVIDftDittoServices_var(bolt)->VisitTrueDittoChildren(asked.Get()), E_FAIL);
  // The two visits refused by the detail must not have handed over anything either; the collector
  // still holds the line and the text from before.
  EXPECT_EQ(asked->seen.Size(), 2);
  // Taking the property back removes the copy from the ditto.
  ASSERT_EQ(KOVDfsDittoServices::BecomeModifiable(size, 0), S_OK);
  EXPECT_THAT(OwnTextsOf(ditto), ElementsAre());

  EXPECT_EQ(KOVIDftDetailServices_var(bolt)->RefreshDittosVisu(), S_OK);
  EXPECT_EQ(KOVIDftDetailServices_var(ditto)->RefreshDittosVisu(), E_FAIL);
  EXPECT_EQ(KOVDfsDittoServices::ExplodeContext(), S_FALSE);
  bool compatible = false;
  EXPECT_EQ(KOVDfsDittoServices::IsGeomCompatibleModel(bolt, view, compatible), S_OK);
  EXPECT_TRUE(compatible);
  EXPECT_EQ(KOVDfsDittoServices::IsGeomCompatibleModel(bolt, nullptr, compatible), E_INVALIDARG);
}

/// The bolt's drawing serves as a library to another.
class ExternalDetails : public DetailTest {
 protected:
  // Runs after each test, while `user` still exists, because the body of a destructor comes before
  // the destruction of the members. Whatever a test does to copies, it must leave a drawing that
  // passes the audit.
  ~ExternalDetails() override { EXPECT_THAT(Audit(user.document), testing::IsEmpty()); }

  TestDrawing user;
  KOVIDftView_var userView = user.AddView();
};

TEST_F(ExternalDetails, AreCopiedOnceAndGoWithTheirLastDitto) {
  const KOVIDftView_var pair = AddDetail("Pair");
  PlaceDitto(pair, bolt, {0, 5});
  KOVI2DDitto_var first;
  KOVI2DDitto_var second;
  KOVI2DDitto_var nested;
  ExpectUnchanged(document, [&] {
    // Placing the pair brings over both the pair and the bolt that it shows. The two dittos after
    // it find the copy of the bolt and use it, so that copy has three dittos: these two and the
    // one inside the copied pair. The library must not change in any of this.
    nested = PlaceDitto(userView, pair);
    first = PlaceDitto(userView, bolt);
    second = PlaceDitto(userView, bolt);
  });
  const KOVIStandard_var copy = DetailOf(first);
  EXPECT_EQ(DetailOf(second), copy);
  EXPECT_EQ(KOVDfsDetailServices::KOVGetDittosFromDetail(copy).Size(), 3);
  EXPECT_FALSE(copy->IsLocal());
  EXPECT_TRUE(KOVIInstance_var(first)->GetValue("IsDetailExternal")->AsBoolean());
  EXPECT_FALSE(KOVIView_var(copy)->IsCurrent()) << "It lies in no sheet and in no template.";
  EXPECT_TRUE(IsKindOf(KOVISpecObject_var(copy)->GetFeatContainer(), "KOVDrwMirrorCont"));
  // The way back: placed in the drawing it came from, the copy stands for the original, so no copy
  // of a copy is made there.
  EXPECT_EQ(DetailOf(PlaceDitto(view, copy)), bolt);

  // A copy does not follow its source. After the change in the library the user's drawing is still
  // up to date and shows the line with its old length of 10.
  line->SetShape(KOVSegment2D{{0, 0}, {99, 0}});
  ASSERT_EQ(user.Update(), kUpdateSucceeded);
  EXPECT_TRUE(KOVISpecObject_var(first)->IsUpToDate());
  ExpectShows(nested, {0, 5, 10, 5});

  KOVDftModelToolbox::DeleteSpec(first);
  KOVDftModelToolbox::DeleteSpec(second);
  // The copied pair still shows the copy of the bolt. Only when the ditto of the pair goes are
  // both copies without a ditto, and the second goes as a result of the first.
  EXPECT_TRUE(copy);
  ExpectUndoable(user.document, [&] { KOVDftModelToolbox::DeleteSpec(nested); });
  EXPECT_FALSE(copy);
}

TEST_F(ExternalDetails, StayWhenTheirLastDittoGoesWithAClosingContainer) {
  const KOVI2DDitto_var ditto = PlaceDitto(userView, bolt);
  const KOVIStandard_var copy = DetailOf(ditto);
  // Taken out with `Remove` instead of `DeleteSpec`, the ditto is deleted as well, but its copy is
  // not cleaned up after it.
  KOVISpecObject_var(userView)->Remove(ditto, 1);
  EXPECT_FALSE(ditto);
  EXPECT_TRUE(copy);
}

TEST_F(ExternalDetails, CannotCarryADetailBackIntoItself) {
  const KOVIDftView_var holder = user.AddDetail("Holder");
  PlaceDitto(holder, bolt);
  // The holder shows a copy of the bolt, not the bolt. The check has to go on from a copy to its
  // source, across the two drawings, to find the circle.
  ExpectUnchanged(document, [&] { EXPECT_FALSE(PlaceDitto(bolt, holder)); });
}

TEST_F(ExternalDetails, CanBeExposedOrIsolated) {
  const KOVI2DDitto_var ditto = PlaceDitto(userView, bolt);
  const KOVBaseUnknown_var copy = DetailOf(ditto);
  EXPECT_EQ(KOVDfsDittoServices::IsolateFromExternalReference(ditto), S_OK);
  // The isolated copy is no longer tied to the bolt, so the next ditto of the bolt needs a new
  // copy.
  EXPECT_NE(DetailOf(PlaceDitto(userView, bolt)), copy);

  KOVIView_var exposed;
  EXPECT_EQ(KOVDfsDittoServices::Exposes(copy, exposed.Id(), exposed.Out(), user.sheet),
            E_INVALIDARG);
  const KOVIDftSheet_var details = user.AddSheet(L"Details", true);
  // Exposing works only on a sheet for details. The ditto then shows the exposed detail, the
  // hidden copy is gone, and there is nothing left to expose.
  ASSERT_EQ(KOVDfsDittoServices::Exposes(copy, exposed.Id(), exposed.Out(), details), S_OK);
  EXPECT_EQ(exposed->GetSheet(), details);
  EXPECT_EQ(DetailOf(ditto), exposed);
  EXPECT_EQ(KOVDfsDittoServices::IsDittoExposable(ditto), S_FALSE);
  EXPECT_FALSE(copy);
}

TEST_F(ExternalDetails, ACopyThatAnUndoTiesToItsSourceAgainServesTheNextDitto) {
  const KOVIDftView_var nut = AddDetail("Nut");
  const KOVI2DDitto_var ditto = PlaceDitto(userView, bolt);
  const KOVBaseUnknown_var copy = DetailOf(ditto);
  // Each edit is a transaction of its own, and the second brings in a further copy after the first
  // has cut the tie. Two undos restore the tie, and the search for an existing copy has to see
  // that instead of remembering the isolation.
  for (const auto& edit : std::initializer_list<std::function<void()>>{
           [&] { KOVDfsDittoServices::IsolateFromExternalReference(ditto); },
           [&] { PlaceDitto(userView, nut); }}) {
    KOVTransaction transaction(user.document);
    edit();
    transaction.Commit();
  }
  ASSERT_EQ(user.document->Undo(), S_OK);
  ASSERT_EQ(user.document->Undo(), S_OK);
  EXPECT_EQ(DetailOf(PlaceDitto(userView, bolt)), copy);
}

/// Whether a walk from `placed` comes to `target` through what details show: from a copy to its
/// source, and from a detail through each ditto below it, not into the ditto, to the ditto's
/// detail.
bool ShowsAtAnyDepth(KOVFeature& placed, const KOVFeature& target) {
  std::vector<KOVFeature*> open{&placed};
  std::set<const KOVFeature*> seen{&placed};
  const auto reach = [&](KOVFeature* next) {
    // A feature enters the list at most once, so the walk ends even when details show one another
    // in a circle, and shared details are not walked twice.
    if (next != nullptr && seen.insert(next).second) open.push_back(next);
  };
  while (!open.empty()) {
    KOVFeature& detail = *open.back();
    open.pop_back();
    if (&detail == &target) return true;
    // The same reference leads from a copy to its source and, further down, from a ditto to the
    // detail it shows. A detail with no source has none, which `reach` leaves out.
    reach(detail.Target(KOVFeature::kReference));
    detail.ForEachBelow([&](KOVFeature& below) {
      if (!Is<KOVI2DDitto>(&below)) return true;
      reach(below.Target(KOVFeature::kReference));
      return false;
    });
  }
  return false;
}

// Details of three drawings that show one another at random, from sub-sketches within sub-sketches
// too, with dittos in views, copies of one another's details and of copies, some made before their
// source came to show more; some dittos and details deleted again, dittos made to show another
// detail, edits undone, redone and aborted in any drawing, and a drawing closed.
TEST_F(ExternalDetails, TheCheckForADetailHoldingItselfAnswersAsAWalkThroughAllThatIsShown) {
  int cycles = 0;
  int checks = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    // All choices come from the one generator, so a failing seed can be run again with the same
    // steps. The conditions below also draw numbers when their branch is not taken; a new branch
    // therefore changes all later steps of each seed.
    const auto any = [&](const auto& list) { return list[random() % list.size()]; };
    std::array<TestDrawing, 3> drawings;
    std::vector<KOVFeature_var> details;
    std::vector<KOVFeature_var> holders;
    std::vector<KOVFeature_var> dittos;
    for (TestDrawing& drawing : drawings) {
      for (int count = 0; count < 3; ++count) details.push_back(drawing.AddDetail());
    }
    holders = details;
    for (TestDrawing& drawing : drawings) holders.push_back(drawing.AddView());
    const auto live = [](const KOVFeature_var& feature) { return !feature->IsNull(); };
    const auto expectSameAnswer = [&](const KOVFeature_var& target, const KOVFeature_var& placed) {
      // The lists keep features that were deleted, undone or closed away, since a redo or undo may
      // bring them back. Dead ones are passed over at each use instead.
      if (target->IsNull() || placed->IsNull()) return;
      bool cycle = false;
      ASSERT_EQ(KOVDbiDittoServices::KOVCheckForDetailCycle(target, placed, cycle), S_OK);
      ASSERT_EQ(cycle, ShowsAtAnyDepth(*placed, *target)) << "Seed " << seed;
      cycles += cycle ? 1 : 0;
      ++checks;
    };
    // Each edit goes in a transaction of the drawing that it changes, or is aborted there.
    const auto edit = [&](const KOVFeature_var& in, const std::function<void()>& change) {
      const KOVDocument_var document = KOVDocumentOf(in);
      // A feature of the closed drawing has no document any more, and the edit is then left out.
      if (!document || FAILED(document->BeginTransaction())) return;
      change();
      if (random() % 8 == 0) {
        document->AbortTransaction();
      } else {
        document->CommitTransaction();
      }
    };
    for (int step = 0; step < 60; ++step) {
      const KOVFeature_var holder = any(holders);
      // 12 to 23, half of the numbers, place a ditto. A smaller number whose condition fails falls
      // through to the branches after it, so with a dead holder a choice of 1 deletes a ditto, if
      // there are any.
      if (const unsigned choice = random() % 24; choice < 3 && live(holder)) {
        edit(holder, [&] {
          const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", holder->Container());
          KOVIDescendants_var(holder)->Append(subSketch);
          holders.push_back(subSketch);
        });
      } else if (choice < 5 && !dittos.empty()) {
        const KOVFeature_var doomed = any(dittos);
        if (live(doomed)) edit(doomed, [&] { KOVDftModelToolbox::DeleteSpec(doomed); });
      } else if (const KOVFeature_var doomed = any(details); choice < 6 && live(doomed)) {
        edit(doomed, [&] { KOVDftModelToolbox::DeleteSpec(doomed); });
      } else if (choice < 9) {
        const KOVDocument_var document = any(drawings).document;
        if (choice < 8) {
          document->Undo();
        } else {
          document->Redo();
        }
      } else if (const KOVFeature_var ditto = dittos.empty() ? nullptr : any(dittos);
                 choice < 11 && ditto && live(ditto)) {
        const KOVFeature_var detail = any(details);
        if (live(detail)) {
          edit(ditto, [&] {
            KOVDbiDittoServices::ReplaceDetail(ditto, detail, true, false, random() % 2 == 0,
                                               false);
          });
        }
      } else if (choice == 11 && step > 20 && drawings[2].document->GetRootContainer()) {
        drawings[2].document->Close();
      } else if (const KOVFeature_var detail = any(details); live(holder) && live(detail)) {
        edit(holder, [&] {
          if (const KOVFeature_var placed = PlaceDitto(holder, detail)) dittos.push_back(placed);
        });
      }
      // Placing a detail from another drawing makes a copy that is known only through its ditto.
      // Adding it here lets later steps place copies, and copies of copies, too.
      for (const KOVFeature_var& ditto : dittos) {
        const KOVFeature_var shown = ditto->Target(KOVFeature::kReference);
        if (shown && std::ranges::find(details, shown) == details.end()) details.push_back(shown);
      }
      expectSameAnswer(any(details), any(details));
    }
    // At the end each detail is checked against each other one and itself, in both directions.
    for (const KOVFeature_var& target : details) {
      for (const KOVFeature_var& placed : details) expectSameAnswer(target, placed);
    }
  }
  // Between a tenth and a half of the checks must find a circle. Otherwise a check that gives the
  // same answer nearly all the time could pass.
  EXPECT_GT(cycles, checks / 10);
  EXPECT_LT(cycles, checks / 2);
}

TEST_F(ExternalDetails, OfALongChainAreDrawnAndGoOnAShortStack) {
  const KOVIDftView_var first = AddDetail();
  KOVIDftView_var last = first;
  for (int level = 0; level < 500; ++level) {
    const KOVIDftView_var next = AddDetail();
    ASSERT_TRUE(PlaceDitto(last, next, {0.1, 0}));
    last = next;
  }
  PlaceDitto(last, bolt);
  const KOVI2DDitto_var own = PlaceDitto(view, first, {0, 2});
  {
    const auto recorded = KOVNew<RecordedLine>(KOVSegment2D{{0, 0}, {10, 0}});
    const Staged staged = Replace<KOVI2DGeoVisu>(line, recorded);
    EXPECT_NE(Printed(view).find("<path"), std::string::npos);
    EXPECT_EQ(recorded->count, 1) << "The detail is drawn once for all its dittos.";
    EXPECT_LT(std::abs(StackPosition() - recorded->frame), kShortStack);
  }
  // 500 dittos, each shifted by 0.1, move the line by 50, and the ditto in the view lifts it by 2.
  ExpectShows(own, {50, 2, 60, 2});

  // Counts the mirrors of the user's drawing that hold a detail, which leaves out mirrors that
  // stay behind empty.
  const auto copies = [&] {
    KOVListValKOVBaseUnknown_var mirrors;
    KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(user.container, mirrors);
    int count = 0;
    for (const KOVIContainer_var mirror : mirrors)
      count += mirror->FindMember("KOVI2DDetail") ? 1 : 0;
    return count;
  };
  const KOVI2DDitto_var placed = PlaceDitto(userView, first);
  // The first detail, the 500 after it and the bolt make 502. Deleting the one ditto in the view
  // must then clear the whole chain.
  EXPECT_EQ(copies(), 502);
  ExpectShows(placed, {50, 0, 60, 0});
  KOVDftModelToolbox::DeleteSpec(placed);
  EXPECT_EQ(copies(), 0);
}

TEST_F(ExternalDetails, HaveTheirMirrorRepairedBeforeTheyGo) {
  const KOVI2DDitto_var ditto = PlaceDitto(userView, bolt);
  // Fetched while the ditto still exists, as the way to the mirror leads through the copy that
  // goes with it.
  const KOVIContainer_var mirror = KOVISpecObject_var(DetailOf(ditto))->GetFeatContainer();
  // Damages the mirror by taking out the containers inside it. The deletion of the ditto has to
  // restore them, and the check of the structure succeeds afterwards.
  for (const KOVBaseUnknown_var& member : mirror->ListMembers("KOVIContainer")) KOVFEDelete(member);
  KOVDftModelToolbox::DeleteSpec(ditto);
  EXPECT_EQ(KOVDbiMirrorContToolbox::CheckInternalStructure(mirror), S_OK);
  EXPECT_FALSE(mirror->FindMember("KOVI2DDetail"));
}

TEST_F(ExternalDetails, AMirrorThatCannotBeRepairedIsReportedAndTheDittoStillGoes) {
  const KOVI2DDitto_var ditto = PlaceDitto(userView, bolt);
  const KOVIContainer_var mirror = KOVISpecObject_var(DetailOf(ditto))->GetFeatContainer();
  for (const KOVBaseUnknown_var& member : mirror->ListMembers("KOVIContainer")) KOVFEDelete(member);
  // The same damage, but without the interface that the repair needs. The problem is logged and
  // the mirror stays incomplete, yet this must not keep the user from deleting the ditto.
  const Staged noRelatives = Hide<KOVITriContRelatives>(mirror);
  KOVDftModelToolbox::DeleteSpec(ditto);
  ExpectLogged({"no KOVITriContRelatives on mirror", "no KOVITriContRelatives on mirror"});
  EXPECT_FALSE(ditto);
  EXPECT_EQ(KOVDbiMirrorContToolbox::CheckInternalStructure(mirror), S_FALSE);
}

}  // namespace
