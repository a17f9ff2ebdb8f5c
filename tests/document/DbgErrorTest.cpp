/*
 * Checks that a drafting error keeps the first source place it is given, also when cloned, and
 * that its debugging calls answer alike inside and outside a development stage.
 */
#include "DevelopmentStage.h"
#include "HostTest.h"
#include "KOVDbgError.h"
#include "KOVEnvironment.h"

namespace {

TEST(DbgError, WordsItsCauseWithWhatIsKnownOfItsSource) {
  const std::string head = "Underlying error of type KOVDbgError :\nKey";
  for (const auto& [line, tail] :
       {std::pair(12, "\nFile > a.cpp\nLine > 12"), std::pair(0, "\nFile > a.cpp")}) {
    KOVDbgError error("Key", "NoCatalog");
    error.SetFileLineIfNone("a.cpp", line);
    // Must change nothing. A line of 0 counts as unknown and is left out of the text, yet a.cpp is
    // already set, so b.cpp and 7 are refused in both rounds.
    error.SetFileLineIfNone("b.cpp", 7);
    KOVUnicodeString text;
    KOVDbgError::AddErrorInfosToString(error.CloneSelf().Get(), text);
    EXPECT_EQ(text, head + tail);
    EXPECT_EQ(error.GetDebugInfos(), "Key");
    EXPECT_THROW(static_cast<const KOVError&>(error).raise(), KOVDbgError);
  }
  EXPECT_EQ(KOVDbgError(5).GetDebugInfos(), "");

  KOVDbgError placed(5);
  EXPECT_EQ(placed.Setup("c.cpp", 3), &placed);
  placed.SetFileLineIfNone("d.cpp", 4);
  EXPECT_EQ(placed.GetSourceFileName(), "c.cpp");
  EXPECT_EQ(placed.GetSourceLineNumber(), 3);
}

TEST(DbgError, NeverBreaksAndActsOnlyInADevelopmentStage) {
  for (const bool developing : {false, true}) {
    ExpectInDevelopmentStage(developing, [developing] {
      KOVDbgError error(1);
      EXPECT_FALSE(KOVDbgError::DbgNotif("a.cpp", 1, "text", &error));
      EXPECT_TRUE(KOVDbgError::WarningPanels());
      EXPECT_FALSE(KOVDbgError::ErrBreak("a.cpp", 1, &error, nullptr, nullptr));
      // The place is the one difference between the stages: a.cpp is noted on the error while
      // developing, and nothing otherwise.
      EXPECT_EQ(error.GetSourceFileName(), developing ? "a.cpp" : "");
    });
  }
}

}  // namespace
