// What details and dittos answer to the host's other tools.
#include "DetailTest.h"
#include "KOV2DDetailPreCond.h"
#include "KOVDftStandard.h"
#include "KOVDftViewName.h"
#include "KOVDftViewPlane.h"
#include "KOVDrwElementProtocols.h"
#include "KOVDrwPicture.h"
#include "KOVDrwUpdate.h"
#include "KOVModelEvents.h"
#include "KOVQntTypes.h"
#include "KOVScopeGuard.h"
#include "KOVSettings.h"

namespace {

using testing::ElementsAre;

class DetailExtensions : public DetailTest {
 protected:
  KOVIDftDitto_var ditto = PlaceDitto(view, bolt, {3, 4}, 0.5, 2);
};

class NameListener : public KOVIDftViewNameListener {
 public:
  void ViewNameChanged(const KOVBaseUnknown_var& view) override {
    heard.push_back(KOVAliasOf(view));
  }
  std::vector<std::string> heard;
};

TEST_F(DetailExtensions, ADetailIsAViewOfItsSheet) {
  const KOVIView_var detail = bolt;
  EXPECT_EQ(detail->GetSheet(), detailSheet);
  EXPECT_EQ(detail->GetDressUp(), bolt);
  detail->GetSheet()->SetCurrentView(detail);
  EXPECT_TRUE(detail->IsCurrent());
  detail->GetSheet()->SetCurrentView(KOVIView_var(AddDetail()));
  EXPECT_FALSE(detail->IsCurrent());
  EXPECT_FALSE(KOVIView_var(ditto)->IsCurrent());

  const KOVIDrwText_var text = Write(view, "M6");
  EXPECT_EQ(KOVIAnnSet_var(ditto)->AddAnnotation(text), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});
  EXPECT_EQ(KOVIAnnSet_var(bolt)->AddAnnotation(text), S_OK);
  EXPECT_THAT(detail->GetTextList(), ElementsAre(text));
  detail->RemoveText(text);
  EXPECT_FALSE(text);
  KOVListValKOVBaseUnknown_var annotations{line};
  EXPECT_EQ(KOVIAnnSet_var(bolt)->ListAnnotations(annotations), E_FAIL);
  ExpectLogged({"Not implemented (yet)"});
  EXPECT_THAT(annotations, ElementsAre(line));

  const KOVISpecObject_var length =
      KOVIDrwAnnotationFactory_var(bolt)->CreateLengthDimension({0, 0}, {10, 0}, 5);
  KOVListValKOVISpecObject_var all, lengths, angles, radii, diameters;
  detail->ListDimensions(all);
  detail->ListDimensions(lengths, angles, radii, diameters);
  EXPECT_THAT(all, ElementsAre(length));
  EXPECT_THAT(lengths, ElementsAre(length));
  EXPECT_TRUE(angles.IsEmpty() && radii.IsEmpty() && diameters.IsEmpty());
  detail->RemoveDimension(length);
  EXPECT_FALSE(length);

  const KOVISpecObject_var loose[] = {KOVFeature::Create("DrwText", container),
                                      KOVFeature::Create("DrwDimension", container)};
  detail->AddText(loose[0]);
  detail->AddDimension(loose[1]);
  EXPECT_THAT(detail->GetTextList(), ElementsAre(loose[0]));
  all.RemoveAll();
  detail->ListDimensions(all);
  EXPECT_THAT(all, ElementsAre(loose[1]));
}

TEST_F(DetailExtensions, ListenersHearOfANewName) {
  const KOVIDftViewNameObservable_var observable = bolt;
  const auto listener = KOVNew<NameListener>();
  EXPECT_EQ(observable->RemoveViewNameListener(listener), S_FALSE);
  EXPECT_EQ(observable->AddViewNameListener(line), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});

  ASSERT_EQ(observable->AddViewNameListener(listener), S_OK);
  KOVIAlias_var(bolt)->SetAlias("Screw");
  {
    const Staged noSender = Hide<KOVISpecObject>(bolt);
    KOVIAlias_var(bolt)->SetAlias("Nut");
    ExpectLogged({"No sender available"});
  }
  KOVUnicodeString shown;
  {
    // Without a name to write, the listeners are still told.
    const Staged noAttributes = Hide<KOVISpecAttrAccess>(bolt);
    shown = KOVISpecObject_var(bolt)->GetDisplayName();
    KOVIAlias_var(bolt)->SetAlias("Bar");
  }
  EXPECT_EQ(KOVIAlias_var(bolt)->GetAlias(), "Nut");
  EXPECT_EQ(observable->RemoveViewNameListener(listener), S_OK);
  KOVIAlias_var(bolt)->SetAlias("Stud");
  EXPECT_THAT(listener->heard, ElementsAre("Screw", shown));
}

TEST_F(DetailExtensions, RulesReadThePlacementAndWriteTheScale) {
  const KOVIInstance_var instance = ditto;
  const KOVIInstance_var detail = bolt;
  EXPECT_EQ(instance->Type()->Name(), "DrwDitto");
  EXPECT_EQ(detail->Type()->Name(), "DrwDetail");
  EXPECT_EQ(instance->GetValue("DittoScale")->AsReal(), 2);
  EXPECT_EQ(instance->GetValue("DittoAngle")->AsReal(), 0.5);
  EXPECT_FALSE(instance->GetValue("IsDetailExternal")->AsBoolean());
  EXPECT_FALSE(instance->GetValue("IsDittoFlipped")->AsBoolean());
  ditto->Flip();
  EXPECT_TRUE(instance->GetValue("IsDittoFlipped")->AsBoolean());
  KOVISheet_var(detailSheet)->SetCurrentView(KOVIView_var(bolt));
  EXPECT_TRUE(detail->GetValue("IsDetailCurrent")->AsBoolean());

  const auto position = KOVIQntParameterSet_var(instance->GetValue("DittoPosition"))->Parameters();
  ASSERT_EQ(position.Size(), 2);
  EXPECT_EQ(position[1]->Name() + position[2]->Name(), "PositionXPositionY");
  EXPECT_EQ(position[1]->RealValue(), 3);
  EXPECT_EQ(position[2]->RealValue(), 4);

  const KOVIValue_var five = KOVQntGlobalFunctions::GetVolatileFactory()->CreateReal("", 5);
  ditto->SetAngle(0);
  EXPECT_EQ(instance->SetValue("DittoScale", five), S_OK);
  EXPECT_TRUE(FAILED(instance->SetValue("DittoAngle", five)));
  ExpectShows(ditto, {-47, 4, 3, 4});

  EXPECT_FALSE(instance->GetValue("dittoscale"));
  EXPECT_FALSE(instance->GetValue("IsDetailCurrent"));
  EXPECT_FALSE(detail->GetValue("DittoScale"));
  EXPECT_EQ(detail->SetValue("DittoScale", five), E_UNEXPECTED);
  ExpectLogged({"NULL handler", "NULL handler", "NULL handler"});
}

TEST_F(DetailExtensions, AnOldDetailHasNoDependenciesUntilItIsUpgraded) {
  const KOVIDftDitto_var nested = PlaceDitto(bolt, AddDetail("Washer"));
  const KOVIDrwText_var text = Write(bolt, "M6");
  KOVIDrwAnnotationFactory_var(bolt)->CreateLengthDimension({0, 0}, {10, 0}, 5);
  const KOVIDrwUpdateObservable_var observable = bolt;
  const KOVIUpgradeDrwUpdate_var upgradable = bolt;
  KOVIDbiSetVersion_var(bolt)->SetVersion(620999);
  EXPECT_THAT(observable->GetListDependencies(), ElementsAre());

  EXPECT_EQ(upgradable->Upgrade(), S_OK);
  EXPECT_EQ(upgradable->Upgrade(), S_FALSE);
  EXPECT_THAT(observable->GetListDependencies(), ElementsAre(text, nested));

  EXPECT_EQ(KOVIUpgradeDrwUpdate_var(ditto)->Upgrade(), E_UNEXPECTED);
  EXPECT_EQ(KOVIDrwUpdateListener_var(ditto)->AddUpdateDependencies({line}), S_OK);
  ExpectLogged({"NULL handler", "NULL handler", "BOOL IS FALSE"});
}

TEST_F(DetailExtensions, OldDetailsThatShowOneAnotherAreAllUpToDateAfterTheirUpdate) {
  std::vector<KOVIDftView_var> chain{bolt};
  for (int level = 1; level < 12; ++level) {
    chain.push_back(AddDetail("Level " + std::to_string(level)));
    PlaceDitto(chain[level - 1], chain.back());
  }
  DrawLine(chain.back());
  for (const KOVIDftView_var& detail : chain) KOVIDbiSetVersion_var(detail)->SetVersion(620999);

  EXPECT_EQ(Update(), kUpdateSucceeded);
  for (const KOVISpecObject_var detail : chain) {
    EXPECT_TRUE(detail->IsUpToDate()) << KOVAliasOf(detail);
  }
  EXPECT_TRUE(KOVISpecObject_var(view)->IsUpToDate());
  EXPECT_TRUE(KOVISpecObject_var(drawing)->IsUpToDate());
}

TEST_F(DetailExtensions, ADetailThatCannotTellItsVersionIsUpgradedOncePerUpdate) {
  const KOVIDftView_var washer = AddDetail("Washer");
  PlaceDitto(washer, bolt);
  PlaceDitto(view, washer);
  ASSERT_EQ(Update(), kUpdateSucceeded);
  const Staged unversioned = Hide<KOVIDftVersion>(bolt);
  for (int update = 0; update < 2; ++update) {
    EXPECT_EQ(Update(), kUpdateSucceeded);
    // Each upgrade reads the version, which the detail cannot tell.
    ExpectLogged({"NULL handler"});
    EXPECT_TRUE(KOVIDrwUpdateObservable_var(drawing)->IsDrwUpToDate());
  }
}

TEST_F(DetailExtensions, ADetailThatCannotTellItsVersionOrKindSaysSoForEachCandidate) {
  PlaceDitto(bolt, AddDetail("Washer"));
  Write(bolt, "M6");
  const KOVIDrwUpdateObservable_var observable = bolt;
  {
    const Staged unversioned = Hide<KOVIDftVersion>(bolt);
    EXPECT_THAT(observable->GetListDependencies(), ElementsAre());
    ExpectLogged({"NULL handler", "NULL handler"});
  }
  const Staged unknown = Hide<KOVI2DDetail>(bolt);
  EXPECT_THAT(observable->GetListDependencies(), ElementsAre());
  ExpectLogged({"NULL handler", "BOOL IS FALSE", "NULL handler", "BOOL IS FALSE"});
}

TEST_F(DetailExtensions, ADittoRemembersTheDrawingsPriority) {
  const KOVIDbiDittoVisuParamProvider_var provider = ditto;
  const auto priority = [&] {
    bool advanced = false;
    EXPECT_EQ(provider->GetAdvancedVisuPriority(advanced), S_OK);
    return advanced;
  };
  EXPECT_FALSE(priority());
  KOVIDbiDittoVisuParamProvider_var(drawing)->SetAdvancedVisuPriority(true);
  EXPECT_FALSE(priority());
  provider->SetAdvancedVisuPriority(false);
  EXPECT_TRUE(priority());

  provider->SetAdvancedVisuPriority(true);
  const Staged lost = Hide<KOVIDbiDittoVisuParamProvider>(drawing);
  bool advanced = false;
  EXPECT_EQ(provider->GetAdvancedVisuPriority(advanced), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});
  EXPECT_FALSE(priority());
}

TEST_F(DetailExtensions, TheDrawingKeepsThePriorityAsAnInteger) {
  const KOVIDbiDittoVisuParamProvider_var provider = drawing;
  const KOVISpecAttrAccess_var attributes = drawing;
  const KOVISpecAttrKey_var key = attributes->FindKey("AdvancedDittoVisuPriority");
  ASSERT_TRUE(key);
  attributes->SetInteger(key, 5);
  bool advanced = false;
  EXPECT_EQ(provider->GetAdvancedVisuPriority(advanced), S_OK);
  EXPECT_TRUE(advanced);
  EXPECT_EQ(provider->SetAdvancedVisuPriority(false), S_OK);
  EXPECT_EQ(attributes->GetInteger(key), 0);
  EXPECT_EQ(provider->SetAdvancedVisuPriority(true), S_OK);
  EXPECT_EQ(attributes->GetInteger(key), 1);

  const Staged noAttributes = Hide<KOVISpecAttrAccess>(drawing);
  EXPECT_EQ(provider->SetAdvancedVisuPriority(false), E_UNEXPECTED);
  EXPECT_EQ(provider->GetAdvancedVisuPriority(advanced), E_UNEXPECTED);
  ExpectLogged({"NULL handler", "NULL handler"});
}

TEST_F(DetailExtensions, ALinkEventRedrawsDittosAndRetargetsInstances) {
  const KOVISpecObject_var instance = DrawLine(bolt);
  const KOVISpecObject_var misfit = KOVI2DWFFactory_var(bolt)->CreateCircle({}, 1);
  KOVSpecObjServices::PlugInstanceToReference(misfit, line);
  KOVSpecObjServices::PlugInstanceToReference(instance, line);
  ASSERT_EQ(Update(), kUpdateSucceeded);
  std::vector<std::string> events;
  const auto viewer = KOVNew<KOVEventSubscriber>();
  AddCallback(viewer.Get(), view, kModelEvent, [&](const KOVEvent& event) {
    if (KOVDfsDittoServices::IsInsideRefreshDittosVisu())
      events.emplace_back(event.notification->IsA());
  });

  KOVIDrwLinksEvent_var(bolt)->PostLinksEvent();
  EXPECT_THAT(events, ElementsAre("KOVDelete", "KOVCreate"));
  EXPECT_FALSE(instance->IsUpToDate());
  EXPECT_TRUE(KOVISpecObject_var(line)->IsUpToDate());
  EXPECT_FALSE(KOVISketch_var(bolt)->InEdition());
  EXPECT_EQ(KOVIDrwForLocalRef_var(misfit)->SetLocalReference(bolt, line), E_FAIL);

  KOVIDrwLinksEvent_var(ditto)->PostLinksEvent();
  ExpectLogged({"Not a KOVI2DDetail"});
}

TEST_F(DetailExtensions, ColoursAreSubstitutedOnTheDittoAsAWhole) {
  const auto imposed = [](const KOVIVisProperties_var& element) {
    KOVVisPropertiesValues values;
    element->GetVisProperties(values);
    return values.inheritance == true ? values.color : std::nullopt;
  };
  const KOVI2DSubstituteColor_var colours = ditto;
  {
    KOVSettingRepository* settings = KOVSettingRepository::GetRepository("DraftingDetails");
    settings->Write({{"LightWeightMode", std::vector{1}}});
    const KOVScopeGuard reset([&] { settings->Reset(); });
    EXPECT_EQ(colours->SubstituteColor(255, 255, 255, 255, 0, 0, 0, 255), S_OK);
    EXPECT_EQ(imposed(ditto), std::nullopt);
  }
  EXPECT_EQ(colours->SubstituteColor(255, 255, 255, 255, 0, 0, 0, 255), S_OK);
  EXPECT_EQ(imposed(ditto), KOVColor{});
  colours->SubstituteColor(1, 2, 3, 255, 0, 255, 0, 255);
  EXPECT_EQ(imposed(ditto), KOVColor{});
  colours->SubstituteColor(0, 0, 0, 255, 255, 0, 0, 255);
  EXPECT_EQ(imposed(ditto), (KOVColor{255, 0, 0}));

  const auto elements = KOVNew<KOVIUnknownListImpl>();
  KOVDfsDittoServices::Explode(ditto, true, elements);
  EXPECT_EQ(imposed(elements->Items()[1]), (KOVColor{255, 0, 0}));
}

/// A standard that is none of the drafting standards.
struct BareStandard : KOVIDftStandard {
  HRESULT GetName(KOVUnicodeString& name) const override {
    name = "Bare";
    return S_OK;
  }
};

struct WithStandard : KOVIDftElementWithStandard {
  explicit WithStandard(KOVIDftStandard_var standard) : standard(std::move(standard)) {}
  KOVIDftStandard_var GetStandard() override { return standard; }
  KOVIDftStandard_var standard;
};

TEST_F(DetailExtensions, WhiteStaysWhenTheLayoutsPaperIsLight) {
  const KOVIContainer_var layout =
      KOVIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("KOV2DLCont");
  const KOVI2DSubstituteColor_var colours = ditto;
  EXPECT_EQ(colours->SubstituteColor(255, 255, 255, 255, 0, 0, 0, 255), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});

  const KOVBaseUnknown_var root = KOVDftModelToolbox::CreateDrawing(layout);
  ASSERT_TRUE(root);
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(colours->SubstituteColor(255, 255, 255, 255, 0, 0, 0, 255), S_OK);
  });

  // A paper whose colour cannot be read is taken for dark.
  const Staged unreadable =
      Replace<KOVIDftElementWithStandard>(root, KOVNew<WithStandard>(KOVNew<BareStandard>()));
  EXPECT_EQ(colours->SubstituteColor(255, 255, 255, 255, 0, 0, 0, 255), S_OK);
  KOVVisPropertiesValues values;
  KOVIVisProperties_var(ditto)->GetVisProperties(values);
  EXPECT_EQ(values.color, KOVColor{});
  EXPECT_EQ(values.inheritance, true);
}

TEST_F(DetailExtensions, ThePaperIsLightFromALightnessOf128) {
  const KOVIContainer_var layout =
      KOVIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("KOV2DLCont");
  const KOVISpecAttrAccess_var paper =
      KOVIDftElementWithStandard_var(KOVDftModelToolbox::CreateDrawing(layout))->GetStandard();
  ASSERT_TRUE(paper);
  // The lightness is the mean of the largest and the smallest component, rounded down.
  const struct {
    int color;
    bool blackened;
  } cases[] = {{0x7F7F7F, true}, {0x808080, false}, {0xFF0000, true}, {0xFF0101, false}};
  for (const auto& [color, blackened] : cases) {
    SCOPED_TRACE(color);
    ASSERT_EQ(paper->SetInteger("SheetColor", color), S_OK);
    const KOVIDftDitto_var fresh = PlaceDitto(view, bolt);
    EXPECT_EQ(KOVI2DSubstituteColor_var(fresh)->SubstituteColor(255, 255, 255, 255, 0, 0, 0, 255),
              S_OK);
    KOVVisPropertiesValues values;
    KOVIVisProperties_var(fresh)->GetVisProperties(values);
    EXPECT_EQ(values.inheritance == true && values.color == KOVColor{}, blackened);
  }
}

TEST_F(DetailExtensions, WhiteStaysWhenTheVariableSaysSo) {
  // The variable is read once in a process, so the substitution runs in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("KOV_2DCLW_GEN_LA", "", 1);
        const bool done = KOVI2DSubstituteColor_var(ditto)->SubstituteColor(255, 255, 255, 255, 0,
                                                                            0, 0, 255) == S_OK;
        KOVVisPropertiesValues values;
        KOVIVisProperties_var(ditto)->GetVisProperties(values);
        std::exit(done && values.inheritance != true && TakeLog().empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(DetailExtensions, DetailsAndDittosAreToldApart) {
  EXPECT_EQ(KOV2DDetailPreCond(bolt.Get()), 1);
  EXPECT_EQ(KOV2DDetailPreCond(ditto.Get()) + KOV2DDetailPreCond(view.Get()) +
                KOV2DDetailPreCond(nullptr),
            0);

  const auto fits = [](const KOVIUseEntity_var& entity, const KOVBaseUnknown_var& context) {
    bool valid = false;
    return entity->IsValidContext(nullptr, context, valid) == S_OK && valid;
  };
  EXPECT_TRUE(fits(bolt, detailSheet) && fits(ditto, view));
  EXPECT_FALSE(fits(bolt, sheet) || fits(bolt, view) || fits(ditto, detailSheet));

  KOVBaseUnknown_var object;
  KOVIBaseAccess_var(ditto)->GetAutomationObject(object.Out());
  EXPECT_EQ(NORVADrawingComponent_var(object)->GetName(), "Bolt.1");
  KOVIBaseAccess_var(bolt)->GetAutomationObject(object.Out());
  EXPECT_EQ(NORVADrawingView_var(object)->GetName(), "Bolt");
}

TEST_F(DetailExtensions, AFeatureThatIsNeitherDetailNorDittoIsRefused) {
  const Staged notADetail = Hide<KOVI2DDetail>(bolt);
  const Staged noView = Hide<NORVADrawingView>(bolt);
  bool valid = true;
  EXPECT_EQ(KOVIUseEntity_var(bolt)->IsValidContext(nullptr, detailSheet, valid), S_OK);
  EXPECT_FALSE(valid);
  EXPECT_FALSE(KOVIInstance_var(bolt)->GetValue("IsDetailCurrent"));
  KOVBaseUnknown_var object = line;
  EXPECT_EQ(KOVIBaseAccess_var(bolt)->GetAutomationObject(object.Out()), E_FAIL);
  EXPECT_FALSE(object);
  ExpectLogged({"Internal error", "pas detail ni ditto", "neither detail nor ditto"});
}

TEST_F(DetailExtensions, ADetailListsItsPicturesAndKnowsItsPlane) {
  const KOVBaseUnknown_var picture = DrawLine(bolt);
  const Staged staged = Replace<KOVIDibPicture>(picture, KOVNew<KOVIDibPicture>());
  KOVListValKOVBaseUnknown_var pictures;
  EXPECT_EQ(KOVIDibPictureSet_var(bolt)->ListPictures(pictures), S_OK);
  EXPECT_THAT(pictures, ElementsAre(picture));
  const KOVIDrwText_var logo = Write(view, "logo");
  EXPECT_EQ(KOVIDibPictureSet_var(ditto)->AddPicture(logo), E_UNEXPECTED);
  EXPECT_EQ(KOVIDibPictureSet_var(bolt)->AddPicture(logo), S_OK);
  EXPECT_THAT(KOVIView_var(bolt)->GetTextList(), ElementsAre(logo));
  {
    const Staged noProperties = Hide<KOVISpecAttrAccess>(bolt);
    EXPECT_EQ(KOVIDibPictureSet_var(bolt)->ListPictures(pictures), E_UNEXPECTED);
  }
  ExpectLogged({"NULL handler", "BOOL IS FALSE"});

  const double axes[] = {1, 2, 3, 0, 1, 0, 0, 0, 1};
  KOVISketch_var(bolt)->SetAxisData(axes, axes + 3, axes + 6);
  KOVMathPlane plane;
  EXPECT_EQ(KOVIDibPosition3D_var(bolt)->GetAssociated3DPlane(plane), S_OK);
  EXPECT_EQ(plane, (KOVMathPlane{{1, 2, 3}, {0, 1, 0}, {0, 0, 1}}));
}

}  // namespace
