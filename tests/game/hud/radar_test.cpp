// The radar on small scenes built in code: where blips land, which targets show, the corner the
// alignment gives, the tint and the two rotations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/load_context.h"
#include "game/hud/FollowHeading.h"
#include "game/hud/RdarSystem.h"
#include "tests/support/case_name.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Draws one picture in every GUI pass, to see what the GUI state is after the radar.
class Painter : public eng::Component {
 public:
  // The rectangle and picture are fixed and no colour is given, so a tint or turn found on this
  // item can only come from the GUI state.
  void onGui() override { rt().gui().image({0, 0, 10, 10}, "painter"); }
  static void describe(eng::Describe<Painter>&) {}
};

// Each has a name, a width and a height in GUI pixels. Half the size is taken off when a blip is
// centred, so expected corners lie 8 pixels before the target's point for the first and 5 for the
// second.
const PixelImage kBlip{"radar_dot", 16, 16};
const PixelImage kOtherBlip{"radar_other", 10, 10};
const PixelImage kBackground{"radar", 64, 64};
const PixelImage kCompass{"radar_compass", 32, 32};

// This fixture keeps the radar in the left top corner at the reference size, where its square is
// 400 x 400 and its centre (200, 200). East adds to x and north takes away from y: a target 50
// east and 60 north has the middle of its blip at (250, 140). The player stands away from the
// origin, so using world positions in place of offsets would give wrong rectangles.
class Radar : public ::testing::Test {
 protected:
  void SetUp() override {
    t.rt().types().add<Painter>("Painter");
    t.rt().loadNow("empty");
    t.rt().setScreen({1280, 800});  // the reference layout: GUI pixels are screen pixels
    player = t.rt().scene().create("Player");
    player->local().position = {10, 0, 20};
    radar = t.rt().scene().create("Radar")->add<RdarSystem>();
    radar->PositionAlignment = RdarSystem::Alignment::LeftTop;
    // Tags and pictures pair up by index, so a test that adds a tag needs a picture at the same
    // place unless the gap is what it checks.
    radar->EnemyTag = {"Enemy"};
    radar->Navtexture = {kBlip};
    radar->Player = player;
  }
  eng::SceneObject* target(eng::Vec3 at, const std::string& tag = "Enemy") {
    eng::SceneObject* o = t.rt().scene().create("Target");
    o->setTag(tag);
    o->local().position = at;
    return o;
  }
  std::vector<eng::DrawItem> drawn(const std::string& texture) { return t.drawn(texture); }
  // The heading comes from the radar's own object, not from the player, so this is the rotation to
  // set.
  void faceYaw(float degrees) {
    radar->object().local().rotation = eng::quatFromEulerDegrees({0, degrees, 0});
  }

  TestRuntime t{testing_support::fixtureData("engine")};
  eng::SceneObject* player = nullptr;
  RdarSystem* radar = nullptr;
};

void expectRect(const eng::Rect& got, const eng::Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.width, want.width, 1e-3);
  EXPECT_NEAR(got.height, want.height, 1e-3);
}

// The rectangle is compared only when shown is true, so the hidden cases leave it empty.
struct BlipCase {
  const char* name;
  eng::Vec3 offset;  // from the player
  float scale;
  float distance;
  bool shown;
  eng::Rect rect;
};

class RadarBlips : public Radar, public ::testing::WithParamInterface<BlipCase> {};

// Two limits apply: the distance in 3D against Distance times Scale, and the blip's outer edge
// against the disc's radius of 200 pixels.
TEST_P(RadarBlips, ATargetShowsWhenInRangeAndWhollyInsideTheDisc) {
  const BlipCase& c = GetParam();
  radar->Scale = c.scale;
  radar->Distance = c.distance;
  target(player->local().position + c.offset);
  t.frames(1);
  std::vector<eng::DrawItem> blips = drawn("radar_dot");
  ASSERT_EQ(blips.size(), c.shown ? 1u : 0u);
  if (c.shown) expectRect(blips[0].rect, c.rect);
}

// The range includes its end, the rim does not: (60, 80) is exactly 100 away and shows, 191 + 8 =
// 199 shows, but 192 + 8 = 200 is hidden. The high target is about 127 away, against 78 on the
// ground. Scale 2 halves offset and blip, so (50, 60) lands at 200 + 25 - 4 = 221 and 200 - 30 - 4
// = 166. Scale 0.5 doubles (30, 40) to (60, 80), keeps the blip at 16 and cuts the range to 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadarBlips,
    ::testing::Values(
        BlipCase{"NorthEastWithinRange", {50, 0, 60}, 1, 100, true, {242, 132, 16, 16}},
        BlipCase{"TheSameHighUpIsOutOfRangeIn3D", {50, 100, 60}, 1, 100, false, {}},
        BlipCase{"ExactlyAtTheRange", {60, 0, 80}, 1, 100, true, {252, 112, 16, 16}},
        BlipCase{"HalfItsWidthShortOfTheRim", {191, 0, 0}, 1, 300, true, {383, 192, 16, 16}},
        BlipCase{"ReachingTheRimExactly", {192, 0, 0}, 1, 300, false, {}},
        BlipCase{"ScaleTwoHalvesPositionsAndBlips", {50, 0, 60}, 2, 100, true, {221, 166, 8, 8}},
        BlipCase{"ScaleTwoDoublesTheRange", {120, 0, 160}, 2, 100, true, {256, 116, 8, 8}},
        BlipCase{
            "ScaleHalfDoublesPositionsNotBlips", {30, 0, 40}, 0.5f, 100, true, {252, 112, 16, 16}},
        BlipCase{"ScaleHalfHalvesTheRange", {50, 0, 60}, 0.5f, 100, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The unlisted tag and the inactive object must add no blip, which leaves two for Enemy. The Boss
// is 10 north of the player, so its picture starts at 200 - 5 = 195 and 200 - 10 - 5 = 185.
TEST_F(Radar, EachTagDrawsItsOwnActiveObjectsWithItsOwnPicture) {
  radar->EnemyTag = {"Enemy", "Boss"};
  radar->Navtexture = {kBlip, kOtherBlip};
  target({20, 0, 20});
  target({30, 0, 20});
  target({10, 0, 30}, "Boss");
  target({10, 0, 40}, "Friend");
  target({40, 0, 20})->setActive(false);
  t.frames(1);
  EXPECT_EQ(drawn("radar_dot").size(), 2u);
  ASSERT_EQ(drawn("radar_other").size(), 1u);
  expectRect(drawn("radar_other")[0].rect, {195, 185, 10, 10});
}

// The radar writes its own object into an empty Player. That object is put where the player
// normally stands, so the offset (50, 60) gives the same rectangle as the first blip case.
TEST_F(Radar, WithoutAPlayerTheRadarCentresOnItsOwnObject) {
  radar->Player = eng::ObjectRef();
  radar->object().local().position = {10, 0, 20};
  target({60, 0, 80});
  t.frames(1);
  EXPECT_EQ(radar->Player.get(), &radar->object());
  ASSERT_EQ(drawn("radar_dot").size(), 1u);
  expectRect(drawn("radar_dot")[0].rect, {242, 132, 16, 16});
}

// Index 1 has a tag but no picture. The radar must not read past the end of Navtexture, must still
// draw Enemy, and must not repeat its report in each of the three frames.
TEST_F(Radar, ATagWithoutAPictureShowsNothingAndIsReportedOnce) {
  radar->EnemyTag = {"Enemy", "Boss"};
  target({20, 0, 20});
  target({10, 0, 30}, "Boss");
  t.frames(3);
  EXPECT_EQ(drawn("radar_dot").size(), 1u);
  int reports = 0;
  for (const std::string& line : t.log.lines()) reports += line.find("RdarSystem") != line.npos;
  EXPECT_EQ(reports, 1);
}

class RadarScale : public Radar, public ::testing::WithParamInterface<float> {};

// Positions are divided by Scale, so zero cannot be used as it stands. The correction is written
// back to the field, not just applied while drawing.
TEST_P(RadarScale, AScaleAtOrBelowZeroBecomesAHundredAtTheNextFrame) {
  radar->Scale = GetParam();
  t.frames(1);
  EXPECT_EQ(radar->Scale, 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, RadarScale, ::testing::Values(-3.0f, 0.0f),
                         testing_support::PrintedName());

using A = RdarSystem::Alignment;

std::string nameOf(A alignment) {
  // The array is indexed by the enum's value, so a new or moved alignment needs the same change
  // here. A value past the last name would read out of bounds.
  constexpr const char* kNames[] = {"None",     "LeftTop",   "RightTop", "LeftBot",
                                    "RightBot", "MiddleTop", "MiddleBot"};  // in the enum's order
  return kNames[int(alignment)];
}

// The corner is the final top-left of the square, with the offset already added.
struct AlignmentCase {
  RdarSystem::Alignment alignment;
  float screenWidth;
  eng::Vec2 offset;
  eng::Vec2 corner;
};

class RadarAlignment : public Radar, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(RadarAlignment, TheAlignmentGivesTheCornerAndTheOffsetIsAdded) {
  const AlignmentCase& c = GetParam();
  t.rt().setScreen({c.screenWidth, 800});
  radar->PositionAlignment = c.alignment;
  radar->PositionOffset = c.offset;
  radar->CompassBackground = kBackground;
  t.frames(1);
  ASSERT_EQ(drawn("radar").size(), 1u);
  expectRect(drawn("radar")[0].rect, {c.corner.x, c.corner.y, 400, 400});
}

// On 1280 x 800 the right edge gives 1280 - 400 + 5 = 885 and the bottom 800 - 400 + 7 = 407. The
// middle is cut to whole pixels: (1281 - 400) / 2 = 440.5 becomes 440. Both middle alignments
// expect y at 400 before the offset.
INSTANTIATE_TEST_SUITE_P(Cases, RadarAlignment,
                         ::testing::Values(AlignmentCase{A::None, 1280, {5, 7}, {5, 7}},
                                           AlignmentCase{A::LeftTop, 1280, {5, 7}, {5, 7}},
                                           AlignmentCase{A::RightTop, 1280, {5, 7}, {885, 7}},
                                           AlignmentCase{A::LeftBot, 1280, {5, 7}, {5, 407}},
                                           AlignmentCase{A::RightBot, 1280, {5, 7}, {885, 407}},
                                           AlignmentCase{A::MiddleTop, 1280, {0, 0}, {440, 400}},
                                           AlignmentCase{A::MiddleTop, 1281, {0, 0}, {440, 400}},
                                           AlignmentCase{A::MiddleBot, 1281, {5, 7}, {445, 407}}),
                         [](const auto& info) {
                           // GoogleTest needs unique names, and MiddleTop runs at two widths, so
                           // the width is part of the name.
                           return nameOf(info.param.alignment) + "On" +
                                  std::to_string(int(info.param.screenWidth)) + "PixelsWide";
                         });

// The drawn rectangle is in screen pixels and describes the square before it is turned.
struct ShapeCase {
  eng::Vec2 screen;
  eng::Insets safe;
  A alignment;
  eng::Rect drawn;
};

class RadarOnAShape : public Radar, public ::testing::WithParamInterface<ShapeCase> {};

// On any screen the square and everything on it scale by the GUI's one factor and keep to the
// corner of the safe area: the blips stay on the picture.
TEST_P(RadarOnAShape, TheRadarScalesByTheGuiFactorAndKeepsToItsCorner) {
  const ShapeCase& c = GetParam();
  t.rt().setScreen(c.screen);
  t.rt().setSafeArea(c.safe);
  radar->PositionAlignment = c.alignment;
  radar->MapRotation = true;
  // Once turned, the square's rect.x and rect.y hold the turned corner, which is why the centre
  // has to be worked out below.
  faceYaw(30);
  radar->CompassBackground = kBackground;
  target({60, 0, 80});
  t.frames(1);
  ASSERT_EQ(drawn("radar").size(), 1u);
  eng::DrawItem square = drawn("radar")[0];
  EXPECT_NEAR(square.rect.width, c.drawn.width, 1e-3);
  EXPECT_NEAR(square.rect.height, c.drawn.height, 1e-3);
  ASSERT_EQ(drawn("radar_dot").size(), 1u);
  eng::Rect blip = drawn("radar_dot")[0].rect;
  // The square is 400 GUI pixels wide, so this is the scale factor: 540 / 400 = 1.35 makes the
  // 16-pixel blip 21.6 wide.
  float k = c.drawn.width / 400;
  EXPECT_NEAR(blip.width, 16 * k, 1e-3);
  // The square turns about its centre, so that centre is where it is unturned.
  eng::Vec2 middle{c.drawn.x + c.drawn.width / 2, c.drawn.y + c.drawn.height / 2};
  float turned = glm::radians(square.rotation);
  eng::Vec2 corner{square.rect.x, square.rect.y};
  eng::Vec2 half{c.drawn.width / 2, c.drawn.height / 2};
  // Half the size, turned by the drawn angle and added to the turned corner, leads back to the
  // centre. Adding it unturned would miss by the 30 degrees.
  eng::Vec2 centre = corner + eng::Vec2{half.x * std::cos(turned) - half.y * std::sin(turned),
                                        half.x * std::sin(turned) + half.y * std::cos(turned)};
  EXPECT_NEAR(centre.x, middle.x, 1e-2);
  EXPECT_NEAR(centre.y, middle.y, 1e-2);
  EXPECT_LT(glm::distance(eng::Vec2{blip.x, blip.y}, middle), c.drawn.width / 2);
}

// The factor is the smaller of width / 1280 and height / 800. For 2400 x 1080 that is 1.35, so the
// square is 540 wide and its right corner is at 2400 - 540 = 1860, or 1740 with the 120 inset. For
// 800 x 480 it is 0.6, and the left edge is 666 - 200 = 466 GUI pixels, which is 279.6 on the
// screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadarOnAShape,
    ::testing::Values(ShapeCase{{2400, 1080}, {}, A::LeftTop, {0, 0, 540, 540}},
                      ShapeCase{{2400, 1080}, {}, A::RightTop, {1860, 0, 540, 540}},
                      ShapeCase{{2400, 1080}, {120, 0, 120, 0}, A::RightTop, {1740, 0, 540, 540}},
                      ShapeCase{{2400, 1080}, {120, 0, 120, 0}, A::LeftTop, {120, 0, 540, 540}},
                      ShapeCase{{1024, 768}, {}, A::RightBot, {704, 448, 320, 320}},
                      // 1333.3 GUI pixels wide: the middle is 666 (whole pixels), drawn at 0.6
                      ShapeCase{{800, 480}, {}, A::MiddleBot, {279.6f, 240, 240, 240}}),
    [](const auto& info) {
      const ShapeCase& c = info.param;
      // LeftTop and RightTop each run at 2400 x 1080 with and without insets, so the suffix is
      // what keeps their names apart.
      bool inset = c.safe.left + c.safe.top + c.safe.right + c.safe.bottom > 0;
      return nameOf(c.alignment) + "On" + std::to_string(int(c.screen.x)) + "x" +
             std::to_string(int(c.screen.y)) + (inset ? "InsideTheSafeArea" : "");
    });

// The first frame settles the corner at 1280 - 400 = 880. The value 9 is outside the enum, and the
// radar must then leave that corner alone and not fall back to zero.
TEST_F(Radar, AnUnknownAlignmentKeepsTheCornerItHad) {
  radar->PositionAlignment = A::RightTop;
  radar->CompassBackground = kBackground;
  t.frames(1);
  radar->PositionAlignment = static_cast<A>(9);
  t.frames(1);
  expectRect(drawn("radar")[0].rect, {880, 0, 400, 400});
}

TEST_F(Radar, EverythingIsTintedAndTheBackgroundLiesOverTheBlips) {
  // The alpha here is 0 and the expected one is 0.3, so the alpha must come from Transparency and
  // only red, green and blue from ColorMult.
  radar->ColorMult = {0.2f, 0.4f, 0.6f, 0.0f};
  radar->Transparency = 0.3f;
  radar->CompassBackground = kBackground;
  radar->NavCompass = kCompass;
  target({20, 0, 20});
  t.frames(1);
  std::vector<std::string> order;
  for (const eng::DrawItem& item : t.rt().gui().drawList()) {
    order.push_back(item.image);
    EXPECT_EQ(item.color, (eng::Color{0.2f, 0.4f, 0.6f, 0.3f})) << item.image;
  }
  // The list is in drawing order and later items cover earlier ones, so the compass lies on top.
  EXPECT_EQ(order, (std::vector<std::string>{"radar_dot", "radar", "radar_compass"}));
}

TEST_F(Radar, NorthUpTheCompassTurnsWithTheYawAndTheBlipsDoNot) {
  radar->NavCompass = kCompass;
  faceYaw(90);
  target({60, 0, 20});  // 50 east of the player
  t.frames(1);
  ASSERT_EQ(drawn("radar_dot").size(), 1u);
  EXPECT_NEAR(drawn("radar_dot")[0].rotation, 0, 1e-3);
  expectRect(drawn("radar_dot")[0].rect, {242, 192, 16, 16});
  eng::DrawItem compass = drawn("radar_compass")[0];
  // Upright, the compass has its corner at (184, 184), which is (-16, -16) from the centre. A turn
  // of 90 degrees on a screen with y pointing down moves that to (16, -16), giving (216, 184).
  EXPECT_NEAR(compass.rotation, 90, 1e-3);
  EXPECT_NEAR(compass.rect.x, 216, 1e-3);  // its top-left corner turned about the centre
  EXPECT_NEAR(compass.rect.y, 184, 1e-3);
}

TEST_F(Radar, HeadingUpTheBlipsTurnSoTheHeadingPointsUpAndTheCompassStaysUpright) {
  radar->NavCompass = kCompass;
  radar->MapRotation = true;
  faceYaw(90);
  target({60, 0, 20});  // 50 east, straight ahead of a radar facing east
  t.frames(1);
  eng::DrawItem blip = drawn("radar_dot")[0];
  // Unturned, the blip's corner would be (242, 192), or (42, -8) from the centre. Turned by -90
  // degrees that becomes (-8, -42), giving (192, 158), with the blip's middle 50 pixels straight
  // above the centre.
  EXPECT_NEAR(blip.rotation, -90, 1e-3);
  EXPECT_NEAR(blip.rect.x, 192, 1e-3);  // the turned top-left corner of a blip above the centre
  EXPECT_NEAR(blip.rect.y, 158, 1e-3);
  eng::DrawItem compass = drawn("radar_compass")[0];
  EXPECT_NEAR(compass.rotation, 0, 1e-3);
  expectRect(compass.rect, {184, 184, 32, 32});
}

// On the HUD the radar's own object does not turn; a FollowHeading on it gives it the view's
// heading, so a zombie straight ahead of the view shows above the centre whichever way it faces.
TEST_F(Radar, OnTheHudItFollowsTheHeadingOfTheViewItIsGiven) {
  eng::SceneObject* view = t.rt().scene().create("View");
  view->local().rotation = eng::quatFromEulerDegrees({-20, 90, 0});  // east, looking up
  // One frame has to be enough both to copy the heading to the radar's object and to draw with it,
  // or the blips would trail the view.
  auto* follow = radar->object().add<FollowHeading>();
  follow->target = view;
  radar->MapRotation = true;
  target({60, 0, 20});  // 50 east of the player
  t.frames(1);
  eng::Vec3 heading = eng::eulerDegreesFromQuat(radar->object().worldRotation());
  EXPECT_NEAR(heading.x, 0, 1e-3) << "level: the view's pitch stays out";
  EXPECT_NEAR(heading.y, 90, 1e-3);
  eng::DrawItem blip = drawn("radar_dot")[0];
  EXPECT_NEAR(blip.rect.x, 192, 1e-3);  // above the centre, as in the heading-up case
  EXPECT_NEAR(blip.rect.y, 158, 1e-3);

  follow->target = eng::ObjectRef();
  // The view turns to 10 degrees after the target is cleared, so a radar still following it would
  // read 10 and not 90.
  view->local().rotation = eng::quatFromEulerDegrees({0, 10, 0});
  t.frames(1);
  EXPECT_NEAR(eng::eulerDegreesFromQuat(radar->object().worldRotation()).y, 90, 1e-3)
      << "without a target it keeps the last heading";
}

// Tint and rotation are GUI state that outlives a single draw call, so what the radar sets must
// not reach the next component that draws.
TEST_F(Radar, WhatIsDrawnAfterTheRadarIsNeitherTintedNorTurned) {
  radar->MapRotation = false;
  faceYaw(45);
  t.rt().scene().create("After")->add<Painter>();
  t.frames(1);
  ASSERT_EQ(drawn("painter").size(), 1u);
  EXPECT_EQ(drawn("painter")[0].color, (eng::Color{1, 1, 1, 1}));
  EXPECT_NEAR(drawn("painter")[0].rotation, 0, 1e-3);
  expectRect(drawn("painter")[0].rect, {0, 0, 10, 10});
}

// Show stops only the drawing. The frame still corrects Scale and fills in Player, so code that
// reads either field gets usable values while the radar is hidden.
TEST_F(Radar, HiddenItDrawsNothingButStillPlacesItself) {
  radar->Show = false;
  radar->Scale = -3;
  radar->Player = eng::ObjectRef();
  radar->CompassBackground = kBackground;
  target({20, 0, 20});
  t.frames(1);
  EXPECT_TRUE(t.rt().gui().drawList().empty());
  EXPECT_EQ(radar->Scale, 100);
  EXPECT_EQ(radar->Player.get(), &radar->object());
}

// Null stands for no picture and makes the image test false, even when it held one before. Each
// bad text breaks one rule: a bare string, no size, a size with one number, and an unknown key.
TEST_F(Radar, APictureInASceneFileNeedsItsSizeOrNull) {
  eng::LoadContext ctx(nullptr, "test.json");
  PixelImage image;
  eng::FieldCodec<PixelImage>::read(image, eng::Json::parse(R"({"texture": "a", "size": [3, 4]})"),
                                    ctx);
  EXPECT_EQ(eng::FieldCodec<PixelImage>::print(image), "a 3x4");
  eng::FieldCodec<PixelImage>::read(image, eng::Json(nullptr), ctx);
  EXPECT_FALSE(image);
  for (const char* bad : {R"("a")", R"({"texture": "a"})", R"({"texture": "a", "size": [3]})",
                          R"({"texture": "a", "size": [3, 4], "extra": 1})"})
    EXPECT_THROW(eng::FieldCodec<PixelImage>::read(image, eng::Json::parse(bad), ctx),
                 eng::SceneError)
        << bad;
}

}  // namespace

namespace {

// On a real map, a note a few steps away shows as its own blip beside the compass in the
// radar's middle, not under it where the player stands.
TEST(RadarOnAMap, ANoteAFewStepsAwayShowsClearOfTheCompass) {
  // The default runtime is used here, not the engine fixture the other tests load, because level2
  // is a real map.
  TestRuntime t;
  t.rt().loadNow("level2");
  t.frames(2);
  eng::SceneObject* note = t.rt().scene().find("Notes/Note1");
  eng::SceneObject* player = t.rt().scene().find("Player");
  ASSERT_NE(note, nullptr);
  // The player is put 6 south of the note, so the blip belongs north of the centre. At a Scale of
  // 1 it would be just 6 GUI pixels away, so the clearance checked below depends on the Scale the
  // map sets.
  player->setWorldPosition(note->worldPosition() + eng::Vec3(0, 0, -6));
  t.frames(1);
  const eng::DrawItem *blip = nullptr, *compass = nullptr;
  for (const eng::DrawItem& item : t.rt().gui().drawList()) {
    if (item.image == "note") blip = &item;
    if (item.image == "radar_compass") compass = &item;
  }
  // Both pointers stay null when their picture is not drawn, so these checks must come before the
  // rectangles are read.
  ASSERT_NE(blip, nullptr) << "the note is on the radar";
  ASSERT_NE(compass, nullptr);
  eng::Vec2 middle{compass->rect.x + compass->rect.width / 2,
                   compass->rect.y + compass->rect.height / 2};
  eng::Vec2 at{blip->rect.x + blip->rect.width / 2, blip->rect.y + blip->rect.height / 2};
  // Half the compass's width serves as its radius and only the blip's middle is compared, so the
  // edges of the two pictures may still overlap.
  EXPECT_GT(glm::distance(at, middle), compass->rect.width / 2)
      << "the blip's middle lies outside the compass";
}

}  // namespace
