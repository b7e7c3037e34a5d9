// The app's life as the engine answers it: events wait for the next frame and come in order,
// going away pauses the map before its clock moves, the sound pause belongs to whoever set
// it, the store's write-ahead log is folded into its main file, a frame gives the store's waiting
// writes their retry, and low memory reaches the sound backend.
#include "engine/lifecycle/app_lifecycle.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_folder.h"
#include "tests/support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using eng::AppEvent;
using testing_support::TestRuntime;

// Pauses the game on "OnFocusLost", as a map does.
struct Pauser : eng::Component {
  int lost = 0;
  void OnFocusLost() {
    ++lost;
    // A time scale of 0 stops the game clock. The component does this itself, so the tests can
    // tell a pause made by the map from one made by the engine.
    rt().time().setTimeScale(0);
  }
  // Ties the method to the name through which the engine calls it; raising Background reaches it
  // this way.
  static void describe(eng::Describe<Pauser>& d) { d.op("OnFocusLost", &Pauser::OnFocusLost); }
};

class AppLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The type is registered before a component of it is added, the scene is loaded before an
    // object is created in it, and one frame runs so that the tests start from a scene that is
    // already going.
    t.rt().types().add<Pauser>("Pauser");
    t.rt().loadNow("empty");
    pauser = t.rt().scene().create("Map")->add<Pauser>();
    t.frames(1);
  }
  eng::AppLifecycleFeed& life() { return t.rt().lifecycle(); }

  TestRuntime t{testing_support::fixtureData("engine")};
  // Points at a component living in the scene of t; the fixture never deletes it.
  Pauser* pauser = nullptr;
};

TEST_F(AppLifecycleTest, RaisedEventsWaitForTheNextFrameAndComeInTheOrderRaised) {
  std::vector<AppEvent> heard;
  life().listen([&](AppEvent e) {
    heard.push_back(e);
    // Raises an event from inside a delivery, to show that it joins the queue for the next frame
    // and not the batch being delivered.
    if (e == AppEvent::LowMemory) life().raise(AppEvent::ContextLost);
  });
  life().raise(AppEvent::Background);
  life().raise(AppEvent::LowMemory);
  life().raise(AppEvent::Foreground);
  // raise on its own changes nothing: no listener has run, the background flag is unset and the
  // map has not been told.
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(life().inBackground());
  EXPECT_EQ(pauser->lost, 0);

  t.frames(1);
  // ContextLost was raised while LowMemory was being delivered, before Foreground had its turn,
  // yet it is missing from this frame's list.
  EXPECT_EQ(heard, (std::vector{AppEvent::Background, AppEvent::LowMemory, AppEvent::Foreground}));
  t.frames(1);
  EXPECT_EQ(heard.back(), AppEvent::ContextLost) << "raised while delivering: the next frame";
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(AppLifecycleTest, TheBackgroundPausesTheMapBeforeItsClockMovesAndForegroundKeepsItPaused) {
  t.rt().input().setKey("W", true);
  t.frames(1);
  // Taken after a frame with W held, so both the clock and the key have a known state before the
  // app goes away.
  double clock = t.rt().time().gameClock();

  life().raise(AppEvent::Background);
  t.frames(1);
  EXPECT_TRUE(life().inBackground());
  EXPECT_EQ(pauser->lost, 1);
  // Exact equality is possible because the event is delivered before time advances: Pauser sets
  // the scale to 0 first, and that same frame then adds nothing.
  EXPECT_EQ(t.rt().time().gameClock(), clock) << "the frame that went away did not advance";
  EXPECT_FALSE(t.rt().input().key("W")) << "held input is let go";
  EXPECT_TRUE(t.rt().audio().paused());

  life().raise(AppEvent::Foreground);
  // Several frames, so that a clock set running again by the return would show a difference.
  t.frames(3);
  EXPECT_FALSE(life().inBackground());
  EXPECT_FALSE(t.rt().audio().paused());
  EXPECT_EQ(t.rt().time().timeScale(), 0) << "the player resumes, not the system";
  EXPECT_EQ(t.rt().time().gameClock(), clock);
}

TEST_F(AppLifecycleTest, TheSoundComesBackOnlyWhenThePlayerIsBackForEveryReasonItWasPaused) {
  enum Step { FocusLost, FocusGained, Background, Foreground };
  struct Case {
    const char* name;
    bool playerMuted;
    // Each step is paired with what paused() must answer after the one frame that follows it.
    std::vector<std::pair<Step, bool>> stepsAndPaused;
  };
  // Lost focus and the background count as separate reasons. In the second case focus returns
  // while the app is still in the background, so the sound stays paused until Foreground clears
  // the last reason.
  const Case cases[] = {
      {"the phone's order: focus, background, foreground, focus",
       false,
       {{FocusLost, true}, {Background, true}, {Foreground, true}, {FocusGained, false}}},
      {"focus comes back before the foreground",
       false,
       {{FocusLost, true}, {Background, true}, {FocusGained, true}, {Foreground, false}}},
      {"background alone", false, {{Background, true}, {Foreground, false}}},
      {"a foreground with no background before it", false, {{Foreground, false}}},
      {"a sound the player switched off stays off",
       true,
       {{Background, true}, {FocusLost, true}, {Foreground, true}, {FocusGained, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new runtime for each case, so that no pause reason or mute is carried over from the one
    // before.
    TestRuntime fresh{testing_support::fixtureData("engine")};
    fresh.rt().loadNow("empty");
    // The player's own pause is set before any step. In the last case it must outlive both system
    // reasons, so the final step still expects true.
    fresh.rt().audio().setPaused(c.playerMuted);
    for (auto [step, paused] : c.stepsAndPaused) {
      if (step == FocusLost || step == FocusGained)
        fresh.rt().lifecycle().focusChanged(step == FocusGained);
      else
        fresh.rt().lifecycle().raise(step == Background ? AppEvent::Background
                                                        : AppEvent::Foreground);
      fresh.frames(1);
      // The step prints as its number in the enum, from 0 for FocusLost to 3 for Foreground.
      EXPECT_EQ(fresh.rt().audio().paused(), paused) << "after step " << step;
    }
  }
}

TEST_F(AppLifecycleTest, LowMemoryAsksTheSoundToDropWhatItCanMakeAgainAndTheGameGoesOn) {
  life().raise(AppEvent::LowMemory);
  t.frames(1);
  EXPECT_EQ(t.audio.cacheDrops(), 1);
  EXPECT_EQ(t.rt().time().timeScale(), 1);
  EXPECT_EQ(pauser->lost, 0) << "low memory is no reason to pause";
}

TEST(AppEventNames, EachEventHasTheNameScriptsUseAndNothingElseIsOne) {
  for (AppEvent e : {AppEvent::Background, AppEvent::Foreground, AppEvent::LowMemory,
                     AppEvent::Terminating, AppEvent::ContextLost})
    EXPECT_EQ(eng::appEventNamed(eng::appEventName(e)), e) << eng::appEventName(e);
  // One name is spelled out, since the round trip above would pass with any set of distinct names.
  EXPECT_EQ(eng::appEventName(AppEvent::LowMemory), std::string("lowmemory"));
  // Matching is exact: a capital letter or an added space is enough for a name to be refused.
  for (const char* bad : {"", "Background", "low memory", "pause"})
    EXPECT_FALSE(eng::appEventNamed(bad)) << bad;
}

// The store in a real file: every write is already in its write-ahead log; going away and
// terminating fold that log into the main file, so the main file alone holds every value.
class StoreCheckpoint : public ::testing::TestWithParam<AppEvent> {
 protected:
  void SetUp() override {
    t = std::make_unique<TestRuntime>(
        testing_support::fixtureData("engine"),
        eng::ProgressStore::open((dir / "progress.db").string(), log));
    t->rt().loadNow("empty");
  }
  // What a second handle sees when it has the main file and nothing else.
  std::vector<std::pair<std::string, std::string>> mainFileAlone() {
    // SQLite looks for a write-ahead log beside the database under the same name plus "-wal".
    // Under the name alone.db the copy has none, so only what is in the main file can be read.
    fs::path copy = dir / "alone.db";
    // The test calls this twice, and copy_file fails when its target already exists.
    fs::remove(copy);
    fs::copy_file(dir / "progress.db", copy);
    eng::Log quiet;
    return eng::ProgressStore::open(copy.string(), quiet)->entries();
  }

  // Members are destroyed in reverse order, so the runtime and its store go first, then the log
  // the store was opened with, and the folder last. Moving t above these would break that.
  const testing_support::TestFolder folder{"zombie-checkpoint"};
  const fs::path dir = folder.path();
  eng::Log log;
  std::unique_ptr<TestRuntime> t;
};

TEST_P(StoreCheckpoint, FoldsEveryWriteIntoTheMainFile) {
  eng::ProgressStore& store = t->rt().store();
  // Without a store backed by a file, the checks on the main file would mean nothing.
  ASSERT_TRUE(store.persistent());
  store.setInt("Level2", 1);
  store.setString("name", "Ash");
  store.setInt("points", 120);
  const std::vector<std::pair<std::string, std::string>> written = {
      {"Level2", "1"}, {"name", "Ash"}, {"points", "120"}};
  EXPECT_TRUE(mainFileAlone().empty()) << "before: the writes are in the log only";

  t->rt().lifecycle().raise(GetParam());
  t->frames(1);
  // file_size throws when the file is missing, so the log has to be still there and cut to zero
  // length.
  EXPECT_EQ(fs::file_size(dir / "progress.db-wal"), 0u) << "the log is emptied";
  EXPECT_EQ(mainFileAlone(), written);
  // The open store must answer as before; folding the log changes where the values are kept, not
  // what they are.
  EXPECT_EQ(store.entries(), written);
}

INSTANTIATE_TEST_SUITE_P(AwayAndTerminating, StoreCheckpoint,
                         ::testing::Values(AppEvent::Background, AppEvent::Terminating),
                         [](const auto& info) {
                           return std::string(eng::appEventName(info.param));
                         });

// Another program holds the file while the game writes: the write waits in memory, and a frame
// after the lock is gone saves it with no further write.
TEST(StoreRetry, AFrameSavesAWriteThatWaitedForAnotherProgramsLock) {
  const testing_support::TestFolder folder("zombie-store-retry");
  const std::string path = folder.path() + "/progress.db";
  eng::Log log;
  TestRuntime t(testing_support::fixtureData("engine"),
                eng::ProgressStore::open(path, log, std::chrono::milliseconds(0)));
  t.rt().loadNow("empty");
  // Saved before the lock is taken, so that 10 on disk later means the write of 120 has not
  // arrived.
  t.rt().store().setInt("points", 10);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once, so the store cannot commit until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  t.rt().store().setInt("points", 120);
  auto pointsOnDisk = [&] {
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(other, "SELECT int_value FROM progress WHERE key = 'points'", -1, &read,
                       nullptr);
    // -1 stands for a missing row, which keeps it apart from both 10 and 120.
    const int points = sqlite3_step(read) == SQLITE_ROW ? sqlite3_column_int(read, 0) : -1;
    // sqlite3_close refuses a connection that still has unfinished statements, so each read
    // finalizes its own.
    sqlite3_finalize(read);
    return points;
  };
  EXPECT_EQ(pointsOnDisk(), 10);
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);

  // No setter is called after the lock is gone, so the frame alone must have saved the waiting
  // value.
  t.frames(1);
  EXPECT_EQ(pointsOnDisk(), 120);
  sqlite3_close(other);
}

}  // namespace
