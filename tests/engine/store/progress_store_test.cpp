// ProgressStore tests:
//   reads and writes in memory     missing keys, fallbacks, a value of the other kind
//   the file                       odd keys bound not spliced, reopening, a killed process, flush
//   bad files and paths            damaged files set aside, unusable paths, failing disk writes
//   files unusable for now         left in place, shown when readable, writes kept and retried,
//                                  another program's lock never waited for, losses reported
//   the default place              the environment variables it follows
// Every file test gets a folder of its own, removed afterwards.
#include "engine/store/progress_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files/store_place.h"
#include "tests/support/child_process.h"
#include "tests/support/test_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing_support::failureInChild;
using testing_support::fillTheDisk;
using testing_support::lowerLimit;
using testing_support::runInChild;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The runtime's periodic try, as these tests make it when they have moved the clock.
void retryWaiting(ProgressStore& store) {
  ProgressUpkeep::retryWaiting(store);
}

// A default-constructed iterator marks the end of the stream. A file that cannot be opened reads
// as an empty string, the same as an empty file.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// This truncates and rewrites whatever file is at the path, so a connection that has it open meets
// the new bytes; a rename would put a different file there instead. The temporary stream is closed
// at the end of its statement, so the bytes are written out before the function returns.
void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a database with a plain connection, as some other program would.
void makeDatabase(const fs::path& path, const char* sql) {
  fs::create_directories(path.parent_path());
  sqlite3* db = nullptr;
  // ASSERT_EQ returns from this function alone, not from the test that called it, so a failed open
  // is recorded and the caller carries on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Reads the progress table with a plain connection, bypassing the store.
Entries readWithPlainSqlite(const fs::path& path) {
  Entries rows;
  sqlite3* db = nullptr;
  // Opened read-write so that SQLite can recover a write-ahead log left by a killed process,
  // building its index if there is none. When this is the last connection, closing it also folds
  // that log into the main file.
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // A row keeps its value in one of two columns, and coalesce picks the one that is not NULL.
  // Reading it as text turns a number into its digits, so an int_value of 7 comes back as "7" and
  // compares directly with an Entries list.
  EXPECT_EQ(sqlite3_prepare_v2(db,
                               "SELECT key, coalesce(int_value, text_value) FROM progress "
                               "ORDER BY key",
                               -1, &stmt, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                      reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

// This looks in the folder itself, not in folders below it, and matches the part anywhere in the
// name. A search for "progress.db.damaged-" therefore also finds the "-wal" and "-shm" files set
// aside with a database, which the callers' expected counts include.
std::vector<fs::path> filesNamedLike(const fs::path& dir, const std::string& part) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(part) != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());  // a file before its "-wal"
  return found;
}

// Makes this process subject to file permissions: root passes every permission check, so root
// takes the identity of "nobody" until it is given back. For forked children only.
class PermissionsApply {
 public:
  // Only the effective user changes. The saved user id stays root, which is what later lets
  // giveBack() return to it. A process that was not root is left as it is, and a failed switch
  // aborts, because the test would otherwise run with permissions it does not mean to have.
  PermissionsApply() : wasRoot_(geteuid() == 0) {
    if (wasRoot_ && seteuid(65534) != 0) std::abort();
  }
  ~PermissionsApply() { giveBack(); }
  // Safe to call twice: once the effective user is root again, the later call from the destructor
  // does nothing. Tests call it before their chmod calls, since "nobody" may not change the mode
  // of a file that root owns.
  void giveBack() {
    if (wasRoot_ && geteuid() != 0 && seteuid(0) != 0) std::abort();
  }

 private:
  bool wasRoot_;
};

// Counts the sleeps of every connection opened while it is the default file layer: SQLite's
// busy handler sleeps through its connection's layer while it waits for another one's lock.
struct SleepCounter {
  sqlite3_vfs vfs;  // first, so SQLite's pointer to it is a pointer to the counter
  sqlite3_vfs* base;
  int sleeps = 0;

  // Both members are filled from the current default layer before the body registers this one; a
  // lookup after that would find the counter itself. Copying the whole structure keeps every other
  // file operation as it was, and the body then changes the name and the sleep.
  SleepCounter() : vfs(*sqlite3_vfs_find(nullptr)), base(sqlite3_vfs_find(nullptr)) {
    vfs.zName = "sleep-counter";
    // SQLite takes a plain function pointer here, so the lambda captures nothing and finds its
    // counter through the self pointer. The base layer's sleep is called with the base's own
    // pointer, not with this copy.
    vfs.xSleep = [](sqlite3_vfs* self, int microseconds) {
      auto* counter = reinterpret_cast<SleepCounter*>(self);
      ++counter->sleeps;
      return counter->base->xSleep(counter->base, microseconds);
    };
    // The 1 makes this the default layer, for connections opened from now on that name no other.
    // Connections already open keep the layer they were opened with, so a counter has to exist
    // before the store it watches.
    sqlite3_vfs_register(&vfs, 1);
  }
  // The former default is put back first, then the counter leaves SQLite's list. A connection
  // opened through the counter goes on pointing at it, so it must be closed by now; declaring the
  // store after the counter ensures that.
  ~SleepCounter() {
    sqlite3_vfs_register(base, 1);
    sqlite3_vfs_unregister(&vfs);
  }
  // SQLite holds the address of vfs, and the destructor changes global registration, so a copy
  // would be unknown to SQLite and would still undo the original's registration when it went.
  SleepCounter(const SleepCounter&) = delete;
  SleepCounter& operator=(const SleepCounter&) = delete;
};

// Another program's connection, on the plain file layer.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) {
    // Naming "unix" keeps this connection off the sleep counter even while the counter is the
    // default, so what it counts is not mixed with this program's own sleeps. Without the create
    // flag the file has to exist already.
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, "unix");
  }
  // Closing a connection rolls back a transaction left open and frees its locks. Tests rely on
  // this to undo changes made after BEGIN EXCLUSIVE that were never committed.
  ~OtherProgram() { sqlite3_close(db_); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // An empty string means success, anything else is SQLite's message, so a check against "" prints
  // the reason when it fails.
  std::string run(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? ""
                                                                          : sqlite3_errmsg(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

// A clock for the store's retries that moves only when the test moves it.
class TestClock {
 public:
  // The function given to the store reads this object through its pointer, so the clock must
  // outlive the store. Tests declare the clock first for that reason.
  ProgressStore::Clock reader() {
    return [this] { return now_; };
  }
  void advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  std::chrono::steady_clock::time_point now_{};
};

bool mentions(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// Each test runs on its own fixture object and so in its own folder. folder_ must stay declared
// before dir_, which is initialised from it; a store that is a local of the test is closed before
// the folder goes.
class ProgressStoreFile : public ::testing::Test {
 protected:
  std::string file(const std::string& relative = "progress.db") const {
    return (dir_ / relative).string();
  }

  const testing_support::TestFolder folder_{"zombie-store"};
  const fs::path dir_ = folder_.path();
};

// --- reads and writes in memory --------------------------------------------------------------

TEST(ProgressStore, MissingKeysReadAsZeroEmptyOrTheCallersFallback) {
  const auto store = ProgressStore::inMemory();
  EXPECT_EQ(store->getInt("kills"), 0);
  EXPECT_EQ(store->getInt("kills", 42), 42);
  EXPECT_EQ(store->getInt("kills", -7), -7);
  EXPECT_EQ(store->getString("name"), "");
  // The fallbacks handed to getInt above were not stored: after three reads the key is still
  // missing and the store is still empty.
  EXPECT_FALSE(store->hasKey("kills"));
  EXPECT_TRUE(store->entries().empty());
}

TEST(ProgressStore, AnIntReadsFromTextOnlyWhenItIsAWholeNumberInRange) {
  const auto store = ProgressStore::inMemory();
  // A 99 here is the fallback, meaning the text did not count as an int. "2147483648" is one more
  // than INT_MAX, so it is refused rather than clamped. A leading space, a plus sign or trailing
  // letters also refuse the whole text, though strtol would accept part or all of it.
  const std::vector<std::pair<std::string, int>> cases = {
      {"12", 12},         {"-3", -3},   {"2147483647", INT_MAX},
      {"2147483648", 99}, {"boss", 99}, {"", 99},
      {"12.5", 99},       {" 12", 99},  {"12abc", 99},
      {"+5", 99},
  };
  for (const auto& [text, number] : cases) {
    store->setString("name", text);
    EXPECT_EQ(store->getInt("name", 99), number) << "\"" << text << "\"";
  }
  // The conversion goes one way: text can read as an int, but an int does not read as text. The
  // key exists and still gives the empty string.
  store->setInt("level", 3);
  EXPECT_EQ(store->getString("level"), "");
  EXPECT_TRUE(store->hasKey("level"));
  store->setString("level", "boss");  // a setter replaces a value of either kind
  EXPECT_EQ(store->getString("level"), "boss");
}

TEST(ProgressStore, AChangeIsCarriedOutWholeOrRefusedWhole) {
  struct Case {
    const char* name;
    ProgressChange change;
    bool applied;
    Entries after;
  };
  // Each case starts from these two entries. entries() lists keys in order with numbers written as
  // text, and a refused change must leave exactly this list.
  const Entries before = {{"sniper", "1"}, {"totalpoints", "1500"}};
  // Taking 1500 from 1500 leaves a stored 0, while 1501 is refused and takes the claim of "m4"
  // down with it. "sniper" already holds 1, so its claim fails although 1000 points could be paid.
  // Adding INT_MAX to 1500 stops at INT_MAX instead of wrapping. In the last case "x" is set
  // before the take fails, and must not remain.
  const std::vector<Case> cases = {
      {"a purchase covered",
       ProgressChange().claim("m4", 1).take("totalpoints", 1500),
       true,
       {{"m4", "1"}, {"sniper", "1"}, {"totalpoints", "0"}}},
      {"a purchase short of points", ProgressChange().claim("m4", 1).take("totalpoints", 1501),
       false, before},
      {"a weapon owned already", ProgressChange().claim("sniper", 1).take("totalpoints", 1000),
       false, before},
      {"an addition past int's range",
       ProgressChange().add("totalpoints", INT_MAX).set("x", 1),
       true,
       {{"sniper", "1"}, {"totalpoints", std::to_string(INT_MAX)}, {"x", "1"}}},
      {"a take of a key never written", ProgressChange().set("x", 1).take("kills", 1), false,
       before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto store = ProgressStore::inMemory();
    store->setInt("sniper", 1);
    store->setInt("totalpoints", 1500);
    EXPECT_EQ(store->apply(c.change), c.applied);
    EXPECT_EQ(store->entries(), c.after);
  }
}

TEST(ProgressStore, AnEmptyStringIsAValueNotAMissingKey) {
  const auto store = ProgressStore::inMemory();
  store->setString("motto", "");
  EXPECT_TRUE(store->hasKey("motto"));
  EXPECT_EQ(store->entries(), (Entries{{"motto", ""}}));
}

// --- the file --------------------------------------------------------------------------------

TEST_F(ProgressStoreFile, OddKeysAndValuesAreBoundNotSplicedAndSurviveAReopen) {
  struct Case {
    std::string key;
    std::optional<int> number;  // else `text`
    std::string text;
  };
  // The key and the text with a NUL inside are built with an explicit length: "nul\0inside" is 10
  // characters, and without the length the string would end after "nul". A store that passed C
  // strings on without their length would lose the rest in the same way.
  const std::vector<Case> cases = {
      {"'; DROP TABLE progress; --", 1, ""},
      {"\"double\" and 'single' quotes", std::nullopt, "it's \"quoted\"; --"},
      {"", INT_MIN, ""},
      {"--", INT_MAX, ""},
      {"semi;colon", std::nullopt, "'); DELETE FROM progress; --"},
      {"Level", -1, ""},
      {"level", 0, ""},  // keys are case-sensitive: this is a second key
      {"зомби 🧟 鍵", std::nullopt, "ünïcödé ✓"},
      {std::string("nul\0inside", 10), std::nullopt, std::string("a\0b", 3)},
      {"empty text", std::nullopt, ""},
  };
  Log log;
  // Run twice: on the store that made the writes, then on one that had to read them back from the
  // file.
  auto check = [&](const ProgressStore& store) {
    // 12345 is the value of no case, so a key whose number was lost cannot pass by returning the
    // fallback. The size check at the end catches keys that were merged, such as "Level" with
    // "level", and rows that should not be there.
    for (const Case& c : cases) {
      SCOPED_TRACE("key \"" + c.key + "\"");
      ASSERT_TRUE(store.hasKey(c.key));
      if (c.number) {
        EXPECT_EQ(store.getInt(c.key, 12345), *c.number);
      } else {
        EXPECT_EQ(store.getString(c.key), c.text);
      }
    }
    EXPECT_EQ(store.entries().size(), cases.size());
  };
  {
    // This store is destroyed at the end of the block, so the second opening has nothing but the
    // file to read from.
    const auto store = ProgressStore::open(file(), log);
    for (const Case& c : cases) {
      if (c.number) {
        store->setInt(c.key, *c.number);
      } else {
        store->setString(c.key, c.text);
      }
    }
    check(*store);
  }
  const auto reopened = ProgressStore::open(file(), log);
  check(*reopened);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(ProgressStoreFile, ValuesSurviveAReopenInFoldersItMadeItself) {
  const std::string nested = file("saves/slot 1/progress.db");
  Log log;
  {
    const auto store = ProgressStore::open(nested, log);
    ASSERT_TRUE(store->persistent());
    store->setInt("wave", 1);
    store->setInt("wave", 7);    // overwritten
    store->setInt("weapon", 2);  // changes kind below
    store->setString("weapon", "shotgun");
    store->setString("hero", "Ana");
    store->setString("hero", "Ana");  // the same value again
  }
  const auto store = ProgressStore::open(nested, log);
  EXPECT_EQ(store->entries(), (Entries{{"hero", "Ana"}, {"wave", "7"}, {"weapon", "shotgun"}}));
  // The change of kind reached the file too. Had the earlier 2 been left beside "shotgun", getInt
  // would find it instead of giving the fallback.
  EXPECT_EQ(store->getInt("weapon", -1), -1);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProgressStoreFile, AnEmptyFileIsANewStoreNotADamagedOne) {
  writeBytes(file(), "");  // left by a crash before the first write
  Log log;
  {
    const auto store = ProgressStore::open(file(), log);
    store->setInt("wave", 2);
  }
  EXPECT_EQ(ProgressStore::open(file(), log)->getInt("wave"), 2);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(filesNamedLike(dir_, ".damaged-").empty());
}

TEST_F(ProgressStoreFile, WritesThatReturnedSurviveTheProcessDyingRightAfter) {
  constexpr int kKeys = 200;
  enum class Death { kKilled, kExited };
  // SIGKILL ends the child with no cleanup, and _exit skips destructors. In both cases the store
  // is never closed, so whatever the parent finds was put on disk by the setters themselves.
  for (const Death death : {Death::kKilled, Death::kExited}) {
    const std::string path = file(death == Death::kKilled ? "killed.db" : "exited.db");
    SCOPED_TRACE(path);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      Log childLog;
      auto* store = ProgressStore::open(path, childLog).release();  // never destroyed
      for (int i = 0; i < kKeys; ++i) {
        store->setInt("int " + std::to_string(i), i * 3 - 100);
        store->setString("text " + std::to_string(i), "value " + std::to_string(i));
      }
      const char done = 1;
      // This byte is sent after the last setter has returned. The parent waits for it before
      // killing the child, so all 400 values count as written.
      if (write(ready[1], &done, 1) != 1) _exit(1);
      if (death == Death::kExited) _exit(0);
      for (;;) pause();  // the parent's SIGKILL ends us
    }
    // With the parent's write end closed, a child that dies early leaves the pipe without a
    // writer. The read below then returns 0 and fails the test instead of waiting forever.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1) << "the child died before its writes returned";
    close(ready[0]);
    if (death == Death::kKilled) kill(pid, SIGKILL);
    int status = 0;
    // Once the child has been reaped, its file locks are gone and cannot disturb the opening
    // below.
    waitpid(pid, &status, 0);

    Log log;
    const auto store = ProgressStore::open(path, log);
    EXPECT_TRUE(log.lines().empty());
    // 200 numbers and 200 texts make 400 entries. The numbers run from -100 to 497, so INT_MIN as
    // the fallback cannot be mistaken for one of them.
    ASSERT_EQ(store->entries().size(), 2u * kKeys);
    for (int i = 0; i < kKeys; ++i) {
      EXPECT_EQ(store->getInt("int " + std::to_string(i), INT_MIN), i * 3 - 100);
      EXPECT_EQ(store->getString("text " + std::to_string(i)), "value " + std::to_string(i));
    }
  }
}

TEST_F(ProgressStoreFile, FlushEmptiesTheLogFileIntoTheMainFile) {
  Log log;
  const auto store = ProgressStore::open(file(), log);
  store->setInt("kills", 31);
  store->setString("map", "harbour");
  const fs::path wal = file("progress.db-wal");
  // If nothing were in the log at this point, finding it empty after the flush would prove
  // nothing.
  ASSERT_GT(fs::exists(wal) ? fs::file_size(wal) : 0, 0u) << "writes should go to the log first";

  store->flush();
  // The log may be cut to zero length or removed altogether; both count as emptied.
  EXPECT_EQ(fs::exists(wal) ? fs::file_size(wal) : 0, 0u);
  // A copy of the main file alone holds everything: nothing was left behind in the log.
  const fs::path copy = file("copy/progress.db");
  fs::create_directories(copy.parent_path());
  fs::copy_file(file(), copy);
  // The copy has no log beside it, so these rows can have come from the main file alone.
  EXPECT_EQ(readWithPlainSqlite(copy), (Entries{{"kills", "31"}, {"map", "harbour"}}));
  EXPECT_TRUE(log.lines().empty());
}

// --- bad files and paths ---------------------------------------------------------------------

TEST_F(ProgressStoreFile, ADamagedFileIsSetAsideIntactAndAFreshStoreTakesItsPlace) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  const std::vector<Case> cases = {
      {"garbage", [](const fs::path& p) { writeBytes(p, std::string(5000, '\x5a') + "junk"); }},
      {"another table shape",
       [](const fs::path& p) {
         // The table has the expected name but other columns, so looking for a table called
         // "progress" is not enough to recognise a store.
         makeDatabase(p,
                      "CREATE TABLE progress(name TEXT, score REAL); "
                      "INSERT INTO progress VALUES ('a', 1.5);");
       }},
      {"someone else's tables",
       [](const fs::path& p) { makeDatabase(p, "CREATE TABLE inventory(item TEXT);"); }},
      {"a broken free-page list",  // the rows still read; only the integrity check sees it
       [](const fs::path& p) {
         // Deleting 499 of the 500 rows lets SQLite move the emptied pages to its free list. Bytes
         // 32 to 35 of the header hold the number of that list's first page, high byte first, and
         // 0x000f4240 is page 1,000,000. The explicit length 4 is needed because the first byte is
         // zero and would end the string at once.
         makeDatabase(
             p,
             "CREATE TABLE progress(key TEXT NOT NULL PRIMARY KEY, int_value INTEGER, "
             "text_value TEXT);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
             "  INSERT INTO progress SELECT 'k' || i, i, NULL FROM n;"
             "DELETE FROM progress WHERE key <> 'k1';");
         std::string bytes = readBytes(p);
         bytes.replace(32, 4,
                       std::string("\x00\x0f\x42\x40", 4));  // first free page: far past the end
         writeBytes(p, bytes);
       }},
      {"truncated, with a write-ahead log beside it",
       [](const fs::path& p) {
         // Most rows in the main file, the newest in the log; both copied while the log is live.
         fs::create_directories(p.parent_path());
         const std::string source = p.string() + ".source";
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
         // The 2000 rows of 100 characters each go to the log, and the TRUNCATE checkpoint moves
         // them to the main file and empties the log. "newest" is inserted after that, so it
         // exists in the log alone.
         ASSERT_EQ(sqlite3_exec(db,
                                "PRAGMA journal_mode=WAL;"
                                "CREATE TABLE progress(key TEXT NOT NULL PRIMARY KEY, "
                                "int_value INTEGER, text_value TEXT);"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 2000) INSERT INTO progress "
                                "SELECT 'k' || i, NULL, printf('%.100c', 'x') FROM n;"
                                "PRAGMA wal_checkpoint(TRUNCATE);"
                                "INSERT INTO progress VALUES ('newest', 1, NULL);",
                                nullptr, nullptr, nullptr),
                   SQLITE_OK);
         // Both files are copied while the connection is open, because closing the last connection
         // would fold the log into the main file and delete it.
         fs::copy_file(source, p);
         fs::copy_file(source + "-wal", p.string() + "-wal");
         sqlite3_close(db);
         fs::remove(source);
         // Half of the pages are cut off, while the header and the log still describe the full
         // database.
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    const fs::path path = folder / "progress.db";
    c.damage(path);
    // The bytes are taken before the store sees the file, so the comparisons below show that the
    // set-aside files were moved as they were, with nothing repaired or replayed into them.
    const std::string bytes = readBytes(path);
    const fs::path wal = path.string() + "-wal";
    const std::optional<std::string> walBytes =
        fs::exists(wal) ? std::optional(readBytes(wal)) : std::nullopt;

    Log log;
    const auto store = ProgressStore::open(path.string(), log);
    const auto aside = filesNamedLike(folder, "progress.db.damaged-");
    ASSERT_EQ(aside.size(), walBytes ? 3u : 1u);  // with its log (and log index) if it had one
    // The list is sorted and a name sorts before the same name with a suffix, so the first entry
    // is the main file. Its log keeps the matching name with "-wal" added, so SQLite can still use
    // the pair together.
    EXPECT_EQ(readBytes(aside[0]), bytes);
    if (walBytes) {
      EXPECT_EQ(readBytes(aside[0].string() + "-wal"), *walBytes);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path.string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(aside[0].string()), std::string::npos) << log.lines()[0];

    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(store->entries().empty());
    store->setInt("wave", 4);
    store->flush();
    // A fresh log for the second opening: the store that took the damaged file's place must open
    // without a word, which shows it is a sound file and not set aside again.
    Log later;
    EXPECT_EQ(ProgressStore::open(path.string(), later)->getInt("wave"), 4);
    EXPECT_TRUE(later.lines().empty());
  }
}

TEST_F(ProgressStoreFile, APathThatCannotHoldAFileGivesAWorkingMemoryStoreAndOneLogLine) {
  struct Case {
    const char* name;
    fs::path path;
    std::function<void()> block;
  };
  const std::vector<Case> cases = {
      {"a file where the folder should be", file("blocker/progress.db"),
       [&] { writeBytes(file("blocker"), "not a folder"); }},
      {"a folder at the path itself", file("taken/progress.db"),
       [&] { fs::create_directories(file("taken/progress.db/inside")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The obstacle is made inside the loop, just before the opening that has to meet it.
    c.block();
    Log log;
    const auto store = ProgressStore::open(c.path.string(), log);
    EXPECT_FALSE(store->persistent());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(c.path.string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("will not be kept"), std::string::npos) << log.lines()[0];

    store->setInt("wave", 9);
    store->setString("map", "mall");
    store->flush();
    EXPECT_EQ(store->getInt("wave"), 9);
    EXPECT_EQ(store->getString("map"), "mall");
    // Neither the two writes nor the flush may repeat the message. The count is taken while the
    // store is still alive, because ending a session with unsaved changes logs a line of its own.
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // Giving up on the path must not clear it: the file and the folder that were in the way are
  // still there with what they held.
  EXPECT_EQ(readBytes(file("blocker")), "not a folder");
  EXPECT_TRUE(fs::exists(file("taken/progress.db/inside")));
}

TEST_F(ProgressStoreFile, AFailingDiskKeepsValuesInMemoryLogsOnceAndCatchesUpWhenItRecovers) {
  // The child's file size limit drops to zero, which fails every write the way a full disk
  // does. Exit codes say which promise broke.
  enum Broke { kNone, kNotPersistent, kValueLost, kLoggedWrongly, kStillFailing };
  const std::string path = file();
  // The limit applies to a whole process, so it is lowered in a child and the test's own process
  // keeps writing normally. The store is released from its pointer there, so no destructor can do
  // the saving that the test credits to the last write.
  const int status = runInChild([&] {
    Log log;
    auto* store = ProgressStore::open(path, log).release();
    if (!store->persistent()) _exit(kNotPersistent);
    store->setInt("before", 1);
    store->flush();  // the log file is now empty, so the next write must grow it

    const std::function<void()> makeRoom = fillTheDisk();
    // Sixty writes of one key and one of another fail here. Memory must hold the latest values, 60
    // and "Ana", while the log has one line and not sixty-one.
    for (int frame = 1; frame <= 60; ++frame) store->setInt("during", frame);
    store->setString("name", "Ana");
    if (store->getInt("during") != 60 || store->getString("name") != "Ana") _exit(kValueLost);
    if (log.lines().size() != 1 || log.lines()[0].find(path) == std::string::npos) {
      _exit(kLoggedWrongly);
    }

    makeRoom();
    // This one write also has to bring the waiting ones to the file: the reopen below expects
    // "during" at 60 and "name" beside "after".
    store->setInt("after", 3);
    if (log.lines().size() != 1) _exit(kStillFailing);
    _exit(kNone);  // no destructor: what is on disk now is all a reopen will find
  });
  // A child ended by a signal has no exit code to read, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kNone);

  Log log;
  EXPECT_EQ(ProgressStore::open(path, log)->entries(),
            (Entries{{"after", "3"}, {"before", "1"}, {"during", "60"}, {"name", "Ana"}}));
}

// --- files unusable for now -----------------------------------------------------------------

// A store the player has earned progress in, closed cleanly: no write-ahead log beside it.
void saveEarnedProgress(const std::string& path) {
  Log log;
  const auto store = ProgressStore::open(path, log);
  store->setInt("totalpoints", 1234);
  store->setInt("kills", 7);
}

TEST_F(ProgressStoreFile, AFileThatCannotBeOpenedIsLeftWhereItIsAndOpenedOnceItCan) {
  struct Case {
    const char* name;
    std::function<std::function<void()>(const std::string&)> block;  // gives the undoing
  };
  const std::vector<Case> cases = {
      {"no file handles left",
       [](const std::string&) {
         // dup gives the lowest free descriptor number, and RLIMIT_NOFILE is one above the highest
         // number allowed. If dup returned 5, a limit of 5 permits 0 to 4, which are all taken, so
         // the next open fails while descriptors already in use keep working.
         const int lowestFree = dup(0);
         close(lowestFree);
         return lowerLimit(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree));
       }},
      {"the player may not read it",
       [](const std::string& path) -> std::function<void()> {
         // The mode is changed while this process still owns the file's rights, before it becomes
         // "nobody". The shared pointer keeps that identity in force after this function returns,
         // and the undoing gives it back before its own chmod, which "nobody" would be refused.
         chmod(path.c_str(), 0);
         auto permissions = std::make_shared<PermissionsApply>();
         return [permissions, path] {
           permissions->giveBack();
           chmod(path.c_str(), 0644);
         };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_ / c.name / "progress.db").string();
    saveEarnedProgress(path);
    // The body runs in a child because limits and user ids belong to the whole process. It returns
    // a description of the first thing that went wrong, and an empty string means that it passed.
    EXPECT_EQ(failureInChild([&]() -> std::string {
                Log log;
                std::function<void()> unblock = c.block(path);
                // With a retry interval of zero, a write may try the file again at once and the
                // test needs no clock.
                const auto store = ProgressStore::open(path, log, std::chrono::milliseconds(0));
                if (store->persistent()) return "opened while blocked";
                if (!store->entries().empty()) return "shows values it cannot have read";
                if (log.lines().size() != 1 || !mentions(log.lines()[0], path) ||
                    !mentions(log.lines()[0], "left it as it is")) {
                  return "logged: " + (log.lines().empty() ? "nothing" : log.lines()[0]);
                }
                // Made without seeing the file's 7: it must not replace it.
                store->setInt("kills", 9);  // tries again, and waits
                if (store->persistent()) return "opened while blocked";
                unblock();
                store->setInt("wave", 2);  // a key the file does not hold: saved
                if (!store->persistent()) return "not opened once it could be";
                if (store->getInt("totalpoints") != 1234) return "the file's values not shown";
                // The session wrote 9 without having seen the file's 7, so it could not know what
                // it was replacing. The file's value wins, and the store must show it as well.
                // "wave" meets no value in the file and is saved by the same opening.
                if (store->getInt("kills") != 7) return "shows the blind change over the file's";
                if (log.lines().size() != 3 ||
                    !mentions(log.lines()[2], "kept the file's \"kills\" (7) over this " +
                                                  std::string("session's change (9)"))) {
                  return "logged: " + log.lines().back();
                }
                return "";
              }),
              "");
    EXPECT_TRUE(filesNamedLike(dir_ / c.name, ".damaged-").empty());
    EXPECT_EQ(readWithPlainSqlite(path),
              (Entries{{"kills", "7"}, {"totalpoints", "1234"}, {"wave", "2"}}));
  }
}

TEST_F(ProgressStoreFile, AFileUnusableAtStartShowsWhatItHoldsAndTakesTheWritesThatWaited) {
  struct Case {
    const char* name;
    bool readable;                                                   // while it cannot be written
    int totalpoints;                                                 // once it can: 1300 written
    std::function<std::function<void()>(const std::string&)> block;  // gives the undoing
  };
  const std::vector<Case> cases = {
      {"a read-only folder", true, 1300,
       [](const std::string& path) -> std::function<void()> {
         // SQLite needs to create a log beside the database, which the folder's mode forbids, and
         // the file's mode forbids writing to it. Reading stays possible, so the store can show
         // the progress without being able to save.
         const std::string folder = fs::path(path).parent_path().string();
         chmod(folder.c_str(), 0555);
         chmod(path.c_str(), 0444);
         auto permissions = std::make_shared<PermissionsApply>();
         return [permissions, path, folder] {
           permissions->giveBack();
           chmod(folder.c_str(), 0755);
           chmod(path.c_str(), 0644);
         };
       }},
      {"a full disk", true, 1300, [](const std::string&) { return fillTheDisk(); }},
      {"another program holding it exclusively", false, 1234,
       [](const std::string& path) -> std::function<void()> {
         auto other = std::make_shared<OtherProgram>(path);
         // Its first write takes the file for as long as it stays open; its log then holds
         // what a reader of the main file alone would miss.
         const char* kTakeIt =
             "PRAGMA locking_mode=EXCLUSIVE; "
             "INSERT INTO progress VALUES ('scratch', 1, NULL); "
             "DELETE FROM progress WHERE key = 'scratch';";
         // The inserted row is deleted again, so the table is as it was and what remains is the
         // lock. A failure aborts the child, since the case would otherwise run against a file
         // that nobody holds.
         if (!other->run(kTakeIt).empty()) std::abort();
         // After the return this closure holds the last reference to the other program, so
         // resetting it closes the connection and frees the file.
         return [other]() mutable { other.reset(); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_ / c.name / "progress.db").string();
    saveEarnedProgress(path);
    EXPECT_EQ(failureInChild([&]() -> std::string {
                Log log;
                TestClock clock;
                std::function<void()> unblock = c.block(path);
                auto* store =  // never destroyed: only the retry may bring the writes to disk
                    ProgressStore::open(path, log, ProgressStore::kRetryInterval, clock.reader())
                        .release();
                if (store->persistent()) return "opened for writing while blocked";
                // When the file could be read, its 1234 is shown; when it could not, the key is
                // missing and reads as 0. That difference decides below whether the 1300 is kept.
                if (store->getInt("totalpoints") != (c.readable ? 1234 : 0)) {
                  return "shows " + std::to_string(store->getInt("totalpoints")) + " points";
                }
                if (log.lines().size() != 1 || !mentions(log.lines()[0], path) ||
                    !mentions(log.lines()[0], c.readable ? "showing the progress it holds"
                                                         : "none of its progress")) {
                  return "logged: " + (log.lines().empty() ? "nothing" : log.lines()[0]);
                }
                store->setInt("totalpoints", 1300);
                store->setString("name", "Ana");
                // A full interval has passed, so this try is really made and fails, and the next
                // wait counts from here.
                clock.advance(ProgressStore::kRetryInterval);
                retryWaiting(*store);
                if (store->persistent()) return "opened for writing while blocked";
                if (store->getInt("totalpoints") != 1300) return "a write was not kept";

                unblock();
                // Half an interval after the failed try nothing may happen although the file is
                // free by now. The second half completes the interval and the try goes through.
                clock.advance(ProgressStore::kRetryInterval / 2);
                retryWaiting(*store);
                if (store->persistent()) return "tried again before the retry interval passed";
                clock.advance(ProgressStore::kRetryInterval / 2);
                retryWaiting(*store);  // no new write: the periodic try alone saves them
                if (!store->persistent()) return "not opened once it could be";
                if (store->getInt("kills") != 7) return "the file's values not shown";
                // A change made on the 1234 the session saw is saved; one made on the 0 of a
                // file it could not read gives way to what the file holds.
                if (store->getInt("totalpoints") != c.totalpoints) {
                  return "shows " + std::to_string(store->getInt("totalpoints")) + " points after";
                }
                return "";
              }),
              "");
    // "name" was not in the file and is saved in each case. "totalpoints" is 1300 where the
    // session had seen the 1234 it changed, and stays 1234 where it had not.
    EXPECT_EQ(
        readWithPlainSqlite(path),
        (Entries{{"kills", "7"}, {"name", "Ana"}, {"totalpoints", std::to_string(c.totalpoints)}}));
    EXPECT_TRUE(filesNamedLike(dir_ / c.name, ".damaged-").empty());
  }
}

TEST_F(ProgressStoreFile, AFolderThatCannotBeMadeYetIsMadeOnceItCanWithTheWritesThatWaited) {
  const fs::path parent = dir_ / "data";
  const std::string path = (parent / "game" / "progress.db").string();
  fs::create_directories(parent);
  EXPECT_EQ(failureInChild([&]() -> std::string {
              // Without write permission on "data", the folder "game" cannot be made in it, so the
              // failure comes before there is any file to open.
              chmod(parent.c_str(), 0555);
              PermissionsApply permissions;
              Log log;
              const auto store = ProgressStore::open(path, log, std::chrono::milliseconds(0));
              if (store->persistent()) return "opened a file it cannot have made";
              if (log.lines().size() != 1 || !mentions(log.lines()[0], "trying again")) {
                return "logged: " + (log.lines().empty() ? "nothing" : log.lines()[0]);
              }
              store->setInt("Level2", 1);
              permissions.giveBack();
              chmod(parent.c_str(), 0755);
              // No further write is made after the folder becomes writable, so this try alone has
              // to make the folder and the file and save "Level2".
              retryWaiting(*store);
              return store->persistent() ? "" : "not opened once the folder could be made";
            }),
            "");
  EXPECT_EQ(readWithPlainSqlite(path), (Entries{{"Level2", "1"}}));
}

TEST_F(ProgressStoreFile, AWriteNeverWaitsForAnotherProgramsLockAndIsSavedOnceItIsFree) {
  saveEarnedProgress(file());
  // Registered after the progress is saved and before the store opens, so it is the connection
  // under test that runs through the counter.
  SleepCounter counter;
  Log log;
  const auto store = ProgressStore::open(file(), log, std::chrono::milliseconds(0));
  OtherProgram other(file());
  // The update is left uncommitted. The store keeps its file in write-ahead mode, where this lock
  // stops other writers but not readers, so a plain read further down still sees "kills" at 7.
  ASSERT_EQ(other.run("BEGIN EXCLUSIVE; UPDATE progress SET int_value = 1 WHERE key = 'kills';"),
            "");
  // Waiting done while the store was opening is not what this test is about, so the count starts
  // afresh here.
  counter.sleeps = 0;

  // With an interval of zero, each write and each periodic try may go to the locked file, and the
  // flush after the loop asks once more. None may sleep, the last value 1234 + 10 = 1244 must be
  // shown, and the lock is reported once.
  for (int frame = 1; frame <= 10; ++frame) {
    store->setInt("totalpoints", 1234 + frame);
    retryWaiting(*store);
  }
  store->flush();
  EXPECT_EQ(counter.sleeps, 0) << "a call waited for the lock";
  EXPECT_EQ(store->getInt("totalpoints"), 1244);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(mentions(log.lines()[0], "locked")) << log.lines()[0];
  EXPECT_EQ(readWithPlainSqlite(file()), (Entries{{"kills", "7"}, {"totalpoints", "1234"}}));

  ASSERT_EQ(other.run("ROLLBACK;"), "");
  retryWaiting(*store);
  // The rolled-back update leaves "kills" at 7, and of the ten values that waited the latest is
  // the one saved.
  EXPECT_EQ(readWithPlainSqlite(file()), (Entries{{"kills", "7"}, {"totalpoints", "1244"}}));
  EXPECT_EQ(counter.sleeps, 0);
}

TEST_F(ProgressStoreFile, AWaitingWriteNeverReplacesWhatAnotherProgramWroteMeanwhile) {
  struct Case {
    const char* name;
    const char* otherWrites;  // while it holds the lock this session's writes wait for
    Entries kept;
    const char* setAside;  // what the log says of "totalpoints", or nullptr for no line
  };
  // What counts is whether the file still holds the value the session saw when it made its change.
  // It saw 1234 and wrote 1300: a file now at 5000, or without the key, keeps its own state and
  // the log says so, while a file that is back at 1234 takes the 1300 without a line.
  const std::vector<Case> cases = {
      {"changed the key",
       "UPDATE progress SET int_value = 5000 WHERE key = 'totalpoints';",
       {{"kills", "8"}, {"totalpoints", "5000"}},
       "(5000) over this session's change (1300)"},
      {"removed the key",
       "DELETE FROM progress WHERE key = 'totalpoints';",
       {{"kills", "8"}},
       "(nothing) over this session's change (1300)"},
      {"wrote back what the session saw",
       "UPDATE progress SET int_value = 1234 WHERE key = 'totalpoints';",
       {{"kills", "8"}, {"totalpoints", "1300"}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file(std::string(c.name) + "/progress.db");
    saveEarnedProgress(path);
    Log log;
    const auto store = ProgressStore::open(path, log, std::chrono::milliseconds(0));
    OtherProgram other(path);
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE;"), "");
    ASSERT_EQ(other.run(c.otherWrites), "");
    // The lock is still held, so both changes have to wait. The other program's version is
    // committed before the store gets its next try.
    store->setInt("totalpoints", 1300);
    store->setInt("kills", 8);  // the other program leaves it alone: saved
    ASSERT_EQ(other.run("COMMIT;"), "");
    retryWaiting(*store);

    EXPECT_EQ(readWithPlainSqlite(path), c.kept);
    // The store must end up showing what the file holds, including a key that is gone, and not go
    // on showing the 1300 it gave up.
    EXPECT_EQ(store->entries(), c.kept);
    // The first line reports the lock. A second one appears when a change was set aside, and names
    // the key, the file's value and the session's.
    ASSERT_EQ(log.lines().size(), c.setAside ? 2u : 1u);
    if (c.setAside) {
      EXPECT_TRUE(mentions(log.lines()[1], path + " held other values than this session saw"))
          << log.lines()[1];
      EXPECT_TRUE(mentions(log.lines()[1], "\"totalpoints\" " + std::string(c.setAside)))
          << log.lines()[1];
    }
  }
}

TEST_F(ProgressStoreFile, AFileFoundDamagedOnARetryTakesEveryChangeThatWaited) {
  const std::string path = file("data/progress.db");
  const std::string folder = fs::path(path).parent_path().string();
  saveEarnedProgress(path);
  EXPECT_EQ(failureInChild([&]() -> std::string {
              chmod(folder.c_str(), 0555);
              chmod(path.c_str(), 0444);
              PermissionsApply permissions;
              Log log;
              TestClock clock;
              const auto store =
                  ProgressStore::open(path, log, ProgressStore::kRetryInterval, clock.reader());
              if (store->persistent()) return "opened for writing in a read-only folder";
              store->setInt("totalpoints", 1300);  // made on the 1234 the file showed
              permissions.giveBack();
              chmod(folder.c_str(), 0755);
              chmod(path.c_str(), 0644);
              // The file could be read at the opening and is spoiled while the store's change
              // waits, so it is the retry that meets the damage.
              writeBytes(path, "not a database at all, and longer than a header would be" +
                                   std::string(200, '!'));
              // The clock has not moved since the opening, so this try must be put off although
              // the file can be reached again.
              retryWaiting(*store);
              if (store->persistent()) return "tried again before the retry interval passed";
              clock.advance(ProgressStore::kRetryInterval);
              retryWaiting(*store);
              if (!store->persistent()) return "no fresh file made";
              // The fresh file takes more than the waiting change: "kills" was never written in
              // this session, only shown from the old file, and it is carried over too.
              return store->getInt("totalpoints") == 1300 && store->getInt("kills") == 7
                         ? ""
                         : "lost a change or what the file showed before";
            }),
            "");
  EXPECT_EQ(filesNamedLike(dir_ / "data", ".damaged-").size(), 1u);
  EXPECT_EQ(readWithPlainSqlite(path), (Entries{{"kills", "7"}, {"totalpoints", "1300"}}));
}

TEST_F(ProgressStoreFile, ASessionEndingWithWritesUnsavedSaysWhichWereLost) {
  struct Case {
    const char* name;
    std::string path;
    // The returned pointer keeps the obstacle in place until the end of the loop round. A
    // shared_ptr<void> still destroys the object as its real type, and a folder on disk needs no
    // owner, so that case returns nullptr.
    std::function<std::shared_ptr<void>(const std::string&)> block;  // held to the end
  };
  const std::vector<Case> cases = {
      {"another program's lock", file("locked/progress.db"),
       [](const std::string& path) -> std::shared_ptr<void> {
         saveEarnedProgress(path);
         auto other = std::make_shared<OtherProgram>(path);
         if (!other->run("BEGIN EXCLUSIVE; DELETE FROM progress WHERE key = 'kills';").empty()) {
           std::abort();
         }
         return other;
       }},
      {"a folder at the path", file("taken/progress.db"),
       [](const std::string& path) -> std::shared_ptr<void> {
         fs::create_directories(path);
         return nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<void> held = c.block(c.path);
    Log log;
    // The temporary store is opened, written to and destroyed within this one statement, so the
    // session ends while the obstacle is still there.
    ProgressStore::open(c.path, log)->setInt("totalpoints", 1300);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(mentions(log.lines().back(), "1 changed key(s) could not be saved"))
        << log.lines().back();
    EXPECT_TRUE(mentions(log.lines().back(), "\"totalpoints\"")) << log.lines().back();
  }
  // The other program went at the end of its loop round, which rolled back its removal of "kills",
  // so 7 is there again. The 1300 never reached the file.
  EXPECT_EQ(readWithPlainSqlite(file("locked/progress.db")),
            (Entries{{"kills", "7"}, {"totalpoints", "1234"}}));
}

// A small file system of its own, mounted over a folder for one test (only where this process
// may mount one: as root, outside a locked-down container).
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder);
    // A refused mount is remembered and not treated as a failure, so the test can skip itself
    // where mounting is not allowed. The size of one megabyte keeps filling the disk quick.
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
  }
  ~SmallDisk() {
    // MNT_DETACH takes the file system out of the folder tree even if something still has a file
    // open on it, so the test folder can be removed afterwards.
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  bool remountReadOnly() const {
    return mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
  }
  // Leaves no byte free.
  void fill() const {
    // The loop ends when the stream reports a failed write. The filler file stays in place,
    // because removing it would give the space back.
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, '\0');
    while (filler.write(block.data(), block.size())) {
    }
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

TEST_F(ProgressStoreFile, AWriteTheDiskRefusesNamesTheSystemsReason) {
  struct Case {
    const char* name;
    std::function<bool(const SmallDisk&)> refuse;
    // Whether a session is open when the disk starts refusing: a file open for writing keeps
    // its file system from turning read-only, so that one is met by the next session.
    bool whileOpen;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"a disk filling up", [](const SmallDisk& disk) { return disk.fill(), true; }, true,
       "No space left on device"},
      {"a disk mounted read-only", [](const SmallDisk& disk) { return disk.remountReadOnly(); },
       false, "Read-only file system"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SmallDisk disk(dir_ / c.name);
    // GTEST_SKIP returns from the whole test, so the remaining case is not tried either; it would
    // need the same right to mount.
    if (!disk.mounted()) GTEST_SKIP() << "this process cannot mount a file system";
    const std::string path = (dir_ / c.name / "progress.db").string();
    saveEarnedProgress(path);
    Log log;
    std::unique_ptr<ProgressStore> store;
    // For the filling disk the session is already open when the space runs out. For the read-only
    // one it is opened after the remount.
    if (c.whileOpen) store = ProgressStore::open(path, log);
    ASSERT_TRUE(c.refuse(disk));
    if (!store) store = ProgressStore::open(path, log);
    // A first write may still fit in space the files already have, so writing goes on, with a new
    // value each time, until a line appears or 200 tries are used up. Where the opening has
    // already logged the refusal, the loop does not run at all.
    for (int i = 0; i < 200 && log.lines().empty(); ++i) store->setInt("kills", i);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(mentions(log.lines()[0], c.reason)) << log.lines()[0];
    store.reset();
  }
}

// --- other games on the same file ------------------------------------------------------------

// The purchases of the weapon store, as the game makes them.
ProgressChange buying(const char* weapon, int price) {
  // Both steps belong to one change, so a weapon already owned costs nothing, and too few points
  // leave the weapon unclaimed.
  return ProgressChange().claim(weapon, 1).take("totalpoints", price);
}

TEST_F(ProgressStoreFile, TwoGamesOnOneFileAddAndSpendOnWhatTheFileHoldsNow) {
  // Each takes 50 free points and buys a weapon on the 3000 both saw at start: 100 are left.
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "another program holding the lock while they add" : "a free file");
    const std::string path = file(locked ? "locked.db" : "free.db");
    Log log;
    ProgressStore::open(path, log)->setInt("totalpoints", 3000);
    // Both stores are opened before either adds anything, so each starts from the same 3000 and
    // knows nothing of the other's changes.
    const auto a = ProgressStore::open(path, log, std::chrono::milliseconds(0));
    const auto b = ProgressStore::open(path, log, std::chrono::milliseconds(0));
    {
      OtherProgram other(path);
      if (locked) {
        ASSERT_EQ(other.run("BEGIN EXCLUSIVE;"), "");
      }
      // apply answers true although the lock keeps the change from the file: it is accepted and
      // waits. An addition has to wait as "50 more" and not as a total, since two totals of 3050
      // would lose one of the additions.
      EXPECT_TRUE(a->apply(ProgressChange().add("totalpoints", 50)));
      EXPECT_TRUE(b->apply(ProgressChange().add("totalpoints", 50)));
    }
    retryWaiting(*a);
    retryWaiting(*b);
    // This store saved last, so it has met both additions: 3000 + 50 + 50 = 3100. The purchases
    // then leave 3100 - 1000 = 2100 and 2100 - 2000 = 100.
    EXPECT_EQ(b->getInt("totalpoints"), 3100);
    EXPECT_TRUE(a->apply(buying("sniper", 1000)));
    EXPECT_TRUE(b->apply(buying("m4", 2000)));
    EXPECT_EQ(b->getInt("totalpoints"), 100);

    // a saw 2100 last; the file refuses what b's spending left it unable to pay, and a weapon b
    // owns already, and a then shows what the file holds.
    EXPECT_FALSE(a->apply(buying("ak47", 2000)));
    EXPECT_EQ(a->getInt("totalpoints"), 100);
    // The 50 points could be paid from the 100 left, so it is the claim that refuses this one.
    // Afterwards this store shows the weapon the other one bought.
    EXPECT_FALSE(a->apply(buying("m4", 50)));
    EXPECT_EQ(a->getInt("m4"), 1);
    EXPECT_EQ(readWithPlainSqlite(path),
              (Entries{{"m4", "1"}, {"sniper", "1"}, {"totalpoints", "100"}}));
    // Additions made side by side are combined, not set against each other, so no line may speak
    // of a conflict, not even when both had to wait for the lock.
    for (const std::string& line : log.lines()) {
      EXPECT_FALSE(mentions(line, "other values than this session saw")) << line;
    }
  }
}

TEST_F(ProgressStoreFile, AGameInAnotherProcessAddsToTheSameFile) {
  Log log;
  ProgressStore::open(file(), log)->setInt("totalpoints", 3000);
  // Two pipes fix the order. Through the first the child says that it has opened the file; through
  // the second the parent says that its own addition is done.
  int opened[2], turn[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(turn), 0);
  // Forked before this game opens the file: a child must not inherit an open connection.
  const pid_t pid = fork();
  if (pid == 0) {  // the other game, opened on the same 3000, waits for this one's addition
    Log childLog;
    auto* other = ProgressStore::open(file(), childLog).release();
    char go = 0;
    // The child has read 3000 by now and is held here until the parent has added its 50. Its own
    // store is therefore out of date when it goes on, and that is the situation under test.
    if (write(opened[1], "x", 1) != 1 || read(turn[0], &go, 1) != 1) _exit(1);
    other->apply(ProgressChange().add("totalpoints", 50));
    _exit(other->apply(buying("m4", 2000)) ? 0 : 2);
  }
  const auto here = ProgressStore::open(file(), log);
  char ready = 0;
  // Adding before this byte arrives could let the child open a file that already holds 3050.
  ASSERT_EQ(read(opened[0], &ready, 1), 1);
  ASSERT_TRUE(here->apply(ProgressChange().add("totalpoints", 50)));
  ASSERT_EQ(write(turn[1], "x", 1), 1);
  int status = 0;
  waitpid(pid, &status, 0);
  for (const int fd : {opened[0], opened[1], turn[0], turn[1]}) close(fd);
  // Exit code 1 means that a pipe failed and 2 that the purchase was refused. In the child 3050 +
  // 50 = 3100 pays for the weapon and leaves 1100.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // This store last saw 3050, and the file holds 1100. A result of 100 shows that the price was
  // taken from the file's value and not from the one remembered here.
  EXPECT_TRUE(here->apply(buying("sniper", 1000)));
  EXPECT_EQ(here->getInt("totalpoints"), 100);
  EXPECT_EQ(readWithPlainSqlite(file()),
            (Entries{{"m4", "1"}, {"sniper", "1"}, {"totalpoints", "100"}}));
}

TEST_F(ProgressStoreFile, AChangeOnAFillingDiskIsSavedWholeOrNotAtAllAndTheKilledGameShowsIt) {
  // The room left takes one more commit of two rows or none at all.
  for (const bool roomForOne : {true, false}) {
    SCOPED_TRACE(roomForOne ? "room for one commit" : "no room");
    const std::string path = file(roomForOne ? "room.db" : "full.db");
    Log log;
    ProgressStore::open(path, log)->setInt("totalpoints", 3000);
    int bought[2];
    ASSERT_EQ(pipe(bought), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      Log childLog;
      auto* store = ProgressStore::open(path, childLog).release();  // killed, never destroyed
      const auto walSize = [&] { return fs::file_size(path + "-wal"); };
      // Two writes of the same key measure a commit: the log's growth between them is the room one
      // takes. The file size limit is then set to the log's present size, with or without that
      // much on top.
      store->setInt("probe", 1);
      const auto first = walSize();
      store->setInt("probe", 2);
      const auto commit = walSize() - first;
      fillTheDisk(walSize() + (roomForOne ? commit : 0));
      // The purchase and the new "probe" are one change. If it fits, the file shows 3 and 3000 -
      // 1000 = 2000; if not, it shows the 2 and the 3000 from before. A mixture of the two would
      // be a torn change.
      store->apply(buying("sniper", 1000).set("probe", 3));
      if (write(bought[1], "x", 1) != 1) _exit(1);
      // The child stays alive with its store open until it is killed, so nothing is saved by
      // closing.
      for (;;) pause();
    }
    char done = 0;
    ASSERT_EQ(read(bought[0], &done, 1), 1);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(bought[0]);
    close(bought[1]);
    const Entries whole = {{"probe", "3"}, {"sniper", "1"}, {"totalpoints", "2000"}};
    const Entries none = {{"probe", "2"}, {"totalpoints", "3000"}};
    // The plain connection recovers the log the killed child left, as the next start of the game
    // would.
    EXPECT_EQ(readWithPlainSqlite(path), roomForOne ? whole : none);
  }
}

// --- the file changed underneath ---------------------------------------------------------------

TEST_F(ProgressStoreFile, AFileRemovedReplacedOrOverwrittenGetsWhatTheSessionHoldsBack) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> change;
    const char* line;
    std::function<void(ProgressStore&)> notice;
  };
  const auto flush = [](ProgressStore& store) { store.flush(); };
  const auto retry = [](ProgressStore& store) { retryWaiting(store); };
  const std::vector<Case> cases = {
      {"every file removed",
       [](const std::string& path) {
         for (const char* part : {"", "-wal", "-shm"}) fs::remove(path + part);
       },
       "was removed", flush},
      {"an older copy moved into place",
       [](const std::string& path) { fs::rename(path + ".older", path); },
       "was replaced by another file", retry},
      {"random bytes over it",
       [](const std::string& path) { writeBytes(path, std::string(8192, '\x3c')); },
       "was overwritten", flush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file(std::string(c.name) + "/progress.db");
    {
      Log log;
      // The temporary store is closed at the end of this statement, so the copy made next holds
      // the 1000 with no log beside it. It knows nothing of the values the session writes later.
      ProgressStore::open(path, log)->setInt("totalpoints", 1000);
      fs::copy_file(path, path + ".older");
    }
    Log log;
    const auto store = ProgressStore::open(path, log, std::chrono::milliseconds(0));
    store->setInt("totalpoints", 1100);
    store->setString("audio1", "off");
    c.change(path);
    // Some cases are noticed by a flush and some by the periodic try, so both calls have to look
    // at whether the path still leads to the open file.
    c.notice(*store);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(mentions(log.lines()[0], path + " " + c.line)) << log.lines()[0];
    EXPECT_TRUE(mentions(log.lines()[0], "writing the 2 key(s) this session holds back to it"))
        << log.lines()[0];
    retryWaiting(*store);  // a second look finds the file it wrote
    store->flush();
    // The session's values must be back in the file at the path: 1100 and not the older copy's
    // 1000, and "audio1", which that copy never had.
    EXPECT_EQ(readWithPlainSqlite(path), (Entries{{"audio1", "off"}, {"totalpoints", "1100"}}));
    fs::remove(path + ".older");
  }
}

TEST_F(ProgressStoreFile, AFileChangedUnderneathIsNoticedAtCloseToo) {
  Log log;
  {
    const auto store = ProgressStore::open(file(), log);
    store->setInt("totalpoints", 1100);
    // The files go while the store is open, and no call follows that could notice. The destructor
    // has to find out and write the values to a new file.
    for (const char* part : {"", "-wal", "-shm"}) fs::remove(file() + part);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(mentions(log.lines()[0], "was removed while the game ran")) << log.lines()[0];
  EXPECT_EQ(readWithPlainSqlite(file()), (Entries{{"totalpoints", "1100"}}));
}

TEST_F(ProgressStoreFile, ValuesOfAKindTheGameDoesNotWriteAreReadWhereTheyCanAndNamed) {
  struct Case {
    const char* name;
    const char* row;          // (key, int_value, text_value)
    std::optional<int> read;  // by getInt, else nothing there
    const char* named;        // in the line at opening, or nullptr for none
    int afterAdding50;
  };
  // The real is cut to 5000 and adding 50 gives 5050. The int is 2 to the power 40, reads as
  // INT_MAX and stays there when 50 is added. Digits stored as text are read without a line in the
  // log. A blob reads as nothing there, so the addition starts from 0 and gives 50.
  const std::vector<Case> cases = {
      {"a real", "('totalpoints', 5000.5, NULL)", 5000, "\"totalpoints\" (5000.5, read as 5000)",
       5050},
      {"an int past int's range", "('totalpoints', 1099511627776, NULL)", INT_MAX,
       "\"totalpoints\" (1099511627776, read as 2147483647)", INT_MAX},
      {"a whole number as text", "('totalpoints', NULL, '5000')", 5000, nullptr, 5050},
      {"a blob", "('totalpoints', X'1388', NULL)", std::nullopt,
       "\"totalpoints\" (a blob, left as it is)", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file(std::string(c.name) + ".db");
    // The CHECK wants exactly one of the two columns filled, which every row here obeys. SQLite
    // does not force a column's declared type: 5000.5 stays a real and a blob stays a blob in
    // int_value, so such rows can exist in a table of the right shape.
    makeDatabase(path, (std::string("CREATE TABLE progress(key TEXT NOT NULL PRIMARY KEY, "
                                    "int_value INTEGER, text_value TEXT, CHECK ((int_value IS "
                                    "NULL) <> (text_value IS NULL))); INSERT INTO progress "
                                    "VALUES ") +
                        c.row + ";")
                           .c_str());
    Log log;
    const auto store = ProgressStore::open(path, log);
    EXPECT_EQ(store->hasKey("totalpoints"), c.read.has_value());
    // The fallback -1 tells a key that is not there from one that holds 0.
    EXPECT_EQ(store->getInt("totalpoints", -1), c.read.value_or(-1));
    ASSERT_EQ(log.lines().size(), c.named ? 1u : 0u);
    if (c.named) {
      EXPECT_TRUE(mentions(log.lines()[0], c.named)) << log.lines()[0];
    }
    store->apply(ProgressChange().add("totalpoints", 50));
    EXPECT_EQ(store->getInt("totalpoints"), c.afterAdding50);
  }
}

TEST_F(ProgressStoreFile, AnAdditionToTextThatIsNoNumberSaysItCountedItAsZero) {
  Log log;
  const auto store = ProgressStore::open(file(), log);
  store->setString("totalpoints", "lots");
  // "lots" gives no number to add to, so the sum is 0 + 50 = 50 and the text is replaced. The log
  // line quotes it, because after this the store no longer holds it.
  store->apply(ProgressChange().add("totalpoints", 50));
  EXPECT_EQ(store->getInt("totalpoints"), 50);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(mentions(log.lines()[0],
                       "counted as 0 the text that is no number in "
                       "\"totalpoints\" (\"lots\")"))
      << log.lines()[0];
}

// --- the default place -------------------------------------------------------------------------

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
 public:
  void set(const char* name, const char* value) {
    // The old value is saved the first time a name is set, so setting it twice still restores what
    // was there before the test. It is copied into a string, since a later setenv may make
    // getenv's pointer invalid. A variable that did not exist is remembered as nullopt and a null
    // value means clearing it.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentGuard() {
    // Restoring goes through set() again. Each name is already in the map, so set() adds nothing
    // to it while this loop walks over it.
    for (const auto& [name, value] : saved_) set(name.c_str(), value ? value->c_str() : nullptr);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(ProgressStoreDefaultPath, FollowsXdgDataHomeThenHomeThenTheWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // XDG_DATA_HOME counts when it is an absolute path; unset, empty or relative, it gives way to
  // HOME with ".local/share" below it. An empty HOME is treated like a missing one, and then the
  // file name alone is left, which means the working folder.
  const Case cases[] = {
      {"/data", "/home/ana", "/data/zombie-shooter/progress.db"},
      {nullptr, "/home/ana", "/home/ana/.local/share/zombie-shooter/progress.db"},
      {"", "/home/ana", "/home/ana/.local/share/zombie-shooter/progress.db"},
      {"relative/data", "/home/ana", "/home/ana/.local/share/zombie-shooter/progress.db"},
      {"/data", nullptr, "/data/zombie-shooter/progress.db"},
      {nullptr, nullptr, "progress.db"},
      {nullptr, "", "progress.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    // A new guard for each case puts both variables back before the next one, so no case depends
    // on what an earlier one set.
    EnvironmentGuard env;
    env.set("XDG_DATA_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(defaultStorePath(), c.expected);
  }
}

}  // namespace
}  // namespace eng
