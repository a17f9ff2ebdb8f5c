/*
 * Stores links in an attribute of a drawing connector and reads them back, with the documents
 * loaded or not. Write and Read work on the same key, and Read also leaves a resolution status in
 * the fixture that the tests check next to the result. Later tests delete targets, make resolution
 * throw, refuse writes and let the connector follow its edge. Each case starts from a drawing of
 * its own, apart from the assembly it points into.
 */
#include "DevelopmentStage.h"
#include "KOVDrwConnector.h"
#include "KOVEnvironment.h"
#include "KOVError.h"
#include "KOVOsmExternalServices.h"
#include "KOVScopeGuard.h"
#include "KOVTrace.h"
#include "LinkTest.h"

namespace {

using Status = Links::LinkResolutionStatus;

constexpr KOVFlavorParam kFlavours[] = {KOVFlavorParam::Load, KOVFlavorParam::Loaded,
                                        KOVFlavorParam::Described};

class StoredLinkTest : public LinkTest {
 public:
  HRESULT Write(const Link& link) const { return Links::SetExternalObject(link, access, key, 0); }

  template <class I>
  HRESULT Read(KOVHandle<I>& out, KOVFlavorParam flavour, bool load = false) {
    I** slot = out.Out();
    return Links::GetExternalObject(slot, access, key, 0, flavour, load, &status);
  }

  HRESULT Synchronize() const {
    return KOVIDbiSynchronizableObject_var(connector)->SynchronizeAttributes();
  }

  // Members are initialised in the order of their declaration, and each of these four needs the
  // one before it. Keep the order.
  KOVDocument_var drawing = KOVDocument::New("KOVDrawing");
  KOVISpecObject_var connector = KOVCreateDrwConnector(drawing->GetRootContainer());
  KOVISpecAttrAccess_var access = connector;
  KOVISpecAttrKey_var key = access->FindKey("CntrGeomLink");
  Status status = Status::Unknown;
};

TEST_F(StoredLinkTest, ReadsBackEqualInEachFlavourLoadedOrNot) {
  const KOVILinkableObject_var none;
  const KOVIPrdRepInstance_var noInstance;
  for (const Link& written :
       {EdgeLink(deep), EdgeLink(shallow), Build(none, root, deep, repInstance),
        Build(none, root, deep, noInstance), Build(none, root, Path(), noInstance)}) {
    ASSERT_EQ(Write(written), S_OK);
    for (KOVFlavorParam flavour : kFlavours) {
      // The loaded case runs first, while the documents are still open. The read after unloading
      // brings the machine back, although no loading was asked for.
      for (bool unloaded : {false, true}) {
        if (unloaded) SaveAndUnloadAll();
        Link read;
        ASSERT_EQ(Read(read, flavour), S_OK);
        EXPECT_EQ(status, Status::Resolved);
        EXPECT_EQ(read->IsTheSameAs(written), S_OK);
        EXPECT_TRUE(IsLoaded(machine));
      }
    }
  }
}

TEST_F(StoredLinkTest, APLOIsLoadedOnlyOnRequest) {
  Write(EdgeLink(deep));
  SaveAndUnloadAll();
  KOVIPrdLinkableObjectMediator_var plo;
  // Unlike a link, a PLO needs the shape itself. Without permission to load, the read reports
  // NotLoaded and leaves the shape unloaded.
  EXPECT_EQ(Read(plo, KOVFlavorParam::Described), E_FAIL);
  EXPECT_EQ(status, Status::NotLoaded);
  EXPECT_FALSE(IsLoaded(shape));

  ASSERT_EQ(Read(plo, KOVFlavorParam::Described, true), S_OK);
  EXPECT_EQ(status, Status::Resolved);
  EXPECT_EQ(plo->GetTarget(), edge);
  EXPECT_TRUE(IsLoaded(shape));
  // Loading stays limited to what the link needs: bracket1 is not on the deep path.
  EXPECT_FALSE(IsLoaded(bracket1));
  EXPECT_EQ(Read(plo, KOVFlavorParam{1}), E_FAIL);
}

TEST_F(StoredLinkTest, ADeletedTargetIsReportedUntilItsDeletionIsUndone) {
  Write(EdgeLink(deep));
  // The deletion is wrapped in a transaction so that part->Undo() can bring the edge back and the
  // stored link can resolve again.
  KOVTransaction deletion(part);
  KOVFEDelete(edge);
  deletion.Commit();
  Link read;
  for (KOVFlavorParam flavour : kFlavours) {
    EXPECT_EQ(Read(read, flavour, true), E_FAIL);
    EXPECT_EQ(status, Status::TargetDeleted);
    EXPECT_FALSE(read);
  }
  part->Undo();
  EXPECT_EQ(Read(read, KOVFlavorParam::Load), S_OK);

  Delete(bracket2);
  EXPECT_EQ(Read(read, KOVFlavorParam::Described), E_FAIL);
  // A missing instance on the path is told apart from a missing target, which gives TargetDeleted.
  EXPECT_EQ(status, Status::PathBroken);
}

TEST_F(StoredLinkTest, WhatHasNoPlaceInAStructureIsStoredAsItIs) {
  const KOVDocument_var loose = KOVDocument::New("KOVPart");
  // An edge of a part that is in no assembly, a filter, and an instance given as the element with
  // no product.
  const KOVILinkableObject_var objects[] = {KOVPartOf(loose)->AddEdge({}, {1, 1, 1}),
                                            Structure::CreateFilter(machine, "Filter", {}),
                                            bracket1};
  for (const KOVILinkableObject_var& object : objects) {
    const Link written = Build(object, KOVIProduct_var(), KOVIPrdRepInstance_var());
    ASSERT_EQ(Write(written), S_OK);
    // The attribute holds the object itself and no description of a place, which is why reading it
    // as Described fails and reading it with Load works.
    EXPECT_EQ(KOVFeature_var(access)->Values(key)[0].Object(), object.Impl());
    Link read;
    EXPECT_EQ(Read(read, KOVFlavorParam::Described), E_FAIL);
    ASSERT_EQ(Read(read, KOVFlavorParam::Load), S_OK);
    EXPECT_EQ(read->IsTheSameAs(written), S_OK);
  }
}

TEST_F(StoredLinkTest, ALinkWhosePathMissesItsRepresentationIsStoredAsItsElement) {
  // shape1 is not directly under arm1, so no PLO can be computed, though the link itself can be
  // built.
  const Link misplaced = Build(element, root, Path{arm1}, repInstance);
  ExpectInDevelopmentStage(true, [&] {
    KOVTrace::Find("DRW_PLO_DEBUG")->SetActive(true);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Write(misplaced), S_OK);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("...PLO could not be computed !!! \n"
                                   "A product occurence : Arm.1|\n"
                                   "A rep instance : Shape.1\n"
                                   "Link target : Edge.1\n"));
    // The write succeeds but keeps the edge alone; the path and the representation are not stored.
    EXPECT_EQ(KOVFeature_var(access)->Values(key)[0].Object(), edge.Impl());
  });
}

/// A stored link whose resolution raises a host error, or another error.
class RaisingLink : public KOVIResolvableLink {
 public:
  explicit RaisingLink(bool hostError) : hostError_(hostError) {}
  HRESULT Resolve(bool /*load*/, KOVBaseUnknown_var& /*target*/) override {
    if (hostError_) throw KOVError("Unresolvable", "");
    throw std::runtime_error("unresolvable");
  }

 private:
  bool hostError_;
};

TEST_F(StoredLinkTest, AHostErrorInAReadIsNoLinkAndAnyOtherReachesTheCaller) {
  ASSERT_EQ(access->SetExternalObject(key, KOVNew<RaisingLink>(true), 0), S_OK);
  KOVIPrdLinkableObjectMediator_var plo;
  // Set to a value the read must replace, so that Unknown below is proved to come from the call.
  status = Status::Resolved;
  EXPECT_EQ(Read(plo, KOVFlavorParam::Load, true), E_FAIL);
  EXPECT_FALSE(plo);
  EXPECT_EQ(status, Status::Unknown);
  // Index 1 replaces the single value stored before with index 0: the next read uses index 0 and
  // meets this second link.
  ASSERT_EQ(access->SetExternalObject(key, KOVNew<RaisingLink>(false), 1), S_OK);
  EXPECT_THROW(Read(plo, KOVFlavorParam::Load), std::runtime_error);
}

TEST_F(StoredLinkTest, AWriteIsUndoableAndARefusedOneFails) {
  Link read;
  EXPECT_EQ(Read(read, KOVFlavorParam::Load), E_FAIL);
  ExpectUndoable(drawing, [&] { Write(EdgeLink(deep)); });
  // A refused write must leave the drawing untouched. A null link or a negative index is
  // E_INVALIDARG; index 2, beyond the one stored value, and a link that designates nothing are
  // E_FAIL.
  ExpectUnchanged(drawing, [&] {
    EXPECT_EQ(Write(nullptr), E_INVALIDARG);
    EXPECT_EQ(Links::SetExternalObject(EdgeLink(shallow), access, key, -1), E_INVALIDARG);
    EXPECT_EQ(Links::SetExternalObject(EdgeLink(shallow), access, key, 2), E_FAIL);
    EXPECT_EQ(Write(Build(Describe({}, nullptr), KOVIPrdObject_var())), E_FAIL);
  });
}

// Fails whenever it is asked and counts the calls, so a test can tell "not asked" from "asked and
// ignored".
class Synchronizer : public KOVISynchronizeExternal {
 public:
  HRESULT Synchronize(KOVISpecAttrKey* /*key*/) override {
    ++calls;
    return E_FAIL;
  }
  int calls = 0;
};

TEST_F(StoredLinkTest, AConnectorListsItsThreeLinks) {
  std::vector<std::string> names;
  for (const auto& each : KOVIDbiSynchronizableObject_var(connector)->ListSynchronizableKeys()) {
    names.push_back(each->GetName());
  }
  EXPECT_THAT(names, testing::ElementsAre("CntrFeatLink", "CntrGeomLink", "CntrToolLink"));
}

TEST_F(StoredLinkTest, AConnectorFollowsItsEdge) {
  Write(EdgeLink(deep));
  EXPECT_EQ(KOVIDrwConnector_var(connector)->GetGeometry(), edge);
  edge->SetEnds({}, {2, 0, 0});
  // Moving the edge makes the connector older than its target, which is what gives the
  // synchronization something to do.
  ASSERT_TRUE(connector->IsOlderThan(edge));
  EXPECT_EQ(Synchronize(), S_OK);
  EXPECT_FALSE(connector->IsOlderThan(edge));
}

TEST_F(StoredLinkTest, ASynchronisationFailsOnlyWhileTheTargetIsThere) {
  Write(EdgeLink(deep));
  connector->Update();
  const auto synchronizer = KOVNew<Synchronizer>();
  const Staged failing = Replace<KOVISynchronizeExternal>(connector, synchronizer);
  // The connector is up to date, so the failing synchronizer is not even called.
  EXPECT_EQ(Synchronize(), S_OK);
  EXPECT_EQ(synchronizer->calls, 0);

  edge->SetEnds({}, {2, 0, 0});
  // Now the edge is newer and still there, so the failure is reported. The connector counts as up
  // to date all the same.
  EXPECT_EQ(Synchronize(), E_UNEXPECTED);
  ExpectLogged({"BOOL IS FALSE"});
  EXPECT_TRUE(connector->IsUpToDate());

  Delete(arm1);
  // With arm1 gone the edge cannot be reached, which is no failure, but the connector is marked as
  // out of date.
  EXPECT_EQ(Synchronize(), S_OK);
  EXPECT_FALSE(connector->IsUpToDate());

  // Clears the mark left by the previous case, so that the last check can only come from the
  // deletion of the edge.
  connector->Update();
  KOVFEDelete(edge);
  EXPECT_EQ(Synchronize(), S_OK);
  EXPECT_FALSE(connector->IsUpToDate());
}

}  // namespace
