// An open progress file tells where it stands from the path it was opened at: still there,
// gone, another file in its place, or its own bytes no database's any more.
#include "engine/store/progress_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::ProgressFile;
using Place = ProgressFile::Place;

// The values and odd rows that opening fills in are dropped on return, since these tests ask where
// the file stands and not what it holds. A verdict other than kReady is recorded together with its
// reason but does not return from here, so the caller asserts on the pointer before using it.
std::unique_ptr<ProgressFile> openFile(const std::string& path) {
  eng::StoredValues values;
  ProgressFile::OddRows odd;
  ProgressFile::Opened opened = ProgressFile::open(path, 0, values, odd);
  EXPECT_EQ(opened.verdict, ProgressFile::Verdict::kReady) << opened.reason;
  return std::move(opened.file);
}

TEST(ProgressFilePlace, TheFileAnswersForThePathItWasOpenedAt) {
  struct Case {
    const char* name;
    std::function<void(const testing_support::TestFolder& folder)> change;
    Place place;
  };
  const std::vector<Case> cases = {
      {"left alone", [](const testing_support::TestFolder&) {}, Place::kIntact},
      {"every part removed",
       [](const testing_support::TestFolder& folder) {
         // The empty suffix names the main file itself. fs::remove returns false for a file that
         // does not exist, so the loop works whichever side files are present.
         for (const char* part : {"", "-wal", "-shm"})
           fs::remove(folder.path() + "/progress.db" + part);
       },
       Place::kMissing},
      {"moved away",
       [](const testing_support::TestFolder& folder) {
         fs::rename(folder.path() + "/progress.db", folder.path() + "/moved.db");
       },
       Place::kMissing},
      {"a copy moved into place",
       [](const testing_support::TestFolder& folder) {
         // The copy holds the same bytes, so contents cannot tell it from the file that was
         // opened. What differs after the rename is which file on disk the path leads to.
         fs::copy_file(folder.path() + "/progress.db", folder.path() + "/copy.db");
         fs::rename(folder.path() + "/copy.db", folder.path() + "/progress.db");
       },
       Place::kReplaced},
      {"other bytes written over it",
       [](const testing_support::TestFolder& folder) {
         // With 0x3c in every byte, nothing is left of the header an SQLite database starts with.
         folder.write("progress.db", std::string(8192, '\x3c'));
       },
       Place::kOverwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestFolder folder("zombie-store");
    const std::unique_ptr<ProgressFile> file = openFile(folder.path() + "/progress.db");
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->write("totalpoints", 1000));
    c.change(folder);
    EXPECT_EQ(file->placeOf(), c.place);
  }
}

}  // namespace
