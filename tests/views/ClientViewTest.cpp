/*
 * Checks what a drawing view offers its clients: its name and name text, annotations, components
 * and children, links and generated data, plane, activation, and the codes with which it refuses a
 * call. The fixture holds one view under several interfaces, so what is changed through one handle
 * is read back through another. Tests take an interface away or replace it for the life of a
 * Staged guard to reach the fallbacks. ExpectUndoable wraps calls that must change the document,
 * and ExpectUnchanged those that must leave it alone. Expected log entries are checked close to
 * the calls that cause them.
 */
#include "DrawingTest.h"
#include "GeneratedViews.h"
#include "KOVDbiApplicativeRemove.h"
#include "KOVDeepCopy.h"
#include "KOVDetails.h"
#include "KOVDftAggregation.h"
#include "KOVDftViewName.h"
#include "KOVDftViewPlane.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwPicture.h"
#include "KOVDrwUpdate.h"
#include "KOVFrmEditor.h"
#include "KOVModelEvents.h"
#include "KOVOleSite.h"
#include "KOVQntParameters.h"
#include "KOVScopeGuard.h"
#include "KOVSettings.h"
#include "KOVSketchElements.h"

using testing::ElementsAre;

namespace {

// The four handles refer to the same view. The last three are initialised from the first, so it
// has to stay declared ahead of them.
class ClientViewTest : public DrawingTest {
 protected:
  KOVIDftView_var client = AddView("");
  KOVIView_var view = client;
  KOVIDrwAnnotationFactory_var annotations = client;
  KOVIDescendants_var children = client;

  std::wstring Name() const {
    wchar_t* name = nullptr;
    EXPECT_EQ(client->GetName(&name), S_OK);
    // The caller owns the returned array. The temporary pointer frees it at the end of the
    // statement, after the string has been copied from it.
    return std::unique_ptr<wchar_t[]>(name).get();
  }

  // The list is read whatever the status, so a call that is expected to fail must still supply a
  // list.
  KOVListValKOVBaseUnknown_var Components(const IID& interface, HRESULT expected = S_OK) const {
    KOVIUnknownList_var list;
    EXPECT_EQ(client->GetComponents(interface, list.Out()), expected);
    return list->Items();
  }
};

class NameListener : public KOVIDftViewNameListener {
 public:
  void ViewNameChanged(const KOVBaseUnknown_var& view) override {
    // Takes the alias at the moment of the call, so the vector shows which name was already in
    // force when the listener was told.
    names.push_back(KOVAliasOf(view));
  }
  std::vector<KOVUnicodeString> names;
};

class PlaneObserver : public KOVIViewPlaneObserver {
 public:
  // Counts the calls without looking at the plane, as refused planes are announced too.
  void OnPlaneChanged(const KOVBaseUnknown_var& /*view*/) override { ++calls; }
  int calls = 0;
};

TEST_F(ClientViewTest, IsNamedAfterItsTypeUntilTheUserNamesIt) {
  const auto listener = KOVNew<NameListener>();
  ASSERT_EQ(KOVIDftViewNameObservable_var(view)->AddViewNameListener(listener), S_OK);
  EXPECT_EQ(Name(), L"Front view");
  client->SetViewType(KOVDrwViewType::Top);
  ExpectUndoable(document, [&] { client->SetName(L"Gehäuse"); });
  // The user has named the view by now, so a change of type alters neither the name nor the
  // listener's record.
  client->SetViewType(KOVDrwViewType::Left);
  EXPECT_EQ(Name(), L"Gehäuse");

  KOVBaseUnknown_var literal;
  ASSERT_EQ(client->GetNameAsLiteral(literal.Out()), S_OK);
  EXPECT_EQ(KOVIValue_var(literal)->AsString(), "Gehäuse");
  // A blank name gives up the user's name. The type has become Left in the meantime, so the view
  // is then called "Left view".
  client->SetName(L" ");
  EXPECT_THAT(listener->names, ElementsAre("Top view", "Gehäuse", "Left view"));
}

/// Gives the view that it hears of a fixed name, as far as a few levels deep.
class NameKeeper : public KOVIDftViewNameListener {
 public:
  void ViewNameChanged(const KOVBaseUnknown_var& view) override {
    // Renaming from inside the notification can lead back here. The limit ends that chain, so a
    // view that announced unchanged names would fail the counts below instead of recursing without
    // end.
    if (++heard < 5) KOVIDftView_var(view)->SetName(L"Fixed");
  }
  int heard = 0;
};

TEST_F(ClientViewTest, ANameListenerHearsOnlyOfAChange) {
  // A detail is included beside the ordinary view, since both must obey the same rule.
  for (const KOVIDftView_var& named : {client, AddDetail("Bolt")}) {
    SCOPED_TRACE(KOVAliasOf(named));
    const auto keeper = KOVNew<NameKeeper>();
    ASSERT_EQ(KOVIDftViewNameObservable_var(named)->AddViewNameListener(keeper), S_OK);
    named->SetName(L"Fixed");
    // The keeper answers with the name the view has just received, which is no change and so
    // brings no second call.
    EXPECT_EQ(keeper->heard, 1);
    named->SetName(L"Fixed");
    EXPECT_EQ(keeper->heard, 1);
    named->SetName(L"Other");
    EXPECT_EQ(keeper->heard, 3) << "Told of the new name, then of the fixed one.";
  }
}

TEST_F(ClientViewTest, WithoutANameFeatureTheNameIsALiteral) {
  const KOVFeature_var feature = view;
  // Both features that can carry a name are erased, which leaves the name of the view's type to
  // fall back on.
  feature->Target("ViewName")->Erase();
  feature->Target("Name")->Erase();
  EXPECT_EQ(Name(), L"Front view");

  client->SetName(L" Lid");
  ExpectLogged({"NULL handler"});
  // The leading blank is kept. Only a name made up entirely of blanks, as below, counts as no
  // name.
  EXPECT_EQ(Name(), L" Lid");
  client->SetName(L"  ");
  EXPECT_EQ(Name(), L"Front view");
}

TEST_F(ClientViewTest, AnUnknownNamingVersionFallsBackToTheDisplayName) {
  client->SetName(L"Lid");
  // The name "Lid" is still stored, but with version 3 it is not read, and the name of the type is
  // given instead.
  KOVFeature_var(view->GetViewName())->SetInteger("Version", 3);
  EXPECT_EQ(Name(), L"Front view");
  ExpectLogged({"BOOL IS FALSE"});
}

TEST_F(ClientViewTest, TheNameTextFollowsTheSettings) {
  KOVSettingRepository* options = KOVSettingRepository::GetRepository("DraftingOptions");
  // The settings are shared, so they are reset even if the test ends early.
  const KOVScopeGuard reset([&] { options->Reset(); });
  client->SetScale(0.5);
  struct Case {
    int name, scale, mode;
    std::vector<KOVUnicodeString> texts;
  };
  // With kNameTextAsSet the two settings decide: 0 and 1 give only the scale, 1 and 0 only the
  // name, 0 and 0 no text. The other modes ignore them: kNameOnly shows nothing with both on,
  // kNameTextFull shows both lines with both off.
  for (const Case& each :
       {Case{1, 1, KOVIView::kNameOnly, {}}, Case{0, 0, KOVIView::kNameTextAsSet, {}},
        Case{0, 1, KOVIView::kNameTextAsSet, {"Scale: 1:2"}},
        Case{1, 0, KOVIView::kNameTextAsSet, {"Front view"}},
        Case{0, 0, KOVIView::kNameTextFull, {"Front view\nScale: 1:2"}}}) {
    options->Write({{"ViewName", std::vector{each.name}}, {"ViewScale", std::vector{each.scale}}});
    view->AddViewName(each.mode);
    EXPECT_EQ(ShownTexts(view), each.texts) << each.name << each.scale << each.mode;
    // Removes the texts so that the next case does not find those of this one.
    for (const KOVISpecObject_var& text : view->GetTextList()) view->RemoveText(text);
  }
}

TEST_F(ClientViewTest, TheNameTextLiesBelowTheGeneratedGeometryAndFollowsTheView) {
  view->SetLinkedDocument(NewBoxPart(100, 50, 10));
  client->SetScale(0.5);
  ASSERT_EQ(Update(), kUpdateSucceeded);
  ExpectUndoable(document, [&] { view->AddViewName(KOVIView::kNameTextFull); });

  const KOVIDrwText_var text = view->GetTextList()[1];
  // The box is 100 wide, so x is its middle. The negative y puts the text under geometry that
  // starts at 0.
  EXPECT_EQ(text->GetPosition(), (KOVMathPoint2D{50, -14}));
  client->SetName(L"Lid");
  client->SetScale(2.5);
  // The larger side of the ratio is the one written out: 2.5 becomes 2.5:1, while 0.5 is shown as
  // 1:2.
  EXPECT_EQ(text->GetText(), "Lid\nScale: 2.5:1");
  // However small the scale, the text gives its ratio.
  ASSERT_EQ(client->SetScale(1e-307), S_OK);
  const KOVUnicodeString scaleText = text->GetText();
  // The parsing below relies on this form, so the test stops here if the text looks different.
  ASSERT_THAT(scaleText, testing::StartsWith("Lid\nScale: 1:"));
  // The colon after "Scale" is at index 9, so a search from 11 finds the one in the ratio at 12.
  // The number after it should be 1 / 1e-307 = 1e307; dividing by 1e307 turns the tolerance into a
  // relative one.
  EXPECT_NEAR(std::stod(scaleText.substr(scaleText.find(':', 11) + 1)) / 1e307, 1, 1e-12)
      << scaleText;
}

TEST_F(ClientViewTest, AnEditorsToolbarsStyleTheNameText) {
  // Stands in for the editor's toolbars. Its height of 7 differs from the default of 3.5, so a
  // text shows whether it was styled here.
  class Toolbars : public KOVIDrwPropTBManager {
    bool IsActive() override { return true; }
    void ApplyTextProperties(const KOVIDrwTextProperties_var& text) override { text->SetHeight(7); }
    void ApplyStyle(const KOVIDrwTextProperties_var& /*text*/, int family, int style,
                    bool /*overridesOnly*/) override {
      EXPECT_EQ(std::pair(family, style), std::pair(3, 12));
    }
  };
  const KOVFrmEditor_var editor = KOVFrmEditor::Open(drawing);
  // Made before the toolbars are in place, as the text to compare with.
  view->AddViewName(KOVIView::kNameTextFull);
  const Staged toolbars = Replace<KOVIDrwPropTBManager>(editor, KOVNew<Toolbars>());
  view->AddViewName(KOVIView::kNameTextFull);

  const auto texts = ListOf<KOVIDrwTextProperties>(view->GetTextList());
  // The list counts from 1: the first text keeps its height, and only the one added under the
  // toolbars is styled.
  EXPECT_EQ(texts[1]->GetHeight(), 3.5);
  EXPECT_EQ(texts[2]->GetHeight(), 7);
}

TEST_F(ClientViewTest, AnnotationsAreListedAndShown) {
  // A view that holds nothing answers with E_FAIL. Once it has a line, the same question succeeds
  // with an empty list.
  EXPECT_THAT(Components(KOVIDrwText::ClassId(), E_FAIL), ElementsAre());
  const KOVBaseUnknown_var line = DrawLine(view);
  EXPECT_THAT(Components(KOVIDrwText::ClassId()), ElementsAre());

  KOVISpecObject_var text;
  KOVISpecObject_var dimension;
  ExpectUndoable(document, [&] {
    text = annotations->CreateText("Deburr", {5, 5});
    dimension = annotations->CreateLengthDimension({0, 0}, {30, 40}, 10);
  });
  // Both ends are the same point, so there is no length to measure; no dimension is returned and
  // nothing is left in the document.
  ExpectUnchanged(document, [&] { EXPECT_FALSE(annotations->CreateLengthDimension({}, {}, 1)); });
  // The line of the sketch comes first, then the annotations in the order in which they were made.
  EXPECT_THAT(Components(KOVISpecObject::ClassId()), ElementsAre(line, text, dimension));
  // The dimension shows the distance from (0, 0) to (30, 40): the root of 900 + 1600 is 50.
  EXPECT_THAT(ShownTexts(view), ElementsAre("Deburr", "50"));

  KOVListValKOVISpecObject_var lengths;
  KOVListValKOVISpecObject_var others;
  // One list serves for the three other kinds of dimension, so a single check afterwards covers
  // them.
  view->ListDimensions(lengths, others, others, others);
  EXPECT_THAT(lengths, ElementsAre(dimension));
  EXPECT_TRUE(others.IsEmpty());
  view->RemoveDimension(dimension);
  // The handle itself turns null when its feature is removed.
  EXPECT_FALSE(dimension);
}

TEST_F(ClientViewTest, TheDressUpTakesTextsAndDimensionsAndTextsAreDependencies) {
  // Text and dimension are created loose in the container, so that only AddText and AddDimension
  // can bring them into the view.
  const KOVISpecObject_var text = KOVFeature::Create("DrwText", container);
  const KOVISpecObject_var dimension = KOVFeature::Create("DrwDimension", container);
  ExpectUndoable(document, [&] {
    view->AddText(text);
    view->AddDimension(dimension);
    view->SetComment("Check against the casting");
  });
  EXPECT_THAT(view->GetTextList(), ElementsAre(text));
  // The dimension is in the dress-up as well but is not reported as a dependency.
  EXPECT_THAT(KOVIDrwUpdateObservable_var(view)->GetListDependencies(), ElementsAre(text));
  KOVListValKOVISpecObject_var dimensions;
  view->ListDimensions(dimensions);
  EXPECT_THAT(dimensions, ElementsAre(dimension));
  EXPECT_EQ(view->GetComment(), "Check against the casting");
}

TEST_F(ClientViewTest, HybridConstraintsComeFromTheSketchThenFromTheDressUp) {
  struct Follows : KOVI2DHybConstraint {
    HRESULT Synchronize() override { return S_OK; }
  };
  const KOVBaseUnknown_var inSketch =
      KOVI2DConstraintFactory_var(view)->CreateHybConstraint(DrawLine(AddView()));
  const KOVBaseUnknown_var text = annotations->CreateText("Follows", {});
  // This text has no constraint interface and must be missing from the result.
  annotations->CreateText("Plain", {});
  // Gives the one text a hybrid constraint of its own, which makes it count beside the constraint
  // in the sketch.
  const Staged following = Replace<KOVI2DHybConstraint>(text, KOVNew<Follows>());
  const KOVISketchElementsAccess_var elements = view;

  KOVListValKOVBaseUnknown_var found;
  EXPECT_EQ(elements->RetrieveHybConstraints(found), S_OK);
  EXPECT_THAT(found, ElementsAre(inSketch, text));

  // Without the dress-up the search still returns what the sketch holds, and S_FALSE tells that
  // the result is not complete.
  const Staged hidden = Hide<KOVIDrwDressUp>(view->GetDressUp());
  // Emptied so that the second result is seen on its own.
  found.RemoveAll();
  EXPECT_EQ(elements->RetrieveHybConstraints(found), S_FALSE);
  EXPECT_THAT(found, ElementsAre(inSketch));
}

TEST_F(ClientViewTest, ListsItsOleSitesAndPutsItsPicturesFirst) {
  const KOVStartup logo{"TestLogo", "Test.feat", kFeatureType};
  const KOVFeature_var feature = view;
  const KOVIOleSite_var site = KOVCreateOleSite(container, "Spreadsheet", "1;2");
  feature->SetSpecObject("OLESiteList", site);
  KOVIUnknownList_var sites;
  ASSERT_EQ(client->GetOleSites(sites.Out()), S_OK);
  EXPECT_THAT(sites->Items(), ElementsAre(site));

  const KOVBaseUnknown_var first = feature->CreateComponent("PictureList", logo);
  const KOVBaseUnknown_var second = feature->CreateComponent("PictureList", logo);
  DrawLine(view);
  EXPECT_THAT(Components(KOVIDrwPicture::ClassId()), ElementsAre(first, second));
  feature->RemoveKey("PictureList");
  // The line is still in the view, so this is a success with an empty list and not the E_FAIL of a
  // view that holds nothing.
  EXPECT_THAT(Components(KOVIDrwPicture::ClassId()), ElementsAre());
}

TEST_F(ClientViewTest, TheGenerativeSpecificationIsTheViewsOwn) {
  KOVIGenerSpec_var specification;
  EXPECT_EQ(client->GetGenerSpec(specification.Out()), S_OK);
  EXPECT_EQ(specification, view->GetViewGenerSpec());
  // Needed beside the comparison, which two null handles would also pass.
  EXPECT_TRUE(specification);
  KOVIGenerSpec_var none;
  // A detail has no generative specification; the call says so and leaves the handle null.
  EXPECT_EQ(AddDetail()->GetGenerSpec(none.Out()), E_NOINTERFACE);
  EXPECT_FALSE(none);
}

TEST_F(ClientViewTest, WithoutGenerationDataTheViewKeepsAndDropsTheLinkItself) {
  // Hidden by type, so it also covers a hidden line view that is created only later in the test.
  const Staged noData = HideOnType<KOVIDftGenView>("HlrViewFeat");
  const KOVDocument_var part = NewBoxPart(1, 2, 3);
  ExpectUndoable(document, [&] { view->SetLinkedDocument(part); });
  EXPECT_EQ(view->GetLinkedDocument(), part);
  // Setting the document that is already linked must not touch the model.
  ExpectUnchanged(document, [&] { view->SetLinkedDocument(part); });
  ExpectUndoable(document, [&] { view->SetLinkedDocument(nullptr); });
  EXPECT_FALSE(view->GetLinkedDocument());
}

TEST_F(ClientViewTest, AnElementHasItsSayBeforeTheViewRemovesIt) {
  class Hook : public KOVIDbiApplicativeRemove {
   public:
    HRESULT BeforeRemove(bool withItsView) override {
      calls.push_back(withItsView);
      // Fails on purpose, to show that the element can object but not prevent its removal; the
      // refusal is only logged.
      return E_FAIL;
    }
    std::vector<bool> calls;
  };
  const KOVISpecObject_var line = DrawLine(view);
  const auto hook = KOVNew<Hook>();
  const Staged hooked = Replace<KOVIDbiApplicativeRemove>(line, hook);
  children->RemoveChild(line);
  EXPECT_FALSE(line);
  // One call, with false, because the line is removed on its own while its view stays.
  EXPECT_THAT(hook->calls, ElementsAre(false));
  ExpectLogged({"Applicative remove FAILED"});
}

TEST_F(ClientViewTest, ChildrenKeepTheirOrder) {
  const KOVISpecObject_var first = DrawLine(view);
  const KOVISpecObject_var front = InstanciateForCopy(first, "", nullptr);
  const KOVISpecObject_var middle = InstanciateForCopy(first, "", nullptr);
  const KOVISpecObject_var last = InstanciateForCopy(first, "", nullptr);
  // The order grows from first alone to front, first; then front, middle, first; then last is
  // added at the end.
  children->Prepend(front);
  children->AddChild(middle, 2);
  children->Append(last);
  // Last stays at the end, so the 1 is not a position counted from the front.
  children->ChangePosition(last, 1);

  KOVListValKOVISpecObject_var listed;
  children->GetDirectChildren("KOVI2DCurve", listed);
  EXPECT_THAT(listed, ElementsAre(front, middle, first, last));
  EXPECT_EQ(children->GetPosition(first), 3);
  EXPECT_EQ(children->GetChildAtPosition(children->GetNumberOfChildren()), last);
  // Positions start at 1, so 0 names no child and gives null.
  EXPECT_FALSE(children->GetChildAtPosition(0));

  int deletions = 0;
  const auto subscriber = KOVNew<KOVEventSubscriber>();
  AddCallback(subscriber.Get(), view, kModelEvent, [&](const KOVEvent& event) {
    // Adds 1 for a deletion and 0 for other events, so removing one child must announce exactly
    // one deletion.
    deletions += event.notification->IsAKindOf("KOVDelete");
  });
  children->RemoveChild(middle);
  EXPECT_FALSE(middle);
  EXPECT_EQ(deletions, 1);
}

TEST_F(ClientViewTest, AllChildrenIncludeTheDressUpButNotWhatIsGenerated) {
  view->SetLinkedDocument(NewBoxPart(1, 2, 3));
  ASSERT_EQ(Update(), kUpdateSucceeded);
  const KOVBaseUnknown_var line = DrawLine(view);
  const KOVBaseUnknown_var text = annotations->CreateText("Note", {});

  KOVListValKOVISpecObject_var listed;
  for (const char* type : {"KOVIView", "KOVI2DCurve", "KOVIDrwText"}) {
    // The same list is passed each time and the results add up. The view finds itself for the
    // first type, and the generated curves do not appear for the second.
    children->GetAllChildren(type, listed);
  }
  EXPECT_THAT(listed, ElementsAre(view, line, text));
}

TEST_F(ClientViewTest, AllChildrenReachIntoSubSketches) {
  const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", container);
  children->Append(subSketch);
  const KOVBaseUnknown_var inner = DrawLine(subSketch);
  const KOVBaseUnknown_var outer = DrawLine(view);

  KOVListValKOVISpecObject_var listed;
  children->GetAllChildren("KOVI2DCurve", listed);
  children->GetAllChildren("KOVISubSketch", listed);
  // The sub-sketch was appended before the outer line was drawn, so the line inside it is listed
  // first. The sub-sketch itself comes from the second call.
  EXPECT_THAT(listed, ElementsAre(inner, outer, subSketch));
}

TEST_F(ClientViewTest, OnlyAViewOfALayoutSearchesThroughItsHiddenLineView) {
  const KOVFeature_var layoutView = KOVFeature::Create("View2DL", container);
  std::vector<KOVFeature_var> hidden;
  for (const KOVFeature_var& each : {KOVFeature_var(view), layoutView}) {
    hidden.push_back(KOVFeature::Create("HlrViewFeat", container));
    // Both features get a hidden line view under the same attribute, so only the type of the owner
    // can explain the different results.
    each->SetSpecObject("HlrViewattr", hidden.back());
  }
  KOVListValKOVISpecObject_var ofView;
  children->GetAllChildren("KOVIHlrView", ofView);
  KOVListValKOVISpecObject_var ofLayout;
  KOVIDescendants_var(layoutView)->GetAllChildren("KOVIHlrView", ofLayout);
  EXPECT_THAT(ofView, ElementsAre());
  EXPECT_THAT(ofLayout, ElementsAre(hidden[1]));
}

TEST_F(ClientViewTest, AGroupMovesBetweenTheOwnersOfItsFamily) {
  const KOVIDftAggregatedObject_var group = KOVFeature::Create("2DFixTogether", container);
  const KOVIFixTogetherOwner_var other = AddView();
  const KOVBaseUnknown_var line = DrawLine(other);
  ASSERT_EQ(group->AddToOwner(view), S_OK);
  ExpectUnchanged(document, [&] {
    // Adding the group to the owner it already has is no error but changes nothing.
    EXPECT_EQ(group->AddToOwner(view), S_FALSE);
    EXPECT_EQ(group->AddToOwner(sheet), E_INVALIDARG);
    // This owner takes dittos, not groups of this kind, so the request is refused although the
    // view itself could hold the group.
    EXPECT_EQ(KOVIDittoOwner_var(other)->Append(group), E_INVALIDARG);
    EXPECT_EQ(other->Remove(line), E_INVALIDARG);
  });
  // Adding to a new owner also takes the group out of the old one, with no separate removal.
  ExpectUndoable(document, [&] { EXPECT_EQ(group->AddToOwner(other), S_OK); });
  EXPECT_THAT(other->GetListAggregatedObject(), ElementsAre(group));
  EXPECT_THAT(KOVIFixTogetherOwner_var(view)->GetListAggregatedObject(), ElementsAre());
}

TEST_F(ClientViewTest, ItsDittosAreComponentsAndDependenciesAndUpdateWithIt) {
  const KOVIDftView_var detail = AddDetail();
  KOVISpecObject_var first;
  KOVISpecObject_var second;
  const KOVI2DWFFactory_var factory = view;
  ASSERT_EQ(factory->InstanciateDetail(detail, first.Id(), first.Out()), S_OK);
  // Placed between the two dittos, to show that a line is neither listed as a ditto nor reported
  // as a dependency.
  DrawLine(view);
  ASSERT_EQ(factory->InstanciateDetail(detail, second.Id(), second.Out()), S_OK);

  EXPECT_THAT(Components(KOVIDftDitto::ClassId()), ElementsAre(first, second));
  EXPECT_THAT(KOVIDrwUpdateObservable_var(view)->GetListDependencies(), ElementsAre(first, second));
  EXPECT_EQ(view->Update(), kUpdateSucceeded);
  // The ditto was not updated by itself; the view's update brought it along.
  EXPECT_TRUE(second->IsUpToDate());

  KOVIHlrView_var none;
  ExpectUnchanged(document, [&] {
    // A detail cannot have a hidden line view, and asking for one must leave nothing behind.
    EXPECT_EQ(detail->GetOrCreateHLRView(none.Id(), none.Out()), E_UNEXPECTED);
  });
}

TEST_F(ClientViewTest, PlaneListenersHearOfEveryAttempt) {
  const KOVIViewPlaneObservable_var observable = view;
  // A sheet does not offer the observer interface, so it is refused and the loss is logged.
  EXPECT_EQ(observable->AddPlaneListener(sheet), E_UNEXPECTED);
  ExpectLogged({"NULL handler"});
  const auto observer = KOVNew<PlaneObserver>();
  ASSERT_EQ(observable->AddPlaneListener(observer), S_OK);

  EXPECT_EQ(view->GetViewGenerSpec()->SetProjectionPlane(kFrontPlane), S_OK);
  // Both directions are the same, so they span no plane. The request is refused, but the listener
  // is told of it all the same.
  EXPECT_EQ(view->GetViewGenerSpec()->SetProjectionPlane({{}, {1, 0, 0}, {1, 0, 0}}), E_INVALIDARG);
  observable->RemovePlaneListener(observer);
  view->GetViewGenerSpec()->SetProjectionPlane(kFrontPlane);
  // One accepted and one refused plane make 2; the third attempt came after the listener was
  // removed.
  EXPECT_EQ(observer->calls, 2);

  KOVMathPlane plane;
  ASSERT_EQ(KOVIDibPosition3D_var(view)->GetAssociated3DPlane(plane), S_OK);
  EXPECT_EQ(plane, kFrontPlane);
}

TEST_F(ClientViewTest, IsActiveOnlyOnTheActiveSheet) {
  const auto isActive = [&] {
    bool active = false;
    EXPECT_EQ(client->IsActive(&active), S_OK);
    return active;
  };
  EXPECT_EQ(client->Activate(), S_OK);
  EXPECT_TRUE(isActive());
  // The new sheet becomes the active one, which is enough to make the view inactive.
  AddSheet();
  EXPECT_FALSE(isActive());
  // Activating the view brings its sheet back as the active one too.
  client->Activate();
  EXPECT_TRUE(isActive());
  // Another view on the same sheet takes over the activity.
  AddView()->Activate();
  EXPECT_FALSE(isActive());
}

TEST_F(ClientViewTest, NullArgumentsAreRefused) {
  double number = 0;
  // A valid interface, so that only the null pointer beside it can be the reason for a refusal.
  const IID& any = KOVISpecObject::ClassId();
  ExpectUnchanged(document, [&] {
    // The calls in the braces are all made, in order, before the loop compares their codes.
    for (const HRESULT status :
         {client->GetSheet(nullptr), client->GetViewType(nullptr), client->GetName(nullptr),
          client->SetName(nullptr), client->GetNameAsLiteral(nullptr), client->GetOleSites(nullptr),
          client->GetComponents(any, nullptr), client->IsActive(nullptr),
          client->GetDftGenerSpec(nullptr), client->GetGenerSpec(nullptr),
          client->GetHLRView(any, nullptr), client->GetOrCreateHLRView(any, nullptr),
          client->GetScale(nullptr), client->GetAngle(nullptr), client->IsFrameVisible(nullptr),
          client->GetMakeUpOption(nullptr), client->GetScaleRelativeToSheet(nullptr),
          client->GetAxisData(&number, nullptr), client->GetViewLink(nullptr, nullptr, nullptr)}) {
      EXPECT_EQ(status, E_INVALIDARG);
    }
    // This one is kept apart because it answers with another code and writes to the log.
    EXPECT_EQ(client->AlignWith(nullptr), E_UNEXPECTED);
  });
  ExpectLogged({"NULL handler"});
}

TEST_F(ClientViewTest, WithoutAMakeUpEachOperationHasItsCode) {
  const Staged hidden = Hide<KOVIDftViewMakeUp>(KOVDftModelToolbox::FindMakeup(view));
  double number = 0;
  // The pointer is valid here, yet the code is the same as for a null pointer, so callers cannot
  // tell the two cases apart by it.
  EXPECT_EQ(client->GetScale(&number), E_INVALIDARG);
  EXPECT_EQ(client->GetAngle(&number), E_INVALIDARG);
  EXPECT_EQ(client->GetScaleRelativeToSheet(&number), E_FAIL);
  EXPECT_EQ(client->SetScale(2), E_FAIL);
  // S_FALSE is a success code: without a make-up, activation does nothing but does not fail.
  EXPECT_EQ(client->Activate(), S_FALSE);
}

TEST_F(ClientViewTest, TheHiddenLineViewIsCreatedOnceAndNeverReplaced) {
  KOVIHlrView_var created;
  // The plain getter only looks and does not create, so a new view has nothing to return.
  EXPECT_EQ(client->GetHLRView(created.Id(), created.Out()), E_FAIL);
  ASSERT_EQ(client->GetOrCreateHLRView(created.Id(), created.Out()), S_OK);
  ExpectUnchanged(document, [&] {
    KOVIHlrView_var found;
    // S_FALSE tells that the existing one was returned and nothing was created.
    EXPECT_EQ(client->GetOrCreateHLRView(found.Id(), found.Out()), S_FALSE);
    EXPECT_EQ(found, created);
    KOVISheet_var wrong;
    // The hidden line view exists but is no sheet; the wrong interface must not lead to a second
    // one being made.
    EXPECT_EQ(client->GetOrCreateHLRView(wrong.Id(), wrong.Out()), E_NOINTERFACE);
  });
}

TEST_F(ClientViewTest, WithoutAFactoryNoHiddenLineViewIsCreated) {
  const Staged hidden = Hide<KOVIDrwFactory>(KOVISpecObject_var(view)->GetFeatContainer());
  ExpectUnchanged(document, [&] {
    KOVIHlrView_var created;
    // The document is compared as well, so a failed creation must leave no trace in it.
    EXPECT_EQ(client->GetOrCreateHLRView(created.Id(), created.Out()), E_UNEXPECTED);
    EXPECT_FALSE(created);
  });
}

TEST_F(ClientViewTest, AnUnrecordedDependencyIsAFailure) {
  const Staged hidden = Hide<KOVIDrwUpdateListener>(view);
  KOVIHlrView_var created;
  EXPECT_EQ(client->GetOrCreateHLRView(created.Id(), created.Out()), E_UNEXPECTED);
  // The factory works here, and what fails is recording the dependency. The caller then gets an
  // error and a null handle.
  EXPECT_FALSE(created);
  ExpectLogged({"NULL handler"});
}

}  // namespace
