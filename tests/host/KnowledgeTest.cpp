/*
 * Tests parameters, the relations that compute one parameter from others, and the dictionary and
 * publisher built on them. The fixture opens a document whose root container serves as the
 * parameter factory, and Relate() ties two parameters so that writing the input makes
 * TestSuccessorExt write the output. The tests then watch when that evaluation happens, when it
 * must not, and what a deletion takes along. Several build structures thousands of links deep, and
 * some of those run on a small stack, where recursion per link would run out of room.
 */
#include "HostTest.h"
#include "KOVQntRelation.h"
#include "KOVQntTypes.h"
#include "SmallStack.h"
#include "ties/KOVIParmPublisher.h"
#include "ties/KOVIParmValuator.h"
#include "ties/KOVIQntRelation.h"

namespace {

// The first string is the type name that KOV_CLASS of TestSuccessorExt repeats; the two must stay
// equal for the adapter to be found.
const KOVStartup kSuccessor{"TestSuccessor", "Test.feat", "Relation"};
// A holder has its parameter as a component, so the parameter's life is tied to the holder's.
const KOVStartup kHolder{"TestHolder", "Test.feat", "Relation", {attr::Component("Held")}};
// The default Width of 2.0 is the number that the test of package functions gets back.
const KOVStartup kGauge{
    "TestGauge", "Test.feat", kFeatureType, {attr::Real("Width", 2.0), attr::Component("Label")}};

// Below links a shelf to the next one down, which gives the listing test its deep tree.
const KOVStartup kShelf{"TestShelf", "Test.feat", kFeatureType, {attr::Component("Below")}};

/// Publishes the components of a shelf.
class TestShelfPublisher : public KOVQntBasicAdapter {
  KOV_CLASS(TestShelfPublisher, KOVBaseUnknown, DataExtension, "TestShelf");
};

/// out = in + 1
class TestSuccessorExt : public KOVQntRelation {
  KOV_CLASS(TestSuccessorExt, KOVBaseUnknown, DataExtension, "TestSuccessor");

 public:
  KOVQnt::Boolean Evaluate() override {
    return AsEvaluation([this] {
      // These lists count from 1, so this is the first parameter added with the role In.
      const KOVIQntParm_var in = InParameters()[1];
      // RealValue() has to be dereferenced because it can be empty, as it is for a string. The
      // input must therefore be a real number.
      KOVIQntParm_var(OutParameters()[1])->SetValue(*in->RealValue() + 1);
      return KOVQnt::True;
    });
  }
};

class KnowledgeTest : public HostTest {
 protected:
  // Making the relation does not evaluate it: the output keeps its value until the input changes.
  // The replay test relies on this, since its b is still 40 after the call.
  KOVIQntRelation_var Relate(const KOVIQntParm_var& in, const KOVIQntParm_var& out) const {
    KOVIQntRelation_var relation = KOVFeature::Create(kSuccessor, factory);
    relation->Add(in, KOVQnt::Role::In);
    relation->Add(out, KOVQnt::Role::Out);
    return relation;
  }

  // The order of these members matters, as C++ initializes them as declared: the factory comes
  // from the document, and both parameters come from the factory.
  KOVDocument_var document = KOVDocument::New("KOVDrawing");
  KOVIQntParmFactory_var factory = document->GetRootContainer();
  KOVIQntParm_var a = factory->CreateReal("a", 0);
  KOVIQntParm_var b = factory->CreateReal("b", 0);
};

}  // namespace

// One adapter class answers for two interfaces of a TestSuccessor.
KOV_REGISTER_TIE(KOVIQntRelation, TestSuccessorExt);
KOV_REGISTER_TIE(KOVIParmValuator, TestSuccessorExt);
// The listing test uses this interface twice: to start the walk and, by name, to choose which
// children to collect.
KOV_REGISTER_TIE(KOVIParmPublisher, TestShelfPublisher);

TEST_F(KnowledgeTest, ParametersOfBothFactoriesKeepTheirTypes) {
  const KOVIType_var sizes = KOVGlobalFunctions::GetTypeDictionary()->AddType("Sizes", {"S", "L"});
  // The document's factory and the volatile one must behave alike, so the same cases run on both.
  for (const auto& from : {factory, KOVQntGlobalFunctions::GetVolatileFactory()}) {
    const KOVIQntParm_var size = from->CreateEnumerated("e", sizes, "S");
    const std::tuple<KOVIQntParm_var, const char*, const char*> cases[] = {
        {from->CreateReal("r", 1.5), "Real", "1.5"},
        {from->CreateAngle("a", 2), "ANGLE", "2"},
        {from->CreateBoolean("b", true), "Boolean", "true"},
        {from->CreateString("s", "text"), "String", "text"},
        {size, "Sizes", "S"}};
    for (const auto& [parameter, type, text] : cases) {
      // Offers a value of the wrong kind: text to a parameter with a real value, a number to the
      // others. The checks below then show that the refused write changed nothing, so "r" still
      // reads 1.5 after being offered "x".
      EXPECT_EQ(parameter->RealValue() ? parameter->SetValue("x") : parameter->SetValue(7.0),
                E_INVALIDARG);
      EXPECT_EQ(parameter->Value()->Type()->Name(), type);
      EXPECT_EQ(parameter->Value()->AsString(), text);
    }
    // Text is the right kind here, but XL is neither S nor L.
    EXPECT_EQ(size->SetValue("XL"), E_INVALIDARG);

    const KOVIQntParameterSet_var set = from->CreateParameterSet("point");
    // y goes in first and with the lower number, yet the text names x first, so it follows neither
    // the order of adding nor the numbers.
    set->AddParameter(0, from->CreateReal("y", 2));
    set->AddParameter(1, from->CreateReal("x", 1));
    EXPECT_EQ(KOVIValue_var(set)->AsString(), "x=1, y=2");
  }
}

TEST_F(KnowledgeTest, ReplayTellsOfChangesAndEvaluatesNothing) {
  // 40 is a value the relation would not give for a = 0, so an undo that evaluated again would
  // show up as 1 instead.
  b->SetValue(40.0);
  Relate(a, b);
  std::vector<double> seen;
  const auto subscriber = KOVNew<KOVEventSubscriber>();
  AddCallback(subscriber.Get(), b, KOVIParmEvents_var(b)->ValueChanged(),
              [&](const KOVEvent&) { seen.push_back(*b->RealValue()); });
  KOVTransaction transaction(document);
  // The relation makes b 5 + 1 = 6 and the next line writes the same 6, so a single change is
  // heard. Both writes share one transaction, hence one Undo() brings back 40 and one Redo()
  // brings back 6.
  a->SetValue(5.0);
  b->SetValue(6.0);
  transaction.Commit();
  document->Undo();
  document->Redo();
  EXPECT_THAT(seen, testing::ElementsAre(6, 40, 6));
}

TEST_F(KnowledgeTest, ARelationThatMustWaitCatchesUp) {
  const KOVIQntRelation_var relation = Relate(a, b);
  // While inactive, the relation ignores the change of a and b stays 0. Activate() then evaluates
  // at once and gives 1 + 1 = 2.
  relation->Desactivate();
  a->SetValue(1.0);
  EXPECT_EQ(b->RealValue(), 0);
  relation->Activate();
  EXPECT_EQ(b->RealValue(), 2);

  // Without synchronous evaluation a change merely leaves the relation out of date, and b follows
  // when Update() is called: 2 + 1 = 3.
  relation->SetSynchronous(false);
  a->SetValue(2.0);
  EXPECT_FALSE(relation->IsUpdated());
  EXPECT_EQ(KOVISpecObject_var(relation)->Update(), kUpdateSucceeded);
  EXPECT_EQ(b->RealValue(), 3);
  EXPECT_TRUE(relation->IsUpdated());
}

TEST_F(KnowledgeTest, ALongChainSettlesAndACircleIsReported) {
  constexpr int kLength = 20000;
  KOVIQntParm_var last = a;
  for (int link = 0; link < kLength; ++link) {
    const KOVIQntParm_var next = factory->CreateReal("", 0);
    // std::exchange hands over the old end of the chain as input and makes the new parameter the
    // end, so each relation reads what the one before writes.
    Relate(std::exchange(last, next), next);
  }
  a->SetValue(1.0);
  // The 1 written to a grows by 1 at each of the 20000 links, which makes 20001.
  EXPECT_EQ(last->RealValue(), kLength + 1);

  const KOVIQntParm_var c = factory->CreateReal("c", 0);
  // These two relations can never settle: b = 1 gives c = 2, which asks for b = 3, and so on. The
  // circle has to be detected and logged rather than followed.
  Relate(b, c);
  Relate(c, b);
  b->SetValue(1.0);
  ExpectLogged({"Relations form a circle"});
}

TEST_F(KnowledgeTest, AParameterThatARelationHoldsGoesOnlyWithItAndTakesItsReadersAlong) {
  const KOVFeature_var holder = KOVFeature::Create(kHolder, factory);
  holder->SetSpecObject("Held", factory->CreateReal("held", 0));
  const KOVFeature_var held = holder->Target("Held");
  const KOVFeature_var reader = Relate(held, b);
  // The holder still has this parameter as its component, so deleting it alone is refused and the
  // handle stays valid.
  EXPECT_EQ(KOVFEDelete(held), E_FAIL);
  EXPECT_TRUE(held);
  // The deletion spreads in two steps: the holder takes its component along, and that takes the
  // relation reading it. The handles turn false although the test still has them.
  EXPECT_EQ(KOVFEDelete(holder), S_OK);
  EXPECT_FALSE(held);
  EXPECT_FALSE(reader) << "A relation goes with a parameter that it reads.";
}

TEST_F(KnowledgeTest,
       AChainOfRelationsEachReadingWhatTheOneBeforeHoldsGoesWithItsHeadOnAShortStack) {
  constexpr int kLength = 5000;
  std::vector<KOVFeature_var> holders;
  std::vector<KOVFeature_var> held;
  for (int link = 0; link < kLength; ++link) {
    const KOVFeature_var holder = KOVFeature::Create(kHolder, factory);
    holder->SetSpecObject("Held", factory->CreateReal("held", link));
    // Each holder reads the component of the one before; the first has nothing to read. Deleting
    // the first thus removes its component, then the second holder, and so on down the chain.
    if (!held.empty()) holder->SetSpecObject("In", held.back());
    holders.push_back(holder);
    held.push_back(holder->Target("Held"));
  }
  // Transaction, deletion and commit share the small stack, so neither the cascade nor its
  // recording may recurse once per link.
  OnASmallStack([&] {
    KOVTransaction transaction(document);
    EXPECT_EQ(KOVFEDelete(holders.front()), S_OK);
    transaction.Commit();
  });
  EXPECT_TRUE(std::ranges::none_of(holders, [](const KOVFeature_var& each) { return bool(each); }));
  EXPECT_TRUE(std::ranges::none_of(held, [](const KOVFeature_var& each) { return bool(each); }));
  OnASmallStack([&] { EXPECT_EQ(document->Undo(), S_OK); });
  // After the undo the old handles must work again and the links must lead to the same objects.
  // Link 0 is left out because it has no In.
  for (int link = 1; link < kLength; ++link) {
    ASSERT_EQ(holders[link]->Target("In"), held[link - 1]) << link;
    ASSERT_EQ(holders[link]->Target("Held"), held[link]) << link;
  }
}

TEST_F(KnowledgeTest, FunctionsOfLoadedPackagesWorkOnInstances) {
  const KOVFeature_var gauge = KOVFeature::Create(kGauge, factory);
  gauge->SetSpecObject("Label", factory->CreateString("Label", "old"));
  const KOVIInstance_var instance = gauge;
  const KOVITypeDictionary_var types = KOVGlobalFunctions::GetTypeDictionary();
  // The same dictionary object is asked for a second interface, so types and functions share one
  // store.
  const KOVIFunctionDictionary_var functions = types;
  // The function is filed under a package and a type. It stays unfindable until that package is
  // loaded, and afterwards it is found for a gauge but not for the parameter a.
  functions->DefineFunction("Gauges", "TestGauge", "Relabel", [](auto& self, auto& arguments) {
    self->SetValue("Label", arguments[1]);
    return self->GetValue("Width");
  });
  EXPECT_FALSE(functions->FindFunction(instance, "Relabel"));
  EXPECT_EQ(types->LoadPackage("Gauges"), S_OK);
  EXPECT_FALSE(functions->FindFunction(a, "Relabel"));

  const KOVIQntParm_var label = factory->CreateString("", "new");
  // The call writes "new" into Label through arguments[1], which counts from 1, and returns the
  // Width of 2.
  EXPECT_EQ(functions->FindFunction(instance, "Relabel")->Call(instance, {label})->AsReal(), 2);
  EXPECT_EQ(instance->GetValue("Label")->AsString(), "new");
  EXPECT_EQ(instance->SetValue("Width", label), E_INVALIDARG);
  // An unknown attribute name gives an empty value, not an error.
  EXPECT_FALSE(instance->GetValue("Height"));
}

TEST_F(KnowledgeTest, APublisherListsAllOfATreeManyLevelsDeep) {
  constexpr int kDepth = 10000;
  KOVFeature_var top = factory->CreateReal("deepest", 0);
  // Starting at 1, the loop makes 9999 shelves around the one parameter, and top ends as the
  // outermost.
  for (int level = 1; level < kDepth; ++level) {
    const KOVFeature_var shelf = KOVFeature::Create(kShelf, factory);
    ASSERT_EQ(shelf->SetSpecObject("Below", top), S_OK);
    top = shelf;
  }
  KOVListValKOVISpecObject_var parameters;
  KOVListValKOVISpecObject_var shelves;
  OnASmallStack([&] {
    const KOVIParmPublisher_var publisher = top;
    publisher->GetAllChildren("KOVIQntParm", parameters);
    publisher->GetAllChildren("KOVIParmPublisher", shelves);
  });
  ASSERT_EQ(parameters.Size(), 1);
  EXPECT_EQ(KOVIQntParm_var(parameters[1])->Name(), "deepest");
  // The shelf that is asked does not list itself: 9999 shelves less the top one are 9998, or
  // kDepth - 2. The size is asserted first because a bad position raises.
  ASSERT_EQ(shelves.Size(), kDepth - 2);
  EXPECT_EQ(shelves[1], top->Target("Below")) << "Each comes before its own.";
}
