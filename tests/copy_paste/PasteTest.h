/*
 * Sets up clipboard tests on two drawings and records the key of each error shown to the user in a
 * list. The destructor expects that list to be empty, so a test that provokes a message has to
 * take it out, as ExpectRefused does by swapping in an empty list. CopyPaste fills the clipboard
 * and leaves the rest to PasteOne, which can be called again alone to paste the same content
 * elsewhere. The second drawing is audited when the test ends.
 */
#pragma once

#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDetails.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwError.h"
#include "KOVOleSite.h"

using Objects = KOVListValKOVBaseUnknown_var;

/// Two drawings, a clipboard, and a user who must see no message that the test does not take.
class PasteTest : public DrawingTest {
 public:
  ~PasteTest() override {
    EXPECT_THAT(shown, testing::IsEmpty());
    EXPECT_THAT(Audit(other.document), testing::IsEmpty());
  }

  /// Copies, pastes, and answers the one feature that results.
  KOVBaseUnknown_var CopyPaste(const Objects& objects, const KOVBaseUnknown_var& target) {
    EXPECT_EQ(clipboard.Copy(objects), S_OK);
    return PasteOne(target);
  }

  KOVBaseUnknown_var PasteOne(const KOVBaseUnknown_var& target) {
    const Objects pasted = clipboard.Paste(target);
    EXPECT_EQ(pasted.Size(), 1);
    // Lists count from 1. An empty paste gives null, so the caller can stop with its own assertion
    // instead of reading past the end.
    return pasted.IsEmpty() ? nullptr : pasted[1];
  }

  /// Expects that a paste shows that message once, and changes nothing.
  void ExpectRefused(const KOVBaseUnknown_var& target, const std::string& key) {
    ExpectUnchanged(KOVDocumentOf(target), [&] { EXPECT_TRUE(clipboard.Paste(target).IsEmpty()); });
    EXPECT_THAT(std::exchange(shown, {}), testing::ElementsAre(key));
  }

  static KOVBaseUnknown_var FatherOf(const KOVISpecObject_var& feature) {
    return feature->GetFather();
  }

  static Objects ElementsOf(const KOVISpecAttrAccess_var& sketch) {
    return sketch->GetSpecObjects("_FtrList");
  }

  static KOVI2DDitto_var AddDitto(const KOVBaseUnknown_var& view,
                                  const KOVBaseUnknown_var& detail) {
    KOVI2DDitto_var ditto;
    EXPECT_EQ(KOVDbiDittoServices::CreateDitto(view, detail, ditto.Out()), S_OK);
    return ditto;
  }

  static KOVBaseUnknown_var AddText(const KOVIDrwAnnotationFactory_var& view) {
    return view->CreateText("Note", {1, 2});
  }

  static KOVBaseUnknown_var AddSubSketch(const KOVFeature_var& view) {
    const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", view->Container());
    KOVIDescendants_var(view)->Append(subSketch);
    DrawLine(subSketch);
    return subSketch;
  }

  /// Embeds an object the way a user does, through the clipboard.
  KOVIOleSite_var Embed(const KOVBaseUnknown_var& target) {
    const KOVFormat& format = *SpecBindOleInsertionFormat(format_name::kEmbedSource);
    clipboard.Hold(KOVCreateOleSite(clipboard.Open(format), "Spreadsheet", "1;2;3"));
    return PasteOne(target);
  }

  static const KOVFormat* Format(std::string_view name) {
    return KOVFormat::GetRegisteredFormat(name);
  }

  TestDrawing other;
  KOVClipboard clipboard;
  KOVIDftView_var view = AddView("Front", {100, 50});
  std::vector<std::string> shown;

 private:
  // Declared after shown, because the handler writes to that list: the list is built first and
  // destroyed last. A message text equal to its key fails the test.
  KOVDrwError::Display display_{[this](const KOVDrwError& error) {
    EXPECT_NE(error.GetNLSMessage(), error.GetMsgId());
    shown.push_back(error.GetMsgId());
  }};
};
