// The on-screen controls laid out by the settings: left-handed, sized, faded, and out of sight
// while a game controller plays; the game's own touch-controls template, in the fixture's rig.
#include "engine/gui/controls.h"
#include "game/settings/ControlsLayout.h"

#include <gtest/gtest.h>

#include "game/hud/RdarSystem.h"
#include "game/settings/SettingsApplier.h"
#include "tests/game/settings/settings_fixture.h"

namespace {

using settings_testing::Settings;
using settings_testing::SettingsRuntime;

// Runs the touch-controls template under different settings, screens and inputs, and compares the
// resulting rects, alphas and input values. Many tests build two rigs, one at the defaults as the
// measure and one with the setting under test, and expect an exact relation between them, such as
// a mirror image or a scale factor. Others press fingers, keys or controller buttons to show that
// the controls work where they are now drawn. A rig runs its first frame on construction unless
// told not to, and settings changed later go through the same applier as the game's.
const char* const kButtons[] = {"Fire", "Scope", "Jump", "Reload"};

// Passing false for start leaves the scene as loaded, before a frame has let the layout touch it.
struct Rig {
  explicit Rig(const Settings& settings = {}, eng::Vec2 screen = {1280, 800}, bool start = true)
      : t("rig", settings, false, screen) {
    if (start) t.frames(1);
  }

  eng::ScreenImage& image(const std::string& control) {
    return t.at<eng::ScreenImage>("TouchControls/" + control);
  }
  eng::Rect rect(const std::string& control) { return image(control).pixelRect(); }
  eng::UiText& label(const std::string& control) {
    return t.at<eng::UiText>("TouchControls/" + control + "/Label");
  }
  // Storing the value alone would leave the scene as it was, so the settings are applied at once.
  // Tests can read the result without running a frame.
  void change(const std::string& setting, int value) {
    t.settings().set(setting, value);
    applySettings(t.rt().scene(), t.rt().store());
  }

  // Must stay the first member: the references and the screen size below are initialised from it,
  // in order of declaration.
  SettingsRuntime t;
  InputControl& hub = t.at<InputControl>("Player");
  JoystickCircle& stick = t.at<JoystickCircle>("TouchControls/Joystick");
  // A copy taken at construction, which doesn't follow a later setScreen.
  eng::Vec2 screen = t.rt().screen();
};

eng::Vec2 centre(eng::Rect r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void expectRect(eng::Rect got, eng::Rect want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

// The rect mirrored about the screen's vertical middle.
eng::Rect mirrored(eng::Rect r, float width) {
  // Across a width of 1280, a rect at x 40 that is 300 wide goes to 1280 - 40 - 300 = 940.
  // Mirroring it again gives 40 back.
  return {width - r.x - r.width, r.y, r.width, r.height};
}

// Everything the layout may change, as it stands now.
struct Snapshot {
  std::vector<eng::Vec2> positions;
  std::vector<eng::Rect> insets, labelRects;
  std::vector<float> alphas, fonts;
  eng::Rect area, look, hud;
  eng::Vec2 offset, radarOffset;
  float scale = 0;
  int radarAlignment = 0;

  // Once the joystick has started, its images' own alphas are those of its fades: the ones it
  // fades in to are taken instead.
  static Snapshot of(Rig& r) {
    Snapshot s;
    // Scene order is the same for each snapshot of a rig, so equal positions in the lists mean the
    // same control.
    for (eng::SceneObject* o : r.t.rt().scene().ordered()) {
      // True for paths that don't begin with "TouchControls"; the HUD parts that change sides are
      // read by name further down.
      if (o->path().rfind("TouchControls", 0) != 0) continue;
      if (auto* i = o->get<eng::ScreenImage>()) {
        s.positions.push_back(i->position);
        s.insets.push_back(i->inset);
        s.alphas.push_back(i->color.a);
      }
      if (auto* l = o->get<eng::UiText>()) {
        s.labelRects.push_back(l->rect);
        s.fonts.push_back(l->fontSize);
        s.alphas.push_back(l->color.a);
      }
    }
    if (r.stick.started()) {
      // Relies on the joystick's circle and knob being the first two images under TouchControls.
      // An image placed before them would have its alpha overwritten here instead.
      s.alphas[0] = r.stick.alphaInitialThumbArea;
      s.alphas[1] = r.stick.alphaInitialThumbFinger;
    }
    s.area = r.stick.areaAvailableRatio;
    s.offset = r.stick.touchOffsetRatio;
    s.scale = r.stick.object().local().scale.x;
    s.look = r.hub.lookAreaRatio;
    s.hud = r.t.at<eng::UiSlider>("HUD/Health").rect;
    auto& radar = r.t.at<RdarSystem>("HUD/Radar");
    s.radarAlignment = int(radar.PositionAlignment);
    s.radarOffset = radar.PositionOffset;
    return s;
  }

  // Compares each field, floats included, for exact equality, so a layout that comes back slightly
  // off counts as changed.
  bool operator==(const Snapshot&) const = default;
};

TEST(ControlsLayout, AtTheDefaultsTheControlsKeepTheScenesLayoutAndComeBackToIt) {
  Rig r({}, {1280, 800}, false);
  // Taken before the first frame, so it records the scene's own values and not those the layout
  // has already applied.
  Snapshot scene = Snapshot::of(r);
  r.t.frames(1);
  EXPECT_TRUE(Snapshot::of(r) == scene) << "applied at the defaults";
  r.change("leftHanded", 1);
  r.change("controlSize", 80);
  r.change("controlOpacity", 40);
  EXPECT_FALSE(Snapshot::of(r) == scene);
  r.change("leftHanded", 0);
  r.change("controlSize", 100);
  r.change("controlOpacity", 100);
  // Each change must start from the scene's values. Scaling the last result instead would give 0.8
  // and then 0.8 x 1.0, leaving the controls small at a setting of 100.
  EXPECT_TRUE(Snapshot::of(r) == scene) << "nothing compounds";
  // The area in pixels is worked out from the ratio and isn't in the snapshot, so it is checked
  // apart.
  EXPECT_FLOAT_EQ(r.stick.areaAvailable.x, 0);
}

class LeftHanded : public ::testing::TestWithParam<eng::Vec2> {};

TEST_P(LeftHanded, MirrorsEveryButtonTheJoysticksAreaAndTheLookArea) {
  Rig right({}, GetParam()), left({{"leftHanded", 1}}, GetParam());
  float w = GetParam().x, h = GetParam().y;
  for (const char* b : kButtons) {
    expectRect(left.rect(b), mirrored(right.rect(b), w), b);
    // Label rects are in layout units, so they mirror about the reference width, while the images
    // above mirror about the screen's width in pixels.
    expectRect(left.label(b).rect, mirrored(right.label(b).rect, eng::kReferenceLayout.x), b);
  }
  // The joystick has a quarter of the width and three quarters of the height. On 1280 x 800 that
  // is x 960 to 1280 and y 0 to 600.
  expectRect(left.stick.areaAvailable, {0.75f * w, 0, 0.25f * w, 0.75f * h}, "joystick area");
  expectRect(left.hub.Aiming->AreaTouch, mirrored(right.hub.Aiming->AreaTouch, w), "look area");
  eng::Rect circle = left.rect("Joystick"), restingRight = right.rect("Joystick");
  EXPECT_NEAR(centre(circle).x, w - centre(restingRight).x, 1e-3) << "where it rests";
}

INSTANTIATE_TEST_SUITE_P(Screens, LeftHanded,
                         ::testing::Values(eng::Vec2{1280, 800}, eng::Vec2{1920, 1080},
                                           eng::Vec2{800, 480}),
                         [](const auto& info) {
                           // Gives names such as 1280x800; test names must differ and may hold no
                           // spaces or punctuation.
                           return std::to_string(int(info.param.x)) + "x" +
                                  std::to_string(int(info.param.y));
                         });

TEST(ControlsLayout, LeftHandedTheThumbsFindTheirControlsOnTheOtherSide) {
  Rig r({{"leftHanded", 1}});
  eng::Vec2 fire = centre(r.rect("Fire"));
  // 320 is a quarter of the 1280 pixel width, so FIRE has to be well over on the left.
  EXPECT_LT(fire.x, 320);
  r.t.press(1, fire);
  r.t.frames(1);
  EXPECT_TRUE(r.hub.fireHold);
  r.t.lift(1, fire);

  // x 1100 lies within the mirrored joystick area, which begins at 960, so the stick must claim
  // this finger.
  r.t.press(2, {1100, 200});
  EXPECT_EQ(r.stick.lastFingerId, 2) << "the joystick is on the right";
  r.t.move(2, {1140, 200});
  EXPECT_NEAR(r.stick.outputXY.x, 1, 1e-4);
  r.t.lift(2, {1140, 200});

  r.t.press(3, {1030, 400});
  r.t.move(3, {1040, 400});
  // The look value is the finger's own movement, from 1030 to 1040.
  EXPECT_FLOAT_EQ(r.hub.lookX, 10) << "the look area reaches further right";
}

// A plain mirror would put "next" to the left of "previous". The two therefore trade places as
// well, each taking the mirrored rect of the other, and their labels must go with them.
TEST(ControlsLayout, LeftHandedTheWeaponArrowsStillReadLeftToRight) {
  Rig right, left({{"leftHanded", 1}});
  eng::Rect previous = left.rect("PreviousWeapon"), next = left.rect("NextWeapon");
  EXPECT_LT(previous.x, next.x);
  EXPECT_LT(next.x + next.width, 320) << "both on the left";
  float w = right.screen.x;
  expectRect(previous, mirrored(right.rect("NextWeapon"), w), "previous takes next's mirror");
  expectRect(next, mirrored(right.rect("PreviousWeapon"), w), "next takes previous' mirror");
  EXPECT_LT(left.label("PreviousWeapon").rect.x, left.label("NextWeapon").rect.x);
}

TEST(ControlsLayout, LeftHandedTheHudChangesSidesWithTheWeaponButtons) {
  Rig r({{"leftHanded", 1}});
  expectRect(r.t.at<eng::UiSlider>("HUD/Health").rect, {940, 52, 300, 26}, "health");
  auto& radar = r.t.at<RdarSystem>("HUD/Radar");
  // The radar is placed by a corner and an offset, not a rect, so changing sides means a change to
  // both.
  EXPECT_EQ(radar.PositionAlignment, RdarSystem::Alignment::RightTop);
  EXPECT_EQ(radar.PositionOffset, eng::Vec2(-20, 180));
}

TEST(ControlsLayout, SizeScalesEachButtonAboutItsCentreAndTheJoystickStaysUnderTheThumb) {
  Rig normal, big({{"controlSize", 120}});
  for (const char* b : kButtons) {
    eng::Rect n = normal.rect(b), g = big.rect(b);
    EXPECT_NEAR(g.width, n.width * 1.2f, 1e-3) << b;
    // Growth is shared between both sides: a button 100 pixels wide becomes 120 by gaining 10 on
    // the left and 10 on the right.
    EXPECT_NEAR(centre(g).x, centre(n).x, 1e-3) << b;
    EXPECT_NEAR(centre(g).y, centre(n).y, 1e-3) << b;
    EXPECT_FLOAT_EQ(big.label(b).fontSize, normal.label(b).fontSize * 1.2f) << b;
  }
  EXPECT_FLOAT_EQ(big.stick.radiusThumbArea, normal.stick.radiusThumbArea * 1.2f);
  big.t.press(1, {150, 200});
  // The finger moves 30 across and 40 up, which is 50 pixels. That is inside the enlarged radius
  // of 115.2, so the knob can sit right under it.
  big.t.move(1, {180, 240});
  EXPECT_NEAR(centre(big.rect("Joystick")).x, 150, 1e-3);
  EXPECT_NEAR(centre(big.rect("Joystick")).y, 200, 1e-3);
  EXPECT_NEAR(centre(big.rect("Joystick/Knob")).x, 180, 1e-3);
  EXPECT_NEAR(centre(big.rect("Joystick/Knob")).y, 240, 1e-3);
}

TEST(ControlsLayout, OpacityScalesTheAlphasTheSceneGave) {
  Rig normal, faint({{"controlOpacity", 50}});
  EXPECT_FLOAT_EQ(faint.image("Fire").color.a, normal.image("Fire").color.a * 0.5f);
  EXPECT_FLOAT_EQ(faint.label("Fire").color.a, normal.label("Fire").color.a * 0.5f);
  // The joystick fades its images, so its setting shows in the alpha it fades in to, not in the
  // image's colour at rest.
  EXPECT_FLOAT_EQ(faint.stick.alphaInitialThumbArea, normal.stick.alphaInitialThumbArea * 0.5f);
  faint.t.press(1, {150, 200});
  faint.t.seconds(1);
  // The scene's 0.8 times 0.5; the second of waiting lets the fade finish.
  EXPECT_FLOAT_EQ(faint.image("Joystick").color.a, 0.4f) << "it fades in to the fainter alpha";
}

// One way of giving input. The same function presses and releases it, so the test can check the
// controls both during use and after it.
struct Use {
  const char* what;
  void (*apply)(eng::InputFeed&, bool down);
  bool hides;
  bool padHides = true;  // the setting padHidesControls
};

class PadHidesControls : public ::testing::TestWithParam<Use> {};

// A controller with padHidesControls, and keys whatever the settings, hide the controls; the
// next touch brings them back.
TEST_P(PadHidesControls, AControllerHidesThemAndTheNextTouchBringsThemBack) {
  const Use& use = GetParam();
  Rig r({{"padHidesControls", use.padHides ? 1 : 0}});
  auto& layout = r.t.at<ControlsLayout>("TouchControls");
  use.apply(r.t.rt().input(), true);
  r.t.frames(1);
  EXPECT_EQ(!layout.shown(), use.hides);
  EXPECT_EQ(r.image("Fire").color.a, use.hides ? 0 : 1);
  // The joystick's fade target has to go to zero too, or its next fade would bring it back into
  // sight.
  EXPECT_EQ(r.stick.alphaInitialThumbArea, use.hides ? 0 : 0.8f);
  use.apply(r.t.rt().input(), false);
  r.t.frames(2);
  EXPECT_EQ(!layout.shown(), use.hides) << "still hidden with the controller or keys at rest";
  // No frame runs between this touch and the checks, so the controls must return with the touch
  // itself.
  r.t.press(1, {640, 400});
  EXPECT_TRUE(layout.shown());
  EXPECT_EQ(r.image("Fire").color.a, 1);
}

// The key rows turn padHidesControls off to show that keys hide the controls without it. The mouse
// row expects no change, as motion on the axis alone isn't enough.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PadHidesControls,
    ::testing::Values(
        Use{"RightStick",
            [](eng::InputFeed& in, bool down) { in.setAxis("Joystick Look X", down ? 0.5f : 0); },
            true},
        Use{"LeftStick",
            [](eng::InputFeed& in, bool down) { in.setAxis("Joystick Move Y", down ? 1.f : 0); },
            true},
        Use{"Dpad",
            [](eng::InputFeed& in, bool down) { in.setAxis("Xbox Dpad X", down ? -1.f : 0); },
            true},
        Use{"ButtonA", [](eng::InputFeed& in, bool down) { in.setButton("Jump", down); }, true},
        Use{"WKey", [](eng::InputFeed& in, bool down) { in.setKey("W", down); }, true, false},
        Use{"SpaceKey", [](eng::InputFeed& in, bool down) { in.setKey("Space", down); }, true,
            false},
        // Fire is bound to a held control: the finger put on FIRE for it is not a touch.
        Use{"CtrlKey", [](eng::InputFeed& in, bool down) { in.setKey("Left Ctrl", down); }, true,
            false},
        Use{"MouseMotion",
            [](eng::InputFeed& in, bool down) { in.setAxis("Mouse X", down ? 9.f : 0); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ControlsLayout, TheCapturedMouseHidesThemAsItDragsItsFingerNotAsThatFingerGoesDown) {
  Rig r;
  auto& layout = r.t.at<ControlsLayout>("TouchControls");
  eng::InputFeed& in = r.t.rt().input();
  in.touch(9, eng::TouchPhase::Began, {640, 400}, false);
  r.t.frames(2);
  EXPECT_TRUE(layout.shown()) << "the window puts it down as soon as a map wants the mouse";
  // The finger was already down for two frames without effect, so it is this move of 20 pixels
  // that hides the controls.
  in.touch(9, eng::TouchPhase::Moved, {660, 400}, false);
  r.t.frames(1);
  EXPECT_FALSE(layout.shown());
}

TEST(ControlsLayout, AnAltKeyHeldToClickWithTheMouseShowsTheControls) {
  Rig r;
  auto& layout = r.t.at<ControlsLayout>("TouchControls");
  r.t.rt().input().setKey("W", true);
  r.t.frames(2);
  // Stops the test if W hasn't hidden the controls, since Alt would then have nothing to bring
  // back. W stays held, so Alt must win over it.
  ASSERT_FALSE(layout.shown());
  r.t.rt().input().setKey("Left Alt", true);
  r.t.frames(1);
  EXPECT_TRUE(layout.shown());
}

TEST(ControlsLayout, ByDefaultAControllerLeavesTheControlsInSight) {
  Rig r;
  // The same input as the RightStick row above, but with the setting left at its default.
  r.t.rt().input().setAxis("Joystick Look X", 0.5f);
  r.t.frames(2);
  EXPECT_TRUE(r.t.at<ControlsLayout>("TouchControls").shown());
  EXPECT_EQ(r.image("Fire").color.a, 1);
}

TEST(ControlsLayout, UnseenTheControlsStillTakeTheControllersHeldButtons) {
  Rig r({{"padHidesControls", 1}});
  r.t.rt().input().setButton("Fire", true);
  // Hiding works through alpha and leaves the buttons active, so a finger on the unseen FIRE must
  // still reach it.
  r.t.press(5, centre(r.rect("Fire")));  // the finger the window keeps on a held control
  r.t.frames(1);
  EXPECT_FALSE(r.t.at<ControlsLayout>("TouchControls").shown());
  EXPECT_TRUE(r.hub.fireHold);
}

TEST(ControlsLayout, AChangeMadeWhileTheControlsArePutAwayIsThereWhenTheyComeBack) {
  Rig r;
  // Measured right-handed before the change, to be mirrored for the comparison at the end.
  eng::Rect fire = r.rect("Fire");
  r.t.find("TouchControls").setActive(false);
  r.change("leftHanded", 1);
  r.t.find("TouchControls").setActive(true);
  r.t.frames(1);
  expectRect(r.rect("Fire"), mirrored(fire, r.screen.x), "fire");
  EXPECT_FLOAT_EQ(r.stick.areaAvailable.x, 0.75f * r.screen.x);
}

TEST(ControlsLayout, AMirroredLayoutFollowsTheScreenWhenItsSizeChanges) {
  Rig r({{"leftHanded", 1}});
  r.t.rt().setScreen({1920, 1080});
  r.t.frames(1);
  EXPECT_FLOAT_EQ(r.stick.areaAvailable.x, 0.75f * 1920);
  // A rig built at the new size is the measure: resizing must end in the same layout as starting
  // there.
  Rig fresh({{"leftHanded", 1}}, {1920, 1080});
  EXPECT_NEAR(centre(r.rect("Joystick")).x, centre(fresh.rect("Joystick")).x, 1e-3);
  expectRect(r.hub.Aiming->AreaTouch, fresh.hub.Aiming->AreaTouch, "look area");
}

// On a phone with cutouts the joystick's area is its share of the safe area, and its touch
// offset and radius grow with the layout's factor (1.35 at 2400 x 1080), either hand.
TEST(ControlsLayout, TheJoystickKeepsItsShareOfTheSafeAreaAndTheLayoutsScale) {
  struct Case {
    int leftHanded;
    eng::Rect area;
  };
  // The safe width is 2400 - 120 - 120 = 2160, a quarter of which is 540, and three quarters of
  // 1080 is 810. Right-handed the area starts at the left inset, 120; left-handed it ends at 2280
  // and so starts at 1740.
  for (Case c : {Case{0, {120, 0, 540, 810}}, Case{1, {1740, 0, 540, 810}}}) {
    SCOPED_TRACE(c.leftHanded);
    Rig r({{"leftHanded", c.leftHanded}}, {2400, 1080});
    // The insets arrive after the rig's first frame, so another must run before the area follows
    // them.
    r.t.rt().setSafeArea({120, 0, 120, 0});
    r.t.frames(1);
    expectRect(r.stick.areaAvailable, c.area, "area");
    EXPECT_NEAR(r.stick.touchOffset.x, 32 * 1.35f, 1e-3);
    EXPECT_NEAR(r.stick.touchOffset.y, 32 * 1.35f, 1e-3);
    EXPECT_NEAR(r.stick.radiusThumbArea, 96 * 1.35f, 1e-3);
    eng::Rect circle = r.rect("Joystick");
    // The resting circle must clear both cutouts, between 120 and 2400 - 120 = 2280.
    EXPECT_GE(circle.x, 120);
    EXPECT_LE(circle.x + circle.width, 2280);
  }
}

}  // namespace
