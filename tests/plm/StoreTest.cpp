/*
 * Follows a representation between the session and the database: its save status, its loading into
 * a bag and its end. The fixture keeps the identifier apart from the component, so a test can let
 * go of the component and still look for it.
 */
#include "HostTest.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVPLMStore.h"

namespace {

using enum KOVPLMSaveStatus;
using Toolbox = KOVDibPLMComponentsToolbox;

class StoreTest : public HostTest {
 protected:
  void EditDocument() const {
    KOVIFactoryOfContainers_var(part->Document()->GetCompoundContainer())->CreateContainer("Notes");
  }

  PCCMemRPXRepReference_var part =
      KOVNew<PCCMemRPXRepReference>("Shape", KOVDocument::New("KOVPart"));
  // Must stay below part, since members are initialised in the order of their declaration.
  KOVIAdpPLMIdentificator_var id = part->GetAdpID();
};

TEST_F(StoreTest, AChangeOfAttributesOrOfTheDocumentNeedsASave) {
  EXPECT_EQ(part->GetSaveStatus(), New);
  EXPECT_EQ(Toolbox::FindInDatabase(id), S_FALSE);
  // One entry that cannot be saved refuses the whole list, so the part stays new.
  EXPECT_EQ(KOVAdpOpenSaveServices::Save({part, part->Document()}), E_INVALIDARG);
  EXPECT_EQ(part->GetSaveStatus(), New);

  EXPECT_EQ(KOVAdpOpenSaveServices::Save({part}), S_OK);
  EXPECT_EQ(part->GetSaveStatus(), Saved);
  EXPECT_EQ(Toolbox::FindInDatabase(id), S_OK);
  part->SetAttribute("V_Name", "Bolt");
  EXPECT_EQ(part->GetSaveStatus(), Changed);
  // Clears the change of the attribute, so the next one comes from the document alone.
  part->Save();
  EditDocument();
  EXPECT_EQ(part->GetSaveStatus(), Changed);
  EXPECT_EQ(part->Unload(), E_FAIL) << "Unloading would lose the change.";
}

TEST_F(StoreTest, AStoredComponentIsLoadedWhileABagHoldsIt) {
  part->Save();
  ASSERT_EQ(part->Unload(), S_OK);
  part = nullptr;
  EXPECT_FALSE(Toolbox::FindInSession(id));
  {
    KOVOmbLifeCycleRootsBag bag;
    const KOVIPLMComponent_var opened = Toolbox::FindOrOpen(bag, id);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Toolbox::FindInSession(id), opened);
    // The bag already holds it from FindOrOpen.
    EXPECT_EQ(bag.InsertRoot(opened), S_FALSE);
  }
  EXPECT_FALSE(Toolbox::FindInSession(id));
}

TEST_F(StoreTest, AComponentThatIsDeletedOrWasNeverSavedGoesAway) {
  const KOVDocument_var document = part->Document();
  EXPECT_EQ(Toolbox::GetPLMRepresentation(document->GetRootContainer()), part);
  part = nullptr;
  EXPECT_FALSE(KOVPLMStore::Find(id));
  EXPECT_FALSE(Toolbox::GetPLMRepresentation(document));

  part = KOVNew<PCCMemRPXRepReference>("Shape", document);
  id = part->GetAdpID();
  part->Save();
  part->Delete();
  // Deleting empties the handles that are still held.
  EXPECT_FALSE(part);
  EXPECT_FALSE(document);
  EXPECT_EQ(Toolbox::FindInDatabase(id), S_FALSE);
}

}  // namespace
