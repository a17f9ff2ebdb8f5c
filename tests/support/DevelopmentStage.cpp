/*
 * Runs a test body in a child process whose environment has the stage variable set or unset, as
 * the host reads it only once per process. The child reports failures through its standard error
 * and exit code, which the parent checks with a death test. The parent's own environment is put
 * back afterwards.
 */
#include "DevelopmentStage.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* kStage = "KOV_DEVELOPMENT_STAGE";

/// Runs `body`, and tells the parent on the standard error what failed in it.
[[noreturn]] void RunAndExit(const std::function<void()>& body) {
  body();
  const testing::TestResult& result =
      *testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int part = 0; part < result.total_part_count(); ++part) {
    const testing::TestPartResult& failure = result.GetTestPartResult(part);
    if (failure.failed()) {
      std::cerr << (failure.file_name() ? failure.file_name() : "") << ':' << failure.line_number()
                << ": " << failure.message() << '\n';
    }
  }
  std::cerr.flush();
  // Leaves without running destructors, so the checks in the fixture's destructor do not take
  // place in the child.
  std::_Exit(result.Failed() ? 1 : 0);
}

}  // namespace

void ExpectInDevelopmentStage(bool developing, const std::function<void()>& body,
                              const KOVHere& where) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // starts the program anew, which reads it again
  const char* outer = std::getenv(kStage);
  // Copies the value, because the pointer from getenv may no longer hold after setenv or unsetenv.
  const std::optional<std::string> before =
      outer ? std::optional<std::string>(outer) : std::nullopt;
  // Must come before EXPECT_EXIT, since the child inherits the environment as it is then.
  developing ? setenv(kStage, "1", 1) : unsetenv(kStage);
  testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()),
                             developing ? "in a development stage" : "outside a development stage");
  EXPECT_EXIT(RunAndExit(body), testing::ExitedWithCode(0), "");
  before ? setenv(kStage, before->c_str(), 1) : unsetenv(kStage);
}
