// ProgressStore tests:
//   reads and writes in memory     missing keys, fallbacks, a value of the other kind
//   the file                       odd keys bound not spliced, reopening, a killed process, flush
//   bad files and paths            damaged files set aside, unusable paths, failing disk writes
//   defaultPath                    the environment variables it follows
// Every file test gets a folder of its own, removed afterwards.
#include "engine/store/progress_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a database with a plain connection, as some other program would.
void makeDatabase(const fs::path& path, const char* sql) {
  fs::create_directories(path.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Reads the progress table with a plain connection, bypassing the store.
Entries readWithPlainSqlite(const fs::path& path) {
  Entries rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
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

// Runs `body` in a forked child and returns its wait status. The child leaves through _exit, so
// no destructor, flush or gtest teardown of ours runs there.
int runInChild(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

class ProgressStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) /
           ("progress_store_" + std::string(test->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string file(const std::string& relative = "progress.db") const {
    return (dir_ / relative).string();
  }

  fs::path dir_;
};

// --- reads and writes in memory --------------------------------------------------------------

TEST(ProgressStore, MissingKeysReadAsZeroEmptyOrTheCallersFallback) {
  const auto store = ProgressStore::inMemory();
  EXPECT_EQ(store->getInt("kills"), 0);
  EXPECT_EQ(store->getInt("kills", 42), 42);
  EXPECT_EQ(store->getInt("kills", -7), -7);
  EXPECT_EQ(store->getString("name"), "");
  EXPECT_FALSE(store->hasKey("kills"));
  EXPECT_TRUE(store->entries().empty());
}

TEST(ProgressStore, AValueOfTheOtherKindReadsAsTheFallback) {
  const auto store = ProgressStore::inMemory();
  store->setString("name", "12");
  store->setInt("level", 3);
  EXPECT_EQ(store->getInt("name", 99), 99);
  EXPECT_EQ(store->getString("level"), "");
  EXPECT_TRUE(store->hasKey("level"));

  store->setString("level", "boss");  // a setter replaces a value of either kind
  EXPECT_EQ(store->getInt("level", -1), -1);
  EXPECT_EQ(store->getString("level"), "boss");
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
  auto check = [&](const ProgressStore& store) {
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
      if (write(ready[1], &done, 1) != 1) _exit(1);
      if (death == Death::kExited) _exit(0);
      for (;;) pause();  // the parent's SIGKILL ends us
    }
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1) << "the child died before its writes returned";
    close(ready[0]);
    if (death == Death::kKilled) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    Log log;
    const auto store = ProgressStore::open(path, log);
    EXPECT_TRUE(log.lines().empty());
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
  ASSERT_GT(fs::exists(wal) ? fs::file_size(wal) : 0, 0u) << "writes should go to the log first";

  store->flush();
  EXPECT_EQ(fs::exists(wal) ? fs::file_size(wal) : 0, 0u);
  // A copy of the main file alone holds everything: nothing was left behind in the log.
  const fs::path copy = file("copy/progress.db");
  fs::create_directories(copy.parent_path());
  fs::copy_file(file(), copy);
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
         makeDatabase(p,
                      "CREATE TABLE progress(name TEXT, score REAL); "
                      "INSERT INTO progress VALUES ('a', 1.5);");
       }},
      {"someone else's tables",
       [](const fs::path& p) { makeDatabase(p, "CREATE TABLE inventory(item TEXT);"); }},
      {"a broken free-page list",  // the rows still read; only the integrity check sees it
       [](const fs::path& p) {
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
         fs::copy_file(source, p);
         fs::copy_file(source + "-wal", p.string() + "-wal");
         sqlite3_close(db);
         fs::remove(source);
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    const fs::path path = folder / "progress.db";
    c.damage(path);
    const std::string bytes = readBytes(path);
    const fs::path wal = path.string() + "-wal";
    const std::optional<std::string> walBytes =
        fs::exists(wal) ? std::optional(readBytes(wal)) : std::nullopt;

    Log log;
    const auto store = ProgressStore::open(path.string(), log);
    const auto aside = filesNamedLike(folder, "progress.db.damaged-");
    ASSERT_EQ(aside.size(), walBytes ? 3u : 1u);  // with its log (and log index) if it had one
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
    EXPECT_EQ(log.lines().size(), 1u);
  }
  EXPECT_EQ(readBytes(file("blocker")), "not a folder");
  EXPECT_TRUE(fs::exists(file("taken/progress.db/inside")));
}

TEST_F(ProgressStoreFile, AFailingDiskKeepsValuesInMemoryLogsOnceAndCatchesUpWhenItRecovers) {
  // The child's file size limit drops to zero, which fails every write the way a full disk
  // does. Exit codes say which promise broke.
  enum Broke { kNone, kNotPersistent, kValueLost, kLoggedWrongly, kStillFailing };
  const std::string path = file();
  const int status = runInChild([&] {
    Log log;
    auto* store = ProgressStore::open(path, log).release();
    if (!store->persistent()) _exit(kNotPersistent);
    store->setInt("before", 1);
    store->flush();  // the log file is now empty, so the next write must grow it

    signal(SIGXFSZ, SIG_IGN);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    rlimit full = normal;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
    for (int frame = 1; frame <= 60; ++frame) store->setInt("during", frame);
    store->setString("name", "Ana");
    if (store->getInt("during") != 60 || store->getString("name") != "Ana") _exit(kValueLost);
    if (log.lines().size() != 1 || log.lines()[0].find(path) == std::string::npos) {
      _exit(kLoggedWrongly);
    }

    setrlimit(RLIMIT_FSIZE, &normal);
    store->setInt("after", 3);
    if (log.lines().size() != 1) _exit(kStillFailing);
    _exit(kNone);  // no destructor: what is on disk now is all a reopen will find
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kNone);

  Log log;
  EXPECT_EQ(ProgressStore::open(path, log)->entries(),
            (Entries{{"after", "3"}, {"before", "1"}, {"during", "60"}, {"name", "Ana"}}));
}

// --- defaultPath -----------------------------------------------------------------------------

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
 public:
  void set(const char* name, const char* value) {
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
    EnvironmentGuard env;
    env.set("XDG_DATA_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(ProgressStore::defaultPath(), c.expected);
  }
}

}  // namespace
}  // namespace eng
