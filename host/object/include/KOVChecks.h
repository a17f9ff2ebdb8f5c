// The error log, and the assertions that go to it. An assertion never stops the program: each check
// answers whether it held, and the caller decides what follows.
#pragma once

#include <functional>
#include <source_location>
#include <string_view>

#include "KOVStatus.h"

class KOVErrorLog {
 public:
  using Sink = std::function<void(std::string_view message)>;

  /// Logs a message whole, where an assertion would cut it to 40 characters.
  static void Write(std::string_view message);

  /// Sends the log to `sink`, or with an empty one to the standard error; answers the sink before.
  static Sink Redirect(Sink sink);
};

using KOVHere = std::source_location;

namespace KOV {

[[gnu::cold]] void ReportAssertion(const char* kind, const char* detail,
                                   const KOVHere& where = KOVHere::current());

/// An assertion that has a text and no kind.
inline void Report(const char* detail, const KOVHere& where = KOVHere::current()) {
  ReportAssertion("", detail, where);
}

/// Whether a handle or pointer refers to something.
template <class T>
bool Present(const T& object, const char* detail = "NULL handler",
             const KOVHere& where = KOVHere::current()) {
  if (object) return true;
  ReportAssertion("ON POINTER ", detail, where);
  return false;
}

inline bool Holds(bool condition, const char* detail = "",
                  const KOVHere& where = KOVHere::current()) {
  if (!condition) ReportAssertion("BOOL IS FALSE", detail, where);
  return condition;
}

inline bool Succeeded(HRESULT status, const char* detail = "",
                      const KOVHere& where = KOVHere::current()) {
  return Holds(SUCCEEDED(status), detail, where);
}

}  // namespace KOV
