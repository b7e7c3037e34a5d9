// The mode and level selection on the game's own scene file: the interstitial at its start,
// the locks opened by the unlock keys, the marks of the levels and modes won, the mode panels
// and the level buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "game/state/WonMarks.h"
#include "game/state/selectionLevel.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Drives the loaded "mymainmenu" scene through its component and buttons, then checks the locks,
// captions, log lines, host calls and the scene that follows. Each test has its own runtime in the
// fixture. Whatever the scene must find at its start, such as a stored key or a shortened lock
// list, has to be in place before the first frame: start() runs that frame, while load() stops
// short of it. The lock helpers turn the six lists into "mode:level" strings, so one comparison
// covers the whole state.
const std::string kInterstitialLine = "ChaPingId...........1001";

class Selection : public ::testing::Test {
 protected:
  // Loads the scene; its start runs with the first frame.
  selectionLevel& load() {
    t.rt().loadNow("mymainmenu");
    return *t.rt().scene().find("Selection")->get<selectionLevel>();
  }
  // Locks, marks and log lines can be checked once this returns, so store keys have to be written
  // before the call.
  selectionLevel& start() {
    selectionLevel& s = load();
    t.frames(1);
    return s;
  }
  // Presses the button directly, without touch input or a position, so a test need not open the
  // panel first. The path must lead to an object with a button, because neither pointer is
  // checked.
  void tap(const std::string& path) { t.rt().scene().find(path)->get<eng::UiButton>()->tap(); }
  // Takes a mode from 1 to 6 without a range check and returns the scene's own list, not a copy.
  static const std::vector<eng::ObjectRef>& locksOf(const selectionLevel& s, int mode) {
    const std::vector<eng::ObjectRef>* all[] = {&s.mode1locks, &s.mode2locks, &s.mode3locks,
                                                &s.mode4locks, &s.mode5locks, &s.mode6locks};
    return *all[mode - 1];
  }
  // "m:n" for every lock the scene still shows, mode 1 to 6, level 1 to 5.
  static std::vector<std::string> shownLocks(const selectionLevel& s) {
    std::vector<std::string> shown;
    // Goes by each lock's own flag, so a lock in a closed panel still counts as shown. A list with
    // fewer than five entries makes at() throw.
    for (int mode = 1; mode <= 6; ++mode)
      for (int level = 1; level <= 5; ++level)
        if (locksOf(s, mode).at(level - 1)->activeSelf())
          shown.push_back(std::to_string(mode) + ":" + std::to_string(level));
    return shown;
  }
  // Builds the 30 strings from "1:1" to "6:5" in the order shownLocks uses, since the vectors are
  // compared element by element.
  static std::vector<std::string> allLocks() {
    std::vector<std::string> all;
    for (int mode = 1; mode <= 6; ++mode)
      for (int level = 1; level <= 5; ++level)
        all.push_back(std::to_string(mode) + ":" + std::to_string(level));
    return all;
  }
  TestRuntime t;
};

TEST_F(Selection, AnEmptyStoreKeepsEveryLockAndOnlyAsksForTheInterstitial) {
  selectionLevel& s = start();
  EXPECT_EQ(shownLocks(s), allLocks());
  // Compares the whole log, so a single extra line, such as an error about a missing lock, fails
  // the test.
  EXPECT_EQ(t.log.lines(), (std::vector<std::string>{kInterstitialLine, kInterstitialLine}));
  EXPECT_EQ(t.host.calls(), (std::vector<std::string>{"ShowChaPing 1001", "SetHuiTuiID"}));
}

TEST_F(Selection, EveryLockIsADistinctObjectOfItsModesPanel) {
  selectionLevel& s = load();
  // Holds the objects met so far in all modes; one object wired into two lists would be opened by
  // two different keys.
  std::vector<eng::SceneObject*> seen;
  for (int mode = 1; mode <= 6; ++mode) {
    ASSERT_EQ(locksOf(s, mode).size(), 5u);
    for (const eng::ObjectRef& lock : locksOf(s, mode)) {
      // rfind with position 0 matches only at the start of the path, and the closing slash keeps
      // "Mode1" from matching a longer name such as "Mode10".
      EXPECT_EQ(lock->path().rfind("Canvas/Mode" + std::to_string(mode) + "/", 0), 0u)
          << lock->path();
      EXPECT_EQ(std::count(seen.begin(), seen.end(), lock.get()), 0) << lock->path();
      seen.push_back(lock.get());
    }
  }
}

TEST_F(Selection, TheSceneStartsWithTheTimeScaleAtOne) {
  // Set to 0 before the load, so the 1 read afterwards cannot be a value that was simply left
  // alone.
  t.rt().time().setTimeScale(0);
  start();
  EXPECT_EQ(t.rt().time().timeScale(), 1);
}

// The key is a borrowed pointer, so its text must outlive the test parameters; everyUnlockKey
// keeps it in a static list.
struct UnlockKey {
  const char* key;
  int mode;
  int level;
};

class EachUnlockKey : public Selection, public ::testing::WithParamInterface<UnlockKey> {};

TEST_P(EachUnlockKey, OpensTheLockOfItsOwnModeAndLevelAndNoOther) {
  t.store->setInt(GetParam().key, 1);
  selectionLevel& s = start();
  std::vector<std::string> want = allLocks();
  // Leaves 29 of the 30 locks, so a key that opens nothing, the wrong lock or a second one fails.
  std::erase(want, std::to_string(GetParam().mode) + ":" + std::to_string(GetParam().level));
  EXPECT_EQ(shownLocks(s), want);
}

// Every caption that carries the won mark: "m:n" for a level button, "m" for a mode tile.
std::vector<std::string> marked(eng::Scene& scene) {
  auto hasMark = [](const std::string& text) { return text.ends_with(WonMarks::kMark); };
  std::vector<std::string> found;
  // Puts a mode's tile before its five levels; the expected lists in the tests rely on that order.
  for (int mode = 1; mode <= 6; ++mode) {
    std::string m = std::to_string(mode);
    if (hasMark(scene.find("Canvas/Modes/Mode" + m + "/Number")->get<eng::UiText>()->text))
      found.push_back(m);
    for (int level = 1; level <= 5; ++level) {
      std::string l = std::to_string(level);
      if (hasMark(scene.find("Canvas/Mode" + m + "/Level" + l)->get<eng::UiButton>()->text))
        found.push_back(m + ":" + l);
    }
  }
  return found;
}

// The key "mode5" is the fifth of mode 2, so it expects "2" followed by "2:5", while "mode4"
// expects "2:4" alone.
TEST_P(EachUnlockKey, MarksItsOwnLevelWonAndItsModeOnlyForTheLastLevel) {
  t.store->setInt(GetParam().key, 1);
  start();
  std::string mode = std::to_string(GetParam().mode);
  std::vector<std::string> want = {mode + ":" + std::to_string(GetParam().level)};
  if (GetParam().level == 5) want.insert(want.begin(), mode);
  EXPECT_EQ(marked(t.rt().scene()), want);
}

TEST_F(Selection, NothingWonMarksNothing) {
  // This key belongs to level 3 of mode 2; a check for any non-zero value would mark that level.
  t.store->setInt("mode3", 2);
  start();
  EXPECT_TRUE(marked(t.rt().scene()).empty()) << "only a key of exactly 1 is a win";
}

std::vector<UnlockKey> everyUnlockKey() {
  // Static, and filled completely before any pointer is taken, because the parameters keep c_str()
  // pointers into these strings.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int level = 1; level <= 5; ++level) n.push_back("levelComplete" + std::to_string(level));
    // The number in these names is a level of mode 2, not a mode. The order of the three groups
    // matters, since mode and level are worked out from the position in the list.
    for (int level = 1; level <= 5; ++level) n.push_back("mode" + std::to_string(level));
    for (int mode = 3; mode <= 6; ++mode)
      for (int level = 1; level <= 5; ++level)
        n.push_back("mission" + std::to_string(mode) + "lock" + std::to_string(level));
    return n;
  }();
  std::vector<UnlockKey> keys;
  // Five names make one mode: "mission4lock2" is at index 16, which gives mode 16 / 5 + 1 = 4 and
  // level 16 % 5 + 1 = 2.
  for (size_t i = 0; i < names.size(); ++i)
    keys.push_back({names[i].c_str(), static_cast<int>(i / 5) + 1, static_cast<int>(i % 5) + 1});
  return keys;
}

INSTANTIATE_TEST_SUITE_P(Keys, EachUnlockKey, ::testing::ValuesIn(everyUnlockKey()),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(Selection, OnlyAKeyOfExactlyOneOpensALock) {
  t.store->setInt("mission5lock2", 2);
  // Shows that the unlocking did run, so the lock that stays shut does so because of its value of
  // 2.
  t.store->setInt("levelComplete1", 1);
  selectionLevel& s = start();
  EXPECT_TRUE(s.mode5locks[1]->activeSelf());
  EXPECT_FALSE(s.mode1locks[0]->activeSelf());
}

TEST_F(Selection, AWinOpensTheNextLevelOnTheNextVisitAndItStaysOpen) {
  // A pointer rather than a reference, because each start() loads the scene again and the
  // component has to be fetched anew.
  selectionLevel* s = &start();
  EXPECT_TRUE(s->mode3locks[3]->activeSelf());
  t.store->setInt("mission3lock4", 1);
  s = &start();
  EXPECT_FALSE(s->mode3locks[3]->activeSelf());
  // Nothing is written before this third load, so the open lock can come only from the key stored
  // earlier.
  s = &start();
  EXPECT_FALSE(s->mode3locks[3]->activeSelf());
}

// Level 1 is always open; the last level's win has no level to open and clears the mode.
TEST_F(Selection, TheLockALevelsWinRemovesSitsOverTheNextLevelOrTheClearedBadge) {
  selectionLevel& s = load();
  // Entry i belongs to the win of level i + 1 and covers level i + 2: entry 0 covers level 2 and
  // entry 3 covers level 5.
  EXPECT_EQ(s.mode2locks[0].get(), t.rt().scene().find("Canvas/Mode2/Level2Lock"));
  EXPECT_EQ(s.mode2locks[3].get(), t.rt().scene().find("Canvas/Mode2/Level5Lock"));
  EXPECT_EQ(s.mode2locks[4].get(), t.rt().scene().find("Canvas/Mode2/ClearedLock"));
}

// A shut level's number (or a mode's "cleared" badge) must not show through its lock: an opaque
// tile over the whole of it, drawn after it.
TEST_F(Selection, EveryLockHidesTheWholeOfWhatItShutsUnderAnOpaqueTile) {
  selectionLevel& s = start();
  for (int mode = 1; mode <= 6; ++mode) {
    std::string panel = "Canvas/Mode" + std::to_string(mode);
    // The panel has to be active for a frame before its number and tile can be looked up in the
    // draw list.
    t.rt().scene().find(panel)->setActive(true);
    t.frames(1);
    const std::vector<eng::DrawItem>& drawn = t.rt().gui().drawList();
    for (int level = 1; level <= 5; ++level) {
      std::string shut = level < 5 ? "/Level" + std::to_string(level + 1) : "/Cleared";
      const eng::Widget* under = t.rt().scene().find(panel + shut)->get<eng::Widget>();
      auto* tile = locksOf(s, mode).at(level - 1)->child("Shade")->get<eng::UiImage>();
      SCOPED_TRACE(panel + shut);
      EXPECT_EQ(tile->texture, "lock_tile");
      EXPECT_EQ(tile->color.a, 1);
      eng::Rect a = tile->screenRect(), b = under->screenRect();
      EXPECT_TRUE(a.x <= b.x && a.y <= b.y && a.x + a.width >= b.x + b.width &&
                  a.y + a.height >= b.y + b.height);
      auto at = [&](const eng::Rect& r, const std::string& image) {
        return std::find_if(drawn.begin(), drawn.end(), [&](const eng::DrawItem& d) {
          return d.rect == r && d.image == image;
        });
      };
      // Items are listed in drawing order, so the smaller iterator is the one that lies
      // underneath.
      EXPECT_LT(std::find_if(drawn.begin(), drawn.end(),
                             [&](const eng::DrawItem& d) { return d.rect == b; }),
                at(a, "lock_tile"));
    }
    // Closed again so that the next mode's draw list does not hold two mode panels at once.
    t.rt().scene().find(panel)->setActive(false);
  }
}

struct LevelButton {
  int mode;
  const char* map;
};

class EachModesLevelButtons : public Selection,
                              public ::testing::WithParamInterface<LevelButton> {};

TEST_P(EachModesLevelButtons, SetTheLevelLogItAndLoadTheModesMap) {
  std::string panel = "Canvas/Mode" + std::to_string(GetParam().mode);
  for (int level = 1; level <= 5; ++level) {
    // Loads the selection again for each level, because the previous round ended in the mode's
    // map.
    start();
    tap(panel + "/Level" + std::to_string(level));
    EXPECT_EQ(selectionLevel::currentlvl(t.rt()), level);
    EXPECT_EQ(t.log.lines().back(), std::to_string(level));
    EXPECT_EQ(t.rt().scene().name(), "mymainmenu");  // the load waits for the frame's end
    t.frames(1);
    EXPECT_EQ(t.rt().scene().name(), GetParam().map);
  }
}

// Mode 1's map is the one that carries its mission, the only writer of mode 1's unlock keys.
INSTANTIATE_TEST_SUITE_P(Modes, EachModesLevelButtons,
                         ::testing::Values(LevelButton{1, "level1"}, LevelButton{2, "level2"},
                                           LevelButton{3, "level3"}, LevelButton{4, "level4"},
                                           LevelButton{5, "level5"}, LevelButton{6, "level6"}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(Selection, TheChosenLevelOutlivesTheSceneItWasChosenIn) {
  start();
  tap("Canvas/Mode3/Level4");
  t.frames(1);
  // By now two scene loads have followed the tap, the map and this menu, so the level cannot
  // depend on the component that set it.
  t.rt().loadNow("MainMenu");
  t.frames(1);
  EXPECT_EQ(selectionLevel::currentlvl(t.rt()), 4);
}

// The entry is an index into the component's list of modes, and "shows" is the state the operation
// leaves that entry in.
struct PanelOperation {
  const char* operation;
  size_t entry;
  bool shows;
};

class EachPanelOperation : public Selection,
                           public ::testing::WithParamInterface<PanelOperation> {};

TEST_P(EachPanelOperation, ShowsOrHidesItsOwnEntryOfTheModesOnly) {
  selectionLevel& s = start();
  // Puts every entry in the opposite state first, so both an operation that does nothing and one
  // that touches a second entry are noticed. For "backmode" all are shown, and only entry 1 may
  // end up hidden.
  for (const eng::ObjectRef& m : s.modes) m->setActive(!GetParam().shows);
  ASSERT_TRUE(s.call(GetParam().operation));
  for (size_t i = 0; i < s.modes.size(); ++i)
    EXPECT_EQ(s.modes[i]->activeSelf(),
              i == GetParam().entry ? GetParam().shows : !GetParam().shows)
        << "entry " << i;
}

// The hide operations sit one entry after the show operations.
INSTANTIATE_TEST_SUITE_P(
    Operations, EachPanelOperation,
    ::testing::Values(PanelOperation{"mode1", 0, true}, PanelOperation{"mode2", 1, true},
                      PanelOperation{"mode3", 2, true}, PanelOperation{"mode4", 3, true},
                      PanelOperation{"mode5", 4, true}, PanelOperation{"mode6", 5, true},
                      PanelOperation{"backmode", 1, false}, PanelOperation{"backmode1", 2, false},
                      PanelOperation{"backmode2", 3, false}, PanelOperation{"backmode3", 4, false},
                      PanelOperation{"backmode4", 5, false}, PanelOperation{"backmode5", 6, false}),
    [](const auto& info) { return std::string(info.param.operation); });

// Each round ends with the cards back on show, which is the state the next round's tap starts
// from.
TEST_F(Selection, EachModeCardOpensItsPanelAndThePanelClosesBackToTheCards) {
  start();
  for (int mode = 1; mode <= 6; ++mode) {
    std::string panel = "Canvas/Mode" + std::to_string(mode);
    tap("Canvas/Modes/Mode" + std::to_string(mode));
    EXPECT_TRUE(t.rt().scene().find(panel)->activeInHierarchy()) << panel;
    EXPECT_FALSE(t.rt().scene().find("Canvas/Modes")->activeInHierarchy()) << panel;
    tap(panel + "/Close");
    EXPECT_FALSE(t.rt().scene().find(panel)->activeInHierarchy()) << panel;
    EXPECT_TRUE(t.rt().scene().find("Canvas/Modes")->activeInHierarchy()) << panel;
  }
}

TEST_F(Selection, TheBackKeyLoadsTheMainMenu) {
  start();
  t.rt().input().setKey("Escape", true);
  t.frames(1);
  EXPECT_EQ(t.rt().scene().name(), "MainMenu");
}

TEST_F(Selection, APanelOperationWithoutItsEntryIsLoggedAndChangesNothing) {
  selectionLevel& s = start();
  // Leaves entries 0 to 5, while backmode5 works on entry 6.
  s.modes.resize(6);
  s.backmode5();
  s.modes.clear();
  s.mode1();
  EXPECT_EQ(t.log.lines().end()[-2], "error: Selection: selectionLevel.modes[6] is missing");
  EXPECT_EQ(t.log.lines().back(), "error: Selection: selectionLevel.modes[0] is missing");
}

TEST_F(Selection, AMissingLockToOpenStopsTheUnlockingThere) {
  // "mode2" needs entry 1 of mode 2's locks, which survives the cut below; "mode4" needs entry 3,
  // which does not. The mode 3 key comes later in the unlocking, so its lock stays shut although
  // its level is won.
  t.store->setInt("mode2", 1);
  t.store->setInt("mode4", 1);
  t.store->setInt("mission3lock1", 1);
  selectionLevel& s = load();
  // Has to happen between the load and the first frame, since that frame does the unlocking.
  s.mode2locks.resize(3);
  t.frames(1);
  EXPECT_EQ(t.logCount("error: Selection: selectionLevel.mode2locks[3] is missing"), 1);
  EXPECT_TRUE(s.mode3locks[0]->activeSelf());
}

TEST_F(Selection, AMissingLockWhoseLevelIsNotWonIsNeverLookedAt) {
  t.store->setInt("mission3lock1", 1);
  selectionLevel& s = load();
  // No key of mode 2 is stored, so even an empty list causes no error and the unlocking goes on to
  // mode 3.
  s.mode2locks.clear();
  t.frames(1);
  EXPECT_FALSE(s.mode3locks[0]->activeSelf());
  EXPECT_EQ(t.log.lines(), (std::vector<std::string>{kInterstitialLine, kInterstitialLine}));
}

}  // namespace
