/*
 * Checks the autoplayer from its command line to whole games. parseRequest makes a Request, play
 * runs it on a runtime and gives an Outcome, and report puts the two into one line; runAutoplay
 * takes the same arguments and answers with an exit status. The closing tests run real maps, the
 * last of them stepping a Bot by hand, one act before each frame.
 */
#include "tools/autoplay/play.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/state/selectionLevel.h"
#include "game/world/HealthPickup.h"
#include "kit/player.h"
#include "tests/support/test_runtime.h"
#include "tools/autoplay/bot.h"

namespace {

using autoplay::Outcome;
using autoplay::Request;

TEST(CommandLines, NameTheMapAndLevelAndMayGiveTheStoreSeedAndLimit) {
  Request r = autoplay::parseRequest(
      {"level3", "2", "--store", "/tmp/s.db", "--seed", "7", "--limit", "120.5"});
  EXPECT_EQ(r.scene, "level3");
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.store, "/tmp/s.db");
  EXPECT_EQ(r.seed, 7u);
  EXPECT_DOUBLE_EQ(r.limitSeconds, 120.5);
  // The scene and the level are enough; the checks below pin what the flags default to.
  Request plain = autoplay::parseRequest({"Level7", "1"});
  EXPECT_FALSE(plain.store);
  EXPECT_EQ(plain.seed, 1u);
  EXPECT_DOUBLE_EQ(plain.limitSeconds, 300);
  EXPECT_EQ(plain.screen, eng::Vec2(1280, 800));
  EXPECT_EQ(plain.safeArea, eng::Insets{});
  EXPECT_FALSE(plain.human);
}

TEST(CommandLines, MayGiveAPhonesScreenAndSafeAreaAsTheGameTakesThemAndAPlayersHands) {
  Request r = autoplay::parseRequest(
      {"level2", "1", "--screen", "2400x1080", "--safe-area", "120,0,120,0", "--human"});
  EXPECT_EQ(r.screen, eng::Vec2(2400, 1080));
  EXPECT_EQ(r.safeArea, (eng::Insets{120, 0, 120, 0}));
  EXPECT_TRUE(r.human);
}

TEST(CommandLines, ThatAreWrongAreRefusedWithTheReason) {
  // Each row breaks one rule: the level must be there and be a number, nothing may follow it but
  // known flags with their values, a limit or screen side of 0 is refused, and the safe area takes
  // four numbers, none negative.
  const std::vector<std::vector<std::string>> bad{{"level1"},
                                                  {"level1", "one"},
                                                  {"level1", "1", "extra"},
                                                  {"level1", "1", "--seed"},
                                                  {"level1", "1", "--limit", "0"},
                                                  {"level1", "1", "--fast"},
                                                  {"level1", "1", "--screen", "2400"},
                                                  {"level1", "1", "--screen", "0x800"},
                                                  {"level1", "1", "--safe-area", "120,0,120"},
                                                  {"level1", "1", "--safe-area", "-1,0,0,0"}};
  for (const auto& args : bad) EXPECT_THROW(autoplay::parseRequest(args), std::invalid_argument);
}

TEST(Reports, AreOneLineWithTheEndTimeKillsAndHitPoints) {
  Request r;
  r.scene = "level1";
  r.level = 2;
  // The time keeps one decimal, 30.64 giving 30.6, and loses it when whole, as the 300 below
  // shows.
  EXPECT_EQ(autoplay::report(r, {Outcome::End::Won, 30.64, 8, 50}),
            "[autoplay] level1 2 won 30.6 kills=8 hp=50");
  EXPECT_EQ(autoplay::report(r, {Outcome::End::Timeout, 300, 0, 80}),
            "[autoplay] level1 2 timeout 300 kills=0 hp=80");
}

TEST(Programs, ExitTwoOnABadCommandLineAndThreeForAMapWithoutAPlayer) {
  std::ostringstream out, err;
  std::string data = testing_support::gameData();
  EXPECT_EQ(autoplay::runAutoplay({"level1"}, data, out, err), 2);
  EXPECT_NE(err.str().find("usage: zombie_autoplay SCENE LEVEL"), std::string::npos);
  // This command line is well formed, so the status is 3 and not 2. err still holds the first
  // run's text, which is why the checks search it and do not compare it.
  EXPECT_EQ(autoplay::runAutoplay({"MainMenu", "1", "--limit", "1"}, data, out, err), 3);
  EXPECT_NE(err.str().find("has no player"), std::string::npos);
}

TEST(Plays, OfTheSameMapAndSeedEndTheSame) {
  Request r;
  r.scene = "level1";
  r.level = 1;
  r.seed = 3;
  testing_support::TestRuntime a, b;
  // Each play has its own runtime, so the second inherits nothing from the first. Comparing the
  // reports compares the end, the time to a tenth of a second, the kills and the hit points.
  Outcome first = autoplay::play(a.rt(), r), second = autoplay::play(b.rt(), r);
  EXPECT_EQ(first.end, Outcome::End::Won);
  EXPECT_EQ(autoplay::report(r, first), autoplay::report(r, second));
}

TEST(Plays, AreOnTheScreenAndSafeAreaAskedFor) {
  Request r;
  r.scene = "level1";
  r.level = 1;
  // Half a second will do, as only the screen and insets are looked at and the outcome is dropped.
  r.limitSeconds = 0.5;
  r.screen = {2400, 1080};
  r.safeArea = {120, 0, 120, 0};
  testing_support::TestRuntime t;
  autoplay::play(t.rt(), r);
  EXPECT_EQ(t.rt().screen(), r.screen);
  EXPECT_EQ(t.rt().layout().insets(), r.safeArea);
}

TEST(Bots, HurtWalkToAHealthPackAimAtItAndPressUse) {
  testing_support::TestRuntime t;
  selectionLevel::currentlvl(t.rt()) = 1;
  t.rt().loadNow("Level7");
  t.frames(1);
  autoplay::Bot bot(t.rt());
  kit::Player& player = *kit::findPlayer(t.rt().scene());
  player.hitPoints = 30;
  size_t packs = t.rt().scene().findComponents<HealthPickup>().size();
  // Stops at the first change of hit points, or after 1800 frames. The pack has to give 25, from
  // 30 to 55; a hit taken on the way would end the loop at another number and fail the check.
  for (int frame = 0; frame < 60 * 30 && player.hitPoints == 30; ++frame) {
    bot.act();
    t.frames(1);
  }
  EXPECT_EQ(player.hitPoints, 55);
  EXPECT_EQ(t.rt().scene().findComponents<HealthPickup>().size(), packs - 1);
}

}  // namespace
