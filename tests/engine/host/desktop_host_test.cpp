// The desktop host: the stand-ins it shows, the video's countdown and reward, the close
// control, the quit flag and what it logs.
#include "engine/host/desktop_host.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace {

using eng::DrawItem;
using Lines = std::vector<std::string>;

// The host's sink writes to `logged`, and the host is built from `log`, so the members must stay
// in this order: they are initialised as declared. Each test gets a fresh host that has had no
// calls and no updates.
class Desktop : public ::testing::Test {
 protected:
  // `seconds` of real time in quarter-second frames, with no input.
  void pass(float seconds) {
    // A quarter is exact in binary, so the steps do not drift: pass(4.75f) runs 19 updates and a
    // further pass(0.25f) makes the twentieth, at exactly five seconds.
    for (float t = 0; t < seconds; t += 0.25f) host.update(0.25f, idle, screen);
  }
  // A new GuiDriver for each call means the list holds only what the host draws in this one frame.
  // Drawing passes no time, so looking at the screen does not move the countdown.
  std::vector<DrawItem> drawn() {
    eng::GuiDriver gui;
    gui.beginFrame();
    host.draw(gui);
    gui.endFrame();
    return gui.drawList();
  }
  // Both fields must match. The default empty image finds plain text, while find("", "button")
  // finds the face of the close control, whose "X" is an item of its own.
  std::optional<DrawItem> find(const std::string& text, const std::string& image = "") {
    for (const DrawItem& d : drawn())
      if (d.text == text && d.image == image) return d;
    return std::nullopt;
  }
  // A click that goes down and comes up at a point given from the top-left, as drawn.
  void clickAt(eng::Vec2 fromTop) {
    // The touch is fed with y measured from the bottom, so a point drawn 40 from the top of the
    // 900-high screen is touched at 860.
    eng::Vec2 p{fromTop.x, screen.y - fromTop.y};
    eng::InputFeed input;
    input.touch(0, eng::TouchPhase::Began, p);
    input.beginFrame();
    // Zero seconds, so a click costs the countdown nothing. Press and release each get their own
    // beginFrame, so the host sees them in two separate updates.
    host.update(0, input, screen);
    input.touch(0, eng::TouchPhase::Ended, p);
    input.beginFrame();
    host.update(0, input, screen);
  }
  void clickClose() {
    std::optional<DrawItem> close = find("", "button");
    // This leaves only clickClose, not the test that called it; the test goes on without a click,
    // and its next check that the host is no longer showing fails too.
    ASSERT_TRUE(close);
    clickAt({close->rect.x + close->rect.width / 2, close->rect.y + close->rect.height / 2});
  }

  Lines logged;
  eng::DesktopHost::Sink log = [this](const std::string& line) { logged.push_back(line); };
  // The window started for trying the ad flows; a plain desktop window is `desktop` below.
  eng::DesktopHost host{log, true};
  eng::InputFeed idle;
  eng::Vec2 screen{1600, 900};
};

TEST_F(Desktop, AFinishedVideoPostsOneRewardAfterFiveSecondsAndCloses) {
  host.call("ShowVideoAD", 1);
  pass(4.75f);
  EXPECT_TRUE(host.showing());
  EXPECT_TRUE(eng::HostInbox::takeMessages(host).empty());
  pass(0.25f);
  EXPECT_FALSE(host.showing());
  std::vector<eng::HostMessage> posted = eng::HostInbox::takeMessages(host);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].object, "AndroidAdsBridge");
  EXPECT_EQ(posted[0].operation, "VideoHandleAds");
  EXPECT_EQ(posted[0].argument, "finished");
  // Twice the video's length again, to show that the finished video does not post a second reward.
  pass(10);
  EXPECT_TRUE(eng::HostInbox::takeMessages(host).empty());
}

TEST_F(Desktop, TheVideoCountsDownWholeSecondsRoundedUp) {
  host.call("ShowVideoAD", 1);
  EXPECT_TRUE(find("Reward in 5"));
  pass(0.25f);
  EXPECT_TRUE(find("Reward in 5"));
  // Four seconds gone in all, so exactly one is left. The check before had 4.75 left, which still
  // reads 5.
  pass(3.75f);
  EXPECT_TRUE(find("Reward in 1"));
}

TEST_F(Desktop, AnInterstitialStaysUpUntilItsCloseControlIsClicked) {
  host.call("ShowChaPing", 1001);
  pass(60);
  EXPECT_TRUE(host.showing());
  clickAt({screen.x / 2, screen.y / 2});
  EXPECT_TRUE(host.showing());
  clickClose();
  EXPECT_FALSE(host.showing());
  EXPECT_TRUE(drawn().empty());
  EXPECT_TRUE(eng::HostInbox::takeMessages(host).empty());
}

TEST_F(Desktop, TheStandInCoversTheScreenWithItsCaptionAndCloseControl) {
  host.call("ShowChaPing", 1000);
  // The screen's size reaches the host through update, so a frame runs before the backdrop is
  // compared with it.
  pass(0.25f);
  std::vector<DrawItem> items = drawn();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].image, "ad_backdrop");
  EXPECT_EQ(items[0].rect, (eng::Rect{0, 0, screen.x, screen.y}));
  EXPECT_EQ(items[1].text, "Advertisement");
  EXPECT_EQ(items[2].image, "button");
  EXPECT_EQ(items[3].text, "X");
  EXPECT_EQ(items[3].rect, items[2].rect);
  EXPECT_GT(items[2].rect.x, screen.x / 2);
  EXPECT_LT(items[2].rect.y, screen.y / 2);
}

TEST_F(Desktop, AVideoClosedEarlyPaysNothing) {
  host.call("ShowVideoAD", 1);
  pass(2);
  clickClose();
  EXPECT_FALSE(host.showing());
  pass(10);
  EXPECT_TRUE(eng::HostInbox::takeMessages(host).empty());
}

TEST_F(Desktop, ARequestWhileAStandInIsUpIsDroppedAndTheVideoKeepsItsReward) {
  host.call("ShowVideoAD", 1);
  pass(1);
  host.call("ShowChaPing", 1001);
  // One of the five seconds is gone, and the dropped request has neither replaced the video nor
  // restarted its count.
  EXPECT_TRUE(find("Reward in 4"));
  pass(4);
  EXPECT_EQ(eng::HostInbox::takeMessages(host).size(), 1u);
  EXPECT_FALSE(host.showing());
  EXPECT_EQ(logged.back(), "[host] ShowChaPing 1001 (dropped: an advertisement is up)");
}

// A desktop has no ad network: a plain window logs the interstitial and shows nothing, while
// the video the player asked for still stands in and pays.
TEST_F(Desktop, APlainWindowShowsNoInterstitialButStillStandsInForTheVideo) {
  // The second argument is left at its default here, which is what keeps interstitials from
  // showing. It shares the fixture's sink, so its lines land in `logged`.
  eng::DesktopHost desktop{log};
  desktop.call("ShowChaPing", 1001);
  EXPECT_FALSE(desktop.showing());
  EXPECT_EQ(logged, Lines{"[host] ShowChaPing 1001"});
  desktop.call("ShowVideoAD", 1);
  EXPECT_TRUE(desktop.showing());
  for (int frame = 0; frame < 20; ++frame) desktop.update(0.25f, idle, screen);
  EXPECT_FALSE(desktop.showing());
  EXPECT_EQ(eng::HostInbox::takeMessages(desktop).size(), 1u);
}

TEST_F(Desktop, OnlyOutGameWithOneAsksToQuit) {
  host.call("OutGame", 0);
  EXPECT_FALSE(host.quitRequested());
  host.call("OutGame", 1);
  EXPECT_TRUE(host.quitRequested());
}

TEST_F(Desktop, EveryCallIsLoggedAndOnlyTheShowCallsShowAnything) {
  host.call("SetHuiTuiID");
  host.call("SetHuiTui");
  host.call("ShowBanner", 0);
  host.call("OutGame", 0);
  EXPECT_FALSE(host.showing());
  host.call("ShowChaPing", 1002);
  EXPECT_EQ(logged, (Lines{"[host] SetHuiTuiID", "[host] SetHuiTui", "[host] ShowBanner 0",
                           "[host] OutGame 0", "[host] ShowChaPing 1002"}));
  EXPECT_TRUE(host.showing());
}

}  // namespace
