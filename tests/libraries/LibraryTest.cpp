/*
 * Publishes details and annotations of a drawing as library templates through KOVDbiLibraryToolbox
 * and checks the results. The fixture builds three nested details; a test usually imports some of
 * them, then follows the dittos of the new templates back to their sources, or reads their
 * thumbnails from the warehouse. Failures are staged by replacing or hiding an interface of an
 * object, and the log is then compared with the expected messages. The template store, the
 * settings repositories and the warehouse are reached through global access points, so tests
 * restore what they change there. After a test body, the fixture audits the documents of the
 * templates still in the store.
 */
#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDbiCCPToolbox.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDftViewPositioning.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVDrwContainers.h"
#include "KOVDrwDressUp.h"
#include "KOVPLMDwh.h"
#include "KOVPLMLibraries.h"
#include "KOVPLMStore.h"
#include "KOVPageFormats.h"
#include "KOVProductStructure.h"
#include "KOVQntTypes.h"
#include "KOVScopeGuard.h"
#include "KOVSettings.h"
#include "ListWithAGap.h"
#include "TestDittos.h"

namespace {

using Objects = KOVListValKOVBaseUnknown_var;
using Toolbox = KOVDbiLibraryToolbox;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A null handle, passed where no standard is named; details that carry a standard of their own are
// still imported with it.
const KOVBaseUnknown_var kOwnStandard;

KOVBaseUnknown_var MainOf(const KOVIDifTemplateLibraryAccess_var& component) {
  KOVBaseUnknown_var main;
  component->GetMainObject(main);
  return main;
}

// The handle lists in these tests count from 1, so the first ditto of the result is
// DittosIn(owner)[1].
KOVList<KOVI2DDitto_var> DittosIn(const KOVISketch_var& owner) {
  return ListOf<KOVI2DDitto>(owner->GetComponents(KOVI2DDitto::ClassName()));
}

/// The template that the external detail of a ditto is a copy from.
KOVBaseUnknown_var TemplateBehind(const KOVI2DDitto_var& ditto) {
  // GetSource yields the main object that the copy was taken from, and the second call leads from
  // there to the component. The result can therefore be compared directly with an entry of Import.
  // It is null for a copy that has been isolated from its source.
  KOVBaseUnknown_var source;
  KOVIStandard_var(ditto->Detail())->GetSource(source.Id(), source.Out());
  return KOVDibPLMComponentsToolbox::GetPLMRepresentation(source);
}

std::array<double, 4> Bounds(const KOVI2DGeoVisu_var& object) {
  const KOVMathBox2D box = object->BuildRep()->GetBoundingElement();
  return {box.xMin, box.yMin, box.xMax, box.yMax};
}

// Keeps the order of the list, which matters because the tests compare it with ElementsAre.
std::vector<std::string> Names(const auto& objects) {
  std::vector<std::string> names;
  for (const auto& object : objects) names.push_back(KOVAliasOf(object));
  return names;
}

// Lists the templates in the order of the store. That differs from the output order of an import:
// a template comes here after the templates it shows.
KOVList<KOVIDifTemplateLibraryAccess_var> AllTemplates() {
  return ListOf<KOVIDifTemplateLibraryAccess>(KOVPLMStore::List());
}

// The stream is looked up by the physical identifier of the component together with the stream
// name. The optional is empty if no such stream was written.
std::optional<KOVStampedStream> Thumbnail(const KOVIPLMComponent_var& component) {
  return GetDwhFactory()->ReadStream({component->GetAdpID()->GetPhysicalID()}, "Thumbnail");
}

// A failure is recorded without ending the test, so the caller goes on with whatever handle the
// call left, possibly a null one.
KOVBaseUnknown_var Instantiate(const KOVI2DTemplateLibraryInstanciate_var& component,
                               const KOVBaseUnknown_var& view) {
  KOVBaseUnknown_var instance;
  EXPECT_EQ(component->Instanciate(view, instance), S_OK);
  return instance;
}

/// A flange shows a joint, which shows a bolt; they are listed in that order.
class LibraryTest : public DrawingTest {
 protected:
  // The boxes that later tests expect follow from these numbers. The bolt spans 4 by 2 and sits at
  // x = 10 in the joint, whose own line is 30 high, so the joint spans (0, 0) to (14, 30). The
  // joint sits at x = 100 in the flange, whose own line starts at (-5, -5), so the flange spans
  // (-5, -5) to (114, 30).
  LibraryTest() {
    DrawLine(bolt, {0, 0}, {4, 2});
    DrawLine(joint, {0, 0}, {0, 30});
    DrawLine(flange, {-5, -5}, {0, 0});
    PlaceDitto(joint, bolt, {10, 0});
    PlaceDitto(flange, joint, {100, 0});
  }
  // Runs after the locals of the test body are gone but before the members are destroyed. Every
  // test that leaves templates in the store thus has their documents audited without asking for
  // it.
  ~LibraryTest() override {
    for (const auto& each : AllTemplates()) {
      EXPECT_THAT(Audit(PCCMemRPXRepReference_var(each)->Document()), IsEmpty());
    }
  }

  // Checks for S_OK without stopping the test, so it suits imports that should succeed. Tests that
  // expect another status call the toolbox directly.
  Objects Import(const Objects& features) {
    Objects templates;
    EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures(features, bag, templates, kOwnStandard), S_OK);
    return templates;
  }

  // Members are initialised in the order of declaration, and that is the order in which the
  // details are created on their sheet. Reordering these three lines would change the names
  // expected wherever a whole sheet or drawing is imported.
  KOVIDftView_var flange = AddDetail("Flange");
  KOVIDftView_var joint = AddDetail("Joint");
  KOVIDftView_var bolt = AddDetail("Bolt");
  // Shared by the imports of a test and alive until the fixture is destroyed. A test that unloads
  // a template uses a shorter-lived bag of its own instead.
  KOVOmbLifeCycleRootsBag bag;
};

TEST_F(LibraryTest, NestedDetailsBecomeTemplatesThatShowEachOther) {
  KOVIDrwAnnotationFactory_var(bolt)->CreateText("M12", {1, 1});
  Objects templates;
  // The joint is given twice, once by itself and once through the drawing. It yields one template,
  // at the place of its first mention, and the rest of the drawing follows as flange and bolt.
  ExpectUnchanged(document, [&] { templates = Import({joint, drawing}); });

  ASSERT_THAT(Names(templates), ElementsAre("Joint", "Flange", "Bolt"));
  // A template is made after those it shows, because its dittos must have something to refer to:
  // bolt, then joint, then flange.
  EXPECT_THAT(Names(AllTemplates()), ElementsAre("Bolt", "Joint", "Flange"));
  EXPECT_EQ(TemplateBehind(DittosIn(MainOf(templates[1]))[1]), templates[3]);
  const KOVI2DDitto_var inFlange = DittosIn(MainOf(templates[2]))[1];
  EXPECT_EQ(TemplateBehind(inFlange), templates[1]);
  // Goes two levels down: the flange's copy of the joint has a ditto of its own, which must lead
  // to the template of the bolt and not to the bolt in the drawing.
  EXPECT_EQ(TemplateBehind(DittosIn(inFlange->Detail())[1]), templates[3]);
  EXPECT_EQ(KOVIView_var(MainOf(templates[3]))->GetDressUp()->GetTextList().Size(), 1);
  EXPECT_EQ(Bounds(MainOf(templates[2])), Bounds(flange));
  for (const KOVIPLMComponent_var each : templates) {
    EXPECT_EQ(each->GetSaveStatus(), KOVPLMSaveStatus::Saved);
  }
  // The cloning mode is a global state, so an import that left it on would affect whatever is done
  // next.
  EXPECT_FALSE(KOVDbiCCPToolbox::IsTemplateCloningModeOn());
}

TEST_F(LibraryTest, ADittoPastedFromTheClipboardAfterItsDetailWasDeletedIsImportedWithItsCopy) {
  TestDrawing other;
  const KOVIDftView_var holder = other.AddDetail("Holder");
  KOVClipboard clipboard;
  // The copied ditto shows the bolt. Both its owner and the bolt are deleted before pasting, so
  // the clipboard's content has to bring the bolt along.
  clipboard.Copy({DittosIn(joint)[1]});
  KOVFEDelete(joint);
  KOVFEDelete(bolt);
  ASSERT_EQ(clipboard.Paste(holder).Size(), 1);

  const Objects templates = Import({other.drawing});
  EXPECT_THAT(Names(templates), ElementsAre("Holder", "Bolt"));
}

TEST_F(LibraryTest, AnnotationsComeFirstAndDetailsThatWereOnlyNeededAreListedLast) {
  const KOVIAlias_var note = KOVIDrwAnnotationFactory_var(AddView())->CreateText("Weld", {});
  note->SetAlias("Note");
  // Flange and note keep the order in which they were asked for. Joint and bolt follow, since they
  // come in only because the flange needs them. The store shows the order of creation instead: the
  // note first, then the details from the innermost outwards.
  const Objects templates = Import({flange, sheet, note});
  EXPECT_THAT(Names(templates), ElementsAre("Flange", "Note", "Joint", "Bolt"));
  EXPECT_THAT(Names(AllTemplates()), ElementsAre("Note", "Bolt", "Joint", "Flange"));
  EXPECT_EQ(KOVIDrwText_var(MainOf(templates[2]))->GetText(), "Weld");
}

TEST_F(LibraryTest, EachDetailSheetBecomesAClassUnderItsCleanedName) {
  // This second detail sheet stays empty, which shows that a sheet without details still gets a
  // class. Its name mixes characters that are replaced with some that are kept.
  AddSheet(L"Écrous: é[ç] µ/ü", true);
  const PLMILibrary_var library = PLMLibraryInterfacesServices::CreateLibrary("Parts");
  ASSERT_EQ(Toolbox::ImportAllTemplatesIntoLibrary(drawing, library,
                                                   KOVDftStandardToolbox::GetCurrentStandard(bolt)),
            S_OK);

  const KOVList<PLMIClass_var> classes = library->ListClasses();
  ASSERT_EQ(classes.Size(), 2);
  EXPECT_THAT(Names(classes[1]->ListItems()), ElementsAre("Flange", "Joint", "Bolt"));
  // The colon and the micro sign become underscores, the square brackets become round ones, and
  // the small e and c lose their accents. The capital É, the slash and the ü stay as they are.
  EXPECT_EQ(KOVIPLMComponent_var(classes[2])->GetAttribute("name"), "Écrous_ e(c) _/ü");
  EXPECT_TRUE(classes[2]->ListItems().IsEmpty());

  // Nothing to import is no error and gives S_FALSE. Something to import with an empty list in
  // place of the library is an error, and it is logged.
  EXPECT_EQ(Toolbox::ImportAllTemplatesIntoLibrary(Objects{}, library, nullptr), S_FALSE);
  EXPECT_EQ(Toolbox::ImportAllTemplatesIntoLibrary(Objects{drawing}, Objects{}, nullptr),
            E_UNEXPECTED);
  ExpectLogged({"BOOL IS FALSE"});
}

TEST_F(LibraryTest, AThumbnailIsAPictureOfTheDetail) {
  const auto thumbnail = Thumbnail(Import({flange})[1]);
  ASSERT_TRUE(thumbnail);
  constexpr int kSizeOffset = 16;  // of the width and height in a PNG
  // PNG stores both numbers as four bytes, the highest first: 0x190 is 400 and 0x12C is 300. The
  // length is passed explicitly because the literal contains zero bytes, at the first of which the
  // string would otherwise end.
  EXPECT_EQ(thumbnail->bytes.substr(kSizeOffset, 8), std::string("\0\0\1\x90\0\0\1\x2C", 8));
  EXPECT_GT(thumbnail->stamp, std::time(nullptr));  // Its years are longer.

  const auto picture = KOVPixelImage::Render(KOVI2DGeoVisu_var(flange)->BuildRep(), 400, 300);
  // Guards the comparison below: without a pixel that differs from white, two blank pictures would
  // match and prove nothing about the detail.
  EXPECT_THAT(picture->pixels, Contains(testing::Ne(0xFFFFFFFF)));
  std::string expected;
  WriteToMemoryPNGPixelImage(*picture, expected);
  // Comparing inside EXPECT_TRUE keeps the binary content out of the message if the test fails.
  EXPECT_TRUE(thumbnail->bytes == expected);
}

TEST_F(LibraryTest, NoThumbnailIsWrittenWithoutAConnectionOrOnTheCloud) {
  KOVSettingRepository* settings = KOVSettingRepository::GetRepository("DraftingLibrary");
  // The import itself still returns S_OK, as Import checks; only the thumbnail is absent and a
  // message is logged.
  settings->Write({{"Repository", "Elsewhere"}});
  EXPECT_FALSE(Thumbnail(Import({bolt})[1]));
  ExpectLogged({"BOOL IS FALSE"});
  settings->Reset();

  settings = KOVSettingRepository::GetRepository("PLMInstallation");
  settings->Write({{"Cloud", std::vector{1}}});
  EXPECT_FALSE(Thumbnail(Import({bolt})[1]));
  settings->Reset();
  // With both repositories reset, the same detail gets its thumbnail again, so neither of the
  // refused attempts has left something behind that blocks a later one.
  EXPECT_TRUE(Thumbnail(Import({bolt})[1])) << "The connection must have been closed.";
}

TEST_F(LibraryTest, TheConnectionGetsEachSettingInItsPlace) {
  EXPECT_TRUE(Thumbnail(Import({bolt})[1]));
  // Without settings, the login has defaults for repository, user and role, while server and
  // password are empty.
  EXPECT_EQ(GetDwhFactory()->LastLogin(),
            (KOVPLMDwhLogin{"PLM1", "", "MyUserName", "", "MyUserRole"}));

  KOVSettingRepository* settings = KOVSettingRepository::GetRepository("DraftingLibrary");
  // The values all differ, so two settings that were swapped on their way to the login would show.
  // The repository is not set here and keeps its default, and the password comes from the
  // environment rather than from the settings.
  settings->Write({{"Server", "Vault"}, {"User", "Ann"}, {"Role", "Drafter"}});
  setenv("KOV_LIBRARY_PASSWORD", "Sesame", 1);
  // Settings and environment belong to the whole process. The guard restores both however the test
  // body is left, so that later tests see the defaults again.
  const KOVScopeGuard reset([&] {
    settings->Reset();
    unsetenv("KOV_LIBRARY_PASSWORD");
  });
  EXPECT_TRUE(Thumbnail(Import({joint})[1]));
  EXPECT_EQ(GetDwhFactory()->LastLogin(),
            (KOVPLMDwhLogin{"PLM1", "Vault", "Ann", "Sesame", "Drafter"}));
}

TEST_F(LibraryTest, ABadPictureIsSkippedAndAMissingOneKeepsTheEarlierThumbnails) {
  // Reports success whatever it holds. With the default null handle it claims a picture that does
  // not exist, and with an empty image it delivers one that cannot be encoded.
  struct FixedPreview : PLMICatalogPreview {
    HRESULT GetPreview(float /*width*/, float /*height*/, KOVPixelImage_var& image) override {
      image = picture;
      return S_OK;
    }
    KOVPixelImage_var picture;
  };
  const auto unencodable = KOVNew<FixedPreview>();
  unencodable->picture = KOVNew<KOVPixelImage>();
  const Staged bad = Replace<PLMICatalogPreview>(bolt, unencodable);
  const Staged missing = Replace<PLMICatalogPreview>(flange, KOVNew<FixedPreview>());

  // The order matters: the bolt's bad picture comes first, the joint has a proper one, and the
  // flange's missing one comes last. The joint's thumbnail shows both that the bad picture did not
  // stop the writing and that the missing one did not undo it.
  const Objects templates = Import({bolt, joint, flange});
  ExpectLogged({"BOOL IS FALSE", "ON POINTER"});
  EXPECT_FALSE(Thumbnail(templates[1]));
  EXPECT_TRUE(Thumbnail(templates[2]));
  EXPECT_FALSE(Thumbnail(templates[3]));
  // S_FALSE tells that there was nothing left to close, so the import had closed the connection
  // even after the missing picture.
  EXPECT_EQ(GetDwhFactory()->Close(), S_FALSE) << "The connection must have been closed.";
}

TEST_F(LibraryTest, EveryFiftiethPairIsFlushedWhenItIsWritten) {
  /// Notes how many streams were written at each flush.
  struct Counting : KOVIPLMDwh {
    HRESULT Connect(std::string_view /*repository*/, std::string_view /*server*/,
                    std::string_view /*user*/, std::string_view /*password*/,
                    std::string_view /*role*/) override {
      return S_OK;
    }
    HRESULT StoreStream(const KOVPLMID& /*id*/, std::string_view /*name*/, std::uint32_t /*stamp*/,
                        const KOVILockBytes2_var& /*stream*/) override {
      // The counter goes up before the comparison, so a refused stream counts as written too. A
      // value of 0 for refused never matches, since the first stream is number 1.
      return ++written == refused ? E_FAIL : S_OK;
    }
    HRESULT Flush() override {
      // Repeated values are kept: two equal entries mean that two flushes happened with no stream
      // between them.
      flushed.push_back(written);
      return S_OK;
    }
    HRESULT Close() override { return S_OK; }
    std::optional<KOVPLMDwhLogin> LastLogin() const override { return std::nullopt; }
    std::optional<KOVStampedStream> ReadStream(const KOVPLMID& /*id*/,
                                               std::string_view /*name*/) const override {
      return std::nullopt;
    }
    int written = 0;
    int refused = 0;
    std::vector<int> flushed;
  };
  Objects details;
  for (int number = 1; number <= 50; ++number) {
    const KOVIDftView_var detail = AddDetail("Plate");
    DrawLine(detail);
    details.Append(detail);
  }
  // The pairs are counted whether they are written or not; the fiftieth flushes when it is, even
  // when the warehouse refuses it.
  struct Case {
    int skipped;
    int refused;
    std::vector<int> flushed;
  };
  // Skipping detail 50 leaves 49 streams and no flush at the fiftieth pair, so the single entry is
  // the flush at the end. Skipping detail 1 makes the fiftieth pair the 49th stream: one flush
  // follows it at 49 and the one at the end sees 49 again. The third case refuses that very stream
  // and expects the same two flushes.
  for (const auto& [skipped, refused, flushed] :
       {Case{50, 0, {49}}, Case{1, 0, {49, 49}}, Case{1, 49, {49, 49}}}) {
    // A new warehouse for each case starts the count at zero.
    const auto warehouse = KOVNew<Counting>();
    warehouse->refused = refused;
    const Staged counting = Replace<KOVIPLMDwh>(GetDwhFactory(), warehouse);
    const Staged plain = Hide<PLMICatalogPreview>(details[skipped]);
    Import(details);
    EXPECT_EQ(warehouse->flushed, flushed) << skipped << ' ' << refused;
    if (refused != 0) ExpectLogged({"BOOL IS FALSE"});
  }
}

TEST_F(LibraryTest, AMissingEntryOfTheOutputOrOfAFeatureListIsReported) {
  // The output list starts with a null entry. The import reports it but leaves it in place and
  // appends the new template, hence the size of 2.
  Objects templates{nullptr};
  EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({bolt}, bag, templates, kOwnStandard), S_OK);
  ExpectLogged({"NULL handler"});
  EXPECT_EQ(templates.Size(), 2);

  // Read once for what the detail needs, and once before its template's dittos are turned.
  const Staged gap = Replace<KOVISpecAttrAccess>(joint, KOVNew<ListWithAGap>(KOVAttr("_FtrList")));
  EXPECT_THAT(Names(Import({joint})), ElementsAre("Joint", "Bolt"));
  ExpectLogged({"NULL handler", "NULL handler"});
}

TEST_F(LibraryTest, DetailsThatShowEachOtherAreRefusedBeforeAnyTemplateIsMade) {
  const KOVFeature_var ditto = DittosIn(joint)[1];
  // Sets the reference directly instead of placing a ditto. The flange already shows the joint, so
  // the joint showing the flange closes the circle.
  ditto->SetSpecObject(KOVFeature::kReference, flange);
  Objects templates;
  EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({drawing}, bag, templates, "ISO"), E_UNEXPECTED);
  ExpectLogged({"Details depend on each other"});
  EXPECT_TRUE(AllTemplates().IsEmpty());
  // Restores the original reference, so that the drawing has no circle when the fixture is taken
  // down.
  ditto->SetSpecObject(KOVFeature::kReference, bolt);
}

// Each drawing holds a copy of the other's detail, and no detail inside itself; through the details
// that the copies stand for, the bolt shows the nut and the nut the bolt. Placing the one after the
// other is refused, but each drawing has its own history, and a redo places nothing anew.
TEST_F(LibraryTest, DetailsOfTwoDrawingsThatShowEachOtherThroughCopiesAreRefused) {
  TestDrawing other;
  const KOVIDftView_var nut = other.AddDetail("Nut");
  DrawLine(nut, {0, 0}, {3, 3});
  {
    // The explicit transaction makes the placing one step in the history of the other drawing,
    // which Undo takes back and Redo brings again.
    KOVTransaction placing(other.document);
    PlaceDitto(nut, bolt, {});
    placing.Commit();
  }
  ASSERT_EQ(other.document->Undo(), S_OK);
  PlaceDitto(bolt, nut, {});
  ASSERT_EQ(other.document->Redo(), S_OK);
  ASSERT_EQ(DittosIn(nut).Size(), 1);

  Objects templates;
  // Both drawings are watched, because the circle runs through both and a refused import must
  // leave no trace in either.
  ExpectUnchanged(other.document, [&] {
    ExpectUnchanged(document, [&] {
      EXPECT_EQ(Toolbox::ImportAllTemplatesIntoLibrary(
                    drawing, PLMLibraryInterfacesServices::CreateLibrary("Library"), nullptr),
                E_UNEXPECTED);
    });
  });
  ExpectLogged({"Details depend on each other", "KOVDbiLibraryToolbox_Classes.cpp"});
  EXPECT_TRUE(AllTemplates().IsEmpty());
  // The fixture audits the documents of templates only, so the other drawing is checked here.
  EXPECT_THAT(Audit(other.document), IsEmpty());
}

TEST_F(LibraryTest, WithoutAStandardOrAFactoryThereIsNoTemplate) {
  Objects templates;
  // The outcomes differ by cause: an empty input gives S_FALSE, whereas an unknown standard, a
  // feature that has no template and an element without a standard each give E_UNEXPECTED.
  EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({}, bag, templates, "ISO"), S_FALSE);
  EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({bolt}, bag, templates, "None"), E_UNEXPECTED);
  const KOVFeature_var plain = KOVFeature::Create("2DDetail", container);
  EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({plain}, bag, templates, "ISO"), E_UNEXPECTED);
  const Staged noStandard = Hide<KOVIDftElementWithStandard>(bolt);
  EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({bolt}, bag, templates, ""), E_UNEXPECTED);
  // The log is taken once for all the calls above, so this asks for at least one such message, not
  // for one per call.
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("BOOL IS FALSE")));
  EXPECT_TRUE(templates.IsEmpty() && AllTemplates().IsEmpty());
}

TEST_F(LibraryTest, AnElementWithoutItsStandardNamesNoneAndGetsNoTemplate) {
  struct NoStandard : KOVIDftElementWithStandard {
    KOVIDftStandard_var GetStandard() override { return nullptr; }
  };
  const Staged noStandard = Replace<KOVIDftElementWithStandard>(bolt, KOVNew<NoStandard>());
  Objects templates;
  // Looking for a standard passes over the element; making its template refuses it.
  for (const auto& [name, missing] :
       {std::pair{"", "ON POINTER : NULL handler ["}, std::pair{"ISO", "ON POINTER :  ["}}) {
    EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({bolt}, bag, templates, name), E_UNEXPECTED);
    const std::vector<std::string> log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_THAT(log.front(), HasSubstr(missing)) << name;
  }
  EXPECT_TRUE(templates.IsEmpty() && AllTemplates().IsEmpty());
}

TEST_F(LibraryTest, AFailedSaveIsAFailureThatStillListsTheTemplates) {
  struct Unsavable : KOVPLMComponent {
    using KOVPLMComponent::KOVPLMComponent;
    HRESULT Save() override { return E_FAIL; }
  };
  // The component is not handed to the import. It makes the save fail merely by existing, so the
  // save reaches beyond the new templates.
  const auto obstacle = KOVNew<Unsavable>("Obstacle");
  Objects templates;
  EXPECT_EQ(Toolbox::CreatePLMTemplateFromFeatures({bolt}, bag, templates, "ISO"), E_UNEXPECTED);
  ExpectLogged({"BOOL IS FALSE"});
  EXPECT_THAT(Names(templates), ElementsAre("Bolt"));
}

TEST_F(LibraryTest, AnInstanceShowsTheDetailAndFollowsARenewedLibrary) {
  const KOVBaseUnknown_var first = Import({flange})[1];
  const TestDrawing user;
  const auto representation = KOVProductStructure::CreateRepresentation(user.document, "User");
  const KOVIDftView_var view = user.AddView();
  Objects details;
  Objects candidates;
  // The drawing shows nothing external yet, so there is nothing to reroute.
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, {first}, details, candidates), S_FALSE);
  // Both instances share one copy of the detail in the drawing, which is why replacing that detail
  // once, further down, changes both. This is a plain array and counts from 0, unlike the handle
  // lists.
  const KOVI2DDitto_var dittos[] = {Instantiate(first, view), Instantiate(first, view)};
  EXPECT_THAT(Bounds(dittos[0]), ElementsAre(-5, -5, 114, 30));

  DrawLine(flange, {0, 0}, {0, 50});
  const KOVBaseUnknown_var renewed = Import({flange})[1];
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, {first, renewed}, details, candidates),
            S_OK);
  EXPECT_TRUE(details.IsEmpty()) << "A title that two templates bear names neither.";
  // The view is no template and is passed over. Only one library item now bears the title, so the
  // detail finds its candidate.
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, {view, renewed}, details, candidates),
            S_OK);
  ASSERT_THAT(details, ElementsAre(dittos[0]->Detail()));
  ASSERT_THAT(candidates, ElementsAre(renewed));

  // Replacing a detail by itself changes nothing and is answered with S_FALSE.
  EXPECT_EQ(Toolbox::ReplaceDetail(details[1], details[1]), S_FALSE);
  ExpectUndoable(user.document,
                 [&] { EXPECT_EQ(Toolbox::ReplaceDetail(details[1], MainOf(renewed)), S_OK); });
  for (const KOVI2DDitto_var& ditto : dittos) {
    EXPECT_EQ(TemplateBehind(ditto), renewed);
    // The line added to the flange reaches up to y = 50, so the top of the box rises from 30 to 50
    // while the other sides stay.
    EXPECT_THAT(Bounds(ditto), ElementsAre(-5, -5, 114, 50));
  }
}

TEST_F(LibraryTest, ATemplateThatIsNotLoadedIsACandidateWhileItIsStored) {
  const TestDrawing user;
  KOVProductStructure::CreateRepresentation(user.document, "User");
  const KOVI2DDitto_var ditto = Instantiate(Import({flange})[1], user.AddView());
  DrawLine(flange, {0, 0}, {0, 50});
  Objects renewed;
  {
    // This bag ends with the block, before the template is unloaded; the fixture's bag would still
    // be alive at that point.
    KOVOmbLifeCycleRootsBag opened;
    ASSERT_EQ(Toolbox::CreatePLMTemplateFromFeatures({flange}, opened, renewed, kOwnStandard),
              S_OK);
  }
  const KOVPLMComponent_var stored = renewed[1];
  ASSERT_EQ(stored->Unload(), S_OK);
  Objects details;
  Objects candidates;
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, renewed, details, candidates), S_OK);
  ASSERT_EQ(details.Size(), 3);
  EXPECT_EQ(details[1], ditto->Detail());
  EXPECT_THAT(Names(candidates), ElementsAre("Flange", "Joint", "Bolt"));
  EXPECT_EQ(candidates[1], stored);

  stored->Delete();
  // Remembers the other two details, because both output lists are emptied before the next call.
  // Without the deleted flange, exactly these must come back in the same order.
  const Objects nested{details[2], details[3]};
  details.RemoveAll();
  candidates.RemoveAll();
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, renewed, details, candidates), S_OK);
  EXPECT_EQ(details, nested);
  EXPECT_THAT(Names(candidates), ElementsAre("Joint", "Bolt"));
}

TEST_F(LibraryTest, ALibraryItemWithoutAnIdentifierIsReportedAndMatchesNothing) {
  struct Anonymous : KOVIPLMComponent {
    KOVIAdpPLMIdentificator_var GetAdpID() const override { return nullptr; }
    KOVIAdpType_var GetAdpType() const override { return nullptr; }
    KOVPLMSaveStatus GetSaveStatus() const override { return KOVPLMSaveStatus::Saved; }
    KOVListValKOVUnicodeString ListAttributes() const override { return {}; }
    KOVUnicodeString GetAttribute(std::string_view /*name*/) const override { return {}; }
    void SetAttribute(std::string_view /*name*/, std::string_view /*value*/) override {}
  };
  const KOVBaseUnknown_var published = Import({bolt})[1];
  const TestDrawing user;
  KOVProductStructure::CreateRepresentation(user.document, "User");
  Instantiate(published, user.AddView());
  // Staged after the import and the instantiation, so both of these worked with the real component
  // and only the search for candidates meets the one without an identifier.
  const Staged anonymous = Replace<KOVIPLMComponent>(published, KOVNew<Anonymous>());
  Objects details;
  Objects candidates;
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, {published}, details, candidates), S_OK);
  ExpectLogged({"NULL handler", "BOOL IS FALSE"});
  EXPECT_TRUE(details.IsEmpty() && candidates.IsEmpty());

  // Its title is read first, so an item without either is reported for both.
  const Staged untitled = Hide<KOVIInstance>(published);
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, {published}, details, candidates), S_OK);
  ExpectLogged({"NULL handler", "NULL handler", "BOOL IS FALSE"});
  EXPECT_TRUE(details.IsEmpty() && candidates.IsEmpty());
}

TEST_F(LibraryTest, AnExternalDetailIsTracedBackBeforeItsTitleIsLookedUp) {
  const TestDrawing user;
  const KOVI2DDitto_var ditto = PlaceDitto(user.AddView(), bolt);
  const Staged untraceable = Hide<KOVIStandard>(ditto->Detail());
  Objects details;
  Objects candidates;
  // The library list is empty, yet the untraceable detail is still reported: tracing does not wait
  // for a candidate with a fitting title.
  EXPECT_EQ(Toolbox::GetReroutingCandidates(user.drawing, {}, details, candidates), S_OK);
  ExpectLogged({"NULL handler"});
  EXPECT_TRUE(details.IsEmpty() && candidates.IsEmpty());
}

struct DetailWatcher : KOVIDifTemplateObservable {
  HRESULT NotifyDetailChange(const KOVBaseUnknown_var& detail, bool added, bool removed) override {
    heard.emplace_back(detail.Impl(), added, removed);
    return S_OK;
  }
  // Holds bare addresses for comparison and owns nothing, so an entry must not be dereferenced
  // once its detail may be gone.
  std::vector<std::tuple<const KOVBaseUnknown*, bool, bool>> heard;
};

TEST_F(LibraryTest, ATemplateIsToldWhenADetailOfItsOwnGoes) {
  const Objects templates = Import({joint});
  const KOVISketch_var main = MainOf(templates[1]);
  const auto watcher = KOVNew<DetailWatcher>();
  const Staged watched = Replace<KOVIDifTemplateObservable>(templates[1], watcher);
  const KOVI2DDitto_var ditto = DittosIn(main)[1];
  // Taken before the deletion, since the ditto can no longer be asked for its detail afterwards.
  // Only the address is compared.
  const KOVBaseUnknown* const copy = KOVBaseUnknown_var(ditto->Detail()).Impl();
  KOVDftModelToolbox::DeleteSpec(ditto);
  EXPECT_THAT(watcher->heard, ElementsAre(std::tuple{copy, false, true}));
}

TEST_F(LibraryTest, ATemplateHoldsCopiesOfOtherTemplatesAndNoneOfTheDrawingsDetails) {
  const Objects templates = Import({flange});
  Objects mirrors;
  KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(
      KOVISpecObject_var(MainOf(templates[1]))->GetFeatContainer(), mirrors);
  Objects sources;
  for (const KOVIContainer_var mirror : mirrors) {
    // Associated containers without a detail are skipped. A copy taken from the drawing itself
    // would add a source that is not the main object of a template, and the comparison below would
    // fail.
    if (const KOVIStandard_var copy = mirror->FindMember(KOVI2DDetail::ClassName())) {
      KOVBaseUnknown_var source;
      copy->GetSource(source.Id(), source.Out());
      sources.Append(source);
    }
  }
  EXPECT_THAT(sources, ElementsAre(MainOf(templates[2]), MainOf(templates[3])));
}

TEST_F(LibraryTest, ADetailThatAnotherDrawingUsesIsReplacedInItsOwnDrawingOnly) {
  const auto representation = KOVProductStructure::CreateRepresentation(document, "Source");
  const KOVIDftView_var washer = AddDetail("Washer");
  DrawLine(washer, {0, 0}, {1, 1});
  TestDrawing user;
  PlaceDitto(user.AddView(), washer);
  const KOVI2DDitto_var own = PlaceDitto(AddView(), washer);
  const KOVBaseUnknown_var published = Import({washer})[1];

  // The other drawing shows the washer through a copy. It must stay as it is, while the ditto in
  // the washer's own drawing follows the replacement.
  ExpectUnchanged(user.document,
                  [&] { EXPECT_EQ(Toolbox::ReplaceDetail(washer, MainOf(published)), S_OK); });
  EXPECT_EQ(TemplateBehind(own), published);
}

TEST_F(LibraryTest, ADetailTakenFromALibraryIsPublishedAgainWithItsUser) {
  const KOVBaseUnknown_var first = Import({joint})[1];
  TestDrawing user;
  const KOVIDftView_var assembly = user.AddDetail("Assembly");
  Instantiate(first, assembly);
  const Objects templates = Import({assembly});
  ASSERT_THAT(Names(templates), ElementsAre("Assembly", "Joint", "Bolt"));
  // The ditto leads to the joint listed by this import, so the published assembly refers to a
  // template that was made together with it.
  EXPECT_EQ(TemplateBehind(DittosIn(MainOf(templates[1]))[1]), templates[2]);
  EXPECT_EQ(Bounds(MainOf(templates[1])), Bounds(joint));
}

TEST_F(LibraryTest, AnExternalDetailIsImportedAsItsExplodedElements) {
  TestDrawing user;
  const KOVI2DDitto_var ditto = PlaceDitto(user.AddView(), joint);
  const KOVBaseUnknown_var main = MainOf(Import({ditto->Detail()})[1]);
  EXPECT_TRUE(DittosIn(main).IsEmpty());
  // The bolt's line must have been moved to its place in the joint: it starts at x = 10 and is 4
  // wide, which gives the right edge at 14.
  EXPECT_THAT(Bounds(main), ElementsAre(0, 0, 14, 30));
}

TEST_F(LibraryTest, AnExternalDetailThatCannotBeClonedLeavesNothingInTheTemplate) {
  TestDrawing user;
  const KOVBaseUnknown_var external = KOVI2DDitto_var(PlaceDitto(user.AddView(), bolt))->Detail();
  const KOVIDifPLMTemplateFactory_var factory = KOVDifTemplateFactories::DifDetailTemplateFactory();
  factory->SetStandardName("ISO", KOVIDifPLMTemplateFactory::kLatestVersion);
  const KOVIDifTemplateLibraryAccess_var blank = factory->CreateTemplate(nullptr);
  KOVBaseUnknown_var root;
  blank->GetRootObject(root);
  // The bare pointer owns nothing; the handle root keeps the object alive while access is used.
  auto* access = dynamic_cast<KOVDifRootFeatTemplateLibraryAccessAdapter*>(
      KOVIDifTemplateLibraryAccess_var(root).Get());
  ASSERT_NE(access, nullptr);

  // A new detail that is no sketch, a ditto whose line cannot be moved into it, and a template
  // that cannot find its container.
  const std::function<Staged()> failures[] = {
      [] { return HideOnType<KOVISketch>("DrwDetail"); },
      [] { return HideOnType<KOVI2DTransformable>("2DLine"); },
      [&] { return Hide<KOVISpecObject>(root); }};
  const KOVDocument_var templates = KOVDocumentOf(root);
  for (const auto& failure : failures) {
    const Staged failed = failure();
    KOVListValKOVBaseUnknown_var clones;
    // The document is compared before and after, so whatever the clone had already created when it
    // failed must have been removed again.
    ExpectUnchanged(templates, [&] { access->Clone(external, clones); });
    EXPECT_TRUE(clones.IsEmpty());
    EXPECT_THAT(TakeLog(), testing::Not(IsEmpty()));
  }
}

TEST_F(LibraryTest, AnIsolatedExternalDetailIsImportedAsATemplateOfItsOwn) {
  TestDrawing user;
  const KOVIDftView_var holder = user.AddDetail("Holder");
  const KOVI2DDitto_var ditto = PlaceDitto(holder, bolt);
  ASSERT_EQ(KOVDfsDittoServices::IsolateFromExternalReference(ditto), S_OK);
  const Objects templates = Import({holder});
  EXPECT_THAT(Names(templates), ElementsAre("Holder", "Bolt"));
  // The isolated copy stands for no template, so the holder's ditto keeps a copy of its own.
  const KOVList<KOVI2DDitto_var> shown = DittosIn(MainOf(templates[1]));
  ASSERT_EQ(shown.Size(), 1);
  EXPECT_FALSE(TemplateBehind(shown[1]));
  EXPECT_THAT(Bounds(shown[1]), ElementsAre(0, 0, 4, 2));
  EXPECT_THAT(Bounds(MainOf(templates[2])), ElementsAre(0, 0, 4, 2));
}

TEST_F(LibraryTest, EachKindOfFeatureMigratesToItsKindOfTemplate) {
  for (const auto& [type, root] : {std::pair{"DrwDetail", "DIFDetailTemplate"},
                                   {"DrwText", "DIFTextTemplate"},
                                   {"DrwTable", "DIFTableTemplate"},
                                   {"DrwAnnLabel", "DIFLabelTemplate"}}) {
    const PLMIFeatureMigrate_var feature = KOVFeature::Create(type, container);
    KOVUnicodeString id;
    ASSERT_EQ(feature->Migrate(id), S_OK) << type;
    // The identifier leads to the component and on to its main object, whose father is the root
    // feature. The type of that root tells which kind of template was made.
    EXPECT_STREQ(KOVFeature_var(MainOf(KOVPLMStore::Find(id)))->Father()->IsA(), root);
    KOVFEDelete(feature);
  }

  const Staged noStandard = Hide<KOVIDftElementWithStandard>(bolt);
  KOVUnicodeString id = "unchanged";
  EXPECT_EQ(PLMIFeatureMigrate_var(bolt)->Migrate(id), E_UNEXPECTED);
  // A failed migration must not touch the caller's identifier.
  EXPECT_EQ(id, "unchanged");
  const std::vector<std::string> log = TakeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_THAT(log.back(), HasSubstr("KOVE2DTemplateForPLMIFeatureMigrate"));
}

TEST_F(LibraryTest, AMigratedDetailNamesItsOwnTemplateAndNotThoseOfTheDetailsItShows) {
  KOVUnicodeString id;
  ASSERT_EQ(PLMIFeatureMigrate_var(joint)->Migrate(id), S_OK);
  EXPECT_EQ(KOVAliasOf(KOVPLMStore::Find(id)), "Joint");
  // The bolt's template is made first because the joint shows it, so the identifier must be picked
  // for the joint and not simply taken from the first template. The flange gets none, since the
  // joint does not need it.
  EXPECT_THAT(Names(AllTemplates()), ElementsAre("Bolt", "Joint"));
}

TEST_F(LibraryTest, ADetailOfTheTemplatesOwnContainerIsNotClonedIntoIt) {
  const KOVIDifPLMTemplateFactory_var factory = KOVDifTemplateFactories::DifDetailTemplateFactory();
  factory->SetStandardName("ISO", KOVIDifPLMTemplateFactory::kLatestVersion);
  const KOVIDifTemplateLibraryAccess_var blank = factory->CreateTemplate(nullptr);
  KOVBaseUnknown_var root;
  blank->GetRootObject(root);
  const KOVIContainer_var container = KOVISpecObject_var(root)->GetFeatContainer();
  KOVISpecObject_var own;
  ASSERT_EQ(KOVI2DDetailFactory_var(container)->CreateDetail(own.Id(), own.Out()), S_OK);

  auto* access = dynamic_cast<KOVDifRootFeatTemplateLibraryAccessAdapter*>(
      KOVIDifTemplateLibraryAccess_var(root).Get());
  ASSERT_NE(access, nullptr);
  KOVListValKOVBaseUnknown_var clones;
  // A detail that already lives in the target container is refused without a message, unlike the
  // failing clones of external details, which do log.
  ExpectUnchanged(KOVDocumentOf(root), [&] { EXPECT_EQ(access->Clone(own, clones), E_FAIL); });
  EXPECT_TRUE(clones.IsEmpty());
  EXPECT_FALSE(MainOf(blank));
  EXPECT_FALSE(KOVDbiCCPToolbox::IsTemplateCloningModeOn());
  ExpectLogged({});
}

TEST_F(LibraryTest, AStandardRepNamesTheStandardOfAnElement) {
  KOVBaseUnknown_var rep;
  // Both an element and the standard itself are accepted, and both lead to the same standard name.
  for (const auto& object : Objects{bolt, KOVDftStandardToolbox::GetCurrentStandard(bolt)}) {
    ASSERT_EQ(Toolbox::CreateStandardRep(object, rep), S_OK);
    EXPECT_EQ(KOVIPLMComponent_var(rep)->GetAdpType()->GetName(), "DIFStandardRep");
    EXPECT_EQ(KOVIPLMComponent_var(rep)->GetAttribute(KOVDibKBENewAttributes::DIB_STANDARD), "ISO");
  }
  EXPECT_EQ(Toolbox::CreateStandardRep(document, rep), E_UNEXPECTED);
  // The handle still holds the result of the last successful call; the failure does not clear it.
  EXPECT_TRUE(rep);
  ExpectLogged({"NULL handler", "NULL handler"});
}

TEST_F(LibraryTest, AnEmptyTemplateGetsItsDetailWhenOpenedAndCannotBeMoved) {
  const KOVIDifPLMTemplateFactory_var factory = KOVDifTemplateFactories::DifDetailTemplateFactory();
  factory->SetStandardName("ISO", KOVIDifPLMTemplateFactory::kLatestVersion);
  const KOVIDbiViewsContainer_var blank = factory->CreateTemplate(nullptr);
  KOVBaseUnknown_var view;
  EXPECT_EQ(KOVI2DTemplateLibraryInstanciate_var(blank)->Instanciate(bolt, view), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});
  {
    // The block ends the staging, so that the container has its detail factory again when the view
    // is asked for below.
    const Staged noFactory = HideOnType<KOVI2DDetailFactory>("KOVDrwCont");
    EXPECT_EQ(KOVIDifTemplateLibraryAccess_var(blank)->SetMainObject(nullptr), E_UNEXPECTED);
    ExpectLogged({"NULL handler"});
  }

  KOVBaseUnknown_var again;
  ASSERT_EQ(blank->GetCurrentView(view), S_OK);
  // The first request creates the detail and the second must find it. Creating another one would
  // make the two handles differ.
  ASSERT_EQ(blank->GetCurrentView(again), S_OK);
  EXPECT_TRUE(view == again && Is<KOVI2DDetail>(view) && KOVISketch_var(view)->InEdition());
  EXPECT_TRUE(KOVIView_var(view)->IsCurrent()) << "A detail of a template is always current.";

  double scale = 0;
  EXPECT_EQ(KOVIDibViewMakeUp_var(blank)->GetScale(&scale), KOVNeutralMakeUpAnswer);
  EXPECT_EQ(scale, 1);
  EXPECT_EQ(KOVIDftViewMakeUp_var(blank)->SetPosition(1, 2), E_FAIL);
  ExpectLogged({"NOT_AUTORIZED..."});
  KOVBaseUnknown_var sheet;
  EXPECT_EQ(blank->GetCurrentSheet(sheet), E_FAIL);
}

TEST_F(LibraryTest, ATemplatesMakeUpIsTheIdentityAndRefusesEveryChange) {
  const KOVIDifPLMTemplateFactory_var factory = KOVDifTemplateFactories::DifDetailTemplateFactory();
  factory->SetStandardName("ISO", KOVIDifPLMTemplateFactory::kLatestVersion);
  const KOVBaseUnknown_var blank = factory->CreateTemplate(nullptr);
  const KOVIDftViewMakeUp_var dft = blank;
  const KOVIDibViewMakeUp_var dib = blank;
  using Read = std::function<HRESULT(double&, double&)>;
  // Turns a reader of a bool into the common form with two doubles, so that one loop can check it:
  // visible becomes 1. The reader is captured by value because the returned function outlives the
  // parameter.
  const auto flag = [](auto read) {
    return [read](double& value, double&) {
      bool visible = false;
      const HRESULT status = read(&visible);
      value = visible ? 1 : 0;
      return status;
    };
  };
  const std::pair<const char*, Read> reads[] = {
      {"scale", [&](double& v, double&) { return dft->GetScale(&v); }},
      {"dib scale", [&](double& v, double&) { return dib->GetScale(&v); }},
      {"relative scale", [&](double& v, double&) { return dft->GetScaleRelativeToSheet(&v); }},
      {"frame", flag([&](bool* v) { return dft->IsFrameVisible(v); })},
      {"dib frame", flag([&](bool* v) { return dib->IsFrameVisible(v); })},
      {"option", [&](double& v, double&) {
         unsigned char option = 0;
         const HRESULT status = dft->GetMakeUpOption(&option);
         v = option;
         return status;
       }}};
  for (const auto& [name, read] : reads) {
    // Starts at a value that is neither 0 nor 1, so a reader that writes nothing is noticed.
    double value = -7;
    double unused = -7;
    EXPECT_EQ(read(value, unused), KOVNeutralMakeUpAnswer) << name;
    EXPECT_EQ(value, 1) << name;
  }
  const std::pair<const char*, Read> zeros[] = {
      {"angle", [&](double& v, double&) { return dft->GetAngle(&v); }},
      {"dib angle", [&](double& v, double&) { return dib->GetAngle(&v); }},
      {"position", [&](double& x, double& y) { return dft->GetPosition(&x, &y); }},
      {"dib position", [&](double& x, double& y) { return dib->GetPosition(&x, &y); }},
      {"axis", [&](double& x, double& y) { return dft->GetAxisData(&x, &y); }}};
  for (const auto& [name, read] : zeros) {
    double x = -7;
    // Starts at 0 because the angle readers write only the first value, and the check of y below
    // applies to them as well.
    double y = 0;
    EXPECT_EQ(read(x, y), KOVNeutralMakeUpAnswer) << name;
    EXPECT_EQ(x, 0) << name;
    EXPECT_EQ(y, 0) << name;
  }
  EXPECT_EQ(dft->GetPosition(nullptr, nullptr), E_INVALIDARG);

  KOVIDftSheet_var sheet;
  EXPECT_EQ(dft->GetSheetOfView(sheet.Out()), E_FAIL);
  ExpectUnchanged(PCCMemRPXRepReference_var(blank)->Document(), [&] {
    KOVIDftViewMakeUp_var link;
    IUnknown* info = nullptr;
    KOVIDftView_var dftView;
    KOVIView_var view;
    // The braced list is evaluated completely before the first turn of the loop, and it lies
    // inside the watched block, so every one of these calls is covered by the comparison of the
    // document.
    for (const HRESULT refused :
         {dft->SetScale(2), dft->SetAngle(1), dft->SetPosition(1, 2), dft->SetAxisData(1, 2),
          dft->SetFrameVisibility(false), dft->SetMakeUpOption(0), dft->LinkWith(dft, nullptr),
          dft->RemoveViewLink(), dft->GetViewLink(link.Out(), &info), dft->GetView(dftView.Out()),
          dft->GetView(view.Out()), dib->SetScale(2), dib->SetAngle(1), dib->SetPosition(1, 2),
          dib->SetFrameVisibility(false)}) {
      EXPECT_EQ(refused, E_FAIL);
    }
  });
  const std::vector<std::string> log = TakeLog();
  // One message for each refused call: eleven through the first interface and four through the
  // second. The failed request for the sheet and the null arguments before them add none.
  EXPECT_EQ(log.size(), 15);
  EXPECT_THAT(log, testing::Each(HasSubstr("NOT_AUTORIZED...")));
}

}  // namespace
