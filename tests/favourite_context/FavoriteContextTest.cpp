#include "AssemblyTest.h"
#include "KOVApplicativeContainers.h"
#include "KOVFrmEditor.h"
#include "KOVIDftFavoriteContextPrivate.h"
#include "KOVPLMOpen.h"

namespace {

using namespace favorite_context;
using testing::ElementsAre;
using testing::Pair;

class FavoriteContextTest : public AssemblyTest {
 public:
  std::pair<HRESULT, unsigned> Status() const {
    unsigned word = ~0U;
    const HRESULT result = context->GetStatus(word);
    return {result, word};
  }

  static std::vector<std::string> Names(const KOVListValKOVBaseUnknown_var& objects) {
    std::vector<std::string> names;
    for (const KOVBaseUnknown_var& object : objects) names.push_back(KOVAliasOf(object));
    return names;
  }

  std::vector<std::string> Opened() const {
    KOVOmbLifeCycleRootsBag bag;
    EXPECT_EQ(opener->Open(bag), S_OK);
    return Names(bag.GetRoots());
  }

  /// The active path of the root's editor, with each occurrence named after its instance.
  static std::vector<std::string> ActivePath(const KOVIEditor_var& root) {
    const KOVIPLMLinkable_var converter = KOVFillDictionary::CreateByName("KOVPLMLinkable");
    KOVListValKOVBaseUnknown_var path = root->GetEditor()->GetUIActiveObject().Elements();
    for (KOVBaseUnknown_var& element : path) {
      if (Is<KOVIPrdObject>(element)) element = converter->GetComponent(element);
    }
    return Names(path);
  }

  KOVIContainer_var Container() const { return KOVGetApplicativeContainer(part, "KOV3dmCont"); }
  KOVISpecAttrAccess_var Feature() const { return Container()->FindMember("KOVIDftFCPriv"); }

  KOVIDftFavoriteContextAccess_var context = part;
  KOVIDftFavoriteContextPrivate_var editor = part;
  KOVIDftFCOpenPriv_var opener = part;
  PLMIOmbVirtualObjectDescriptor_var deep = Describe({arm1, bracket2}, shape1);
  KOVIPLMComponent_var stranger = Structure::CreateReference("Stranger");
  KOVIPLMComponent_var filter = Structure::CreateFilter(machine, "Front_3dm", {bracket1});

  KOVIPLMComponent_var root;
  PLMIOmbVirtualObjectDescriptor_var path;
  KOVListValKOVBaseUnknown_var filters;
};

TEST_F(FavoriteContextTest, APartThatIsOnlyAskedStaysAsItIs) {
  ExpectUnchanged(part, [&] {
    KOVIAdpPLMIdentificator_var id;
    EXPECT_THAT(
        (std::vector{Status().first, context->CheckRootProduct(), context->GetRootProduct(root),
                     context->GetRootProductId(id), context->GetProductPath(path),
                     context->GetStoredProductPath(path), context->GetFilters(filters),
                     editor->RemoveProductPath(), editor->AddFilter(filter, false),
                     editor->RemoveFilter(filter), editor->Clear()}),
        testing::Each(S_FALSE));
    EXPECT_EQ(opener->OpenInEditor(), kNoContext);
  });
}

TEST_F(FavoriteContextTest, GoesFromRootToPathAndBackAndIsCleared) {
  EXPECT_EQ(editor->SetRootProduct(stranger, false), kNotValid);
  ASSERT_EQ(editor->SetRootProduct(machine, false), S_OK);
  EXPECT_TRUE(IsKindOf(Container(), "KOVFeatCont"));
  EXPECT_THAT(Status(), Pair(S_OK, 0));
  EXPECT_EQ(context->CheckRootProduct(), S_OK);
  EXPECT_EQ(context->GetProductPath(path), S_FALSE);
  EXPECT_EQ(context->GetStoredProductPath(path), kNotAPath);
  ExpectUnchanged(part, [&] {
    EXPECT_EQ(editor->SetRootProduct(arm, false), kAlreadySet);
    EXPECT_EQ(editor->SetProductPath(Describe({bracket2}, shape1), false), kOtherRoot);
    EXPECT_EQ(editor->SetProductPath(Describe({arm1}, shape1), false), kPathNotValid);
    EXPECT_EQ(editor->RemoveProductPath(), S_OK);
  });

  ASSERT_EQ(editor->SetProductPath(deep, false), S_OK);
  EXPECT_THAT(Status(), Pair(S_OK, 0));
  EXPECT_EQ(editor->SetProductPath(deep, false), kAlreadySet);
  ASSERT_EQ(context->GetProductPath(path), S_OK);
  EXPECT_TRUE(path->IsEqual(deep.Get()));
  ASSERT_EQ(context->GetStoredProductPath(path), S_OK);
  EXPECT_TRUE(path->IsEqual(deep.Get()));

  EXPECT_EQ(editor->AddFilter(filter, false), S_OK);
  EXPECT_EQ(editor->RemoveProductPath(), S_OK);
  EXPECT_EQ(context->GetProductPath(path), S_FALSE);
  EXPECT_EQ(context->GetRootProduct(root), S_OK);
  EXPECT_EQ(root, machine);
  EXPECT_EQ(context->GetFilters(filters), S_OK);
  EXPECT_THAT(Names(filters), ElementsAre("Front_3dm"));

  EXPECT_EQ(editor->Clear(), S_OK);
  EXPECT_THAT(Status(), Pair(S_FALSE, 0));
  EXPECT_FALSE(Feature()->HasValue("FilterList"));
  EXPECT_EQ(context->GetStoredProductPath(path), kNotReadable);
  EXPECT_THAT((std::vector{editor->AddFilter(filter, false), editor->RemoveFilter(filter),
                           editor->RemoveProductPath(), opener->OpenInEditor()}),
              testing::Each(kNoContext));
}

TEST_F(FavoriteContextTest, TheFirstContextCanBeUndoneAndSetAgain) {
  ExpectUndoable(part, [&] { editor->SetProductPath(deep, false); });
  EXPECT_THAT(Status(), Pair(S_OK, 0));
  part->Undo();
  EXPECT_THAT(Status(), Pair(S_FALSE, 0));
  EXPECT_EQ(editor->SetProductPath(Describe({}, shape1), false), S_OK);
  EXPECT_EQ(context->GetRootProduct(root), S_OK);
  EXPECT_EQ(root, bracket);
}

TEST_F(FavoriteContextTest, TheRootIsNamedWithoutLoadingAnything) {
  editor->SetProductPath(deep, false);
  SaveAndUnloadAll();
  KOVIAdpPLMIdentificator_var id;
  EXPECT_EQ(context->GetRootProductId(id), S_OK);
  EXPECT_EQ(id, machine->GetAdpID());
  EXPECT_FALSE(IsLoaded(machine));
}

TEST_F(FavoriteContextTest, AReadLoadsTheRootAndTheFiltersThatItHandsOut) {
  editor->SetRootProduct(machine, false);
  editor->AddFilter(filter, false);
  SaveAndUnloadAll();
  EXPECT_EQ(context->GetRootProduct(root), S_OK);
  EXPECT_TRUE(IsLoaded(machine));
  EXPECT_FALSE(IsLoaded(filter));
  EXPECT_EQ(context->GetFilters(filters), S_OK);
  EXPECT_TRUE(IsLoaded(filter));
}

TEST_F(FavoriteContextTest, NoticesEachDeletedInstance) {
  editor->SetProductPath(deep, false);
  Delete(bracket2);
  SaveAndUnloadAll();
  EXPECT_THAT(Status(), Pair(kNotValid, kBadPath));
  EXPECT_TRUE(IsLoaded(machine));
  EXPECT_EQ(context->GetRootProduct(root), kNotValid);
  EXPECT_EQ(editor->AddFilter(filter, false), kNotValid);
  EXPECT_THAT(Opened(), ElementsAre("Bracket.1", "Shape.1", "Machine", "Bracket", "Shape"));

  Delete(bracket1);
  EXPECT_THAT(Status(), Pair(kNotValid, kBadRoot | kBadPath));
  Delete(arm1);
  EXPECT_THAT(Status(), Pair(kNotValid, kBadRoot | kBadPath));
  EXPECT_EQ(opener->OpenInEditor(), kNotValid);

  EXPECT_EQ(editor->SetRootProduct(bracket, false), S_OK);
  EXPECT_THAT(Status(), Pair(S_OK, 0));
  Delete(bracket);
  EXPECT_THAT(Status(), Pair(kNotValid, kBadRoot | kBadPath));
}

TEST_F(FavoriteContextTest, ABrokenPathKeepsItsFiltersAndGoesBackToItsRoot) {
  editor->SetProductPath(deep, false);
  ASSERT_EQ(editor->AddFilter(filter, false), S_OK);
  Delete(bracket2);
  EXPECT_THAT(Status(), Pair(kNotValid, kBadPath));
  KOVOmbLifeCycleRootsBag bag;
  EXPECT_EQ(opener->Open(bag), S_OK);

  EXPECT_EQ(editor->RemoveProductPath(), S_OK);
  EXPECT_THAT(Status(), Pair(S_OK, 0));
  EXPECT_EQ(context->GetRootProduct(root), S_OK);
  EXPECT_EQ(root, machine);
  EXPECT_EQ(context->GetFilters(filters), S_OK);
  EXPECT_THAT(Names(filters), ElementsAre("Front_3dm"));
}

TEST_F(FavoriteContextTest, ABrokenPathOpensWithoutItOnlyWhileNothingElseIsWrong) {
  editor->SetProductPath(deep, false);
  ASSERT_EQ(editor->AddFilter(Structure::CreateFilter(arm, "Arm_3dm", {}), true), S_OK);
  Delete(bracket2);
  EXPECT_THAT(Status(), Pair(kNotValid, kBadPath | kBadFilter));
  KOVOmbLifeCycleRootsBag bag;
  EXPECT_EQ(opener->Open(bag), kNotValid);
  EXPECT_TRUE(bag.GetRoots().IsEmpty());
  EXPECT_EQ(opener->OpenInEditor(), kNotValid);
}

TEST_F(FavoriteContextTest, WhatWasStoredUncheckedShowsInTheStatus) {
  ASSERT_EQ(editor->SetRootProduct(stranger, true), S_OK);
  EXPECT_THAT(Status(), Pair(kNotValid, kBadRoot));
  EXPECT_EQ(context->CheckRootProduct(), kNotValid);
  EXPECT_EQ(opener->OpenInEditor(), kNotValid);

  editor->Clear();
  const KOVIPLMComponent_var other = Structure::AddRepInstance(
      arm, Structure::CreateRepresentation(KOVDocument::New("KOVPart"), "Other"), "Other.1");
  ASSERT_EQ(editor->SetProductPath(Describe({arm1}, other), true), S_OK);
  EXPECT_THAT(Status(), Pair(kNotValid, kBadPath));
  EXPECT_THAT(Opened(), ElementsAre("Bracket.1", "Shape.1", "Machine", "Bracket", "Shape"));
}

TEST_F(FavoriteContextTest, AFilterMustBeMarkedAndOfTheRoot) {
  editor->SetRootProduct(machine, false);
  EXPECT_EQ(editor->RemoveFilter(filter), kFilterNotListed);
  EXPECT_EQ(editor->AddFilter(filter, false), S_OK);
  EXPECT_EQ(editor->AddFilter(filter, false), S_FALSE);
  for (const KOVIPLMComponent_var& wrong : {Structure::CreateFilter(machine, "Front", {}),
                                            Structure::CreateFilter(arm, "Arm_3dm", {})}) {
    EXPECT_EQ(editor->AddFilter(wrong, false), E_FAIL);
    EXPECT_EQ(editor->AddFilter(wrong, true), S_OK);
    EXPECT_THAT(Status(), Pair(kNotValid, kBadFilter));
    EXPECT_EQ(opener->OpenInEditor(), kNotValid);
    EXPECT_EQ(editor->RemoveFilter(wrong), S_OK);
    EXPECT_THAT(Status(), Pair(S_OK, 0));
  }

  // A filter that cannot be linked is refused after those listed before it.
  const KOVIPLMComponent_var unlinkable = Structure::CreateFilter(machine, "Back_3dm", {});
  {
    const Staged hidden = Hide<KOVILinkableObject>(unlinkable);
    EXPECT_EQ(editor->AddFilter(unlinkable, true), E_UNEXPECTED);
  }
  ExpectLogged({"ON POINTER"});
  EXPECT_EQ(context->GetFilters(filters), S_OK);
  EXPECT_THAT(Names(filters), ElementsAre("Front_3dm"));

  Delete(filter);
  EXPECT_THAT(Status(), Pair(S_OK, 0));
}

TEST_F(FavoriteContextTest, ARefusedWriteIsAFailure) {
  EXPECT_EQ(editor->SetRootProduct(nullptr, true), E_UNEXPECTED);
  editor->SetProductPath(deep, false);
  {
    const Staged hidden = Hide<KOVILinkableObject>(machine);
    EXPECT_EQ(editor->RemoveProductPath(), E_UNEXPECTED);
  }
  Feature()->RemoveKey("ProductContext");
  Feature()->AddKey("ProductContext", KOVAttrKind::Integer);
  EXPECT_EQ(editor->SetRootProduct(machine, false), E_UNEXPECTED);
  EXPECT_EQ(editor->SetProductPath(deep, false), E_UNEXPECTED);
  Feature()->RemoveKey("FilterList");
  EXPECT_EQ(editor->Clear(), E_UNEXPECTED);
  ExpectLogged({"ON POINTER", "ON POINTER", "BOOL IS FALSE", "BOOL IS FALSE", "ON POINTER"});
}

TEST_F(FavoriteContextTest, OfTwoFeaturesTheFirstIsUsed) {
  const KOVIContainer_var container =
      KOVCreateApplicativeContainer(part, "KOV3dmCont", "KOVFeatCont");
  const KOVFeature_var first = KOVFeature::Create("FavoriteContext", container);
  KOVFeature::Create("FavoriteContext", container);
  EXPECT_EQ(editor->SetRootProduct(machine, false), S_OK);
  EXPECT_THAT(Status(), Pair(S_OK, 0));
  EXPECT_TRUE(first->HasValue("ProductContext"));
  ExpectLogged({"2 or more Favorite Context !"});
}

TEST_F(FavoriteContextTest, OpensTheSelectionThenThePathThenTheRoot) {
  editor->SetProductPath(deep, false);
  editor->AddFilter(filter, false);
  SaveAndUnloadAll();
  EXPECT_THAT(Opened(), ElementsAre("Bracket.1", "Arm.1", "Bracket.2", "Shape.1", "Machine",
                                    "Bracket", "Arm", "Shape"));
}

TEST_F(FavoriteContextTest, TheBagKeepsLoadedWhatWasOpened) {
  editor->SetRootProduct(arm, false);
  SaveAndUnloadAll();
  KOVOmbLifeCycleRootsBag bag;
  ASSERT_EQ(opener->Open(bag), S_OK);
  EXPECT_TRUE(IsLoaded(bracket2));
  EXPECT_FALSE(IsLoaded(machine));
  bag.RemoveAll();
  EXPECT_FALSE(IsLoaded(bracket2));
}

TEST_F(FavoriteContextTest, AnEditorShowsTheWayDownToThePart) {
  KOVIAlias_var(KOVPartOf(part))->SetAlias("Part");
  editor->SetProductPath(deep, false);
  ASSERT_EQ(opener->OpenInEditor(), S_OK);
  EXPECT_THAT(ActivePath(machine), ElementsAre("Machine", "Arm.1", "Bracket.2", "Shape.1", "Part"));
  EXPECT_EQ(opener->OpenInEditor(), kEditorDeclined);

  KOVIEditor_var(machine)->CloseEditor();
  editor->RemoveProductPath();
  ASSERT_EQ(opener->OpenInEditor(), S_OK);
  EXPECT_THAT(ActivePath(machine), ElementsAre("Machine")) << "It holds the part twice.";

  KOVIEditor_var(machine)->CloseEditor();
  editor->Clear();
  editor->SetRootProduct(arm, false);
  SaveAndUnloadAll();
  ASSERT_EQ(opener->OpenInEditor(), S_OK);
  EXPECT_THAT(ActivePath(arm), ElementsAre("Arm", "Bracket.2", "Shape.1", "Part"));
  EXPECT_TRUE(IsLoaded(bracket2));
}

TEST_F(FavoriteContextTest, AnEditorWithoutThePartIsAFailure) {
  editor->SetProductPath(deep, false);
  const Staged hidden = Hide<KOVIPLMNavRepReference>(shape);
  EXPECT_EQ(opener->OpenInEditor(), E_UNEXPECTED);
  ExpectLogged({"ON POINTER", "ON POINTER", "BOOL IS FALSE"});
}

class FailingOpen : public KOVIPLMOpen {
 public:
  HRESULT Open(const KOVListValKOVIPLMComponent_var& /*components*/,
               const KOVListValKOVIPLMComponent_var& roots,
               const KOVRPXNavOpenParameters& parameters,
               KOVListValKOVBaseUnknown_var& opened) override {
    modes.push_back(parameters.GetModeValues());
    opened.AppendAll(roots);
    return E_FAIL;
  }
  HRESULT OpenEditors(const KOVList<KOVIPLMEditorRoots_var>& /*contents*/,
                      KOVList<KOVFrmEditor_var>& /*editors*/) override {
    ADD_FAILURE() << "No editor follows a failed opening.";
    return E_FAIL;
  }

  std::vector<std::vector<unsigned>> modes;
};

TEST_F(FavoriteContextTest, AFailedOpeningKeepsWhatItOpened) {
  const auto service = KOVNew<FailingOpen>();
  const Staged failing = Replace<KOVIPLMOpen>(KOVPLMServices::GetOpenServices(), service);
  editor->SetRootProduct(machine, false);
  KOVOmbLifeCycleRootsBag bag;
  EXPECT_EQ(opener->Open(bag), E_UNEXPECTED);
  EXPECT_THAT(Names(bag.GetRoots()), ElementsAre("Machine"));
  editor->AddFilter(filter, false);
  EXPECT_EQ(opener->OpenInEditor(), E_UNEXPECTED);
  EXPECT_THAT(service->modes,
              ElementsAre(ElementsAre(0x4804020), ElementsAre(0x4804020, 0x4004884)));
  ExpectLogged({"Open FAILED", "BOOL IS FALSE", "Open FAILED", "BOOL IS FALSE"});
}

}  // namespace
