// The fixture of the tests that need a product structure.
#pragma once

#include "HostTest.h"
#include "KOVLinkTargets.h"
#include "KOVPLMStore.h"
#include "KOVPart.h"

/// An assembly that holds one part twice, at two levels:
///
///     Machine
///       Arm.1          turned by a quarter about z, at (100, 0, 0)
///         Bracket.2    at (10, 0, 0)
///       Bracket.1      at (0, 0, 5)
///
/// "Bracket" holds the representation instance "Shape.1", whose document has the edge "Edge.1".
class AssemblyTest : public HostTest {
 public:
  // The body runs after the member initializers below, so `edge` already exists when it gets its
  // alias.
  AssemblyTest() { KOVIAlias_var(edge)->SetAlias("Edge.1"); }
  // Clears the store while the handles of this fixture are still alive, since members go only
  // after this body; the base class then clears it once more.
  ~AssemblyTest() override { KOVPLMStore::Clear(); }

  // Builds a descriptor from the path of instances, the representation instance and the leaf.
  // Without a leaf, null is passed on to SetLeaf.
  static PLMIOmbVirtualObjectDescriptor_var Describe(const KOVListValKOVIPLMComponent_var& path,
                                                     const KOVIPLMComponent_var& repInstance,
                                                     const KOVBaseUnknown_var& leaf = nullptr) {
    const PLMIOmbVirtualObjectDescriptorFactory_var factory =
        KOVFillDictionary::CreateByName("PLMOmbVirtualObjectDescriptorFactory");
    PLMIOmbVirtualObjectDescriptor_var descriptor = factory->CreateDescriptor();
    descriptor->SetPath(path);
    descriptor->SetRepInstance(repInstance);
    descriptor->SetLeaf(leaf);
    return descriptor;
  }

  // Saves everything before the first unload. A failed ASSERT_EQ returns from this function only,
  // so the calling test runs on unless it checks for fatal failures.
  static void SaveAndUnloadAll() {
    ASSERT_EQ(KOVPLMStore::SaveAll(), S_OK);
    for (const KOVPLMComponent_var& component : KOVPLMStore::List()) {
      ASSERT_EQ(component->Unload(), S_OK);
    }
  }
  static bool IsLoaded(const KOVPLMComponent_var& component) { return component->IsLoaded(); }
  static void Delete(const KOVPLMComponent_var& component) { component->Delete(); }

  using Structure = KOVProductStructure;

  // Members are built in the order of their declaration, and later ones use earlier ones: the part
  // comes before its edge and shape, the references before their instances.
  KOVDocument_var part = KOVDocument::New("KOVPart");
  KOVIPartEdge_var edge = KOVPartOf(part)->AddEdge({0, 0, 0}, {1, 0, 0});
  KOVIPLMNavRepReference_var shape = Structure::CreateRepresentation(part, "Shape");
  KOVIPLMComponent_var machine = Structure::CreateReference("Machine");
  KOVIPLMComponent_var arm = Structure::CreateReference("Arm");
  KOVIPLMComponent_var bracket = Structure::CreateReference("Bracket");
  KOVIPLMComponent_var shape1 = Structure::AddRepInstance(bracket, shape, "Shape.1");
  // Read as the x, y and z axes and then the origin, this puts Bracket.2, which lies at (10, 0, 0)
  // in Arm, at (100, 10, 0) in Machine.
  KOVIPLMComponent_var arm1 = Structure::AddInstance(
      machine, arm, "Arm.1", {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {100, 0, 0}});
  KOVIPLMComponent_var bracket1 =
      Structure::AddInstance(machine, bracket, "Bracket.1", {.origin = {0, 0, 5}});
  KOVIPLMComponent_var bracket2 =
      Structure::AddInstance(arm, bracket, "Bracket.2", {.origin = {10, 0, 0}});
};
