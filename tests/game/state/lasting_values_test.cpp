// What the game keeps across scene loads (the chosen level, the two kill counts, the ad
// bridge's ids and record, the sound flags, the game's versions of the kit's operations)
// belongs to one runtime: a second runtime in the same process starts with none of it.
#include <gtest/gtest.h>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "game/ads/AndroidAdsBridge.h"
#include "game/audio/SoundMute.h"
#include "game/audio/sounds.h"
#include "game/missions/PlayerPanels.h"
#include "game/state/selectionLevel.h"
#include "game/world/KillEnemey.h"
#include "game/world/KillHooks.h"
#include "kit/hooks.h"
#include "tests/support/test_runtime.h"

namespace {

using testing_support::TestRuntime;

bool runsTheGamesDeath(eng::Runtime& rt) {
  auto* handler = kit::hooks(rt).playerDied.target<void (*)(kit::Player&)>();
  return handler && *handler == &PlayerPanels::playerDied;
}

TEST(LastingValues, OutliveTheScenesOfTheirRuntimeAndStayOutOfAnother) {
  TestRuntime played;
  played.store->setString("audio1", "off");
  played.rt().loadNow("mymainmenu");
  played.frames(1);
  played.rt().scene().find("Canvas/Mode3/Level4")->get<eng::UiButton>()->tap();
  played.frames(1);
  ASSERT_EQ(played.rt().scene().name(), "level3");
  KillEnemey::KillEnmey(played.rt()) = 7;
  KillHooks::KillEnemy(played.rt()) = 2;
  kit::hooks(played.rt()).playerDied = [](kit::Player&) {};
  played.rt().loadNow("MainMenu");
  played.frames(1);

  TestRuntime fresh;
  fresh.rt().loadNow("splash");
  fresh.frames(1);

  EXPECT_EQ(selectionLevel::currentlvl(played.rt()), 4);
  EXPECT_EQ(selectionLevel::currentlvl(fresh.rt()), 0);
  EXPECT_EQ(AndroidAdsBridge::ChaPing_Id(played.rt()), 1001);
  EXPECT_EQ(AndroidAdsBridge::ChaPing_Id(fresh.rt()), 0);
  EXPECT_EQ(AndroidAdsBridge::ShiPin_Id(fresh.rt()), 0);
  EXPECT_TRUE(AndroidAdsBridge::m_AndroidAdsBridge(played.rt())) << "the menu's bridge";
  EXPECT_FALSE(AndroidAdsBridge::m_AndroidAdsBridge(fresh.rt()));
  EXPECT_EQ(KillEnemey::KillEnmey(played.rt()), 7);
  EXPECT_EQ(KillEnemey::KillEnmey(fresh.rt()), 0);
  EXPECT_EQ(KillHooks::KillEnemy(played.rt()), 2);
  EXPECT_EQ(KillHooks::KillEnemy(fresh.rt()), 0);
  EXPECT_TRUE(sounds::checkaudio(played.rt())) << "the menu found the sound off";
  EXPECT_FALSE(sounds::checkaudio(fresh.rt()));
  EXPECT_FALSE(SoundMute::checkaudio(fresh.rt()));
  EXPECT_FALSE(runsTheGamesDeath(played.rt()));
  EXPECT_TRUE(runsTheGamesDeath(fresh.rt()));
}

}  // namespace
