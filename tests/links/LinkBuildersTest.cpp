/*
 * Checks that a link to a target in an assembly comes out the same whichever builder makes it. One
 * test builds links to the same edge from paths, products, occurrences, descriptors, PLOs and a
 * selection, and compares their answers. The others cover links to products and representations,
 * the type a descriptor gives, links with no descriptor, fallbacks, refused arguments and deleted
 * targets. The product structure, with its machine, arm, bracket and shape, comes from the
 * fixture, so a test that deletes or hides something does so after building what it needs.
 */
#include "KOVDftRepManagementToolbox.h"
#include "KOVError.h"
#include "KOVPathElement.h"
#include "LinkTest.h"

namespace {

constexpr auto kContract = Links::UpdateContract::Default;

class LinkBuildersTest : public LinkTest {
 public:
  // The counterpart of Build for the occurrence overloads. A failure is recorded with EXPECT
  // because ASSERT returns without a value, which a function returning a Link does not allow. The
  // test then goes on with whatever the link holds.
  template <class... Arguments>
  static Link BuildOcc(const Arguments&... arguments) {
    Link link;
    EXPECT_EQ(Links::BuildDftLinkOcc(link.Out(), arguments...), S_OK);
    return link;
  }

  // Resolves the path from the root occurrence, so the result is an occurrence and not the last
  // instance of the path. The handle conversion on return asks the same object for its product
  // interface.
  KOVIProduct_var OccurrenceAt(const Path& path) const {
    KOVIPrdObject_var occurrence;
    EXPECT_EQ(Links::FromPOFIToOccurrence(path, occurrence, Top()), S_OK);
    return occurrence;
  }

  // Returns the links keyed by builder, so that a failing comparison can name the one at fault.
  // The path must lead to a bracket that holds shape1, as deep and shallow do, because every entry
  // targets the same edge of it.
  std::map<std::string, Link> EdgeLinksOfAllBuilders(const Path& path) const {
    const auto components = ListOf<KOVIPLMComponent>(path);
    // The wrapper describes the path and the representation but not the edge, so the edge is
    // passed beside it when the link is built. It also supplies the representation occurrence used
    // by the last three entries.
    const KOVPLMOccurrenceWrapper wrapper(Top(), Describe(components, shape1));
    KOVIPLMNavRepOccurrence_var repOccurrence;
    wrapper.GetPLMNavRepOccurrenceObject(repOccurrence.Id(), repOccurrence.Out());
    const KOVIProduct_var product = OccurrenceAt(path);

    KOVIPrdLinkableObjectMediator_var plo;
    EXPECT_EQ(Links::ComputePLO(plo.Out(), element, product, path, repInstance, kContract), S_OK);
    KOVIPLOInfo_var info;
    // The info goes to an object in context and back to a second info. A link built from infoAgain
    // therefore shows whether the round trip keeps the path, the representation and the edge.
    EXPECT_EQ(Links::ComputePLOInfo(info.Out(), element, root, path, repInstance, kContract), S_OK);
    KOVOmbObjectInContext_var inContext;
    EXPECT_EQ(Links::GetObjInCtxFromPLOInfo(info, inContext.Out()), S_OK);
    KOVIPLOInfo_var infoAgain;
    EXPECT_EQ(Links::GetPLOInfoFromOmbObjInCtx(inContext, infoAgain.Out()), S_OK);

    // Mimics a pick: the representation occurrence gives the place and the edge is its child.
    // Without the child the selection would not name the edge.
    KOVPathElement selection(repOccurrence);
    selection.AddChildElement(edge);
    Link selected;
    EXPECT_EQ(Links::PathElementToDftLinkable(selected.Out(), &selection), S_OK);

    // The "guess" entry gives no representation instance, yet the test later expects shape1 from
    // GetRepInstance, so that builder has to find it under the product.
    return {{"path", EdgeLink(path)},
            {"product", Build(element, product, repInstance)},
            {"guess", Build(element, product, KOVIPrdRepInstance_var())},
            {"info", Build(info)},
            {"info of an object in context", Build(infoAgain)},
            {"PLO", Build(plo)},
            {"object in context", Build(inContext)},
            {"wrapper", Build(&wrapper, element)},
            {"descriptor", Build(Describe(components, shape1, edge), KOVIPrdObject_var())},
            {"path and occurrence", BuildOcc(element, root, path, repOccurrence)},
            {"occurrence", BuildOcc(element, product, repOccurrence)},
            {"selection", selected}};
  }

  // Applies the link's matrix to a point of the part, which gives its position in the root. For
  // the deep path the end of the edge lands on (100, 11, 0), for the shallow one on (1, 0, 5).
  static KOVMathPoint Placed(const Link& link, const KOVMathPoint& point) {
    KOVMathTransformation transformation;
    EXPECT_EQ(link->GetTransfoMatrix(transformation), S_OK);
    return transformation * point;
  }
};

// Both paths end in an instance of the same bracket and reach the same shape1 and edge. Only the
// path tells the two links apart, so a builder that lost it would still pass the checks on element
// and representation.
TEST_F(LinkBuildersTest, AllBuildersAgreeOnOneOccurrenceAndTellItFromTheOther) {
  const struct {
    Path path;
    Path other;
    KOVMathPoint endOfEdge;
  } places[] = {{deep, shallow, {100, 11, 0}}, {shallow, deep, {1, 0, 5}}};

  for (const auto& [path, other, endOfEdge] : places) {
    for (const auto& [builder, link] : EdgeLinksOfAllBuilders(path)) {
      // The expectations below are shared by the builders, so a failure needs this name to show
      // which one it concerns.
      SCOPED_TRACE(builder);
      EXPECT_EQ(link->IsTheSameAs(EdgeLink(path)), S_OK);
      // IsTheSameAs answers with an HRESULT: S_OK for equal and E_FAIL for different. S_OK is
      // zero, so using the answer as a boolean would turn its meaning round.
      EXPECT_EQ(link->IsTheSameAs(EdgeLink(other)), E_FAIL);
      EXPECT_EQ(link->GetType(), KOVPLOType::Element);
      EXPECT_EQ(link->GetRoot(), machine);
      Path found;
      EXPECT_EQ(link->GetPathOfFirstInstances(found), S_OK);
      EXPECT_EQ(found, path);
      // With false, the link may not fall back on its product or representation, so the edge must
      // really be its element.
      EXPECT_EQ(link->GetPointedElement(false), edge);
      EXPECT_EQ(link->GetRepInstance(), shape1);
      EXPECT_EQ(link->GetPointedPLMComponent(), shape);
      EXPECT_EQ(link->GetProductOccurence(nullptr), OccurrenceAt(path));
      EXPECT_EQ(KOVDftRepManagementToolbox::GetRepresentationReferenceData2(
                    link->GetRepOccurrence(nullptr)),
                part);

      // The forms that a link has worked out meanwhile must not move its target.
      EXPECT_EQ(Placed(link, edge->GetEnd()), endOfEdge);
      // The context of an edge link is the bracket instance, whose reference is compared here. A
      // link to the root has the machine itself as its context.
      EXPECT_EQ(link->GetLinkContext()->GetReferenceObject(), bracket);
      EXPECT_EQ(Placed(link, edge->GetEnd()), endOfEdge);
      EXPECT_EQ(Build(link->GetPLO(nullptr))->IsTheSameAs(link), S_OK);
      EXPECT_EQ(Placed(link, edge->GetEnd()), endOfEdge);

      KOVOmbObjectInContext_var inContext;
      // An assertion, not an expectation, because the next line builds a link from the result.
      ASSERT_EQ(link->GetOmbObjInCtx(inContext.Out()), S_OK);
      EXPECT_EQ(Build(inContext)->IsTheSameAs(link), S_OK);
      KOVPLMOccurrenceWrapper wrapper;
      ASSERT_EQ(link->GetOccurrenceWrapper(wrapper), S_OK);
      EXPECT_EQ(Build(&wrapper, element)->IsTheSameAs(link), S_OK);
    }
  }
}

TEST_F(LinkBuildersTest, LinksToProductsAndRepresentations) {
  // These empty handles keep their types, and the types select the overload while the argument
  // itself stays empty.
  const KOVILinkableObject_var none;
  const KOVIPrdRepInstance_var noInstance;
  const KOVIPLMNavRepOccurrence_var noOccurrence;

  // With neither element nor representation, the last instance of the path becomes the target,
  // here bracket2 under arm1.
  const Link toInstance = Build(none, root, deep, noInstance);
  EXPECT_EQ(toInstance->GetType(), KOVPLOType::Instance);
  EXPECT_EQ(toInstance->IsTheSameAs(BuildOcc(KOVIPLMNavOccurrence_var(OccurrenceAt(deep)))), S_OK);
  // The same target has two faces: the pointed element is the occurrence in the assembly, while
  // the pointed component is the instance bracket2.
  EXPECT_EQ(toInstance->GetPointedElement(false), OccurrenceAt(deep));
  EXPECT_EQ(toInstance->GetPointedPLMComponent(), bracket2);
  Link noShape;
  // The link holds no representation, so there is no representation link to derive from it.
  EXPECT_EQ(toInstance->GetDftRepOccurrence(noShape.Out()), E_FAIL);
  // An instance directly under the machine needs no path: its root is found, and the link equals
  // one built from the root and the path {bracket1}.
  EXPECT_EQ(Build(none, KOVIProduct_var(bracket1), noInstance)
                ->IsTheSameAs(Build(none, root, shallow, noInstance)),
            S_OK);

  // An empty path designates the root itself. The type is then Object and not Instance, and the
  // matrix is the identity, so (1, 2, 3) stays where it is.
  const Link toRoot = Build(none, root, Path(), noInstance);
  EXPECT_EQ(toRoot->GetType(), KOVPLOType::Object);
  EXPECT_EQ(toRoot->GetPointedElement(false), machine);
  EXPECT_EQ(toRoot->IsTheSameAs(BuildOcc(Top())), S_OK);
  EXPECT_EQ(Placed(toRoot, {1, 2, 3}), (KOVMathPoint{1, 2, 3}));
  EXPECT_EQ(toRoot->GetLinkContext(), machine);
  // The root, or its occurrence, given as the product.
  EXPECT_EQ(toRoot->IsTheSameAs(Build(none, KOVIProduct_var(machine), noInstance)), S_OK);
  EXPECT_EQ(toRoot->IsTheSameAs(BuildOcc(none, KOVIProduct_var(Top()), noOccurrence)), S_OK);

  // An occurrence given as the element is the instance it stands for, not a leaf under it.
  EXPECT_EQ(toInstance->IsTheSameAs(BuildOcc(KOVILinkableObject_var(OccurrenceAt(deep)),
                                             KOVIProduct_var(), noOccurrence)),
            S_OK);
  // Under an occurrence, without a representation, the element is the leaf of the instance.
  const Link underBracket = BuildOcc(element, OccurrenceAt(shallow), noOccurrence);
  // The missing representation makes this an Object. The same edge under the same bracket, with
  // shape1 given, is an Element.
  EXPECT_EQ(underBracket->GetType(), KOVPLOType::Object);
  EXPECT_EQ(underBracket->IsTheSameAs(Build(Describe({bracket1}, nullptr, edge), root)), S_OK);
  // An element alone.
  const Link alone = BuildOcc(element, KOVIProduct_var(), noOccurrence);
  // The occurrence builder gives a lone element the type Object. BuildDftLink gives it the type
  // None, as the test of links without a descriptor shows.
  EXPECT_EQ(alone->GetType(), KOVPLOType::Object);
  EXPECT_EQ(alone->GetPointedElement(false), edge);
  EXPECT_FALSE(alone->GetRoot());

  Link toShape;
  // Drops the edge but keeps the path, so the result is the link to shape1 at {arm1, bracket2}.
  ASSERT_EQ(EdgeLink(deep)->GetDftRepOccurrence(toShape.Out()), S_OK);
  EXPECT_EQ(toShape->GetType(), KOVPLOType::Representation);
  EXPECT_EQ(toShape->IsTheSameAs(Links::CreateDftLinkFromContext({arm1, bracket2}, shape1)), S_OK);
}

TEST_F(LinkBuildersTest, ADescriptorAloneIsTypedByWhatItHolds) {
  const KOVIPLMComponent_var filter = Structure::CreateFilter(machine, "Filter", {});
  // The type follows from which parts are filled. An element is an Element with a representation
  // and an Object without; a representation alone is a Representation, a bare path an Instance,
  // and nothing at all None. Whether the path leads to the representation is not checked here:
  // arm1 alone does not reach shape1, yet the link is typed.
  const struct {
    PLMIOmbVirtualObjectDescriptor_var descriptor;
    KOVPLOType type;
  } cases[] = {{Describe({arm1}, nullptr, edge), KOVPLOType::Object},
               {Describe({arm1}, shape1), KOVPLOType::Representation},
               {Describe({arm1}, shape1, edge), KOVPLOType::Element},
               {Describe({arm1}, nullptr), KOVPLOType::Instance},
               {Describe({}, nullptr), KOVPLOType::None}};
  for (const auto& [descriptor, type] : cases) {
    EXPECT_EQ(Build(descriptor, KOVIPrdObject_var())->GetType(), type);
  }

  // What is no product instance is left out of the path, which is then incomplete.
  const Link odd = Build(Describe({arm1, filter, bracket2}, shape1, edge), KOVIPrdObject_var());
  Path found;
  // The failure still fills the output. From arm1, filter and bracket2 the caller gets arm1 and
  // bracket2, which equals the deep path, so only the status tells that something was dropped.
  EXPECT_EQ(odd->GetPathOfFirstInstances(found), E_FAIL);
  EXPECT_EQ(found, deep);

  // Without a path there is nothing to move the target.
  KOVMathTransformation placement{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {100, 0, 0}};
  EXPECT_EQ(Build(Describe({}, shape1, edge), KOVIPrdObject_var())->GetTransfoMatrix(placement),
            S_OK);
  EXPECT_EQ((placement * KOVMathPoint{1, 2, 3}), (KOVMathPoint{1, 2, 3}));
}

TEST_F(LinkBuildersTest, LinksWithoutADescriptorCompareTheirElements) {
  // With product and representation instance empty, the link has nothing but its element to hold.
  const auto bare = [](const KOVILinkableObject_var& object) {
    return Build(object, KOVIProduct_var(), KOVIPrdRepInstance_var());
  };
  EXPECT_EQ(bare(edge)->GetType(), KOVPLOType::None);
  EXPECT_EQ(bare(edge)->IsTheSameAs(bare(edge)), S_OK);
  EXPECT_EQ(bare(edge)->IsTheSameAs(bare(KOVPartOf(part))), E_FAIL);
  // Both links point to the same edge, but one has a place in the assembly and the other has none,
  // so they differ.
  EXPECT_EQ(bare(edge)->IsTheSameAs(EdgeLink(deep)), E_FAIL);
  EXPECT_EQ(bare(edge)->IsTheSameAs(nullptr), E_INVALIDARG);

  KOVOmbObjectInContext_var inContext;
  // Without a descriptor no object in context can be made, which is E_FAIL. A null output is an
  // error of the caller and gets E_INVALIDARG.
  EXPECT_EQ(bare(edge)->GetOmbObjInCtx(inContext.Out()), E_FAIL);
  EXPECT_EQ(bare(edge)->GetOmbObjInCtx(nullptr), E_INVALIDARG);
  KOVPLMOccurrenceWrapper wrapper;
  EXPECT_EQ(bare(edge)->GetOccurrenceWrapper(wrapper), E_FAIL);
}

TEST_F(LinkBuildersTest, AnUnplacedLinkStillGivesItsPLOAndItsFallbacks) {
  // The root occurrence is obtained through this interface, so hiding it leaves the link without
  // an occurrence for bracket1. The PLO must then come from the instance and its root reference.
  const Staged hidden = Hide<KOVIDftGenRootOccurrenceMgt>(machine);
  const Link link =
      Build(KOVILinkableObject_var(), KOVIProduct_var(bracket1), KOVIPrdRepInstance_var());
  const KOVIPrdLinkableObjectMediator_var plo = link->GetPLO(nullptr);
  ASSERT_TRUE(plo);
  EXPECT_EQ(plo->GetType(), KOVPLOType::Instance);
  EXPECT_EQ(plo->GetProductInstance(), bracket1);
  EXPECT_EQ(plo->GetRootReference(), machine);
  // Only a fallback takes the product for the element, and keeps it.
  EXPECT_FALSE(link->GetPointedElement(false));
  // This call changes what the link holds, so the order of the three checks matters: the same
  // question with false finds nothing before it and bracket1 after it.
  EXPECT_EQ(link->GetPointedElement(true), bracket1);
  EXPECT_EQ(link->GetPointedElement(false), bracket1);

  // Failing that, the representation instance.
  const Staged unplaced = Hide<KOVIDftGenRootOccurrenceMgt>(bracket);
  // The path and the root are both empty here, so shape1 is what remains to fall back on.
  const Link toShape = Build(Describe({}, shape1), KOVIPrdObject_var());
  EXPECT_FALSE(toShape->GetPointedElement(false));
  EXPECT_EQ(toShape->GetPointedElement(true), shape1);
}

TEST_F(LinkBuildersTest, ArgumentsThatNameNoTargetGiveNoLink) {
  const KOVIPrdRepInstance_var noInstance;
  Link link;
  // E_INVALIDARG marks calls that cannot be tried: no output, a path without a root, or neither
  // element nor product.
  EXPECT_EQ(Links::BuildDftLink(nullptr, element, root, deep, repInstance), E_INVALIDARG);
  EXPECT_EQ(Links::BuildDftLink(link.Out(), element, nullptr, deep, repInstance), E_INVALIDARG);
  EXPECT_EQ(Links::BuildDftLink(link.Out(), nullptr, nullptr, repInstance), E_INVALIDARG);
  // bracket1 is an instance. Given the occurrence of that bracket instead, a call with no
  // representation occurrence does produce a link.
  EXPECT_EQ(Links::BuildDftLinkOcc(link.Out(), element, bracket1, nullptr), E_INVALIDARG);
  // The representation is left to be found, as in the "guess" builder, but here under arm1 alone.
  // That search finds none and ends in E_FAIL.
  EXPECT_EQ(Links::BuildDftLink(link.Out(), element, OccurrenceAt({arm1}), noInstance), E_FAIL);
  EXPECT_FALSE(link);

  // The path is in the wrong order, since bracket2 lies under arm1. This function returns a link
  // and no status, so an empty link and a message in the log are its way of refusing.
  EXPECT_FALSE(Links::CreateDftLinkFromContext({bracket2, arm1}, shape1));
  EXPECT_FALSE(Links::CreateDftLinkFromContext({bracket1}, nullptr));
  ExpectLogged({"BOOL IS FALSE", "NULL handler"});

  KOVIPrdLinkableObjectMediator_var plo;
  EXPECT_EQ(Links::ComputePLO(plo.Out(), element, root, deep, nullptr, kContract), E_INVALIDARG);
  // The path starts at arm1, an instance in the machine, so it does not hold when arm is given as
  // the root.
  EXPECT_EQ(Links::ComputePLO(plo.Out(), element, arm, deep, repInstance, kContract), E_FAIL);
  KOVIPLOInfo_var info;
  EXPECT_EQ(Links::ComputePLOInfo(info.Out(), element, root, {arm1}, repInstance, kContract),
            E_FAIL);
  // The refusals are reported by their status alone and leave no pending error for a later caller
  // to pick up.
  EXPECT_FALSE(KOVError::KOVGetLastError(E_FAIL));
}

TEST_F(LinkBuildersTest, AConnectionNeedsNoRepresentation) {
  const KOVILinkableObject_var filter = Structure::CreateFilter(machine, "Filter", {});
  EXPECT_TRUE(Links::IsAPLMConnection(filter));
  EXPECT_FALSE(Links::IsAPLMConnection(edge));
  KOVIPrdLinkableObjectMediator_var plo;
  // An edge with no representation instance is refused by this same call with E_INVALIDARG. A
  // filter counts as a connection and is accepted.
  ASSERT_EQ(Links::ComputePLO(plo.Out(), filter, root, shallow, nullptr, kContract), S_OK);
  EXPECT_EQ(plo->GetTarget(), filter);
}

TEST_F(LinkBuildersTest, ALinkWhoseTargetIsDeletedDoesNotTurnToAnother) {
  // Both links are built before the deletions and still hold something that exists: the first has
  // shape1, the second arm1. Answering with either would silently turn the link to another target.
  const Link lostEdge = Build(Describe({bracket1}, shape1, edge), root);
  const Link lostPath = Build(Describe({arm1, bracket2}, nullptr), root);
  KOVFEDelete(edge);
  Delete(bracket2);
  for (const Link& link : {lostEdge, lostPath}) {
    EXPECT_FALSE(link->GetPointedElement(false));
    EXPECT_FALSE(link->GetPLOInfo(kContract));
    EXPECT_FALSE(link->GetPLO(nullptr));
  }
}

TEST_F(LinkBuildersTest, RepresentationsLeadToTheirDocuments) {
  bool found = false;
  // The flag is optional, as the later calls without it show. With a null instance the result is
  // empty and the flag stays false.
  EXPECT_FALSE(KOVDftRepManagementToolbox::GetRepresentationReferenceData(nullptr, &found));
  EXPECT_FALSE(found);
  EXPECT_EQ(KOVDftRepManagementToolbox::GetRepresentationReference(shape1, &found), shape);
  EXPECT_TRUE(found);
  EXPECT_EQ(KOVDftRepManagementToolbox::GetRepresentationReferenceData(shape1), part);
  {
    // Hidden within these braces only, so that the failure after the deletion of shape has its own
    // cause and its own message in the log.
    const Staged hidden = Hide<KOVIPrdObject>(shape1);
    EXPECT_FALSE(KOVDftRepManagementToolbox::GetRepresentationReference(repInstance));
  }
  Delete(shape);
  EXPECT_FALSE(KOVDftRepManagementToolbox::GetRepresentationReferenceData(shape1));
  ExpectLogged(
      {"Representation instance does not support KOVIPrdObject", "Unable to access RepReference"});
}

TEST_F(LinkBuildersTest, NoProductComesToContainItself) {
  // The machine already contains the bracket, so this circle would close through another product.
  // The next line tries the direct one, a product placed in itself.
  EXPECT_FALSE(Structure::AddInstance(bracket, machine, "Circle"));
  EXPECT_FALSE(Structure::AddInstance(arm, arm, "Circle"));
}

}  // namespace
