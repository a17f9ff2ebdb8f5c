// B-rep mode links, release sets, and links as text.
#include "KOVDfsLinksServicesDbg.h"
#include "KOVDftBRepModeLinkImpl.h"
#include "KOVDrwConnector.h"
#include "KOVEnvironment.h"
#include "KOVPLMDocumentServices.h"
#include "KOVScopeGuard.h"
#include "KOVTrace.h"
#include "LinkTest.h"

namespace {

using Debug = KOVDfsLinksServicesDbg;
using LinkServicesTest = LinkTest;

template <class Call>
std::string ErrorOutputOf(Call call) {
  testing::internal::CaptureStderr();
  call();
  return testing::internal::GetCapturedStderr();
}

TEST_F(LinkServicesTest, BRepModeLinksNameAContainerAndAFeature) {
  const KOVIContainer_var container = part->GetRootContainer();
  KOVIDftBRepModeLink_var whole;
  EXPECT_EQ(Links::GetBRepModeLinkableOnPrtContFromDocument(part, whole.Id(), whole.Out()), E_FAIL);
  KOVIPsiRepresentationLoadMode_var(shape)->ChangeLoadingMode(KOVRepLoadMode::BRep);
  ASSERT_EQ(Links::GetBRepModeLinkableOnPrtContFromDocument(part, whole.Id(), whole.Out()), S_OK);
  KOVIContainer_var held;
  EXPECT_EQ(whole->GetContainer(held.Id(), held.Out()), S_OK);
  EXPECT_EQ(held, container);
  int id = 0;
  EXPECT_EQ(whole->GetIdFeature(&id), E_FAIL);

  KOVIDftBRepModeLink_var fifth;
  EXPECT_EQ(Links::GetLinkableFromContainerAndId(container, 0, fifth.Out()), E_INVALIDARG);
  ASSERT_EQ(Links::GetLinkableFromContainerAndId(container, 5, fifth.Out()), S_OK);
  EXPECT_FALSE(fifth->IsEqual(whole.Get()));
  whole->SetIdFeature(5);
  EXPECT_TRUE(fifth->IsEqual(whole.Get()));

  const KOVIDftBRepModeLink_var copy =
      KOVNew<KOVDftBRepModeLinkImpl>(*KOVHandle<KOVDftBRepModeLinkImpl>(fifth));
  EXPECT_TRUE(fifth->IsEqual(copy.Get()));
}

TEST_F(LinkServicesTest, TheReleaseSetIsKnownOnlyInTheProductData) {
  bool answered = true;
  EXPECT_FALSE(Links::IsaT9kEntity(machine, &answered));
  EXPECT_FALSE(answered);
  EXPECT_FALSE(Links::IsaT9kEntity(edge, &answered));
  EXPECT_TRUE(answered);
  KOVIPLMComponent_var(shape)->SetAttribute(KOVOmbDocServices::kReleaseSet, "2");
  EXPECT_TRUE(Links::IsaT9kEntity(edge));
}

TEST_F(LinkServicesTest, PathsReadAsText) {
  EXPECT_EQ(Debug::PathAsProdInstanceName(EdgeLink(deep)->GetProductOccurence(nullptr)),
            "Arm.1|Bracket.2|");
  EXPECT_EQ(Debug::PathAsProdInstanceName(machine), "Machine");
  EXPECT_EQ(Debug::PathAsProdInstanceName(nullptr), "ERROR - PATH NOT COMPUTED");
  Delete(arm1);
  EXPECT_EQ(Debug::DumpPathOfInstances({deep[1], nullptr}), "DESTROYED_OBJ|NULL_OBJ|");
}

TEST_F(LinkServicesTest, APLOIsTracedWithItsPlace) {
  const KOVISpecObject_var connector = KOVCreateDrwConnector(part->GetRootContainer());
  connector->SetName("Connector.1");
  const KOVISpecAttrAccess_var access = connector;
  KOVTrace* trace = KOVTrace::Find("DRW_PLO_DEBUG");
  trace->SetActive(true);
  const KOVScopeGuard quiet([&] { trace->SetActive(false); });
  EXPECT_EQ(ErrorOutputOf([&] {
              Debug::DebugPLOLate(EdgeLink(shallow)->GetPLO(nullptr), access,
                                  access->FindKey("CntrGeomLink"), 1);
            }),
            "DRW_PLO_DEBUG: Writing PLO in |Connector.1|CntrGeomLink"
            " Target is :|Bracket.1||Shape.1|Edge.1\n");
}

TEST_F(LinkServicesTest, ALinkIsDumpedInADevelopmentStageOnly) {
  const Link bare = Build(element, KOVIProduct_var(), KOVIPrdRepInstance_var());
  const auto dump = [&] { EXPECT_EQ(Debug::DumpDftLinkableObject(bare), S_OK); };
  const KOVScopeGuard restore([stage = KOVDevelopmentStage()] { KOVSetDevelopmentStage(stage); });
  KOVSetDevelopmentStage(false);
  EXPECT_EQ(ErrorOutputOf(dump), "");
  KOVSetDevelopmentStage(true);
  EXPECT_EQ(ErrorOutputOf(dump), std::string(56, '>') +
                                     "\n- Dumping KOVIDftLinkableObject contents :\n"
                                     "...PLO could not be computed !!! \n"
                                     "...No product occurence !!!\n...No rep instance !!!\n"
                                     "Link target : Edge.1\n" +
                                     std::string(61, '<') + '\n');
}

}  // namespace
