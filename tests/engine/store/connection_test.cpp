// The store's connections keep SQLite's temporary tables and indices in memory: a phone has no
// system temporary folder to put them in.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/store/progress_file.h"
#include "tests/support/test_folder.h"

namespace {

int tempStore(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "PRAGMA temp_store", -1, &stmt, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  int value = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return value;
}

TEST(StoreConnection, KeepsTemporaryDataInMemoryForWritingAndReading) {
  testing_support::TestFolder folder("zombie-store");
  const std::string path = folder.path() + "/progress.db";
  for (int flags : {SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SQLITE_OPEN_READONLY}) {
    sqlite3* db = nullptr;
    ASSERT_EQ(eng::openConnection(path, flags, &db), SQLITE_OK) << "flags " << flags;
    EXPECT_EQ(tempStore(db), 2) << "2 is MEMORY";
    // A sort too large for the page cache would spill to a temporary file; it runs all the same.
    EXPECT_EQ(sqlite3_exec(db,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 20000) SELECT i FROM n ORDER BY random()",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
}

TEST(StoreConnection, AFileThatCannotBeOpenedSaysSo) {
  testing_support::TestFolder folder("zombie-store");
  sqlite3* db = nullptr;
  EXPECT_EQ(eng::openConnection(folder.path() + "/missing/progress.db", SQLITE_OPEN_READWRITE, &db),
            SQLITE_CANTOPEN);
  sqlite3_close(db);
}

}  // namespace
