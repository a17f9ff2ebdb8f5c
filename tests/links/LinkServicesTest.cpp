// B-rep mode links, release sets, and links as text.
#include "DevelopmentStage.h"
#include "KOVDfsLinksServicesDbg.h"
#include "KOVDftBRepModeLinkImpl.h"
#include "KOVDrwConnector.h"
#include "KOVEnvironment.h"
#include "KOVError.h"
#include "KOVPLMDocumentServices.h"
#include "KOVScopeGuard.h"
#include "KOVTrace.h"
#include "LinkTest.h"

namespace {

using Debug = KOVDfsLinksServicesDbg;
using LinkServicesTest = LinkTest;

// Runs the call and returns what it wrote to stderr. GoogleTest allows one capture of stderr at a
// time, so these calls must not be nested, and anything the call itself builds is captured too.
template <class Call>
std::string ErrorOutputOf(Call call) {
  testing::internal::CaptureStderr();
  call();
  return testing::internal::GetCapturedStderr();
}

// A minimal cell with a fixed tag. Read through a CellAccess it appears as "Cell# 42"; given
// directly as a target it appears under its class name, "Cell".
class Cell : public KOVIHVBObject {
  KOV_CLASS(Cell, KOVIHVBObject, Component);

 public:
  unsigned GetTag() const override { return 42; }
};

/// A cell of a client's modeler, made by `feature`; reading it fails when it is `broken`.
class CellAccess : public KOVIBRepAccess {
 public:
  CellAccess(KOVISpecObject_var feature, bool broken)
      : feature_(std::move(feature)), broken_(broken) {}
  KOVISpecObject_var GetFeature() const override {
    // Thrown on reading and not on construction, so the error strikes while a text is being put
    // together.
    if (broken_) throw KOVError("Broken", "");
    return feature_;
  }
  KOVIHVBObject_var GetCell() const override { return KOVNew<Cell>(); }

 private:
  KOVISpecObject_var feature_;
  bool broken_;
};

/// A PLO that answers what it is given; without a path, reading its path fails.
class StagedPLO : public KOVIPrdLinkableObjectMediator {
 public:
  HRESULT GetPath(Path& out) const override {
    if (!path) return E_FAIL;
    out = *path;
    return S_OK;
  }
  KOVIPrdRepInstance_var GetRepInstance() const override { return instance; }
  KOVBaseUnknown_var GetTarget() const override { return target; }
  KOVIPrdObject_var GetProductInstance() const override { return product; }
  KOVIPrdObject_var GetRootReference() const override { return rootReference; }
  // The same type whatever the fields hold, so the decoded text has to come from the fields
  // themselves.
  KOVPLOType GetType() const override { return KOVPLOType::None; }
  HRESULT GetTransformation(KOVMathTransformation& /*transformation*/) const override {
    return E_FAIL;
  }

  // Separates two cases that read differently: no value makes GetPath fail, while an empty path is
  // a success and still leaves its separator in the text.
  std::optional<Path> path;
  KOVIPrdObject_var product;
  KOVIPrdObject_var rootReference;
  KOVIPrdRepInstance_var instance;
  KOVBaseUnknown_var target;
};

// A B-rep mode link is a container with an optional feature number, and two links are equal when
// both parts agree, even if they are different objects.
TEST_F(LinkServicesTest, BRepModeLinksNameAContainerAndAFeature) {
  const KOVIContainer_var container = part->GetRootContainer();
  KOVIDftBRepModeLink_var whole;
  EXPECT_EQ(Links::GetBRepModeLinkableOnPrtContFromDocument(part, whole.Id(), whole.Out()), E_FAIL);
  // The document gives such a link only once its representation is in B-rep mode, so the same call
  // fails before this line and succeeds after it.
  KOVIPsiRepresentationLoadMode_var(shape)->ChangeLoadingMode(KOVRepLoadMode::BRep);
  ASSERT_EQ(Links::GetBRepModeLinkableOnPrtContFromDocument(part, whole.Id(), whole.Out()), S_OK);
  KOVIContainer_var held;
  EXPECT_EQ(whole->GetContainer(held.Id(), held.Out()), S_OK);
  EXPECT_EQ(held, container);
  int id = 0;
  // The link to the whole container has no feature number, and asking for one is a failure and not
  // a zero. Zero is likewise refused as a number when a link is made.
  EXPECT_EQ(whole->GetIdFeature(&id), E_FAIL);

  KOVIDftBRepModeLink_var fifth;
  EXPECT_EQ(Links::GetLinkableFromContainerAndId(container, 0, fifth.Out()), E_INVALIDARG);
  ASSERT_EQ(Links::GetLinkableFromContainerAndId(container, 5, fifth.Out()), S_OK);
  EXPECT_EQ(fifth->GetIdFeature(&id), S_OK);
  EXPECT_EQ(id, 5);
  EXPECT_FALSE(fifth->IsEqual(whole.Get()));
  // Up to here the two links share the container but not the number. Setting 5 makes them equal,
  // which shows that the number takes part in the comparison.
  whole->SetIdFeature(5);
  EXPECT_TRUE(fifth->IsEqual(whole.Get()));

  // The copy constructor belongs to the implementation class, so the interface handle is first
  // converted to it. The copy must carry both container and number.
  const KOVIDftBRepModeLink_var copy =
      KOVNew<KOVDftBRepModeLinkImpl>(*KOVHandle<KOVDftBRepModeLinkImpl>(fifth));
  EXPECT_TRUE(fifth->IsEqual(copy.Get()));
}

TEST_F(LinkServicesTest, TheReleaseSetIsKnownOnlyInTheProductData) {
  // Starts as true, so that the false below must have been written by the call. A false result
  // means "no" only if the flag is true; for the machine the question had no answer.
  bool answered = true;
  EXPECT_FALSE(Links::IsaT9kEntity(machine, &answered));
  EXPECT_FALSE(answered);
  EXPECT_FALSE(Links::IsaT9kEntity(edge, &answered));
  EXPECT_TRUE(answered);
  // The attribute is set on shape, yet the question is asked of the edge, so the answer is looked
  // up from the element to the component that holds it.
  KOVIPLMComponent_var(shape)->SetAttribute(KOVOmbDocServices::kReleaseSet, "2");
  EXPECT_TRUE(Links::IsaT9kEntity(edge));
}

TEST_F(LinkServicesTest, PathsReadAsText) {
  // Each instance on the path is followed by a bar and the root is left out. A product that is no
  // occurrence gives its bare name, and null gives an error text.
  EXPECT_EQ(Debug::PathAsProdInstanceName(EdgeLink(deep)->GetProductOccurence(nullptr)),
            "Arm.1|Bracket.2|");
  EXPECT_EQ(Debug::PathAsProdInstanceName(machine), "Machine");
  EXPECT_EQ(Debug::PathAsProdInstanceName(nullptr), "ERROR - PATH NOT COMPUTED");
  // Destroyed and null entries have words of their own, so a broken path can still be dumped.
  Delete(arm1);
  EXPECT_EQ(Debug::DumpPathOfInstances({deep[1], nullptr}), "DESTROYED_OBJ|NULL_OBJ|");
}

// The text is built from what the PLO can give. With a path it is a bar, the instances each
// followed by a bar, then a bar and a name for the representation and the target: "x" becomes
// "x|Arm.1|Bracket.2||Shape.1|Connector.1". Without a path, a readable target, the product or the
// root stands in.
TEST_F(LinkServicesTest, APLOReadsAsTheTextOfWhatItDesignates) {
  const KOVISpecObject_var connector = KOVCreateDrwConnector(part->GetRootContainer());
  connector->SetName("Connector.1");
  const auto staged = [](std::optional<Path> path, KOVIPrdObject_var product,
                         KOVIPrdObject_var rootReference, KOVIPrdRepInstance_var instance,
                         KOVBaseUnknown_var target) {
    const auto plo = KOVNew<StagedPLO>();
    plo->path = std::move(path);
    plo->product = product;
    plo->rootReference = rootReference;
    plo->instance = instance;
    plo->target = target;
    return plo;
  };
  // The "instance" row gives both product and root, and the product wins. In the "broken cell" row
  // reading the target throws, and the decoder goes on to the root, giving "x|Machine".
  const struct {
    const char* what;
    KOVIPrdLinkableObjectMediator_var plo;
    const char* text;
  } cases[] = {
      {"feature", staged(deep, {}, {}, repInstance, connector),
       "x|Arm.1|Bracket.2||Shape.1|Connector.1"},
      {"instance", staged(std::nullopt, bracket1, machine, {}, {}), "x|Bracket.1"},
      {"root", staged(std::nullopt, {}, machine, {}, {}), "x|Machine"},
      {"cell", staged(Path(), {}, {}, {}, KOVNew<CellAccess>(connector, false)),
       "x||Connector.1|Cell# 42"},
      {"feature-less cell", staged(Path(), {}, {}, {}, KOVNew<CellAccess>(nullptr, false)),
       "x||Cell# 42"},
      {"broken cell", staged(std::nullopt, {}, machine, {}, KOVNew<CellAccess>(connector, true)),
       "x|Machine"},
      {"other", staged(std::nullopt, {}, {}, {}, KOVNew<Cell>()), "x|Cell"},
  };
  for (const auto& [what, plo, text] : cases) {
    SCOPED_TRACE(what);
    // The text is not empty at the start because the decoder appends: the "x" must survive in each
    // result.
    KOVUnicodeString decoded = "x";
    EXPECT_EQ(Debug::DecodePLOForDebug(plo, decoded), S_OK);
    EXPECT_EQ(decoded, text);
  }
  KOVUnicodeString decoded;
  // Nothing at all can be named here, so the call fails and the text stays as it was.
  EXPECT_EQ(Debug::DecodePLOForDebug(staged(std::nullopt, {}, {}, {}, {}), decoded), E_FAIL);
  EXPECT_EQ(decoded, "");
  EXPECT_EQ(Debug::DecodePLOForDebug(nullptr, decoded), E_INVALIDARG);
}

TEST_F(LinkServicesTest, APLOIsTracedWithItsPlace) {
  const KOVISpecObject_var connector = KOVCreateDrwConnector(part->GetRootContainer());
  connector->SetName("Connector.1");
  const KOVISpecAttrAccess_var access = connector;
  // The trace is looked up by name and outlives the test, so the guard below switches it off even
  // when the test ends early.
  KOVTrace* trace = KOVTrace::Find("DRW_PLO_DEBUG");
  trace->SetActive(true);
  const KOVScopeGuard quiet([&] { trace->SetActive(false); });
  EXPECT_EQ(ErrorOutputOf([&] {
              // The last argument selects the wording: 1 gives "Writing PLO in", and 0, further
              // down, gives "Reading PLO from".
              Debug::DebugPLOLate(EdgeLink(shallow)->GetPLO(nullptr), access,
                                  access->FindKey("CntrGeomLink"), 1);
            }),
            "DRW_PLO_DEBUG: Writing PLO in |Connector.1|CntrGeomLink"
            " Target is :|Bracket.1||Shape.1|Edge.1\n");
  HRESULT status = S_OK;
  EXPECT_EQ(ErrorOutputOf([&] {
              // An empty StagedPLO has no path, target, product or root to name, so the trace ends
              // in a warning and the call returns E_FAIL.
              status = Debug::DebugPLOLate(KOVNew<StagedPLO>(), access,
                                           access->FindKey("CntrFeatLink"), 0);
            }),
            "DRW_PLO_DEBUG: Reading PLO from |Connector.1|CntrFeatLink"
            " ! WARNING ! Can NOT decode path !!!\n");
  EXPECT_EQ(status, E_FAIL);
}

TEST_F(LinkServicesTest, ALinkIsDumpedInADevelopmentStageOnly) {
  // With an element and nothing else, each part that the dump looks for is missing except the
  // target, so each absence has its own line.
  const Link bare = Build(element, KOVIProduct_var(), KOVIPrdRepInstance_var());
  const auto dump = [&] { EXPECT_EQ(Debug::DumpDftLinkableObject(bare), S_OK); };
  // Outside a development stage the call still returns S_OK but writes nothing, so callers need
  // not check the stage first.
  ExpectInDevelopmentStage(false, [&] { EXPECT_EQ(ErrorOutputOf(dump), ""); });
  ExpectInDevelopmentStage(true, [&] {
    EXPECT_EQ(ErrorOutputOf(dump), std::string(56, '>') +
                                       "\n- Dumping KOVIDftLinkableObject contents :\n"
                                       "...PLO could not be computed !!! \n"
                                       "...No product occurence !!!\n...No rep instance !!!\n"
                                       "Link target : Edge.1\n" +
                                       std::string(61, '<') + '\n');
    // Once a PLO can be computed, its text replaces the separate lines on product, representation
    // and target.
    EXPECT_EQ(
        ErrorOutputOf([&] { EXPECT_EQ(Debug::DumpDftLinkableObject(EdgeLink(shallow)), S_OK); }),
        std::string(56, '>') +
            "\n- Dumping KOVIDftLinkableObject contents :\n"
            "A Plo to target : |Bracket.1||Shape.1|Edge.1\n" +
            std::string(61, '<') + '\n');
  });
}

}  // namespace
