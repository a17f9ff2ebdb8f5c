/*
 * Checks the paper formats of a drawing from both ends: which ones the drawing lists, creates,
 * deletes and passes on after a change, and what paper a sheet has as a result. The fixture holds
 * one drawing under the interfaces that manage formats and one sheet under the interface that
 * reports its paper, so a test acts on one and reads the effect from the other. Lists are compared
 * as a single string of names, so order and duplicates count too.
 */
#include "DrawingTest.h"
#include "KOVDftSheetSettings.h"
#include "KOVDftStandard.h"

namespace {

using enum KOVFormatPropagation;
using testing::ElementsAre;

// Puts a blank after each name, the last one too, so an expected string ends in a blank and an
// empty list gives an empty string.
template <class Formats>
std::string Names(const Formats& formats) {
  std::string names;
  for (const auto& each : formats) {
    const KOVIDftFormat_var format = each;  // the lists hold formats under several interfaces
    KOVUnicodeString name;
    format->GetFormatName(name);
    names += name + " ";
  }
  return names;
}

class FormatsTest : public DrawingTest {
 protected:
  std::string Offered() const {
    KOVListValKOVBaseUnknown_var offered;
    EXPECT_EQ(manager->GetFormats(offered), S_OK);
    return Names(offered);
  }

  KOVIDftCustomFormat_var AddCustom(const char* name, KOVPaperSize size = {1000, 300}) const {
    KOVIDftCustomFormat_var format;
    EXPECT_EQ(manager->CreateCustomFormat(name, format.Out(), size), S_OK);
    return format;
  }

  KOVIDftFormatsManager_var manager = drawing;
  KOVIDftDrawingFormats_var formats = drawing;
  KOVIDftSheetFormat_var paper = sheet;
};

TEST_F(FormatsTest, ADrawingOffersTheFormatsOfItsStandardThenTheCustomOnes) {
  AddCustom("Banner");
  EXPECT_EQ(Offered(), "A0 A1 A2 A3 A4 Banner ");

  ExpectUndoable(document,
                 [&] { KOVDbiStandardSwitchToolbox::ImportDftStandard(container, "ANSI"); });
  EXPECT_EQ(Offered(), "A B C D E Banner ");
  EXPECT_EQ(paper->GetPaperSize(), (KOVPaperSize{420, 297})) << "A sheet keeps its paper.";
  // The new sheet gets 431.8 x 279.4, which is 17 x 11 inches, while the sheet made before the
  // switch stays at 420 x 297.
  EXPECT_EQ(KOVIDftSheetFormat_var(AddSheet())->GetPaperSize(), (KOVPaperSize{431.8, 279.4}));

  const KOVFeature_var standard = KOVDftStandardToolbox::GetCurrentStandard(drawing);
  // The limit lies between 59 and 60: at 60 the ISO formats come first, then those of the current
  // standard, then the custom ones.
  standard->SetInteger("Level", 59);
  EXPECT_EQ(Offered(), "A B C D E Banner ");
  standard->SetInteger("Level", 60);
  EXPECT_EQ(Offered(), "A0 A1 A2 A3 A4 A B C D E Banner ");
}

TEST_F(FormatsTest, EachIsoFormatIsTheOneBeforeItFoldedInTwo) {
  KOVListValKOVBaseUnknown_var standard;
  ASSERT_EQ(KOVIDibFormatsManager_var(drawing)->GetStandardFormats(standard), S_OK);
  ASSERT_EQ(standard.Size(), 5);
  KOVPaperSize expected{1189, 841};
  for (const KOVIDibFormat_var format : standard) {
    KOVPaperSize size;
    EXPECT_EQ(format->GetSize(size.width, size.height), S_OK);
    EXPECT_EQ(size.width * size.height, expected.width * expected.height);
    paper->SetFormat(format);
    EXPECT_EQ(paper->GetPaperSize(), expected);
    EXPECT_EQ(KOVISheet_var(sheet)->GetFormat(), format);
    // Halves the long side, rounded down: 1189 x 841 gives 841 x 594, since 594.5 loses its half,
    // then 594 x 420, 420 x 297 and 297 x 210.
    expected = {expected.height, std::floor(expected.width / 2)};
  }
}

TEST_F(FormatsTest, TheSheetTakesAFormatOnlyWhenItHasAPaper) {
  const KOVISheet_var model = sheet;
  const KOVISpecObject_var format = AddCustom("Banner");
  ExpectUndoable(document, [&] { model->SetFormat(format); });
  EXPECT_EQ(paper->GetPaperSize(), (KOVPaperSize{1000, 300}));

  const KOVISpecObject_var other = AddCustom("Strip", {600, 100});
  const Staged hidden = Hide<KOVIDftSheetFormat>(sheet);
  ExpectUnchanged(document, [&] { model->SetFormat(other); });
  ExpectLogged({"DraftingInfrastructure KOVSheetAdapter::SetFormat unexpected error"});
  EXPECT_FALSE(model->GetFormat());
}

TEST_F(FormatsTest, ACustomFormatWithAPredefinedNameIsInNoList) {
  // The drawing offers the ISO formats, yet "B", a name from the ANSI list, is enough to drop the
  // format from the offer.
  KOVISpecObject_var(AddCustom("Banner"))->SetName("B");
  EXPECT_EQ(Offered(), "A0 A1 A2 A3 A4 ");
}

TEST_F(FormatsTest, ABrokenFormatFailsTheListingButDoesNotStopIt) {
  KOVListValKOVISpecObject_var listed;
  formats->GetStandardFormats(listed);
  const Staged broken = Hide<KOVIDfsPrivateDrwFormat>(listed[2]);
  // Lists count from 1, so this keeps A4 alone. The next call appends to what the list holds,
  // which is why A4 appears at both ends, and it leaves out the broken second format, A1.
  listed = {listed[5]};
  EXPECT_EQ(formats->GetStandardFormats(listed), E_FAIL);
  EXPECT_EQ(Names(listed), "A4 A0 A2 A3 A4 ");
  ExpectLogged({"NULL handler", "The format name could not be retrieved."});

  KOVListValKOVBaseUnknown_var offered;
  // Unlike the listing above, the manager hands out nothing at all once one format fails.
  EXPECT_EQ(manager->GetFormats(offered), E_UNEXPECTED);
  EXPECT_TRUE(offered.IsEmpty());
  EXPECT_THAT(TakeLog().back(), testing::HasSubstr("KOVDrawingExtIDftFormatsManager"));
}

TEST_F(FormatsTest, CustomFormatsComeAndGoUnlessASheetHasThem) {
  const KOVIDibFormatsManager_var other = drawing;
  KOVIDibCustomFormat_var format;
  ExpectUndoable(document, [&] { other->CreateCustomFormat("Banner", format.Out(), {900, 200}); });
  ASSERT_TRUE(format);
  const KOVIDftSheetFormat_var second = AddSheet();
  second->SetFormat(format);

  ExpectUnchanged(document, [&] {
    KOVIDftCustomFormat_var refused;
    for (const char* name : {"", "Banner", "A3", "B"}) {
      EXPECT_EQ(manager->CreateCustomFormat(name, refused.Out(), {1, 1}), E_INVALIDARG);
    }
    EXPECT_EQ(manager->CreateCustomFormat("Flat", refused.Out(), {1, 0}), E_INVALIDARG);
    EXPECT_EQ(other->DeleteCustomFormat(KOVISheet_var(sheet)->GetFormat()), E_INVALIDARG);
    // The second sheet still has the format; once that sheet is back on the default format, the
    // same call succeeds.
    EXPECT_EQ(other->DeleteCustomFormat(format), E_FAIL);
  });
  KOVDftStandardToolbox::ApplyDefaultFormat(second);
  ExpectUndoable(document, [&] { EXPECT_EQ(other->DeleteCustomFormat(format), S_OK); });
  EXPECT_EQ(Offered(), "A0 A1 A2 A3 A4 ");
}

TEST_F(FormatsTest, AChangeReachesTheSheetsAsFarAsItsModeSays) {
  const KOVIDftCustomFormat_var format = AddCustom("Banner");
  const KOVIDftSheetFormat_var bystander = AddSheet();
  const KOVIDibPrintArea_var printArea = sheet;
  double area[] = {0, 0, 900, 300};
  paper->SetFormat(format);
  printArea->SetPrintArea(area);
  format->SetSize({800, 250});

  KOVListValKOVBaseUnknown_var changed;
  EXPECT_EQ(manager->PropagateFormatChange(format, FormatOnly, &changed), S_OK);
  EXPECT_TRUE(changed.IsEmpty());
  EXPECT_EQ(paper->GetPaperSize(), (KOVPaperSize{1000, 300}));

  EXPECT_EQ(manager->PropagateFormatChange(format, Sheets, &changed), S_OK);
  EXPECT_THAT(changed, ElementsAre(sheet));
  EXPECT_EQ(paper->GetPaperSize(), (KOVPaperSize{800, 250}));
  EXPECT_EQ(bystander->GetPaperSize(), (KOVPaperSize{420, 297}));
  // S_FALSE tells that the area is still kept but not active; the E_FAIL after the next
  // propagation tells that it is gone.
  EXPECT_EQ(printArea->GetPrintArea(area), S_FALSE);

  EXPECT_EQ(manager->PropagateFormatChange(format, SheetsAndPrintAreas, nullptr), S_OK);
  EXPECT_EQ(printArea->GetPrintArea(area), E_FAIL);

  EXPECT_EQ(manager->PropagateFormatChange({}, Sheets, &changed), E_UNEXPECTED);
  ExpectLogged({"ON POINTER ", "BOOL IS FALSE"});
}

}  // namespace
