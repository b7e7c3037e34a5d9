// The input map's control bindings and drag scale, the held state between frames, the
// one-frame pointer capture, and the game's own map checked against the names its controls read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tests/support/test_runtime.h"

namespace {

TEST(InputMapFile, ReadsControlBindingsAndTheDragScale) {
  eng::InputMap map = eng::InputMap::parse(R"({"buttons": {"Fire": ["Mouse Left"]}, "axes": {},
      "touches": {"Fire": "Canvas/Controls/Fire"}, "pointerDragScale": 0.5})",
                                           "map.json");
  EXPECT_EQ(map.touches.at("Fire"), "Canvas/Controls/Fire");
  EXPECT_EQ(map.pointerDragScale, 0.5f);

  // "touches" and "pointerDragScale" may be left out, while "buttons" and "axes" are required, as
  // the refusals below show.
  eng::InputMap plain = eng::InputMap::parse(R"({"buttons": {}, "axes": {}})", "plain.json");
  EXPECT_TRUE(plain.touches.empty());
  EXPECT_EQ(plain.pointerDragScale, 1) << "a map without a scale drags pixel for pixel";
}

struct BadMap {
  std::string text;
  const char* refusal;  // what follows "broken.json: "
};

TEST(InputMapFile, RefusesMistakesNamingTheFileAndTheEntry) {
  // A fragment without its outer braces, spliced into the cases that need a known button. It lets
  // the parser get past "buttons" and "axes" to the mistake under test.
  const std::string fire = R"("buttons": {"Fire": ["Mouse Left"]}, "axes": {})";
  // Each row holds a single mistake, except the one that gives 'Fire' the number 3 with no such
  // button: there the missing button is what gets reported, not the wrong value type.
  const BadMap maps[] = {
      {R"({"axes": {}})", "the map: needs \"buttons\": an object of {BUTTON: [KEY, ...]}"},
      {R"({"buttons": [], "axes": {}})", "\"buttons\": expected an object of {BUTTON: [KEY, ...]}"},
      {R"({"buttons": {"Fire": []}, "axes": {}})", "button 'Fire': binds no key"},
      {R"({"buttons": {"Fire": "Mouse Left"}, "axes": {}})",
       "button 'Fire': expected a list of key names"},
      {R"({"buttons": {"Fire": [""]}, "axes": {}})",
       "button 'Fire': a key name is a non-empty string, not \"\""},
      {R"({"buttons": {}})", "the map: needs \"axes\": an object of {AXIS: {...}}"},
      {R"({"buttons": {}, "axes": {"Mouse X": {"most": -5}}})",
       "axis 'Mouse X': \"most\": expected a number above 0 and up to 1000000, not -5"},
      {R"({"buttons": {}, "axes": {"Look": {"postive": ["D"]}}})",
       "axis 'Look': unknown key 'postive'"},
      {R"({"buttons": {}, "axes": {}, "pointerDragscale": 2})",
       "the map: unknown key 'pointerDragscale'"},
      {"{" + fire + R"(, "touches": {"Fier": "Fire"}})",
       "touch 'Fier': no button of that name in \"buttons\""},
      {R"({"buttons": {}, "axes": {}, "touches": {"Fire": 3}})",
       "touch 'Fire': no button of that name in \"buttons\""},
      {R"({"buttons": {}, "axes": {}, "touches": ["Fire"]})", "\"touches\": expected an object"},
      {"{" + fire + R"(, "pad": {"x": ["Fire", "Relaod"]}})",
       "pad 'x': no button 'Relaod' in \"buttons\""},
      {R"({"buttons": {}, "axes": {}, "pointerDragScale": "fast"})",
       "\"pointerDragScale\": expected a number above 0 and up to 100, not \"fast\""},
      {R"({"buttons": {}, "axes": {}, "pointerDragScale": 1e300})",
       "\"pointerDragScale\": expected a number above 0 and up to 100, not 1e+300"},
      {R"({"buttons": {}, "axes": {}, "pointerDragScale": -5})",
       "\"pointerDragScale\": expected a number above 0 and up to 100, not -5"},
      {"{", "not valid JSON: "},
  };
  for (const BadMap& bad : maps) {
    // This stays in place if parse throws nothing, so a bad map that is accepted fails the
    // comparison below instead of slipping through.
    std::string refusal = "(taken)";
    try {
      eng::InputMap::parse(bad.text, "broken.json");
    } catch (const std::runtime_error& e) {
      refusal = e.what();
    }
    std::string wanted = "broken.json: " + std::string(bad.refusal);
    // Only the start of the message is compared, so a row can leave out the tail. The last one
    // does: what follows "not valid JSON: " is the parser's own wording.
    EXPECT_EQ(refusal.substr(0, wanted.size()), wanted) << bad.text;
  }
  // The counterpart of the refusals: a touch naming a known button is accepted, and so is a scale
  // of exactly 100, because the upper limit is inclusive.
  EXPECT_NO_THROW(eng::InputMap::parse(
      "{" + fire + R"(, "touches": {"Fire": "Fire"}, "pointerDragScale": 100})", "fine.json"));
}

TEST(AxisValues, AreHeldWithinWhatTheMapLetsThemReachAndANonFiniteOneIsNought) {
  eng::InputFeed in;
  // "Stick" gives no "most" and so is held within -1 to 1, while "Wheel" may reach 100 either way.
  in.setMap(eng::InputMap::parse(
      R"({"buttons": {}, "axes": {"Stick": {}, "Wheel": {"most": 100}}})", "map.json"));
  // Pairs of the value fed and the value read back. An oversized finite value is clamped, so -7
  // reads -1, but infinity reads 0 and not 1: a value that isn't finite is discarded before any
  // clamping.
  const std::pair<float, float> stick[] = {
      {0.5f, 0.5f}, {1e30f, 1}, {-7, -1}, {NAN, 0}, {INFINITY, 0}};
  for (auto [fed, seen] : stick) {
    // The axis is read back with no beginFrame in between, so a direct axis value doesn't wait for
    // a snapshot the way keys do.
    in.setAxis("Stick", fed);
    EXPECT_EQ(in.axis("Stick"), seen) << fed;
  }
  in.setAxis("Wheel", 3);
  EXPECT_EQ(in.axis("Wheel"), 3);
  // The limit works on both sides: -1e9 comes back as -100.
  in.setAxis("Wheel", -1e9f);
  EXPECT_EQ(in.axis("Wheel"), -100);
}

TEST(HeldBetweenFrames, FollowsWhatWasFedBeforeTheSnapshotDoes) {
  eng::InputFeed in;
  eng::InputMap map;
  // Two keys for one button; either is enough, and the test holds it with the second alone.
  map.buttons["Fire"] = {"Mouse Left", "Left Ctrl"};
  in.setMap(map);

  in.setKey("Left Ctrl", true);
  // held looks at what has been fed so far, while button answers from the last snapshot, so the
  // two differ until beginFrame runs.
  EXPECT_TRUE(in.held("Fire"));
  EXPECT_FALSE(in.button("Fire")) << "the snapshot changes only at the next frame";
  in.beginFrame();
  EXPECT_TRUE(in.button("Fire"));

  in.setKey("Left Ctrl", false);
  EXPECT_FALSE(in.held("Fire"));
  in.setButton("Fire", true);
  EXPECT_TRUE(in.held("Fire")) << "a button set directly (a trigger) holds it too";
  in.releaseAll();
  EXPECT_FALSE(in.held("Fire"));
  // A name with no binding simply reads as not held; it is not an error.
  EXPECT_FALSE(in.held("Unmapped"));
}

TEST(QuickInput, AFingerDownAndUpBetweenTwoFramesIsSeenInBoth) {
  eng::InputFeed in;
  in.touch(0, eng::TouchPhase::Began, {10, 10});
  in.touch(0, eng::TouchPhase::Moved, {12, 11});
  in.touch(0, eng::TouchPhase::Ended, {12, 11});
  // Began and Moved merge into one entry with the phase Began and the latest position, (12, 11).
  // The Ended fed before the same frame is kept back for the next one, otherwise the game would
  // never see the press.
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, eng::TouchPhase::Began) << "a press that moved still begins";
  EXPECT_EQ(in.touches()[0].position, eng::Vec2(12, 11));
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, eng::TouchPhase::Ended);
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(QuickInput, AKeyOrButtonTappedBetweenTwoFramesGoesDownAndThenUp) {
  eng::InputFeed in;
  in.setKey("Escape", true);
  in.setKey("Escape", false);
  in.setButton("Jump", true);
  in.setButton("Jump", false);
  // Both the press and the release are waiting here. This frame shows the press and the next one
  // the release, so a quick tap still gives one down and one up.
  in.beginFrame();
  EXPECT_TRUE(in.keyDown("Escape"));
  EXPECT_TRUE(in.buttonDown("Jump"));
  in.beginFrame();
  EXPECT_TRUE(in.keyUp("Escape"));
  EXPECT_TRUE(in.buttonUp("Jump"));
  // The contrast to the tap: this press reaches a frame before the release is fed, so the release
  // has nothing to wait for and shows in the very next frame.
  in.setKey("Escape", true);
  in.beginFrame();
  in.setKey("Escape", false);
  in.beginFrame();
  EXPECT_TRUE(in.keyUp("Escape")) << "a key held over a frame lets go at once";
}

TEST(QuickInput, LettingGoOfEverythingDropsWhatHadNotReachedAFrame) {
  eng::InputFeed in;
  in.touch(1, eng::TouchPhase::Began, {1, 1});
  in.beginFrame();
  // Finger 1 has already been shown to the game, finger 2 and W have not. Letting go of everything
  // must therefore close finger 1 in sight of the game but can forget the other two.
  in.touch(1, eng::TouchPhase::Ended, {1, 1});
  in.touch(2, eng::TouchPhase::Began, {5, 5});
  in.setKey("W", true);
  in.releaseAll();
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].fingerId, 1);
  // The waiting Ended is replaced by Canceled, so the game can tell a finger taken away from one
  // that was lifted.
  EXPECT_EQ(in.touches()[0].phase, eng::TouchPhase::Canceled);
  EXPECT_FALSE(in.key("W"));
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(PointerCapture, LastsTheFrameThatAskedForIt) {
  eng::InputFeed in;
  EXPECT_FALSE(in.pointerCapture());
  in.capturePointer({100, 0, 600, 700});
  // An ASSERT, because the next line dereferences the value and must not do so when it is empty.
  ASSERT_TRUE(in.pointerCapture());
  EXPECT_EQ(*in.pointerCapture(), (eng::Rect{100, 0, 600, 700}));
  in.releaseAll();
  EXPECT_TRUE(in.pointerCapture()) << "letting go of the input is not the game's wish changing";
  in.beginFrame();
  EXPECT_FALSE(in.pointerCapture()) << "a frame that does not ask gives the pointer back";
}

// Every name the player's input hub reads, and whether a player can reach it from the
// keyboard (or mouse) alone; the rest come from a game controller or the mouse wheel.
struct HubName {
  const char* name;
  // Picks the table the name is looked up in: axes when true, buttons when false.
  bool axis;
  // Compared for axes only; a button must have at least one key in any case.
  bool fromKeys;
};

class TheGamesInputMap : public ::testing::TestWithParam<HubName> {
 protected:
  static const eng::InputMap& map() {
    // A function-local static, so the file is read on first use and the same map then serves each
    // parameterised case.
    static const eng::InputMap m =
        eng::InputMap::load(testing_support::readerOf(ZOMBIE_SOURCE_DIR), "assets/input.json");
    return m;
  }
};

TEST_P(TheGamesInputMap, NamesWhatTheHubReads) {
  const HubName& n = GetParam();
  if (n.axis) {
    ASSERT_TRUE(map().axes.count(n.name)) << n.name;
    const auto& ends = map().axes.at(n.name);
    // An equality, so it fails in both directions: an axis marked as reachable must have keys at
    // both ends, and one marked as not reachable, such as "Mouse Scroll Wheel", must not. Keys at
    // one end alone count as not reachable.
    EXPECT_EQ(!ends.positive.empty() && !ends.negative.empty(), n.fromKeys) << n.name;
  } else {
    ASSERT_TRUE(map().buttons.count(n.name)) << n.name;
    EXPECT_FALSE(map().buttons.at(n.name).empty()) << n.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PartNames, TheGamesInputMap,
    ::testing::Values(
        HubName{"Joystick Move X", true, true}, HubName{"Joystick Move Y", true, true},
        HubName{"Joystick Look X", true, false}, HubName{"Joystick Look Y", true, false},
        HubName{"Xbox Dpad X", true, false}, HubName{"Xbox Dpad Y", true, false},
        HubName{"Mouse Scroll Wheel", true, false}, HubName{"Jump", false, true},
        HubName{"Crouch", false, true}, HubName{"Prone", false, true},
        HubName{"Sprint", false, true}, HubName{"Lean Left", false, true},
        HubName{"Lean Right", false, true}, HubName{"Holster Weapon", false, true},
        HubName{"Drop Weapon", false, true}, HubName{"Bullet Time", false, true},
        HubName{"Move Object", false, true}, HubName{"Throw Object", false, true},
        HubName{"Help", false, true}, HubName{"Pause", false, true},
        HubName{"Restart", false, true}, HubName{"Exit", false, true},
        HubName{"Select Weapon 1", false, true}, HubName{"Select Weapon 2", false, true},
        HubName{"Select Weapon 3", false, true}, HubName{"Select Weapon 4", false, true},
        HubName{"Select Weapon 5", false, true}, HubName{"Select Weapon 6", false, true},
        HubName{"Select Weapon 7", false, true}, HubName{"Select Weapon 8", false, true},
        HubName{"Select Weapon 9", false, true}, HubName{"Select Weapon 0", false, true}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in a parameterised name, so "Select
      // Weapon 1" becomes "SelectWeapon1". Names must stay distinct once their spaces are gone.
      std::string s = info.param.name;
      std::erase(s, ' ');
      return s;
    });

TEST(TheGamesInputMapControls, EveryHeldControlHasAButtonWithKeys) {
  eng::InputMap map =
      eng::InputMap::load(testing_support::readerOf(ZOMBIE_SOURCE_DIR), "assets/input.json");
  // With no touches the loop below would pass without checking anything.
  ASSERT_FALSE(map.touches.empty());
  for (const auto& [button, control] : map.touches) {
    ASSERT_TRUE(map.buttons.count(button)) << button << " presses " << control;
    EXPECT_FALSE(map.buttons.at(button).empty()) << button;
  }
  EXPECT_EQ(map.touches.at("Fire"), "Fire");
  EXPECT_EQ(map.touches.at("Zoom"), "Scope");
  const auto& fire = map.buttons.at("Fire");
  EXPECT_NE(std::find(fire.begin(), fire.end(), "Mouse Left"), fire.end());
  // Stricter than the check on Fire: "Mouse Right" must come first in the list, while "Mouse Left"
  // may stand anywhere in its own.
  EXPECT_EQ(map.buttons.at("Zoom").front(), "Mouse Right");
}

TEST(TheGamesInputMapControls, NoKeyIsBoundTwice) {
  eng::InputMap map =
      eng::InputMap::load(testing_support::readerOf(ZOMBIE_SOURCE_DIR), "assets/input.json");
  std::map<std::string, std::string> owner;
  auto claim = [&](const std::string& key, const std::string& what) {
    // emplace leaves an existing entry alone, so on a clash the iterator still points at the first
    // owner and the message can name both.
    auto [it, fresh] = owner.emplace(key, what);
    EXPECT_TRUE(fresh) << key << " is bound to both " << it->second << " and " << what;
  };
  for (const auto& [button, keys] : map.buttons)
    for (const std::string& k : keys) claim(k, button);
  for (const auto& [axis, ends] : map.axes) {
    // The sign is part of the owner's name, so a key placed on both ends of one axis is reported
    // clearly too.
    for (const std::string& k : ends.positive) claim(k, axis + " +");
    for (const std::string& k : ends.negative) claim(k, axis + " -");
  }
  // Checked last, once owner holds the keys of all buttons and axes.
  EXPECT_FALSE(owner.count("Escape")) << "Escape stays the back key";
}

}  // namespace
