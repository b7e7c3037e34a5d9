// The store against a process killed at a random moment: a child writes increments as fast as
// it can and reports each one that returned; the parent kills it with SIGKILL at a random time
// and reopens the file. Nothing acknowledged may be lost, and the file must stay sound.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/progress_store.h"
#include "tests/support/test_folder.h"

namespace {

[[noreturn]] void writeIncrementsForever(const std::string& path, int reportFd) {
  eng::Log log;
  auto store = eng::ProgressStore::open(path, log);
  for (int value = store->getInt("totalpoints") + 1;; ++value) {
    store->setInt("totalpoints", value);
    store->setString("last", std::to_string(value));
    // Acknowledged only once both writes have returned.
    if (write(reportFd, &value, sizeof value) != sizeof value) _exit(1);
  }
}

bool integrityOk(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

TEST(ProgressStoreCrash, AKilledWriterLosesNoAcknowledgedValueInFiftyTrials) {
  const testing_support::TestFolder folder("zombie-store-crash");
  const std::string path = folder.path() + "/progress.db";
  eng::Random random(12345);

  int lastAcknowledged = 0;
  for (int trial = 0; trial < 50; ++trial) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      writeIncrementsForever(path, pipeFds[1]);
    }
    close(pipeFds[1]);
    // Let it run for a random number of acknowledged writes, then kill it mid-stride.
    int wanted = random.range(1, 401);
    int value = 0;
    for (int i = 0; i < wanted && read(pipeFds[0], &value, sizeof value) == sizeof value; ++i)
      lastAcknowledged = value;
    kill(child, SIGKILL);
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) lastAcknowledged = value;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    ASSERT_TRUE(integrityOk(path)) << "trial " << trial;
    eng::Log log;
    auto reopened = eng::ProgressStore::open(path, log);
    EXPECT_GE(reopened->getInt("totalpoints"), lastAcknowledged) << "trial " << trial;
    EXPECT_GE(std::stoi(reopened->getString("last")), lastAcknowledged) << "trial " << trial;
    EXPECT_TRUE(log.lines().empty()) << "trial " << trial << ": " << log.lines().front();
  }
}

}  // namespace
