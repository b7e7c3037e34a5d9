// What the player feels: a short strong vibration for a bite, a lighter one for a kill, as the
// runner and the log show each request; none with the setting off, while paused or away.
#include "game/hud/Vibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/haptics.h"
#include "engine/lifecycle/app_lifecycle.h"
#include "game/world/KillEnemey.h"
#include "kit/player.h"
#include "tests/game/settings/settings_fixture.h"

namespace {

using settings_testing::Settings;
using settings_testing::SettingsRuntime;

// Feeds hit points and kill counts to the Vibration component and checks what comes out in the log
// and at the motor. The constructor runs two frames first, so that later changes are measured
// against a state already taken in. bite() and kill() change one value and run one frame, the
// frame in which the component answers.
struct Felt {
  explicit Felt(const Settings& settings = {}) : t("rig", settings) {
    t.rt().scene().find("Player")->add<Vibration>();
    // The callback holds `this`, so a Felt must stay where it was built.
    t.rt().haptics().setMotor([this](float s, float seconds) { played.push_back({s, seconds}); });
    t.frames(2);
  }
  void bite() {
    kit::findPlayer(t.rt().scene())->hitPoints -= 10;
    t.frames(1);
  }
  void kill() {
    KillEnemey::KillEnmey(t.rt()) += 1;
    t.frames(1);
  }
  std::vector<std::string> logged() {
    std::vector<std::string> lines;
    for (const std::string& line : t.log.lines())
      if (line.rfind("[haptic]", 0) == 0) lines.push_back(line);
    return lines;
  }

  SettingsRuntime t;
  std::vector<std::pair<float, float>> played;
};

TEST(Vibration, ABiteIsAShortStrongOneAndAKillALighterOne) {
  Felt f;
  EXPECT_TRUE(f.logged().empty()) << "the first frame only takes the state in";
  f.bite();
  f.kill();
  f.t.frames(3);
  EXPECT_EQ(f.logged(), (std::vector<std::string>{"[haptic] 0.8 0.15", "[haptic] 0.35 0.06"}));
  ASSERT_EQ(f.played.size(), 2u) << "each request reached the motor";
  EXPECT_GT(f.played[0].first, f.played[1].first);
  EXPECT_GT(f.played[0].second, f.played[1].second);
}

TEST(Vibration, NothingWithTheSettingOffWhilePausedOrAway) {
  Felt off({{"vibration", 0}});
  off.bite();
  off.kill();
  EXPECT_TRUE(off.logged().empty());

  Felt paused;
  // The pause gets a frame of its own before the blows, unlike in the test of the pausing blow.
  paused.t.rt().time().setTimeScale(0);
  paused.t.frames(1);
  paused.bite();
  paused.kill();
  EXPECT_TRUE(paused.logged().empty());

  Felt away;
  away.t.rt().lifecycle().raise(eng::AppEvent::Background);
  away.t.frames(1);
  // With the time scale at 1, a pause cannot be what silences this bite.
  away.t.rt().time().setTimeScale(1);
  away.bite();
  EXPECT_TRUE(away.logged().empty());
  EXPECT_TRUE(away.played.empty());
}

TEST(Vibration, TheBlowThatPausesTheGameIsStillFelt) {
  Felt f;
  // Both values change before the same frame, so the component meets the blow and the pause
  // together.
  kit::findPlayer(f.t.rt().scene())->hitPoints = 0;
  f.t.rt().time().setTimeScale(0);  // as the player's death does within the frame
  f.t.frames(1);
  EXPECT_EQ(f.logged(), std::vector<std::string>{"[haptic] 0.8 0.15"});
}

TEST(Haptics, ARequestIsHeldWithinItsLimitsAndANonsenseOneAsksNothing) {
  Felt f;
  eng::Haptics& haptics = f.t.rt().haptics();
  haptics.request(7, 30);
  haptics.request(0, 1);
  haptics.request(0.5f, -1);
  haptics.request(std::nanf(""), 1);
  // Strength 7 and 30 seconds are both cut to 1; zero, negative and NaN requests leave no line.
  EXPECT_EQ(f.logged(), std::vector<std::string>{"[haptic] 1 1"});
}

}  // namespace
