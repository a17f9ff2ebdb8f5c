#include "DrawingTest.h"
#include "KOVDifTemplate.h"
#include "KOVDocumentProtocols.h"
#include "KOVDrwContainers.h"
#include "KOVDrwSession.h"
#include "KOVFrmEditor.h"
#include "KOVLiteralsRoot.h"

namespace {

struct Session : DrawingTest {
  ~Session() override { KOVDrwSession::GetSession()->NewDeleteSession(""); }
  static KOVDrwSession& Current() { return *KOVDrwSession::GetSession(); }
};

TEST_F(Session, BindsToADocumentOrItsRootAndKeepsNothingAlive) {
  for (const KOVBaseUnknown_var& object :
       {KOVBaseUnknown_var(document), KOVBaseUnknown_var(drawing)}) {
    Current().NewDeleteSession("");
    Current().Init(object);
    Current().Init(nullptr);
    EXPECT_EQ(Current().GetDrwContainer(), container);
    EXPECT_EQ(Current().GetDrw(), drawing);
    EXPECT_EQ(Current().GetDrwDefaultContainer(), container->FindMember("KOVDrwDefaultCont"));
    EXPECT_EQ(Current().GetY1ElementsContainer(), container->FindMember("Y1AnndCont"));
    EXPECT_EQ(container->FindMember("HVBGeom"), Current().GetGeoFactory());
  }

  Current().Init(KOVDocument::New("KOVDrawing"));
  EXPECT_FALSE(Current().GetDrw());
  ExpectLogged({"NULL handler", "NULL handler"});
  EXPECT_TRUE(Current().GetGeoFactory()->CreatePoint({})) << "the temporary one takes over";
}

TEST_F(Session, StartsOnTheDrawingOfTheCurrentEditor) {
  const KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing);
  KOVDrwSession* first = &Current();
  EXPECT_NE(KOVDrwSession::CreateSession("Second"), first);
  EXPECT_EQ(Current().GetDrw(), drawing);
  EXPECT_EQ(first->GetDrw(), drawing);
  // The replaced session lives on until the library is unloaded, and holds the geometry factory of
  // its drawing; this lets that go, and ends the current session too.
  first->NewDeleteSession("");
}

TEST_F(Session, ChoosesAmongContainers) {
  KOVIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("KOV2DLCont");
  Current().Init(document);
  ExpectLogged({"2DLayout/FTA mismatch"});
  EXPECT_EQ(Current().GetDrwContainer(), container);

  const KOVDocument_var part = KOVDocument::New("KOVPart");
  Current().Init(part);
  EXPECT_EQ(Current().GetDrwContainer(), part->GetRootContainer());

  Current().Init(sheet);
  EXPECT_FALSE(Current().GetDrwContainer());
  ExpectLogged({"Unknown type for KOVDrwSession::Init", "NULL handler"});

  Current().Init(document);
  {
    const Staged noFeature = Hide<KOVISpecObject>(drawing);
    Current().Init(drawing);
  }
  EXPECT_FALSE(Current().GetDrwContainer()) << "the former binding is gone too";
  ExpectLogged({"2DLayout/FTA mismatch", "not a KOVISpecObject", "NULL handler"});
}

TEST_F(Session, GivesEachGeometryItsFactory) {
  KOVGeoFactory_var legacy;
  KOVIDrwAccessContainer_var(container)->GetY1GeoContainer(legacy.Id(), legacy.Out());
  const KOVGeometry_var element = legacy->CreatePoint({1, 2, 3});
  const KOVGeoFactory_var temporary = Current().GetTmpContainer(nullptr, 0);
  const KOVGeometry_var scratch = temporary->CreatePoint({});
  Current().Init(document);

  EXPECT_EQ(Current().GetTmpContainer(Current().GetGeoFactory()->CreatePoint({}), 1), temporary);
  EXPECT_EQ(Current().GetTmpContainer(element, 0), legacy);
  EXPECT_TRUE(element);
  EXPECT_EQ(Current().GetTmpContainer(element, 1), legacy);
  EXPECT_FALSE(element);

  EXPECT_TRUE(scratch);
  Current().FlushTmpContainer();
  EXPECT_FALSE(scratch);
  EXPECT_NE(Current().GetTmpContainer(nullptr, 0), temporary);
}

TEST_F(Session, ACopySharesTheBindingButNotTheTemporaryFactory) {
  Current().Init(document);
  const KOVGeoFactory_var temporary = Current().GetTmpContainer(nullptr, 0);
  const KOVGeometry_var scratch = temporary->CreatePoint({});
  {
    KOVDrwSession copy = Current();
    EXPECT_EQ(copy.GetDrw(), drawing);
    EXPECT_NE(copy.GetTmpContainer(nullptr, 0), temporary);
    copy = Current();
  }
  EXPECT_TRUE(scratch);
}

const KOVStartup kTableTemplate{"DIFTableTemplate", "", kFeatureType};

struct TemplateLibrary : KOVIDifTemplateLibraryAccess {
  HRESULT CreateRootObject(KOVBaseUnknown_var& /*root*/) override { return E_NOTIMPL; }
  HRESULT GetRootObject(KOVBaseUnknown_var& /*root*/, bool /*create*/) override {
    return E_NOTIMPL;
  }
  HRESULT SetMainObject(const KOVBaseUnknown_var& /*object*/) override { return E_NOTIMPL; }
  HRESULT GetMainObject(KOVBaseUnknown_var& /*object*/) override { return E_NOTIMPL; }
};

using Roots = DrawingTest;

TEST_F(Roots, ATemplateHoldsTheParametersWhereNoSingleDrawingDoes) {
  const KOVILiteralsRoot_var literals = container;
  const KOVFeature_var table = KOVFeature::Create(kTableTemplate, container);
  const Staged library = Replace<KOVIDifTemplateLibraryAccess>(table, KOVNew<TemplateLibrary>());
  const KOVFeature_var second = KOVFeature::Create("DrwDrawing", container);
  EXPECT_EQ(literals->GetRootPublisher(), table);
  second->Erase();
  EXPECT_EQ(literals->GetRootPublisher(), table) << "a root that was found is kept";
}

TEST_F(Roots, ADocumentShowsItsCurrentSheet) {
  const KOVIDftSheet_var second = AddSheet();
  const KOVIDocRoots_var roots = document;
  EXPECT_THAT(roots->ListRoots(), testing::ElementsAre(second));
  ExpectUnchanged(document, [&] { roots->AddRoot(sheet); });
  EXPECT_THAT(roots->ListRoots(), testing::ElementsAre(second));

  for (const KOVISheet_var each : {sheet, second}) KOVIDrawing_var(drawing)->RemoveSheet(each);
  ASSERT_FALSE(KOVIDrawing_var(drawing)->GetCurrentSheet());
  EXPECT_TRUE(roots->ListRoots().IsEmpty());
  EXPECT_TRUE(KOVIDocRoots_var(KOVDocument::New("KOVDrawing"))->ListRoots().IsEmpty());
}

TEST_F(Roots, ParametersHangFromTheOnlyDrawing) {
  const KOVILiteralsRoot_var literals = container;
  const KOVFeature_var second = KOVFeature::Create("DrwDrawing", container);
  EXPECT_FALSE(literals->GetRootPublisher());
  KOVFeature_var(drawing)->Erase();
  EXPECT_EQ(literals->GetRootPublisher(), second);
  second->Erase();
  EXPECT_FALSE(literals->GetRootPublisher());
  EXPECT_EQ(literals->GetContextName(), "DrawingContext");
}

}  // namespace
