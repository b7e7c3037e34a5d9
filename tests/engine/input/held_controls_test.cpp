// Buttons that hold an on-screen control down (the input map's "touches"): a finger rests on
// the control from the snapshot that sees the button held to the one that sees it let go,
// whatever fed the button, and the journal hears only what was fed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace {

using eng::TouchPhase;

constexpr eng::Vec2 kFire{1150, 100};

// Records a touch by its id alone, so a finger made from a held button would show up in `heard` if
// it were ever reported.
struct Journal : eng::InputJournal {
  std::vector<std::string> heard;
  void key(const std::string& name, bool down) override {
    heard.push_back("key " + name + (down ? " down" : " up"));
  }
  void button(const std::string& name, bool down) override {
    heard.push_back("button " + name + (down ? " down" : " up"));
  }
  void axis(const std::string& name, float) override { heard.push_back("axis " + name); }
  void gyro(eng::Vec3, eng::DeviceHold) override { heard.push_back("gyro"); }
  void touch(int id, TouchPhase, eng::Vec2) override {
    heard.push_back("touch " + std::to_string(id));
  }
};

// The map ties each button to a key and to the control it holds down. "Zoom" points at "Scope",
// which `locate` does not know, so it stands for a control that is not on screen.
class HeldControls : public ::testing::Test {
 protected:
  HeldControls() {
    eng::InputMap map;
    map.buttons["Fire"] = {"Mouse Left"};
    map.buttons["Zoom"] = {"Mouse Right"};
    map.buttons["Next Weapon"] = {"Tab"};
    map.touches = {{"Fire", "Fire"}, {"Zoom", "Scope"}, {"Next Weapon", "NextWeapon"}};
    in.setMap(map);
  }
  void frame() { in.beginFrame(locate); }
  // Compares positions exactly, which works because a made finger sits at the very point `locate`
  // returned.
  std::optional<TouchPhase> phaseAt(eng::Vec2 at) const {
    for (const eng::Touch& t : in.touches())
      if (t.position == at) return t.phase;
    return std::nullopt;
  }

  eng::InputFeed in;
  // Each return spells out the optional, since a lambda with a deduced return type needs all of
  // them to agree.
  eng::Input::LocateControl locate = [](const std::string& control) {
    if (control == "Fire") return std::optional<eng::Vec2>(kFire);
    if (control == "NextWeapon") return std::optional<eng::Vec2>(eng::Vec2(1200, 760));
    return std::optional<eng::Vec2>();
  };
};

TEST_F(HeldControls, AKeyOrAButtonRestsAFingerOnItsControlUntilLetGo) {
  // Both rounds share one input, so the second also relies on the first having left no finger
  // behind.
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "a button set directly" : "a key of the map");
    auto hold = [&](bool down) {
      byButton ? in.setButton("Fire", down) : in.setKey("Mouse Left", down);
    };
    hold(true);
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, kFire);
    EXPECT_GE(in.touches()[0].fingerId, eng::Input::kHeldControlFinger);
    frame();
    EXPECT_EQ(phaseAt(kFire), TouchPhase::Stationary);
    hold(false);
    frame();
    EXPECT_EQ(phaseAt(kFire), TouchPhase::Ended);
    frame();
    EXPECT_EQ(in.touchCount(), 0);
  }
}

TEST_F(HeldControls, ATapBetweenTwoFramesPressesForOneFrameAndEachButtonHasItsOwnFinger) {
  in.setKey("Tab", true);
  in.setKey("Mouse Left", true);
  // Tab is already up when the first snapshot is taken, yet the tap is not lost: its finger begins
  // in that frame and ends in the next.
  in.setKey("Tab", false);
  frame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_NE(in.touches()[0].fingerId, in.touches()[1].fingerId);
  EXPECT_EQ(phaseAt({1200, 760}), TouchPhase::Began);
  frame();
  EXPECT_EQ(phaseAt({1200, 760}), TouchPhase::Ended);
  EXPECT_EQ(phaseAt(kFire), TouchPhase::Stationary);
}

TEST_F(HeldControls, AControlThatCannotBeFoundIsNotPressedUntilItIs) {
  in.setKey("Mouse Right", true);
  frame();
  EXPECT_EQ(in.touchCount(), 0) << "there is no Scope on screen";
  in.setKey("Mouse Left", true);
  // Without a locator no control can be found, so the held button makes no finger. The press is
  // kept, and the next frame that finds the control reports Began.
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0) << "nothing is on screen without a way to find it";
  frame();
  EXPECT_EQ(phaseAt(kFire), TouchPhase::Began) << "held on, it presses once the control is found";
}

TEST_F(HeldControls, TheJournalHearsTheKeysButNotTheFingersTheyMake) {
  Journal journal;
  in.setJournal(&journal);
  in.setKey("Mouse Left", true);
  frame();
  // The journal hears the key come up as if it had been fed, while the finger is reported as
  // Canceled and not Ended.
  in.releaseAll();
  frame();
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"key Mouse Left down", "key Mouse Left up"}));
  EXPECT_EQ(phaseAt(kFire), TouchPhase::Canceled);
  frame();
  EXPECT_EQ(in.touchCount(), 0);
  in.setKey("Mouse Left", true);
  frame();
  EXPECT_EQ(phaseAt(kFire), TouchPhase::Began) << "after a let-go of everything it presses anew";
  // The journal is a local and the input outlives it, so the pointer is taken back before the
  // journal is destroyed.
  in.setJournal(nullptr);
}

}  // namespace
