/*
 * Collects the error log for the length of a test and fails the test if messages are left at the
 * end. The helpers compare dumps of a document taken before and after a call, and audit it after
 * an edit, its undo and its redo.
 */
#include "HostTest.h"

#include "KOVPLMStore.h"

using testing::IsEmpty;

// `log_` is declared before `outerSink_`, so it exists before the new sink can write to it.
HostTest::HostTest()
    : outerSink_(
          KOVErrorLog::Redirect([this](std::string_view message) { log_.emplace_back(message); })) {
}

HostTest::~HostTest() {
  // Comes before the sink is restored, so messages from clearing the store count as well. The sink
  // must be restored before `log_` goes, as the lambda writes to it.
  KOVPLMStore::Clear();
  KOVErrorLog::Redirect(outerSink_);
  EXPECT_THAT(log_, IsEmpty()) << "The test did not expect these in the error log.";
}

std::vector<std::string> HostTest::TakeLog() { return std::exchange(log_, {}); }

void HostTest::ExpectLogged(std::initializer_list<std::string> texts, const KOVHere& where) {
  const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
  std::vector<testing::Matcher<std::string>> expected;
  for (const std::string& text : texts) expected.push_back(testing::HasSubstr(text));
  // Number and order must both match: the first message must hold the first text, and so on.
  EXPECT_THAT(TakeLog(), testing::ElementsAreArray(expected));
}

void HostTest::ExpectUndoable(const KOVDocument_var& document, const std::function<void()>& edit,
                              const KOVHere& where) {
  const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
  const std::string before = Dump(document);
  KOVTransaction transaction(document);
  edit();
  transaction.Commit();
  const std::string after = Dump(document);
  EXPECT_NE(after, before) << "The edit changed nothing.";
  EXPECT_THAT(Audit(document), IsEmpty()) << "after the edit";

  // If the undo fails, this returns and the redo is not tried.
  ASSERT_EQ(document->Undo(), S_OK);
  EXPECT_EQ(Dump(document), before) << "after the undo";
  EXPECT_THAT(Audit(document), IsEmpty()) << "after the undo";

  ASSERT_EQ(document->Redo(), S_OK);
  EXPECT_EQ(Dump(document), after) << "after the redo";
  EXPECT_THAT(Audit(document), IsEmpty()) << "after the redo";
}

void HostTest::ExpectUnchanged(const KOVDocument_var& document, const std::function<void()>& call,
                               const KOVHere& where) {
  const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
  const std::string before = Dump(document);
  call();
  EXPECT_EQ(Dump(document), before);
}
