/*
 * Checks what a sheet keeps besides its views: the print area, the positioning mode of generated
 * views, the dimension flag, the generated dimensions, and what it shows to a visitor. The fixture
 * holds one sheet under several interfaces, so a value written through one can be read through
 * another or straight from the attributes of the feature. Failures are provoked by damaging an
 * attribute or hiding an interface, and are then checked by status, by log and by the document
 * staying unchanged.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "DrawingTest.h"
#include "KOVDftSheetSettings.h"
#include "KOVDftStandard.h"
#include "KOVQntParameters.h"
#include "KOVSheetAdapter.h"

namespace {

using testing::ElementsAre;
using Area = std::array<double, kPrintAreaValueCount>;

// Declares the print area as text, so a write of the four numbers into a feature of this type is
// refused.
const KOVStartup kMisfitSheet{
    "MisfitSheet", "Test.feat", kFeatureType, {attr::String("PrintAreaData")}};

class SheetSettingsTest : public DrawingTest {
 protected:
  // Drops the status of the call: a read that sets nothing shows as -1.
  int Mode() const {
    int mode = -1;
    generative->GetGenViewsPosMode(mode);
    return mode;
  }

  KOVIDibPrintArea_var printArea = sheet;
  KOVIGenerativeSheet_var generative = sheet;
  KOVFeature_var feature = sheet;
};

TEST_F(SheetSettingsTest, ThePrintAreaIsKeptAndTellsWhetherItIsActive) {
  Area read{};
  EXPECT_EQ(printArea->GetPrintArea(read.data()), E_FAIL);
  const Area area{-5, 10, 0, 200};
  ExpectUndoable(document, [&] { EXPECT_EQ(printArea->SetPrintArea(area.data()), S_OK); });
  // Three answers are told apart: E_FAIL without an area, S_FALSE with one that is not active,
  // S_OK with an active one.
  EXPECT_EQ(printArea->GetPrintArea(read.data()), S_FALSE);
  EXPECT_EQ(read, area);
  EXPECT_EQ(printArea->SetPrintAreaActivationState(true), S_OK);
  EXPECT_EQ(KOVIDft2DPrintArea_var(sheet)->GetPrintArea(read.data()), S_OK);

  ExpectUnchanged(document, [&] {
    // The third value, -1, lies below the first, 0. The temporary array lives until the whole
    // statement ends, so its pointer holds for the call.
    EXPECT_EQ(printArea->SetPrintArea(Area{0, 0, -1, 1}.data()), E_UNEXPECTED);
    EXPECT_EQ(printArea->SetPrintArea(Area{0, 0, 1, NAN}.data()), E_UNEXPECTED);
    EXPECT_EQ(printArea->SetPrintArea(nullptr), E_UNEXPECTED);
  });
  ExpectLogged({"BOOL IS FALSE", "BOOL IS FALSE", "ON POINTER "});

  feature->SetDouble("PrintAreaData", 7);
  // Cleared so that the check after the call proves that a failed read writes nothing into the
  // array.
  read = {};
  EXPECT_EQ(printArea->GetPrintArea(read.data()), E_FAIL);
  EXPECT_EQ(read, Area{});
  ExpectLogged({"Bad data structure"});
}

TEST_F(SheetSettingsTest, ARefusedWriteOfThePrintAreaIsAFailure) {
  const KOVMetaClass& interface = KOVIDibPrintArea::MetaObject();
  // Lends the misfit type the very implementation that a real sheet uses for this interface, so
  // the sheet's own code runs against the text attribute.
  const Staged likeASheet(kMisfitSheet.Type(), interface,
                          *feature->GetMetaObject().Resolve(interface));
  const KOVIDibPrintArea_var misfit = KOVFeature::Create(kMisfitSheet, container);
  EXPECT_EQ(misfit->SetPrintArea(Area{0, 0, 1, 1}.data()), E_UNEXPECTED);
  KOVFeature_var(misfit)->Erase();
}

TEST_F(SheetSettingsTest, OnlyTheTwoPositioningModesAreReadOrWritten) {
  // A new sheet already has this mode, so setting it again succeeds with S_FALSE, not S_OK.
  EXPECT_EQ(generative->SetGenViewsPosMode(KOVGenViewsFixedCenter), S_FALSE);
  EXPECT_EQ(generative->SetGenViewsPosMode(KOVGenViewsFixedAxis), S_OK);
  EXPECT_EQ(generative->SetGenViewsPosMode(2), E_FAIL);
  EXPECT_EQ(Mode(), KOVGenViewsFixedAxis);
  ExpectLogged({"Corrupted sheet attribute"});

  feature->Unset("GenViewPosMode");
  ExpectUnchanged(document, [&] { EXPECT_EQ(generative->SetGenViewsPosMode(0), E_FAIL); });
  ExpectLogged({"Unknown pos mode.", "KOVEDftSheetAdapter::SetGenViewsPosMode\n"});
}

TEST_F(SheetSettingsTest, ClientsSetThePositioningModeAndTheDimensionFlag) {
  int mode = -1;
  EXPECT_EQ(sheet->SetGenViewsPosMode(KOVGenViewsFixedCenter), S_FALSE);
  ExpectUndoable(document, [&] {
    EXPECT_EQ(sheet->SetGenViewsPosMode(KOVGenViewsFixedAxis), S_OK);
    EXPECT_EQ(sheet->SetGenDimFlag(true), S_OK);
  });
  EXPECT_EQ(sheet->GetGenViewsPosMode(&mode), S_OK);
  EXPECT_EQ(mode, KOVGenViewsFixedAxis);
  EXPECT_TRUE(feature->GetBoolean("GenDimFlag"));
  EXPECT_EQ(sheet->GetGenViewsPosMode(nullptr), E_INVALIDARG);

  // The client calls reach the mode and the flag through these two interfaces; without them each
  // of the three calls fails and logs one line.
  const Staged noModes = Hide<KOVIGenerativeSheet>(sheet);
  const Staged noFlag = Hide<KOVIGenDimSheet>(sheet);
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(sheet->SetGenViewsPosMode(KOVGenViewsFixedCenter), E_UNEXPECTED);
    EXPECT_EQ(sheet->GetGenViewsPosMode(&mode), E_UNEXPECTED);
    EXPECT_EQ(sheet->SetGenDimFlag(false), E_UNEXPECTED);
  });
  ExpectLogged({"NULL handler", "NULL handler", "NULL handler"});
}

TEST_F(SheetSettingsTest, AStyleSetsThePaperAndThePositioningMode) {
  const auto apply = [&](const char* style) {
    return KOVDftStandardToolbox::ApplyStyle(sheet, "Sheet", style,
                                             DftStyleApplyContext::Modification);
  };
  ExpectUndoable(document, [&] { EXPECT_EQ(apply("A4 Portrait"), S_OK); });
  EXPECT_EQ(Mode(), KOVGenViewsFixedAxis);
  EXPECT_EQ(KOVIDftSheetFormat_var(sheet)->GetPaperSize(), (KOVPaperSize{210, 297}));
  ExpectUnchanged(document, [&] { EXPECT_EQ(apply("B Landscape"), E_INVALIDARG); });
  EXPECT_EQ(apply("Default"), S_OK);
  EXPECT_EQ(Mode(), KOVGenViewsFixedCenter);
}

TEST_F(SheetSettingsTest, TheFirstGeneratedDimensionsAreReadAndAllAreRemoved) {
  EXPECT_FALSE(generative->GetGenDim());
  KOVList<KOVFeature_var> added;
  for (int count = 0; count < 3; ++count) added.Append(KOVFeature::Create("DrwGenDim", container));
  for (const KOVFeature_var& each : added) generative->SetGenDim(each);
  // Lists count from 1: of the three dimensions set, the one set first is returned.
  EXPECT_EQ(generative->GetGenDim(), added[1]);

  ExpectUndoable(document, [&] { generative->RemoveGenDims(); });
  // A handle tests false once its feature is erased, so the dimensions themselves are gone and not
  // just the sheet's references to them.
  for (const KOVFeature_var& each : added) EXPECT_FALSE(each);
}

TEST_F(SheetSettingsTest, ASheetPublishesItsNameAndScaleFirstAndOnce) {
  struct Recorder : KOVVisitorAdapter {
    HRESULT Visit(KOVBaseUnknown* object) override {
      seen.Append(object);
      return S_OK;
    }
    KOVListValKOVBaseUnknown_var seen;
  };
  const KOVIDftView_var view = AddView();
  const KOVBaseUnknown_var alias = feature->GetSpecObject("Alias");
  Recorder recorder;
  KOVIParmPublisher_var(sheet)->VisitChildren(&recorder, 0);
  EXPECT_EQ(recorder.seen[1], alias);
  EXPECT_EQ(recorder.seen[2], feature->GetSpecObject("Scale"));
  EXPECT_THAT(recorder.seen, testing::Contains(alias).Times(1));
  EXPECT_THAT(recorder.seen, testing::Contains(view));

  KOVTransaction aborted(document);
  feature->Unset("Scale");
  // The transaction is not committed, so the scale is missing only for the rest of this test.
  // Without it the walk ends after the name, and the view is not visited either.
  recorder.seen.RemoveAll();
  KOVIParmPublisher_var(sheet)->VisitChildren(&recorder, 0);
  EXPECT_THAT(recorder.seen, ElementsAre(alias));
  ExpectLogged({"ON POINTER "});
}

TEST_F(SheetSettingsTest, AListingOfASheetFromWithinAWalkIsDoneBeforeTheWalkGoesOn) {
  // A visitor that, when it meets the name of the sheet in a walk of the drawing, lists the
  // children of the sheet itself: the listing is done by the time the walk goes on.
  struct Listing : KOVVisitorAdapter {
    HRESULT Visit(KOVBaseUnknown* object) override {
      log->push_back({this, object});
      // The inner visitor has no inner one of its own, so the listing that it makes does not start
      // another.
      if (inner != nullptr && object == alias)
        KOVIParmPublisher_var(sheet)->VisitChildren(inner, 0);
      return S_OK;
    }
    // Both visitors write to one log, which puts the two walks in a single order; the first half
    // of an entry tells whose it is.
    std::vector<std::pair<const KOVIVisitor*, const KOVBaseUnknown*>>* log = nullptr;
    KOVIVisitor* inner = nullptr;
    const KOVBaseUnknown* alias = nullptr;
    KOVBaseUnknown_var sheet;
  };
  const KOVIDftView_var view = AddView();
  std::vector<std::pair<const KOVIVisitor*, const KOVBaseUnknown*>> log;
  Listing inner;
  inner.log = &log;
  Listing outer;
  outer.log = &log;
  outer.inner = &inner;
  outer.alias = feature->GetSpecObject("Alias").Get();
  outer.sheet = sheet;
  // Starts at the father of the sheet, and with 1 the walk also reaches the sheet's own name and
  // scale.
  KOVIParmPublisher_var(feature->Father())->VisitChildren(&outer, 1);

  const auto scale = std::ranges::find(log, std::pair<const KOVIVisitor*, const KOVBaseUnknown*>{
                                                &outer, feature->GetSpecObject("Scale").Get()});
  ASSERT_NE(scale, log.end());
  // In a listing the view comes after the name and the scale. Finding it before the outer walk's
  // scale shows that the inner listing got past these two, and the next check that nothing of it
  // came later.
  EXPECT_TRUE(std::ranges::any_of(log.begin(), scale, [&](const auto& seen) {
    return seen == std::pair<const KOVIVisitor*, const KOVBaseUnknown*>{&inner, view.Impl()};
  }));
  EXPECT_TRUE(
      std::none_of(scale, log.end(), [&](const auto& seen) { return seen.first == &inner; }));
}

}  // namespace
