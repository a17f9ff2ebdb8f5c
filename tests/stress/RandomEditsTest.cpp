// Random edits over two drawings, with wrong targets and deleted features mixed in.
// KOV_STRESS_SEEDS raises the number of seeds.
#include <random>

#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDetails.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwError.h"
#include "KOVEnvironment.h"
#include "KOVPLMLibraries.h"

namespace {

constexpr int kStepsPerSeed = 150;
constexpr int kCrowd = 500;  // features in one drawing, beyond which it is thinned out

int SeedCount() {
  const char* count = KOVGetEnv("KOV_STRESS_SEEDS");
  return count != nullptr ? std::atoi(count) : 8;
}

/// One drawing, with the dump of each state in its history.
struct Subject : TestDrawing {
  std::vector<std::string> dumps{Dump(document)};
  std::size_t now = 0;
  KOVListValKOVBaseUnknown_var picked;  // some of them are deleted by now
};

class RandomEditsTest : public HostTest, public testing::WithParamInterface<int> {
 protected:
  struct Edit {
    const char* name;
    std::function<void(Subject&)> run;
  };

  int Below(int limit) { return static_cast<int>(random_() % limit); }
  KOVMathPoint2D Point() { return {1.0 * Below(400), 1.0 * Below(300)}; }

  /// Mostly a living feature that answers `I`; now and then one picked before, whatever it is.
  template <class I>
  KOVBaseUnknown_var Any(Subject& subject) {
    if (!subject.picked.IsEmpty() && Below(8) == 0) {
      return subject.picked[1 + Below(subject.picked.Size())];
    }
    const auto members = subject.container->ListMembers(I::ClassName());
    if (members.IsEmpty()) return nullptr;
    subject.picked.Append(members[1 + Below(members.Size())]);
    return subject.picked[subject.picked.Size()];
  }

  KOVBaseUnknown_var AnySelection(Subject& subject) {
    switch (Below(6)) {
      case 0:
        return Any<KOVISheet>(subject);
      case 1:
        return Any<KOVI2DDitto>(subject);
      case 2:
        return Any<KOVIDrwText>(subject);
      case 3:
        return Any<KOVI2DWFGeometry>(subject);
      default:
        return Any<KOVIView>(subject);
    }
  }

  template <class I, class Action>
  Edit On(const char* name, Action action) {
    return {name, [this, action](Subject& subject) {
              if (const KOVHandle<I> target = Any<I>(subject)) action(subject, target);
            }};
  }

  std::vector<Edit> Edits() {
    return {
        {"add sheet", [&](Subject& s) { s.AddSheet(nullptr, Below(2) == 0); }},
        On<KOVIDftSheet>("add view",
                         [&](Subject& s, auto& sheet) {
                           KOVIDftView_var view =
                               s.AddView("", Point(), KOVDrwViewType::Top, sheet);
                           if (view && Below(2) == 0) KOVIView_var(view)->SetLinkedDocument(part_);
                           if (!view) sheet->NewView(std::array{0.0, 0.0}.data(), "D", view.Out());
                         }),
        On<KOVIDftView>("draw", [&](Subject&, auto& view) { DrawLine(view, Point(), Point()); }),
        On<KOVIDrwAnnotationFactory>("write",
                                     [&](Subject&, auto& view) { view->CreateText("T", Point()); }),
        On<KOVIDftView>("move", [&](Subject&, auto& view) { view->SetAxisData(Point().x, 5); }),
        On<KOVIDftView>("turn", [&](Subject&, auto& view) { view->SetAngle(Below(6)); }),
        On<KOVIDftView>("align",
                        [&](Subject& s, auto& view) { view->AlignWith(Any<KOVIDftView>(s)); }),
        On<KOVIDrwLock>("lock", [&](Subject&, auto& view) { view->SetLockStatus(Below(3) == 0); }),
        On<KOVISheet>("reorder",
                      [&](Subject&, auto& sheet) {
                        auto views = sheet->GetViewList();
                        std::swap(views[views.Size()], views[1 + Below(views.Size())]);
                        sheet->ReorderViews(views);
                      }),
        On<KOVISketch>("place",
                       [&](Subject&, auto& view) {
                         KOVI2DDitto_var ditto;
                         KOVDbiDittoServices::CreateDitto(
                             view, Any<KOVI2DDetail>(subjects[Below(2)]), ditto.Out());
                       }),
        On<KOVI2DDitto>(
            "explode",
            [&](Subject&, auto& ditto) { KOVDbiDittoServices::Explode(ditto, Below(2), nullptr); }),
        {"delete", [&](Subject& s) { KOVDftModelToolbox::DeleteSpec(AnySelection(s)); }},
        {"copy", [&](Subject& s) { clipboard_.Copy({AnySelection(s)}); }},
        {"cut", [&](Subject& s) { clipboard_.Cut({AnySelection(s)}); }},
        {"paste", [&](Subject& s) { clipboard_.Paste(AnySelection(s)); }},
        {"paste on a sheet", [&](Subject& s) { clipboard_.Paste(Any<KOVISheet>(s)); }},
        {"paste on the root", [&](Subject& s) { clipboard_.Paste(s.drawing); }},
        On<KOVIDrwSubSketchWithLinkFactory>("link",
                                            [&](Subject& s, auto& view) {
                                              KOVBaseUnknown_var created;
                                              view->Create(created);
                                              if (KOVIDrwSubSketchWithLink_var copy = created)
                                                copy->SetSourceView(Any<KOVIView>(s));
                                            }),
        On<KOVIDrwSubSketchWithLink>("synchronise",
                                     [&](Subject&, auto& copy) { copy->Synchronize(); }),
        {"import",
         [&](Subject& s) {
           KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(
               s.drawing, PLMLibraryInterfacesServices::CreateLibrary("Library"), nullptr);
         }},
        {"update", [&](Subject& s) { s.Update(); }},
    };
  }

  void Step(Subject& subject, const std::vector<Edit>& edits) {
    const int choice = Below(10);
    if (choice == 0 && subject.now > 0) {
      steps += " undo";
      ASSERT_EQ(subject.document->Undo(), S_OK);
      ASSERT_EQ(Dump(subject.document), subject.dumps[--subject.now]);
    } else if (choice == 1 && subject.now + 1 < subject.dumps.size()) {
      steps += " redo";
      ASSERT_EQ(subject.document->Redo(), S_OK);
      ASSERT_EQ(Dump(subject.document), subject.dumps[++subject.now]);
    } else {
      const Edit& edit = edits[Below(static_cast<int>(edits.size()))];
      steps += std::string(" ") + edit.name;
      KOVTransaction transaction(subject.document);
      edit.run(subject);
      if (AllFeatures(subject.document).Size() > kCrowd) {
        subject.drawing->RemoveSheet(Any<KOVISheet>(subject));
      }
      transaction.Commit();
      subject.dumps.resize(++subject.now);
      subject.dumps.push_back(Dump(subject.document));
    }
  }

  Subject subjects[2];
  std::string steps;

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  KOVDocument_var part_ = NewBoxPart(30, 20, 10);
  KOVClipboard clipboard_;
  KOVDrwError::Display refusals_{[](const KOVDrwError& /*error*/) {}};
};

TEST_P(RandomEditsTest, EveryStateIsSoundAndTheWholeHistoryReplays) {
  const std::vector<Edit> edits = Edits();
  for (int step = 0; step < kStepsPerSeed; ++step) {
    const int which = Below(2);
    steps += "\n" + std::to_string(which) + ":";
    Step(subjects[which], edits);
    TakeLog();  // Wrong targets are asserted against.
    for (const Subject& subject : subjects) {
      EXPECT_THAT(Audit(subject.document), testing::IsEmpty());
      EXPECT_EQ(Dump(subject.document), subject.dumps[subject.now]);
    }
    ASSERT_FALSE(HasFailure()) << "Seed " << GetParam() << ", after:" << steps;
  }
  for (const Subject& subject : subjects) {
    while (subject.document->Undo() == S_OK) continue;
    EXPECT_EQ(Dump(subject.document), subject.dumps.front());
    while (subject.document->Redo() == S_OK) continue;
    EXPECT_EQ(Dump(subject.document), subject.dumps.back());
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, testing::Range(0, SeedCount()));

}  // namespace
