// The base of all fixtures.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "Audit.h"
#include "Dump.h"
#include "KOVDocument.h"
#include "Staging.h"

/// Fails the test when anything reaches the error log that the test did not take from it.
class HostTest : public testing::Test {
 public:
  HostTest();
  ~HostTest() override;

  /// The messages logged since the last call.
  std::vector<std::string> TakeLog();
  /// Takes the log, and expects one message per text, each holding its text.
  void ExpectLogged(std::initializer_list<std::string> texts,
                    const KOVHere& where = KOVHere::current());

  /// Runs `edit` in a transaction, and expects that it changes the document, that undo and redo
  /// give the dumps from before and after it, and that the audit passes at each stage.
  static void ExpectUndoable(const KOVDocument_var& document, const std::function<void()>& edit,
                             const KOVHere& where = KOVHere::current());
  /// Expects that `call` leaves the document as it was.
  static void ExpectUnchanged(const KOVDocument_var& document, const std::function<void()>& call,
                              const KOVHere& where = KOVHere::current());

 private:
  std::vector<std::string> log_;
  KOVErrorLog::Sink outerSink_;
};

/// Lets a failed comparison say which objects it compared.
template <class I>
void PrintTo(const KOVHandle<I>& object, std::ostream* out) {
  *out << KOVAliasOf(object) << " at " << object.Impl();
}
