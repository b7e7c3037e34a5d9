// The program's own log lines: on the desktop on standard error as they are, on Android as the
// entries the system log keeps whole, each at its priority.
#include "engine/core/system_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::AndroidLogEntry;
using eng::LogPriority;

TEST(SystemLog, EachPriorityIsTheAndroidLogsOwnNumber) {
  struct Case {
    LogPriority priority;
    int number;
  };
  for (Case c :
       {Case{LogPriority::Info, 4}, Case{LogPriority::Error, 6}, Case{LogPriority::Fatal, 7}}) {
    EXPECT_EQ(eng::androidLogEntries(c.priority, "zombie: no scene list"),
              (std::vector<AndroidLogEntry>{{c.number, "zombie: no scene list"}}));
  }
}

TEST(SystemLog, TheGamesErrorLinesAreErrors) {
  EXPECT_EQ(eng::priorityOf("error: Mission.spawnPoints is missing"), LogPriority::Error);
  EXPECT_EQ(eng::priorityOf("ChaPingId...........1001"), LogPriority::Info);
  EXPECT_EQ(eng::priorityOf("an error: in the middle"), LogPriority::Info);
}

TEST(SystemLog, AMessageOfSeveralLinesIsAnEntryALine) {
  std::vector<AndroidLogEntry> entries = eng::androidLogEntries(
      LogPriority::Fatal, "zombie: unknown option --bogus\n\nusage: zombie\n");
  EXPECT_EQ(entries, (std::vector<AndroidLogEntry>{
                         {7, "zombie: unknown option --bogus"}, {7, ""}, {7, "usage: zombie"}}));
  EXPECT_EQ(eng::androidLogEntries(LogPriority::Info, ""), (std::vector<AndroidLogEntry>{{4, ""}}));
}

// The log cuts an entry past about four kilobytes; a longer line goes in pieces, each a whole
// number of UTF-8 characters, that together give the line back.
TEST(SystemLog, ALongLineIsCutBetweenCharactersIntoPiecesTheLogKeepsWhole) {
  std::string line = "x";
  for (int i = 0; i < 3000; ++i) line += "\xc3\xa9";  // é, two bytes
  std::vector<AndroidLogEntry> entries = eng::androidLogEntries(LogPriority::Info, line);
  ASSERT_EQ(entries.size(), 2u);
  std::string joined;
  for (const AndroidLogEntry& e : entries) {
    EXPECT_LE(e.text.size(), eng::kAndroidLogPiece);
    EXPECT_NE(static_cast<unsigned char>(e.text[0]) & 0xC0, 0x80) << "a piece starts mid-character";
    joined += e.text;
  }
  EXPECT_EQ(joined, line);
  EXPECT_EQ(entries[0].text.size(), eng::kAndroidLogPiece - 1) << "cut before the last é";
}

TEST(SystemLog, BytesThatAreNoCharactersAreStillCutAtTheLimit) {
  std::string line(eng::kAndroidLogPiece + 10, '\x80');
  std::vector<AndroidLogEntry> entries = eng::androidLogEntries(LogPriority::Error, line);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text.size(), eng::kAndroidLogPiece);
  EXPECT_EQ(entries[1].text.size(), 10u);
}

TEST(SystemLog, TheDesktopWritesToStandardErrorAsBefore) {
  ::testing::internal::CaptureStderr();
  eng::systemLog(LogPriority::Fatal, "zombie: cannot read the script x.play");
  eng::systemLog(LogPriority::Info, "[fps] 60.0 frames per second");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "zombie: cannot read the script x.play\n[fps] 60.0 frames per second\n");
}

}  // namespace
