// The ad bridge: its host calls, the host's callbacks, the back key, one bridge per scene, the
// menu's reward button and the selection scene's interstitial.
#include <gtest/gtest.h>

#include <climits>

#include "engine/store/progress_store.h"
#include "game/state/mainmenu.h"
#include "tests/game/ads/ad_fixture.h"

using ads_testing::AdScene;
using ads_testing::joined;
using Lines = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own runtime and an
// empty journal.
class Bridge : public ::testing::Test, public AdScene {};

// The whole call list is compared, not just its last entry: start() runs one frame and three more
// follow, so a second request in any of the four would fail here.
TEST_F(Bridge, AsksForTheHostsPromotionIdOnceWhenItStarts) {
  start("menu");
  t.frames(3);
  EXPECT_EQ(t.host.calls(), Lines{"SetHuiTuiID"});
}

TEST_F(Bridge, TheRewardButtonAsksForRewardedVideoOne) {
  start("menu");
  tap("Canvas/Main/FreePoints");
  EXPECT_EQ(AndroidAdsBridge::ShiPin_Id(t.rt()), 1);
  EXPECT_EQ(t.host.calls().back(), "ShowVideoAD 1");
}

TEST_F(Bridge, EveryFinishedVideoPaysTwoHundredPointsWhateverTheHostSays) {
  t.store->setInt("totalpoints", 50);
  start("menu");
  fromHost("VideoHandleAds", "x");
  EXPECT_EQ(t.store->getInt("totalpoints"), 250);
  // An empty argument pays like "x" does: 250 + 200 = 450.
  fromHost("VideoHandleAds", "");
  EXPECT_EQ(t.store->getInt("totalpoints"), 450);
}

TEST_F(Bridge, AFinishedVideoStopsTheTotalAtTheLargestInsteadOfTurningNegative) {
  // INT_MAX - 150 plus 200 would pass the limit by 50, and INT_MAX has no room at all. The two
  // starting values cover reaching the limit and already standing on it.
  for (int before : {INT_MAX - 150, INT_MAX}) {
    t.store->setInt("totalpoints", before);
    start("menu");
    fromHost("VideoHandleAds", "x");
    EXPECT_EQ(t.store->getInt("totalpoints"), INT_MAX) << "from " << before;
  }
}

TEST_F(Bridge, TheBackKeyTellsTheHostEachTimeAndQuitSaysToLeave) {
  start("menu");
  pressEscape();
  pressEscape();
  // Each press is held for two frames, so two calls for four held frames show that the hub of the
  // count is the key going down, not its being held.
  EXPECT_EQ(hostCount("OutGame 0"), 2);
  EXPECT_EQ(hostCount("OutGame 1"), 0);
  tap("Canvas/Quit/Yes");
  EXPECT_EQ(hostCount("OutGame 1"), 1);
  // Telling the host to leave does not unload anything by itself: a frame later the menu is still
  // the running scene.
  t.frames(1);
  EXPECT_EQ(t.rt().scene().name(), "menu");
}

TEST_F(Bridge, TwoBridgesInOneSceneLeaveTheFirstAndHostCallsHappenOnce) {
  start("bridges");
  auto left = t.rt().scene().findComponents<AndroidAdsBridge>(true);
  // This must stop the test when it fails, because the next lines read left[0].
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->object().name(), "AndroidAdsBridge");
  EXPECT_EQ(bridge(), left[0]);
  // One request for two bridges means that the one removed never got as far as making its own
  // start call.
  EXPECT_EQ(hostCount("SetHuiTuiID"), 1);
  pressEscape();
  EXPECT_EQ(hostCount("OutGame 0"), 1);
}

// The record must not outlive its scene: a bridge compared with a destroyed one would crash
// or remove itself.
TEST_F(Bridge, TheRecordGoesWithItsSceneAndTheNextScenesBridgeTakesOver) {
  start("menu");
  ASSERT_TRUE(AndroidAdsBridge::m_AndroidAdsBridge(t.rt()));
  // A scene without a bridge stands between the two menus, so a record that was still set here
  // could come from nothing but the destroyed scene.
  start("plain");
  EXPECT_FALSE(AndroidAdsBridge::m_AndroidAdsBridge(t.rt()));
  start("menu");
  ASSERT_TRUE(AndroidAdsBridge::m_AndroidAdsBridge(t.rt()));
  EXPECT_EQ(bridge()->object().name(), "AndroidAdsBridge");
  // A bridge that found an old record would take itself for the second one and be marked for
  // removal.
  EXPECT_FALSE(bridge()->object().removalPending());
  tap("Canvas/Main/FreePoints");
  EXPECT_EQ(t.host.calls().back(), "ShowVideoAD 1");
}

TEST_F(Bridge, TheRewardButtonWithoutABridgeLogsAndAsksNothing) {
  start("plain");
  // The menu is built in code on an object named "Menu", which is the name that the expected error
  // line begins with. The empty call list also shows that this scene has no bridge asking for its
  // promotion id.
  eng::SceneObject* menu = t.rt().scene().create("Menu");
  menu->add<mainmenu>();
  menu->callOperation("reward");
  EXPECT_TRUE(t.host.calls().empty());
  EXPECT_EQ(t.logCount("error: Menu: mainmenu.m_AndroidAdsBridge is missing"), 1);
}

TEST_F(Bridge, TheSelectionStartAsksForInterstitial1001BetweenTwoIdLines) {
  start("selection");
  t.frames(3);
  // The fixture adds outstanding host calls to the journal before each log line, so a call
  // standing between two lines really happened between them. The journal covers the load and four
  // frames, so a repeated request or a stray log line would fail too.
  EXPECT_EQ(takeJournal(), (Lines{"log ChaPingId...........1001", "host ShowChaPing 1001",
                                  "log ChaPingId...........1001"}));
  EXPECT_EQ(AndroidAdsBridge::ChaPing_Id(t.rt()), 1001);
}

// One case: the arguments are sent in order, one per frame, and flag is the printed text of the
// bridge's HuiTuiID after the last of them.
struct Report {
  const char* name;
  Lines arguments;
  const char* flag;
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as Report.
void PrintTo(const Report& r, std::ostream* os) {
  *os << joined(r.arguments) << " -> " << r.flag;
}

class PromotionFlag : public Bridge, public ::testing::WithParamInterface<Report> {};

TEST_P(PromotionFlag, OnlyZeroAndOneChangeIt) {
  start("menu");
  for (const std::string& a : GetParam().arguments) fromHost("VideoHandleAds1", a);
  EXPECT_EQ(huiTuiId(), GetParam().flag);
}

// Arguments count as exact text, not as numbers. After "0", the text "01" leaves "0", though read
// as a number it would give 1; after "1", the text " 0" leaves "1", though it would read as 0.
// NoReport fixes the starting value, "0".
INSTANTIATE_TEST_SUITE_P(Cases, PromotionFlag,
                         ::testing::Values(Report{"NoReport", {}, "0"}, Report{"One", {"1"}, "1"},
                                           Report{"OneThenZero", {"1", "0"}, "0"},
                                           Report{"OneThenSeven", {"1", "7"}, "1"},
                                           Report{"OneThenNothing", {"1", ""}, "1"},
                                           Report{"ZeroThenZeroOne", {"0", "01"}, "0"},
                                           Report{"OneThenSpaceZero", {"1", " 0"}, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Operation {
  const char* name;
  Lines journal;
};
void PrintTo(const Operation& o, std::ostream* os) {
  *os << o.name << " -> " << joined(o.journal);
}

class Operations : public Bridge, public ::testing::WithParamInterface<Operation> {};

TEST_P(Operations, EachMakesItsHostCallAfterItsLogLine) {
  start("bridges");
  // Starting the scene already put the promotion id request in the journal. Taking it here leaves
  // just what the operation itself does.
  takeJournal();
  bridge()->object().callOperation(GetParam().name);
  EXPECT_EQ(takeJournal(), GetParam().journal);
}

const std::string kId = "log ChaPingId...........";

// The operations differ in what they write: HengFuClose logs without calling the host, ShiPinShow,
// HuTui, SetHuTui and Quit call it without a log line, and the others do both. ChaPingShow passes
// id 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Operations,
    ::testing::Values(Operation{"ChaPing1000", {kId + "1000", "host ShowChaPing 1000"}},
                      Operation{"ChaPing1001", {kId + "1001", "host ShowChaPing 1001"}},
                      Operation{"ChaPing1002", {kId + "1002", "host ShowChaPing 1002"}},
                      Operation{"ChaPingShow", {kId + "0", "host ShowChaPing 0"}},
                      Operation{"ShiPinShow", {"host ShowVideoAD 0"}},
                      Operation{"HuTui", {"host SetHuiTui"}},
                      Operation{"SetHuTui", {"host SetHuiTuiID"}},
                      Operation{"HengFuShow", {"log HengFuShow...........", "host ShowBanner 0"}},
                      Operation{"HengFuClose", {"log HengFuClose..........."}},
                      Operation{"Quit", {"host OutGame 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
