/*
 * Exercises how the containers of a drawing document are found, created, shared and reported
 * missing, starting from the drafting container, from a mirror of it, or from the document itself.
 * The Containers fixture gives its tests a new document, and they compare what the access
 * interfaces hand back with what direct member lookup finds. Companion and Association turn
 * getters with out-parameters into values, so status and containers can be checked together. Tests
 * that damage the structure or hide an interface first finish by naming the log messages they
 * expect.
 */
#include "HostTest.h"
#include "KOVDfsDocumentServices.h"
#include "KOVDocumentProtocols.h"
#include "KOVDrwContainers.h"
#include "KOVLegacyModel.h"
#include "KOVSessionUndo.h"

namespace {

using Getter = HRESULT (KOVIDrwAccessContainer::*)(const IID&, void**);
using Access = KOVIDrwAccessContainer;

/// Null when the getter fails.
KOVIContainer_var Companion(const KOVIDrwAccessContainer_var& access, Getter getter) {
  KOVIContainer_var container;
  const HRESULT status = (*access.*getter)(container.Id(), container.Out());
  // Status and handle must agree: S_OK with a container, E_FAIL with null. A getter that returns
  // S_FALSE, or S_OK with nothing, fails the test that called it. The check is non-fatal, so the
  // handle is still returned.
  EXPECT_EQ(status, container ? S_OK : E_FAIL);
  return container;
}

KOVFeature_var Member(const KOVIContainer_var& container, const char* lateType) {
  return container->FindMember(lateType);
}

// Runs the structure query on construction and keeps its status beside the three containers it
// filled in.
struct Association {
  explicit Association(const KOVITriContAccess_var& access)
      : status(access->GetAssociationFromStructure(features.Out(), geometry.Out(), brep.Out())) {}

  KOVIContainer_var features;
  KOVIContainer_var geometry;
  KOVIContainer_var brep;
  // Must stay the last member. Members are initialised in declaration order, and the call that
  // produces this value writes into the three handles above, which have to be constructed by then.
  HRESULT status;
};

struct Containers : HostTest {
  // Makes a mirror straight from the factory instead of through the toolbox, so it has no
  // structure of its own yet. Without the DrwCont link, it cannot reach the drafting container
  // either.
  KOVIContainer_var BareMirror(bool associated) const {
    const KOVFeature_var mirror = compound->CreateContainer("KOVDrwMirrorCont");
    if (associated) mirror->SetSpecObject("DrwCont", drafting);
    return mirror;
  }

  // Declared first because the two members below are initialised from it.
  KOVDocument_var document = KOVDocument::New("KOVDrawing");
  KOVIFactoryOfContainers_var compound = document->GetCompoundContainer();
  KOVIContainer_var drafting = document->GetRootContainer();
};

TEST_F(Containers, AreReachedFromTheDraftingContainerAndFromItsMirror) {
  const KOVIContainer_var mirror = KOVDbiMirrorContToolbox::GetMirrorCont(drafting, nullptr);
  for (const KOVIContainer_var& from : {mirror, drafting}) {
    EXPECT_EQ(Companion(from, &Access::GetDrwContainer), drafting);
    EXPECT_TRUE(IsKindOf(Companion(from, &Access::GetHVBContainer), "HVBGeom"));
    // The expected member is looked up in the starting container: the mirror has its own HVBGeom.
    // The types in the loop below are shared instead, so they are looked up in the drafting
    // container from both starting points.
    EXPECT_EQ(Companion(from, &Access::GetHVBContainer), Member(from, "HVBGeom"));
    for (const auto& [getter, type] :
         {std::pair(&Access::GetY1AnnContainer, "Y1AnndCont"),
          std::pair(&Access::GetY1GeoContainer, "KOVGEO3D"),
          std::pair(&Access::GetDefaultContainer, "KOVDrwDefaultCont")}) {
      const KOVIContainer_var companion = Companion(from, getter);
      // Needed beside the comparison below, which would also pass if both sides were null.
      EXPECT_TRUE(companion) << type;
      EXPECT_EQ(companion, Member(drafting, type));
    }
  }
  EXPECT_EQ(drafting->ListMembers("KOVGEO3D").Size(), 1);
}

TEST_F(Containers, NoLegacyGeometryIsMadeWithoutLegacyAnnotations) {
  Member(drafting, "Y1AnndCont")->Erase();
  ExpectUnchanged(document, [&] { EXPECT_FALSE(Companion(drafting, &Access::GetY1GeoContainer)); });
}

TEST_F(Containers, ImportsGetOneContainerPerStandardAlsoAcrossARedo) {
  const KOVIDrwAccessContainer_var access = drafting;
  NORVAModel model;
  NORVAEntity iso({"ISO", "", 1, 0}, &model);
  // Differs from iso in the third value alone, which is enough to count as another standard.
  NORVAEntity laterIso({"ISO", "", 2, 0}, &model);
  NORVAEntity nameless({});
  KOVIContainer_var first;
  KOVIContainer_var other;

  document->BeginTransaction();
  EXPECT_EQ(access->GetY1ImportContainer(&iso, first.Out()), S_OK);
  document->CommitTransaction();
  EXPECT_FALSE(model.IsDuplicating());
  document->Undo();
  document->BeginTransaction();
  Companion(drafting, &Access::GetY1GeoContainer);  // looks while the import container is gone
  document->AbortTransaction();
  EXPECT_EQ(document->Redo(), S_OK);
  // The undo removed the container and the redo brought it back, so a lookup made in between must
  // not leave a stale answer behind. The handle is fetched again here for the comparisons that
  // follow.
  EXPECT_EQ(access->GetY1ImportContainer(&iso, first.Out()), S_OK);

  EXPECT_EQ(access->GetY1ImportContainer(&laterIso, other.Out()), S_OK);
  EXPECT_NE(other, first);
  // The flag was still false after the first import and turns true once a second standard comes
  // from the same model.
  EXPECT_TRUE(model.IsDuplicating());
  const KOVIDrwAccessContainer_var mirror =
      KOVDbiMirrorContToolbox::GetMirrorCont(drafting, nullptr);
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(access->GetY1ImportContainer(&iso, other.Out()), S_OK);
    EXPECT_EQ(other, first);
    EXPECT_EQ(mirror->GetY1ImportContainer(&iso, other.Out()), S_OK);
    EXPECT_EQ(other, first);
    EXPECT_EQ(access->GetY1ImportContainer(&nameless, other.Out()), E_FAIL);
    EXPECT_EQ(access->GetY1ImportContainer(nullptr, other.Out()), E_INVALIDARG);
  });
  // Two standards gave two different containers, yet the drafting container lists one member of
  // this type.
  EXPECT_EQ(drafting->ListMembers("Y1ImportAnndCont").Size(), 1);
}

/// A legacy annotation container that cannot take a standard.
class StubbornStandard : public KOVIAnnotationStandard {
  KOV_CLASS(StubbornStandard, KOVIAnnotationStandard, DataExtension);

 public:
  // Succeeds, so that the refusal comes from setting the standard and not from reading it off the
  // entity.
  HRESULT GetStandardOf(const NORVAEntity& entity,
                        KOVAnnotationStandardDescription& standard) const override {
    standard = entity.Standard();
    return S_OK;
  }
  // Never matches, so no existing container can be reused for the requested standard.
  bool HasStandard(const KOVAnnotationStandardDescription& /*standard*/) const override {
    return false;
  }
  HRESULT SetStandard(const KOVAnnotationStandardDescription& /*standard*/) override {
    return E_FAIL;
  }
};

TEST_F(Containers, AnImportContainerThatTakesNoStandardIsNeitherKeptNorHandedOut) {
  const KOVIDrwAccessContainer_var access = drafting;
  // Takes the entity by value so that a temporary can be passed and still have an address. The
  // replacement ends with each call, so the import between the two calls runs with the normal
  // implementation.
  const auto refused = [&](NORVAEntity entity) {
    const Staged stubborn = ReplaceOnType<KOVIAnnotationStandard, StubbornStandard>("Y1AnndCont");
    KOVIContainer_var made;
    ExpectUnchanged(document,
                    [&] { EXPECT_EQ(access->GetY1ImportContainer(&entity, made.Out()), E_FAIL); });
    EXPECT_FALSE(made);
  };
  // Before the import container exists, and once it does.
  NORVAEntity iso({"ISO", "", 1, 0});
  refused(iso);
  KOVIContainer_var made;
  ASSERT_EQ(access->GetY1ImportContainer(&iso, made.Out()), S_OK);
  refused(NORVAEntity({"ANSI", "", 1, 0}));
}

TEST_F(Containers, ADocumentNamesThemOrSaysWhatIsMissing) {
  const KOVIContainerOfDocument_var parts = document;
  KOVIContainer_var found;
  EXPECT_EQ(parts->GetBRepContainer(found.Out()), S_OK);
  EXPECT_EQ(found, Member(drafting, "KOVMFBRP"));

  const KOVIContainer_var other = compound->CreateContainer("SomeOtherCont");
  KOVFeature_var(drafting)->Erase();
  // With the drafting container erased, the remaining container is returned as the feature
  // container. It has no geometry to offer, hence the E_FAIL below.
  EXPECT_EQ(parts->GetFeatureContainer(found.Out()), S_OK);
  EXPECT_EQ(found, other);
  EXPECT_EQ(parts->GetGeometryContainer(found.Out()), E_FAIL);

  KOVFeature_var(other)->Erase();
  EXPECT_EQ(parts->GetFeatureContainer(found.Out()), E_FAIL);
  ExpectLogged({"incomplete document structure"});
}

TEST_F(Containers, LocalReferencesAreMadeOnce) {
  const KOVILocalReferenceServices_var services = document;
  KOVIContainer_var made;
  KOVIContainer_var found;
  // Starts at a value the service does not report, so both the 1 and the later 0 must have been
  // written by it.
  int created = -1;
  ExpectUndoable(document, [&] { services->GetLocalReferencesCont(made.Out(), &created); });
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(IsKindOf(made, "KOVFeatCont"));
  EXPECT_EQ(services->GetLocalReferencesCont(found.Out(), &created), S_OK);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(found, made);

  EXPECT_EQ(services->GetLocalReferencesCont(found.Out(), nullptr), E_INVALIDARG);
  ExpectLogged({"POTENTIAL REGRESSION"});
  for (const char* type : {"KOVDrawing", "KOVPart", "KOVProduct", "KOVProcess"}) {
    EXPECT_EQ(KOVILocalReferenceServices_var(KOVDocument::New(type))->GetMirrorContType(),
              "KOVDrwMirrorCont")
        << type;
  }
}

TEST_F(Containers, EachSourceHasOneMirrorWhichIsTheSameLogicalPlace) {
  const KOVDocument_var source = KOVDocument::New("KOVDrawing");
  KOVIContainer_var mirror;
  ExpectUndoable(document,
                 [&] { mirror = KOVDbiMirrorContToolbox::GetMirrorCont(drafting, source); });
  EXPECT_EQ(KOVDbiMirrorContToolbox::GetMirrorCont(mirror, source), mirror);
  // The source object itself tells mirrors apart: a document and its own root container give two
  // different mirrors.
  EXPECT_NE(KOVDbiMirrorContToolbox::GetMirrorCont(drafting, source->GetRootContainer()), mirror);

  const KOVFeature_var own = KOVFeature::Create(kFeatureType, drafting);
  const KOVFeature_var mirrored = KOVFeature::Create(kFeatureType, mirror);
  EXPECT_EQ(KOVDfsDocumentServices::IsSameDrwLogicalLocation(own, mirrored), S_OK);
  // S_FALSE is a success code, so a SUCCEEDED test would not tell "different" from "same"; the
  // exact value matters.
  EXPECT_EQ(KOVDfsDocumentServices::IsSameLocation(own, mirrored), S_FALSE);
  EXPECT_EQ(KOVDfsDocumentServices::IsSameDrwLogicalLocation(own, source->GetRootContainer()),
            S_FALSE);
}

TEST_F(Containers, AMirrorBorrowsItsStructureUntilItIsInitialised) {
  const KOVIContainer_var mirror = BareMirror(true);
  const KOVInit_var init = mirror;
  // Passing false builds nothing, so the mirror still answers with the drafting container as its
  // features. Passing true below gives it its own structure, and it then names itself.
  ExpectUnchanged(document, [&] { init->Init(false); });
  EXPECT_EQ(Association(mirror).features, drafting);

  {
    const KOVSessionUndoScope sessionUndo;
    init->Init(true);
  }
  const Association own(mirror);
  EXPECT_EQ(own.status, S_OK);
  EXPECT_EQ(own.features, mirror);
  EXPECT_EQ(own.brep, Member(mirror, "KOVMFBRP"));
  EXPECT_EQ(KOVFeature_var(mirror)->GetSpecObject("Geometry"), own.geometry);
  // S_FALSE here means that no step was open to end.
  EXPECT_EQ(KOVOmbSessionRecorder::EndModelerInitStep(own.brep), S_FALSE) << "left open";

  ExpectUnchanged(document, [&] { init->Init(true); });
  ExpectLogged({"unexpected KOVDrwMirrorCont internal structure"});
}

TEST_F(Containers, AMirrorWakesItsMembersInInitStepsOfTheirOwn) {
  const KOVIContainer_var mirror = KOVDbiMirrorContToolbox::GetMirrorCont(drafting, nullptr);
  const Association own(mirror);
  const KOVFeature_var brep = own.brep;
  const KOVInit_var init = mirror;
  // Probe for whether Init reaches the brep container: the value is removed first, so finding it
  // afterwards means Init put it back.
  auto woken = [&] {
    brep->Unset("Geometry");
    init->Init(false);
    return brep->HasValue("Geometry");
  };
  const KOVSessionUndoScope sessionUndo;
  EXPECT_TRUE(woken());

  // With a step already open on the geometry, Init does not wake the brep, yet the step is closed
  // when it returns.
  ASSERT_EQ(KOVOmbSessionRecorder::StartModelerInitStep(own.geometry), S_OK);
  EXPECT_FALSE(woken()) << "the geometry is already in a step";
  EXPECT_EQ(KOVOmbSessionRecorder::EndModelerInitStep(own.geometry), S_FALSE) << "closed anyway";
  EXPECT_EQ(KOVOmbSessionRecorder::EndModelerInitStep(own.brep), S_FALSE);
  {
    // Each hidden interface is restored at the end of its block, so the cases do not add up.
    // Missing relatives are logged but do not stop the waking.
    const Staged noRelatives = Hide<KOVITriContRelatives>(mirror);
    EXPECT_TRUE(woken());
  }
  {
    const Staged noInit = Hide<KOVInit>(brep);
    EXPECT_FALSE(woken());
  }
  {
    const Staged noAccess = Hide<KOVITriContAccess>(mirror);
    EXPECT_FALSE(woken());
    EXPECT_FALSE(Companion(mirror, &Access::GetHVBContainer));
  }
  EXPECT_FALSE(init->GetRootContainer(KOVIContainer::ClassName()));
  ExpectLogged({"cant retrieve KOVITriContRelatives", "PRECOND FAILED",
                "Init: cant retrieve KOVITriContAccess",
                "GetHVBContainer: cant retrieve KOVITriContAccess",
                "GetRootContainer: method not implemented yet!"});
}

TEST_F(Containers, AMirrorWithHalfAStructureGivesNothing) {
  const KOVIContainer_var mirror = KOVDbiMirrorContToolbox::GetMirrorCont(drafting, nullptr);
  Member(mirror, "KOVMFBRP")->Erase();
  const Association broken(mirror);
  EXPECT_EQ(broken.status, E_FAIL);
  // All or nothing: one erased member leaves all three handles null, although the others were not
  // erased.
  EXPECT_FALSE(broken.features || broken.geometry || broken.brep);
  KOVInit_var(mirror)->Init(false);
  ExpectLogged({"Cant retrieve the geocontainer", "Cant retrieve the geocontainer", "corrupted"});
}

TEST_F(Containers, AMirrorWithoutDraftingContainerFailsCleanly) {
  const KOVIContainer_var mirror = BareMirror(false);
  const Association none(mirror);
  // Unlike the damaged structure above, a missing link gives S_FALSE, which SUCCEEDED accepts.
  // Callers must therefore check the handles too.
  EXPECT_EQ(none.status, S_FALSE);
  EXPECT_FALSE(none.features || none.geometry || none.brep);
  EXPECT_FALSE(Companion(mirror, &Access::GetHVBContainer));
  EXPECT_FALSE(Companion(mirror, &Access::GetDefaultContainer));
  ExpectLogged({"cant find the associated", "cant find the associated",
                "GetDefaultContainer: cant retrieve the KOVDRWCont"});
}

}  // namespace
