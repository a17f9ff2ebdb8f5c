// Each main road, once for every interface that a late type on it may fail to answer.
#include <set>

#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDftPLMServices.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwError.h"
#include "KOVPLMLibraries.h"
#include "TestDittos.h"

namespace {

/// A generated view with a line, a text and a ditto, and a second view that is aligned on it and
/// holds a linked copy of it.
struct Scene : TestDrawing {
  KOVDocument_var part = NewBoxPart(30, 20, 10);
  KOVIDftView_var front = AddGeneratedView(part, "Front");
  KOVIDftView_var top = AddView("Top", {0, -50}, KOVDrwViewType::Top);
  KOVIDftView_var detail = AddDetail();
  KOVBaseUnknown_var linkedCopy;
  KOVClipboard clipboard;

  Scene() {
    DrawLine(detail);
    DrawLine(front);
    KOVIDrwAnnotationFactory_var(front)->CreateText("Note", {});
    // The detail got its line above, so the ditto shows something when the scene is dumped.
    PlaceDitto(front, detail);
    top->AlignWith(front);
    KOVIDrwSubSketchWithLinkFactory_var(top)->Create(linkedCopy);
    KOVIDrwSubSketchWithLink_var(linkedCopy)->SetSourceView(front);
    Update();
    KOVPartOf(part)->AddEdge({0, 0, 0}, {30, 20, 10});
    // The clipboard is filled while every interface still answers, so the Paste road tests the
    // paste alone.
    clipboard.Copy({front});
  }
};

struct Road {
  const char* name;
  void (*run)(Scene& scene);
};

void NewDrawing(Scene& /*scene*/) {
  const KOVIDftDrawingPLMServices_var services =
      KOVFillDictionary::CreateByName("KOVDrawingPLMServicesImpl");
  services->GetDrawing(services->NewDrawingRep("ISO", "A3 Landscape", KOVDftOrientationOfStyle));
}

// Lambdas without captures convert to the function pointer in `run`, which lets the table be
// constexpr. The names end up in test names, so they may hold only letters, digits and
// underscores.
constexpr Road kRoads[] = {
    {"NewDrawing", NewDrawing},
    {"NewSheetAndView",
     [](Scene& s) { s.AddView("New", {}, KOVDrwViewType::Front, s.AddSheet()); }},
    {"Update", [](Scene& s) { s.Update(); }},
    {"Paste", [](Scene& s) { s.clipboard.Paste(s.sheet); }},
    {"LinkedCopy", [](Scene& s) { KOVIDrwSubSketchWithLink_var(s.linkedCopy)->Synchronize(); }},
    {"Import",
     [](Scene& s) {
       KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(
           s.drawing, PLMLibraryInterfacesServices::CreateLibrary("Library"), nullptr);
     }},
    {"Cut", [](Scene& s) { KOVClipboard().Cut({s.front}); }},
};

class HiddenInterfacesTest : public HostTest, public testing::WithParamInterface<Road> {};

TEST_P(HiddenInterfacesTest, TheRoadEndsInOrderAndAnAbortRestoresTheDrawing) {
  const KOVDrwError::Display refusals([](const KOVDrwError& /*error*/) {});
  Scene scene;
  const std::string before = Dump(scene.document);
  std::set<std::string> types{scene.document->IsA(), "PCCMemRPXRepReference"};
  // The types are gathered before a road runs, so a type that only a road creates is not tried.
  // The set keeps a type shared by many features from being tried twice.
  for (const KOVFeature_var& feature : AllFeatures(scene.document)) types.insert(feature->IsA());

  for (const std::string& name : types) {
    const KOVMetaClass& type = KOVMetaClass::LateType(name);
    for (const KOVMetaClass* interface : type.ListInterfaces()) {
      SCOPED_TRACE(name + " without " + interface->Name());
      try {
        const KOVTransaction transaction(scene.document);
        // Destroyed before `transaction`, being declared after it, so the staging has ended when
        // the uncommitted transaction takes the changes back.
        const Staged hidden(type, *interface, {});
        GetParam().run(scene);
      } catch (const KOVError&) {
        // A host error is one of the orderly ends.
      }
      // What the run logged is dropped here: this test judges the state of the drawing, not the
      // assertions on the way.
      TakeLog();
      // The next run starts from this same scene, so a difference must end the test; otherwise all
      // later comparisons would fail for the same reason.
      ASSERT_EQ(Dump(scene.document), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, HiddenInterfacesTest, testing::ValuesIn(kRoads),
                         [](const auto& road) { return road.param.name; });

}  // namespace
