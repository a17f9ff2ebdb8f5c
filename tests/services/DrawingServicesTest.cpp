/*
 * Checks the services that a drawing root and its container share, such as parameters, coordinate
 * converter and standard, and then sheet removal, techno features, pointing counts and legacy
 * converters. The fixture holds the same interface on the root and on the container, so a value
 * set through one can be read through the other. Hidden interfaces and documents without a drawing
 * show what happens when a part of this is not there. Changes are wrapped in checks that the
 * document can be undone or has stayed as it was.
 */
#include "DrawingTest.h"
#include "KOVDftCleanToolbox.h"
#include "KOVDftStandard.h"
#include "KOVDrawingAdapter.h"
#include "KOVDrawingServices.h"
#include "KOVDrwUpdate.h"
#include "KOVError.h"
#include "KOVEvents.h"
#include "KOVLegacyConversion.h"
#include "KOVQntParameters.h"

using testing::ElementsAre;

namespace {

// A small feature type with a number, to tell whether a copy keeps its values, and a link, to make
// one feature point to another.
const KOVStartup kTechno{
    "TestTechno", "", kFeatureType, {attr::Integer("Value"), attr::Link("Other")}};

struct Services : DrawingTest {
  KOVIContainer_var NewContainer(const char* lateType) const {
    return KOVIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer(lateType);
  }
  KOVFeature_var NewTechno() const { return KOVFeature::Create(kTechno, container); }

  // The status is not returned, so failing scopes or classes have to be tested by calling
  // ListTechnoFeatures directly.
  static KOVListValKOVBaseUnknown_var Listed(const KOVIDrwTechnoSpec_var& holder,
                                             KOVTechnoScope scope) {
    KOVListValKOVBaseUnknown_var features;
    holder->ListTechnoFeatures(KOVISpecObject::ClassId(), scope, &features);
    return features;
  }

  KOVIDrawingServices_var ofRoot = drawing;
  KOVIDrawingServices_var ofContainer = container;
};

TEST_F(Services, ParametersAreSharedByRootAndContainerAndReleased) {
  const KOVIContainer_var layoutContainer = NewContainer("KOV2DLCont");
  const KOVIDrawingServices_var layout = KOVFeature::Create("Layout2DL", layoutContainer);
  // The same steps run for a drawing and for a layout, each with its root and its container.
  for (const auto& [root, holder] : {std::pair(ofRoot, ofContainer),
                                     std::pair(layout, KOVIDrawingServices_var(layoutContainer))}) {
    KOVBaseUnknown_var value;
    EXPECT_EQ(holder->GetParameter("key", value.Out()), E_FAIL);
    EXPECT_EQ(holder->SetParameter("key", nullptr), E_FAIL);
    // The same read failed with E_FAIL two lines earlier. Even the refused attempt to set a null
    // value changes the answer to S_FALSE, for a key that is not found.
    EXPECT_EQ(holder->GetParameter("key", value.Out()), S_FALSE);

    EXPECT_EQ(root->SetParameter("key", KOVNew<KOVNotification>()), S_OK);
    EXPECT_EQ(holder->GetParameter("key", value.Out()), S_OK);
    EXPECT_EQ(holder->SetParameter("key", value), S_OK);
    // Empties the local handle, so from here on the stored parameter is what keeps the object
    // alive.
    const KOVBaseUnknown_WR first(std::exchange(value, nullptr));
    EXPECT_TRUE(first.Lock());
    EXPECT_EQ(holder->SetParameter("key", sheet), S_OK);
    // Storing another value under the same key must release the first.
    EXPECT_FALSE(first.Lock());
    // A null value now removes the entry, as the next read shows.
    EXPECT_EQ(root->SetParameter("key", nullptr), S_FALSE);
    EXPECT_EQ(root->GetParameter("key", value.Out()), S_FALSE);
  }

  EXPECT_EQ(layout->GetHlrMotor(), nullptr);
  layout->SetStandard("ISO");
  ExpectLogged({"GetHlrMotor is deprecated", "SetStandard is deprecated"});
}

TEST_F(Services, ATableThatHoldsItsOwnServicesStillGoes) {
  KOVBaseUnknown_var value = KOVNew<KOVNotification>();
  // The table holds the services that own it. Counting references alone would never free such a
  // ring, so closing the document has to break it.
  ofRoot->SetParameter("services", ofRoot);
  ofRoot->SetParameter("value", value);
  const KOVBaseUnknown_WR watched(std::exchange(value, nullptr));
  document->Close();
  EXPECT_FALSE(watched.Lock());
}

TEST_F(Services, TheConverterIsThatOfTheFirstCurrentViewUntilItIsSet) {
  const KOVIDftView_var first = AddView("First", {100, 50});
  const KOVIDftView_var second = AddView("Second", {7, 8});
  first->SetScale(2);
  first->Activate();
  // The view lies at (100, 50) with scale 2, so (1, 1) becomes (100 + 2, 50 + 2). This first
  // request also settles which view is used from now on.
  EXPECT_EQ(ofContainer->GetCoordConverter()->ViewToSheet({1, 1}), (KOVMathPoint2D{102, 52}));
  second->Activate();
  // Neither a null converter nor the present one changes anything, and nor does activating the
  // second view.
  ofContainer->SetCoordConverter(nullptr);
  ofRoot->SetCoordConverter(ofRoot->GetCoordConverter());
  EXPECT_EQ(ofRoot->GetCoordConverter()->ViewToSheet({1, 1}), (KOVMathPoint2D{102, 52}));
  {
    // Lives in this block only, while the services are asked after it has ended, so they must not
    // keep its address. The result is (7 + 1, 8 + 1).
    const KOVDrwCoordConverter given(second);
    ofContainer->SetCoordConverter(&given);
  }
  EXPECT_EQ(ofRoot->GetCoordConverter()->ViewToSheet({1, 1}), (KOVMathPoint2D{8, 9}));

  EXPECT_NE(ofRoot->GetHlrMotor(), nullptr);
  EXPECT_EQ(ofContainer->GetHlrMotor(), ofRoot->GetHlrMotor());
}

TEST_F(Services, ALayoutHasAConverterAndAStandardOfItsOwn) {
  const KOVIDrawingServices_var holder = NewContainer("KOV2DLCont");
  const KOVUnicodeString standard = KOVDftStandardToolbox::GetAvailableStandards()[2];
  // Set while the container has no layout yet; the layout created next takes it over.
  holder->SetStandard(standard);
  const KOVIDrawing_var layout = KOVFeature::Create("Layout2DL", holder);
  const KOVIDrawingServices_var services = layout;
  EXPECT_EQ(services->GetStandardName(), standard);
  EXPECT_THROW(services->GetCoordConverter(), KOVError) << "it has no current sheet";

  KOVISheet_var page;
  // The page is made by the factory of the drawing and then handed to the layout, which has to
  // contain it before it can become the current sheet.
  ASSERT_EQ(KOVIDbiSheetFactory_var(drawing)->CreateSheet(page), S_OK);
  ASSERT_EQ(KOVIDibSheetsContainerModification_var(layout)->AddSheet(page), S_OK);
  layout->SetCurrentSheet(page);
  KOVIDftViewMakeUp_var makeUp;
  ASSERT_EQ(page->GetCurrentViewMakeUp(makeUp.Out()), S_OK);
  makeUp->SetPosition(100, 50);
  EXPECT_EQ(services->GetCoordConverter()->ViewToSheet({1, 1}), (KOVMathPoint2D{101, 51}));
  EXPECT_EQ(holder->GetCoordConverter(), services->GetCoordConverter());

  layout->RemoveSheet(page);
  // Removing the page deletes it, so this handle is empty although it was not reset.
  EXPECT_FALSE(page);
}

TEST_F(Services, OnlyAContainerWithoutDrawingImportsAStandard) {
  // Lists count from 1, so this is the second standard.
  const KOVUnicodeString other = KOVDftStandardToolbox::GetAvailableStandards()[2];
  ASSERT_NE(other, "ISO");
  ExpectUnchanged(document, [&] {
    ofContainer->SetStandard(other);
    ofRoot->SetStandard(other);
  });
  EXPECT_EQ(ofContainer->GetStandardName(), "ISO");
  // Unlike SetStandard above, the direct import does change a container that has a drawing.
  KOVDbiStandardSwitchToolbox::ImportDftStandard(container, other);
  EXPECT_EQ(ofRoot->GetStandardName(), other);
  {
    // Without the feature interface the standard cannot be read from the root, and the answer
    // falls back to ISO although another one was imported.
    const Staged noFeature = Hide<KOVISpecObject>(drawing);
    EXPECT_EQ(ofRoot->GetStandardName(), "ISO");
    ExpectLogged({"No ISpecObject interface found"});
  }

  const KOVDocument_var empty = KOVDocument::New("KOVDrawing");
  const KOVIDrawingServices_var bare = empty->GetRootContainer();
  bare->SetStandard("Unknown");
  EXPECT_EQ(bare->GetStandardName(), "");
  EXPECT_EQ(bare->GetCoordConverter(), nullptr);
  EXPECT_EQ(bare->SetParameter("key", sheet), E_FAIL);
  // Shows that the unknown name had no effect: a root created now has ISO. It is erased again
  // because the next import needs a container without a drawing.
  const KOVFeature_var passingRoot = KOVFeature::Create("DrwDrawing", bare);
  EXPECT_EQ(KOVIDrawingServices_var(passingRoot)->GetStandardName(), "ISO");
  passingRoot->Erase();

  bare->SetStandard(other);
  EXPECT_EQ(KOVIDrawingServices_var(KOVFeature::Create("DrwDrawing", bare))->GetStandardName(),
            other);
}

TEST_F(Services, ARemovedSheetLeavesItsContainerBeforeThePageManagerHears) {
  const KOVIDrawing_var root = drawing;
  std::vector<int> sheetsWhenHeard;
  const auto listener = KOVNew<KOVEventSubscriber>();
  // Notes how many sheets are left at the moment of the event. With two sheets and one removed it
  // must be 1; 2 would mean that the event came too early.
  AddCallback(listener.Get(), drawing, KOVISheetPageManager::kPageRemoved,
              [&](const KOVEvent&) { sheetsWhenHeard.push_back(root->GetSheetList().Size()); });

  root->RemoveSheet(AddSheet(L"Second"));
  EXPECT_THAT(sheetsWhenHeard, ElementsAre(1));

  const KOVISheet_var kept = AddSheet(L"Kept");
  {
    // Without this interface the sheet cannot leave its container, so both sheets remain and no
    // event is sent.
    const Staged noContainer = Hide<KOVIDibSheetsContainerModification>(drawing);
    root->RemoveSheet(kept);
    ExpectLogged({"NULL handler"});
  }
  EXPECT_EQ(root->GetSheetList().Size(), 2);
  {
    // Here the sheet does go, but there is no page manager to report it, so the recorded list does
    // not grow.
    const Staged noPages = Hide<KOVISheetPageManager>(drawing);
    root->RemoveSheet(kept);
  }
  EXPECT_EQ(root->GetSheetList().Size(), 1);
  EXPECT_THAT(sheetsWhenHeard, ElementsAre(1));
}

TEST_F(Services, TheRootKeepsItsVersionAndPublishesNoHiddenSheet) {
  KOVIDbiSetVersion_var(drawing)->SetVersion(42);
  EXPECT_EQ(KOVFeature_var(drawing)->GetInteger("Version"), 42);

  KOVFeature_var(AddSheet())->SetBoolean("Hidden", true);
  // The list starts with the drawing, which must stay in front: children are appended, and the
  // hidden sheet is left out.
  KOVListValKOVISpecObject_var children{drawing};
  KOVIParmPublisher_var(drawing)->GetDirectChildren(KOVISheet::ClassName(), children);
  EXPECT_THAT(children, ElementsAre(drawing, sheet));
}

TEST_F(Services, TechnoFeaturesAreListedUpTheChainOfFathers) {
  using enum KOVTechnoScope;
  const KOVIDrwTechnoSpec_var view = AddView();
  const KOVFeature_var own = NewTechno();
  const KOVFeature_var ofSheet = NewTechno();
  const KOVFeature_var ofDrawing = NewTechno();
  // The view has no techno features at all yet, which is E_FAIL. Once it has some, removing one
  // that belongs elsewhere is E_INVALIDARG.
  EXPECT_EQ(view->RemoveTechnoFeature(own), E_FAIL);
  ExpectUndoable(document, [&] { EXPECT_EQ(view->AddTechnoFeature(own), S_OK); });
  KOVIDrwTechnoSpec_var(sheet)->AddTechnoFeature(ofSheet);
  KOVIDrwTechnoSpec_var(drawing)->AddTechnoFeature(ofDrawing);

  EXPECT_THAT(Listed(view, Own), ElementsAre(own));
  // The nearest father comes first, so the feature of the sheet precedes that of the drawing.
  EXPECT_THAT(Listed(view, Ancestors), ElementsAre(ofSheet, ofDrawing));
  EXPECT_THAT(Listed(view, OwnAndAncestors), ElementsAre(own, ofSheet, ofDrawing));
  ExpectUnchanged(document, [&] {
    KOVListValKOVBaseUnknown_var none;
    EXPECT_EQ(view->ListTechnoFeatures(KOVISheet::ClassId(), OwnAndAncestors, &none), E_INVALIDARG);
    EXPECT_EQ(view->AddTechnoFeature(own), E_FAIL);
    EXPECT_EQ(view->AddTechnoFeature(ofSheet), E_FAIL) << "it has a father";
    EXPECT_EQ(view->AddTechnoFeature(document), E_INVALIDARG);
    EXPECT_EQ(view->RemoveTechnoFeature(ofSheet), E_INVALIDARG);
  });

  ExpectUndoable(document, [&] { EXPECT_EQ(view->RemoveTechnoFeature(own), S_OK); });
  EXPECT_THAT(Listed(view, Own), ElementsAre());
}

TEST_F(Services, TechnoFeaturesAreCopiedFromAnyDocument) {
  const KOVDocument_var other = KOVDocument::New("KOVDrawing");
  // The empty entry in the middle is skipped, so three entries give two copies, and the third
  // original becomes the second copy.
  const KOVListValKOVBaseUnknown_var originals{
      NewTechno(), nullptr, KOVFeature::Create(kTechno, other->GetRootContainer())};
  KOVFeature_var(originals[3])->SetInteger("Value", 7);
  ExpectUndoable(document, [&] { KOVIDrwTechnoSpec_var(sheet)->CopyTechnoFeatures(&originals); });
  const KOVListValKOVBaseUnknown_var copies = Listed(sheet, KOVTechnoScope::Own);
  ASSERT_EQ(copies.Size(), 2);
  EXPECT_NE(copies[1], originals[1]);
  EXPECT_EQ(KOVFeature_var(copies[2])->GetInteger("Value"), 7);

  const KOVIDrwTechnoSpec_var view = AddView();
  // Takes the name under which the features are kept with an attribute that holds a number, so
  // storing the copy has to fail.
  KOVFeature_var(view)->AddKey("TechnoFeatures", KOVAttrKind::Integer);
  const KOVFeature_var original = NewTechno();
  // An attribute that takes no feature leaves no copy behind.
  ExpectUnchanged(document, [&] { EXPECT_TRUE(FAILED(view->CopyTechnoFeature(original))); });
}

TEST_F(Services, OwnershipDoesNotCountAsPointing) {
  const KOVFeature_var father = NewTechno();
  const KOVFeature_var child = NewTechno();
  // A component attribute makes the father own the child, which adds nothing to the count. The
  // links set below, one from the father and one from a new feature, make it 2.
  father->SetSpecObject(father->AddKey("Child", KOVAttrKind::Component), child);
  EXPECT_EQ(KOVDftCleanToolbox::GetNbFeaturePointingElements(child), 0);
  father->SetSpecObject("Other", child);
  NewTechno()->SetSpecObject("Other", child);
  EXPECT_EQ(KOVDftCleanToolbox::GetNbFeaturePointingElements(child), 2);
  EXPECT_EQ(KOVDftCleanToolbox::GetNbFeaturePointingElements(nullptr), -1);
  ExpectLogged({"ON POINTER"});
}

TEST_F(Services, LegacyConvertersAreRegisteredInOrderBeforeEachUnit) {
  const KOVIUnitData_var units = NewContainer("KOVAppliDrwCont");
  EXPECT_EQ(units->ReadUnit(2, 1, 0), 0);
  EXPECT_EQ(units->ReadUnit(1, 1, 0), kUnitNotConverted);
  EXPECT_EQ(units->ReadUnit(1, 1, kCurrentUnitFormat), 0);
  EXPECT_EQ(units->ReadUnit(1, 1, -1), kUnitInvalid);
  EXPECT_EQ(KOVIUnitData_var(container)->ImportUnit(999, 1, 0), kUnitWithoutConverter);

  std::string order;
  for (const auto& [type, converter, isSecondary] : KOVLegacyRegistrations()) {
    // Adding 1000 and dropping the first digit pads the number to three places: 7 becomes 1007 and
    // then "cvt007". Other converter names are written out after the type, and a star marks a
    // secondary one, as in "46cvnothing*".
    const bool isOwn = converter->name == "cvt" + std::to_string(1000 + type).substr(1);
    order += std::to_string(type) + (isOwn ? "" : converter->name) + (isSecondary ? "* " : " ");
  }
  EXPECT_EQ(
      order,
      "1 4 5 6 7 8 9 12 13 16 17 36 153 154 246 247 248 249 253 254 255 80 81 82 83 84 85 86 87 "
      "88 89 90 91 92 93 98cvttct 100 101 102 133cvttct 143cvnothing 202 2cvnothing 3cvnothing "
      "46cvnothing* 48cvnothing ");
}

}  // namespace
