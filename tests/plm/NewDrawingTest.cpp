/*
 * Checks how drawing representations are created and filled, through a service object made anew
 * for each test and through the static functions of a factory. A request names a standard, a sheet
 * style and an orientation, or carries them in a content object that was filled beforehand.
 * Helpers then go from the finished representation to its current sheet, whose paper size shows
 * what was applied, and to its attributes. Many tests of refusals also compare the logged
 * messages, listed in the order of the calls that cause them.
 */
#include "HostTest.h"
#include "KOVDfsPLMComponentsToolbox.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftPLMServices.h"
#include "KOVDftSheetSettings.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDrwDocumentNewServices.h"
#include "KOVDrwRepRefFactory.h"
#include "KOVPLMStore.h"
#include "KOVProductStructure.h"

namespace {

using enum KOVSheetOrientation;
using Factory = KOVDrwRepRefFactory;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCheck = "BOOL IS FALSE";
constexpr const char* kPointer = "ON POINTER ";

KOVIDftStdProvider_var Provider(const char* standard) {
  return KOVDftStdProviderFactory::CreateXMLStdProvider(standard);
}

// An ASSERT cannot stand in a function that returns a value, so a failed fill is reported here and
// the test goes on with the content as it is.
KOVDFTDataInitParam Content(const char* standard, const char* style) {
  KOVDFTDataInitParam content;
  EXPECT_EQ(content.InitializeDFTDataInitParam(Provider(standard), style), S_OK);
  return content;
}

// Nothing is checked on the way, so the caller must pass a representation that has a drawing with
// a current sheet.
KOVIDftSheetFormat_var SheetOf(const KOVBaseUnknown_var& representation) {
  return KOVIDrawing_var(KOVDfsPLMComponentsToolbox::GetDrawing(representation))->GetCurrentSheet();
}

/// All but the name.
std::vector<std::string> AttributesOf(const KOVIPLMComponent_var& component) {
  // Entries read like "V_Scale=LargeScale" and keep the order of ListAttributes, on which the
  // ElementsAre checks rely.
  std::vector<std::string> attributes;
  for (const KOVUnicodeString& name : component->ListAttributes()) {
    // The V_Name that a proxy brings along is a different attribute and stays in the result, as
    // the tests with proxies expect.
    if (name != KOVPLMComponent::kName)
      attributes.push_back(name + "=" + component->GetAttribute(name));
  }
  return attributes;
}

// The attribute name is needed twice, once to make the string value and once to set it on the
// proxy.
KOVIQntObject_var ProxyWithTitle(const char* title) {
  KOVIType_var type;
  KOVQntPLMNavPublicServices::RetrieveKnowledgeType("Drawing", type);
  KOVIQntObject_var proxy = KOVQntPLMNavPublicServices::CreateProxy(type);
  KOVIInstance_var(proxy)->SetValue(
      "V_Name", KOVQntGlobalFunctions::GetVolatileFactory()->CreateString("V_Name", title));
  return proxy;
}

class NewDrawingTest : public HostTest {
 protected:
  // A plain drawing for tests that need one without caring which paper it starts with.
  KOVBaseUnknown_var NewDrawing() const { return services->NewDrawingRep("ISO", "Default", 0); }

  KOVIDftDrawingPLMServices_var services =
      KOVFillDictionary::CreateByName("KOVDrawingPLMServicesImpl");
};

TEST_F(NewDrawingTest, ListsStandardsAndTheirSheetStyles) {
  // The entry put in beforehand must be gone after the call, which shows that the list is replaced
  // and not appended to.
  KOVListValKOVUnicodeString names{"stale"};
  EXPECT_EQ(services->GetAvailableStandards(names), S_OK);
  EXPECT_THAT(names, ElementsAre("ISO", "ANSI"));
  EXPECT_EQ(KOVIDrwDrawingPLMServices_var(services)->GetSheetStyles("ISO", names), S_OK);
  // Index 1 is the first entry of such a list, so the style named Default leads the others.
  EXPECT_EQ(names[1], "Default");
  EXPECT_THAT(names, Contains("A4 Portrait"));

  EXPECT_EQ(services->GetSheetStyles("Unheard of", names), E_UNEXPECTED);
  // The list still held the ISO styles before the refused call, so a failure empties it too.
  EXPECT_TRUE(names.IsEmpty());
  ExpectLogged({"NULL handler"});
}

TEST_F(NewDrawingTest, TheFirstSheetHasTheStandardsPaperInTheOrientationAskedFor) {
  // Each row gives a request and the width and height it must lead to. ISO Default is 420 by 297
  // and turns to 297 by 420 when portrait is asked for. ANSI A is 8.5 by 11 inches, at 25.4 mm to
  // the inch 215.9 by 279.4, and landscape swaps the two.
  const struct {
    const char* standard;
    const char* style;
    unsigned orientation;
    KOVPaperSize paper;
    int positioning;
  } cases[] = {
      {"ISO", "Default", KOVDftOrientationOfStyle, {420, 297}, KOVGenViewsFixedCenter},
      {"ISO", "Default", KOVDftPortrait, {297, 420}, KOVGenViewsFixedCenter},
      {"ISO", "A0 Landscape", KOVDftLandscape, {1189, 841}, KOVGenViewsFixedAxis},
      {"ISO", "A4 Portrait", KOVDftOrientationOfStyle, {210, 297}, KOVGenViewsFixedAxis},
      {"ANSI", "A", KOVDftOrientationOfStyle, {215.9, 279.4}, KOVGenViewsFixedAxis},
      {"ANSI", "A", KOVDftLandscape, {279.4, 215.9}, KOVGenViewsFixedAxis},
  };
  for (const auto& [standard, style, orientation, paper, positioning] : cases) {
    SCOPED_TRACE(testing::Message() << standard << ' ' << style << ' ' << orientation);
    const KOVIPLMComponent_var drawing = services->NewDrawingRep(standard, style, orientation);
    // The checks below need the drawing. A failed ASSERT leaves the whole test, so the rows after
    // it are not tried.
    ASSERT_TRUE(drawing);
    const KOVIDftSheetFormat_var sheet = SheetOf(drawing);
    EXPECT_EQ(sheet->GetPaperSize(), paper);
    EXPECT_EQ(
        KOVIDrwStandard_var(KOVDftStandardToolbox::GetCurrentStandard(sheet))->GetStandardName(),
        standard);
    // Starts at a value that no row expects, so a call that leaves its argument alone is noticed.
    int mode = -1;
    KOVIGenerativeSheet_var(sheet)->GetGenViewsPosMode(mode);
    EXPECT_EQ(mode, positioning);

    EXPECT_EQ(drawing->GetAdpType()->GetName(), "Drawing");
    EXPECT_THAT(AttributesOf(drawing),
                ElementsAre("V_nature=Definition", "V_usage=DraftingRepresentation"));
    // The way back from the sheet must end at the very component that was created, not at an equal
    // one.
    EXPECT_EQ(services->GetPLMRepresentation(sheet), drawing);
    EXPECT_THAT(Audit(KOVDocumentOf(sheet)), IsEmpty());
  }
}

TEST_F(NewDrawingTest, TheScaleAndTheTypeReachTheRepresentation) {
  const KOVIType_var type = KOVGlobalFunctions::GetTypeDictionary()->AddType("ShopDrawing");
  // The scale comes before the orientation in this call, and the type replaces the "Drawing" that
  // a request without one gets.
  const KOVIPLMComponent_var drawing =
      services->NewDrawingRepWithScale("ISO", "Default", "LargeScale", 0, type);
  EXPECT_EQ(drawing->GetAdpType()->GetName(), "ShopDrawing");
  EXPECT_THAT(
      AttributesOf(drawing),
      ElementsAre("V_nature=Definition", "V_usage=DraftingRepresentation", "V_Scale=LargeScale"));

  // The same component is now asked through its key interface, which must show the scale that was
  // listed as an attribute above.
  const KOVIDibAppKeys_var keys = drawing;
  KOVListValKOVUnicodeString names;
  KOVUnicodeString text;
  EXPECT_EQ(keys->GetListOfKey(names), S_OK);
  EXPECT_THAT(names, Contains("V_Scale"));
  EXPECT_EQ(keys->GetValue("V_Scale", text), S_OK);
  EXPECT_EQ(text, "LargeScale");
  // A key that was not set is a failure, not an empty text.
  EXPECT_EQ(keys->GetValue("V_Colour", text), E_FAIL);
}

TEST_F(NewDrawingTest, ARefusedRequestCreatesNothing) {
  // Only the identifier is kept, as the starting point for the count at the end of the test.
  const KOVIAdpPLMIdentificator_var before = KOVIPLMComponent_var(NewDrawing())->GetAdpID();

  EXPECT_FALSE(services->NewDrawingRep("Unheard of", "Default", 0));
  EXPECT_FALSE(services->NewDrawingRep("ISO", "Unheard of", 0));
  EXPECT_FALSE(services->NewDrawingRep("ISO", "", 0));
  // The style itself settles the orientation here, so asking for the opposite one is refused.
  EXPECT_FALSE(services->NewDrawingRep("ISO", "A4 Portrait", KOVDftLandscape));
  EXPECT_FALSE(
      services->NewDrawingRepWithScale("ISO", "A0 Landscape", "SmallScale", KOVDftPortrait));
  // Separates the two kinds of refusal: those above leave no message, while each of the three
  // below logs a failed check.
  ExpectLogged({});
  EXPECT_FALSE(services->NewDrawingRep("ISO", "Default", 3));
  EXPECT_FALSE(services->NewDrawingRepWithScale("ISO", "Default", "SmallScale", -1U));
  // Differs from SmallScale only in the case of its first letter, and that is enough for a
  // refusal.
  EXPECT_FALSE(services->NewDrawingRepWithScale("ISO", "Default", "smallScale", 0));
  ExpectLogged({kCheck, kCheck, kCheck});

  // Physical ids count up, so even a component that is gone again would show.
  const KOVIAdpPLMIdentificator_var after = KOVIPLMComponent_var(NewDrawing())->GetAdpID();
  // The ids are hexadecimal text, so they are compared as numbers: after 1F, which is 31, the next
  // drawing must have 20, which is 32. A component made by one of the refused requests would have
  // used up a number in between.
  EXPECT_EQ(std::stoll(after->GetPhysicalID(), nullptr, 16),
            std::stoll(before->GetPhysicalID(), nullptr, 16) + 1);
}

TEST_F(NewDrawingTest, AProxyGivesItsAttributes) {
  KOVIQntObject_var drawing;
  ASSERT_EQ(Factory::InstantiateDrawingRepFromProxy({}, ProxyWithTitle("Bracket"),
                                                    Content("ISO", "A2 Landscape"), drawing),
            S_OK);
  // The title arrives as V_Name and the usage is added, but there is no V_nature as there is on a
  // drawing made from a type.
  EXPECT_THAT(AttributesOf(drawing),
              ElementsAre("V_Name=Bracket", "V_usage=DraftingRepresentation"));
  EXPECT_EQ(SheetOf(drawing)->GetPaperSize(), (KOVPaperSize{594, 420}));

  EXPECT_EQ(Factory::InstantiateDrawingRepFromProxy({}, {}, {}, drawing), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});
}

TEST_F(NewDrawingTest, AFatherAggregatesDrawingsAndInstantiatesSharedOnes) {
  const KOVIPLMComponent_var father = KOVProductStructure::CreateReference("Frame");
  const KOVDFTDataInitParam content = Content("ANSI", "C Landscape");
  const KOVBRExtraParameters naming{.namePrefix = "drw-"};
  KOVIQntObject_var fromType;
  KOVIQntObject_var fromProxy;
  KOVIQntObject_var instance;
  // Made on its own and not under the father, which is what allows it to be instantiated there
  // later.
  const KOVBaseUnknown_var shared = NewDrawing();
  ASSERT_EQ(
      Factory::InstantiateAggregatedDrawingRepFromType({}, father, {}, &naming, content, fromType),
      S_OK);
  ASSERT_EQ(Factory::InstantiateAggregatedDrawingRepFromProxy({}, father, ProxyWithTitle("Weld"),
                                                              content, fromProxy),
            S_OK);
  ASSERT_EQ(Factory::InstantiateDrawingRepInstance(father, shared, instance), S_OK);

  KOVListValKOVBaseUnknown_var held;
  // The father lists instances, so each one is followed to the representation it stands for before
  // comparing.
  for (const KOVIPrdObject_var each : KOVIPLMRepInstances_var(father)->ListRepInstances()) {
    held.Append(each->GetReferenceObject());
  }
  // The order is that of the three calls above, whether the drawing was aggregated or shared.
  EXPECT_THAT(held, ElementsAre(fromType, fromProxy, shared));
  EXPECT_THAT(KOVAliasOf(fromType), testing::StartsWith("drw-"));
  EXPECT_THAT(AttributesOf(fromType), Contains("V_nature=Definition"));
  EXPECT_THAT(AttributesOf(fromProxy),
              ElementsAre("V_Name=Weld", "V_usage=DraftingRepresentation"));
  // ANSI C is 22 by 17 inches when lying, thus 558.8 by 431.8 mm.
  EXPECT_EQ(SheetOf(fromProxy)->GetPaperSize(), (KOVPaperSize{558.8, 431.8}));

  // A drawing that the father already aggregates cannot be instantiated as a shared one. This call
  // and the next need fromType, so they must come before those that use it as their result.
  EXPECT_EQ(Factory::InstantiateDrawingRepInstance(father, fromType, instance), E_UNEXPECTED);
  EXPECT_EQ(Factory::InstantiateDrawingRepInstance(fromType, shared, instance), E_UNEXPECTED);
  EXPECT_EQ(Factory::InstantiateAggregatedDrawingRepFromType({}, {}, {}, {}, content, fromType),
            E_UNEXPECTED);
  // A representation is no father for another one. An empty father, as in the call before, gives a
  // different status.
  EXPECT_EQ(Factory::InstantiateAggregatedDrawingRepFromType({}, shared, {}, {}, content, fromType),
            E_FAIL);
  // It held the aggregated drawing before the refused calls, so a refusal empties the result and
  // does not leave the old one in place.
  EXPECT_FALSE(fromType);
  ExpectLogged({kCheck, kPointer, kPointer, "NULL handler"});
}

TEST_F(NewDrawingTest, ContentThatWasNeverFilledGivesNoRepresentation) {
  KOVIQntObject_var drawing;
  // The content is default constructed. The single call leaves three messages, the first from the
  // content and the others from the factory that passes the failure on.
  EXPECT_EQ(Factory::InstantiateDrawingRepFromType({}, {}, nullptr, {}, drawing), E_FAIL);
  EXPECT_FALSE(drawing);
  ExpectLogged({"KOVDFTDataInitParam", "KOVDrwRepRefFactory", "KOVDrwRepRefFactory"});
}

TEST_F(NewDrawingTest, ContentIsFilledOnceAndARefusedFillMayBeRepeated) {
  KOVDFTDataInitParam content;
  // The orientation can be changed only after a fill, so this is refused as long as the content is
  // empty.
  EXPECT_EQ(content.SetDrwSheetOrientationParam(Portrait), E_UNEXPECTED);
  EXPECT_EQ(content.InitializeDFTDataInitParam({}), E_UNEXPECTED);
  // A portrait style with a landscape request. This refusal logs nothing, which is why four
  // refusals in this test leave three messages.
  EXPECT_EQ(content.InitializeDFTDataInitParam(Provider("ISO"), "A4 Portrait", Landscape), E_FAIL);
  // Succeeds although two fills were refused before, so a refused fill leaves the content open for
  // another try.
  EXPECT_EQ(content.InitializeDFTDataInitParam(Provider("ANSI")), S_OK);
  // Once filled, the content takes no second standard.
  EXPECT_EQ(content.InitializeDFTDataInitParam(Provider("ISO")), E_UNEXPECTED);
  ExpectLogged({kCheck, kPointer, kCheck});

  // The copy is turned before either drawing is made. If the two shared their state, the first
  // drawing would come out as 279.4 by 431.8 as well, and not as 431.8 by 279.4.
  KOVDFTDataInitParam copy = content;
  EXPECT_EQ(copy.SetDrwSheetOrientationParam(Portrait), S_OK);
  KOVIQntObject_var drawing;
  Factory::InstantiateDrawingRepFromType({}, {}, nullptr, content, drawing);
  EXPECT_EQ(SheetOf(drawing)->GetPaperSize(), (KOVPaperSize{431.8, 279.4}));
  Factory::InstantiateDrawingRepFromType({}, {}, nullptr, copy, drawing);
  EXPECT_EQ(SheetOf(drawing)->GetPaperSize(), (KOVPaperSize{279.4, 431.8}));

  // Only a drawing of the product data is filled.
  const KOVDocument_var loose = KOVDocument::New("KOVDrawing");
  // The document does get a drawing, so the refusal below cannot come from the lack of one.
  ASSERT_TRUE(KOVDftModelToolbox::CreateDrawing(loose->GetRootContainer()));
  ExpectUnchanged(loose, [&] {
    EXPECT_EQ(content.InitializeDFTData(loose->GetRootContainer()), E_UNEXPECTED);
  });
  ExpectLogged({kCheck});
}

TEST_F(NewDrawingTest, AStandardWithoutSheetStylesGivesItsDefaultFormat) {
  struct NoStyles : KOVIDbiStyleProvider {
    HRESULT ListSheetStyles(KOVList<KOVDrwStdSheetStyle>& /*styles*/) override { return S_OK; }
  };
  const KOVIDftStdProvider_var provider = Provider("ANSI");
  // The replacement lasts as long as this variable, so it needs a name and must outlive the call
  // that asks for the styles.
  const Staged staged = Replace<KOVIDbiStyleProvider>(provider, KOVNew<NoStyles>());
  const KOVBaseUnknown_var drawing = NewDrawing();
  EXPECT_EQ(KOVDrwDocumentNewServices::InitializeDrwDocument(drawing, provider, "", Portrait),
            S_OK);
  // The drawing began with ISO paper, so 11 by 17 inches can only come from the provider given
  // here.
  EXPECT_EQ(SheetOf(drawing)->GetPaperSize(), (KOVPaperSize{279.4, 431.8}));
}

TEST_F(NewDrawingTest, InitialisingAgainIsUndoableAndARefusalChangesNothing) {
  const KOVBaseUnknown_var drawing = NewDrawing();
  const KOVDocument_var document = KOVDrwDocumentNewServices::SearchDrawingDoc(drawing);
  // Both requests are the same but for the orientation, which the landscape style allows in one
  // case only.
  const auto initialise = [&](KOVSheetOrientation orientation) {
    return KOVDrwDocumentNewServices::InitializeDrwDocument(drawing, Provider("ANSI"),
                                                            "E Landscape", orientation);
  };
  ExpectUnchanged(document, [&] { EXPECT_EQ(initialise(Portrait), E_UNEXPECTED); });
  ExpectLogged({kCheck});
  // The drawing already has its content from NewDrawing, so this is a second fill, and it must be
  // possible to take it back as a whole.
  ExpectUndoable(document, [&] { EXPECT_EQ(initialise(Landscape), S_OK); });
}

TEST_F(NewDrawingTest, TheServicesLeadFromARepresentationToItsDrawingAndBack) {
  const KOVBaseUnknown_var representation = NewDrawing();
  const KOVBaseUnknown_var root = services->GetDrawing(representation);
  // The list starts with an empty entry, which must still be there afterwards: this call appends
  // and does not replace.
  KOVList<KOVIPLMComponent_var> components{nullptr};
  EXPECT_EQ(KOVIPLMComponentsSet_var(root)->ListPLMComponents(components), S_OK);
  EXPECT_THAT(components, ElementsAre(KOVIPLMComponent_var(), representation));

  // A drawing in a document of its own, with no representation around it, for comparison with the
  // one made by the service.
  const KOVDocument_var loose = KOVDocument::New("KOVDrawing");
  const KOVIDrawing_var looseRoot = KOVDftModelToolbox::CreateDrawing(loose->GetRootContainer());
  bool inContext = false;
  EXPECT_EQ(KOVDfsPLMComponentsToolbox::GetPLMSheetContext(SheetOf(representation), inContext),
            S_OK);
  EXPECT_TRUE(inContext);
  // The flag is still true from the call before, so this one has to write false itself.
  KOVDfsPLMComponentsToolbox::GetPLMSheetContext(looseRoot->GetCurrentSheet(), inContext);
  EXPECT_FALSE(inContext);
  EXPECT_EQ(KOVIPLMComponentsSet_var(looseRoot)->ListPLMComponents(components), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});

  const auto part = KOVNew<PCCMemRPXRepReference>("Shape", KOVDocument::New("KOVPart"));
  // The document is of the right type, but unlike the loose one above no drawing was created in
  // its root container.
  const auto empty = KOVNew<PCCMemRPXRepReference>("Drawing", KOVDocument::New("KOVDrawing"));
  EXPECT_EQ(KOVDrwDocumentNewServices::SearchDrawingDoc(part), nullptr);
  EXPECT_FALSE(services->GetDrawing(root));
  EXPECT_FALSE(services->GetDrawing(part));
  EXPECT_FALSE(services->GetDrawing(empty));
  ExpectLogged({"NULL handler", "NULL handler", "Corrupted data"});
}

TEST_F(NewDrawingTest, AnyFeatureOfADrawingLeadsToItsGeometryContainer) {
  const KOVIDftHVBContainerAccess_var access =
      KOVFillDictionary::CreateByName("KOVDftHVBContainerAccessImpl");
  const KOVBaseUnknown_var drawing = NewDrawing();
  KOVIContainer_var geometry;
  // The sheet stands for any feature here; the container is found from the document it lies in.
  EXPECT_EQ(access->GetHVBContainer(SheetOf(drawing), geometry.Id(), geometry.Out()), S_OK);
  EXPECT_TRUE(IsKindOf(geometry, "HVBGeom"));

  const KOVDocument_var part = KOVDocument::New("KOVPart");
  const KOVBaseUnknown_var solid =
      KOVIContainer_var(part->GetRootContainer())->FindMember("KOVISpecObject");
  // Makes sure there is a real feature to ask with, so that the refusal below is due to its
  // document and not to an empty handle.
  ASSERT_TRUE(solid);
  // The representation is not itself a feature of the drawing, so it does not lead to the
  // container.
  EXPECT_EQ(access->GetHVBContainer(drawing, geometry.Id(), geometry.Out()), E_UNEXPECTED);
  EXPECT_EQ(access->GetHVBContainer(solid, geometry.Id(), geometry.Out()), E_UNEXPECTED);
  ExpectLogged({"NULL handler", "NULL handler"});
}

TEST_F(NewDrawingTest, AScriptGetsTheRootOfADrawingAndLoadsNothingElse) {
  const KOVIVBExtension_var access = KOVFillDictionary::CreateByName("KOVDrawingAccess");
  const KOVPLMComponent_var drawing = NewDrawing();
  const auto part = KOVNew<PCCMemRPXRepReference>("Shape", KOVDocument::New("KOVPart"));
  // A component with unsaved changes refuses to unload, so everything is saved first.
  ASSERT_EQ(KOVPLMStore::SaveAll(), S_OK);
  ASSERT_EQ(drawing->Unload(), S_OK);
  ASSERT_EQ(part->Unload(), S_OK);

  KOVIADrawingDrawing_var root;
  EXPECT_EQ(access->GetAutomationObject({}, root.Out()), E_NOTIMPL);
  EXPECT_EQ(access->GetAutomationObject(part, root.Out()), E_NOTIMPL);
  // The refusal must be decided without loading the part.
  EXPECT_FALSE(part->IsLoaded());

  {
    const Staged noContent = Hide<KOVIPsiRepRefApplicativeDataAccess>(drawing);
    EXPECT_EQ(access->GetAutomationObject(drawing, root.Out()), E_NOTIMPL);
    EXPECT_FALSE(root);
  }
  // Starts again from an unloaded drawing, so that IsLoaded below proves that the access itself
  // did the loading.
  ASSERT_EQ(drawing->Unload(), S_OK);
  {
    // The access has to work even for a component that offers no way to choose its loading mode.
    const Staged hidden = Hide<KOVIPsiRepresentationLoadMode>(drawing);
    EXPECT_EQ(access->GetAutomationObject(drawing, root.Out()), S_OK);
    EXPECT_TRUE(drawing->IsLoaded());
    EXPECT_EQ(root, services->GetDrawing(drawing));
  }
  // A script edits what it is given.
  KOVIPsiRepresentationLoadMode_var(drawing)->ChangeLoadingMode(KOVRepLoadMode::Visualization);
  ASSERT_EQ(drawing->Unload(), S_OK);
  // The mode was set to visualization before unloading, so the edit mode checked next must come
  // from this access.
  EXPECT_EQ(access->GetAutomationObject(drawing, root.Out()), S_OK);
  EXPECT_EQ(KOVIOmbRepRefLoadingModeAccess_var(drawing)->GetLoadingModeName(), "Edit_Mode");
}

}  // namespace
