// The look as a thumb feels it on the game's own maps: a drag turns the view by its length in
// dp, so the same length of thumb turns the same angle on every screen size and density, a
// pixel of finger jitter barely moves the view, a swipe across the look area turns a good part
// of a turn, and the settings' look slider spreads that over a useful range.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/controls/InputControl.h"
#include "game/controls/SmoothMouseLook.h"
#include "game/settings/PlayerSettings.h"
#include "game/state/selectionLevel.h"
#include "tests/support/test_runtime.h"

namespace {

constexpr float kMillimetresPerInch = 25.4f;

struct Shape {
  eng::Vec2 screen;
  float dpi;  // 0: as the game assumes it
};

std::string nameOf(const Shape& s);
void PrintTo(const Shape& s, std::ostream* os) {
  *os << nameOf(s);
}

std::string nameOf(const Shape& s) {
  std::ostringstream out;
  out << s.screen.x << "x" << s.screen.y << "At"
      << (s.dpi > 0 ? std::to_string(int(s.dpi)) : "Assumed") << "Dpi";
  return out.str();
}

// A scene with the look's settings as stored, on a screen; on a map (one with a look) the finger
// lands in the middle of the look area.
struct Map {
  explicit Map(const Shape& shape, int lookHorizontal = 100, const std::string& scene = "level2") {
    PlayerSettings(*t.store).set("lookHorizontal", lookHorizontal);
    t.rt().setScreen(shape.screen);
    t.rt().setDpi(shape.dpi);
    selectionLevel::currentlvl(t.rt()) = 1;
    t.rt().loadNow(scene);
    t.frames(2);
    look = t.rt().scene().findComponent<SmoothMouseLook>();
    if (!look) return;
    area = t.rt().scene().findComponent<InputControl>()->Aiming->AreaTouch;
    start = {area.x + area.width / 2, area.y + area.height / 2};
    t.press(2, start);
  }
  // The yaw a drag `pixels` to the right turns, in one frame.
  float turnBy(float pixels) {
    float before = look->rotationX;
    t.touch(2, eng::TouchPhase::Moved, start + eng::Vec2(pixels, 0));
    return look->rotationX - before;
  }

  testing_support::TestRuntime t;
  SmoothMouseLook* look = nullptr;
  eng::Rect area;
  eng::Vec2 start;
};

class LookByThumb : public ::testing::TestWithParam<Shape> {};

TEST_P(LookByThumb, APixelTurnsLittleAndAMillimetreTurnsAsOnEveryScreen) {
  Map map(GetParam());
  float dpi = map.t.rt().layout().dpi();
  float perPixel = map.turnBy(1);
  EXPECT_LT(perPixel, 0.2f) << "a pixel of jitter must not swing the view";
  EXPECT_NEAR(perPixel, map.look->degreesPerPixel(), 1e-5) << "what the bot aims by";
  float perMillimetre = perPixel * dpi / kMillimetresPerInch;
  EXPECT_NEAR(perMillimetre, 0.25f * eng::kDpPerInch / kMillimetresPerInch, 1e-3)
      << "a quarter of a degree a dp, whatever the screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, LookByThumb,
                         ::testing::Values(Shape{{2400, 1080}, 0}, Shape{{2400, 1080}, 420},
                                           Shape{{1280, 800}, 0}, Shape{{1280, 800}, 213},
                                           Shape{{800, 480}, 240}, Shape{{2048, 1536}, 264}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return nameOf(info.param);
                         });

// The issue a player reported, as the runner replays it: at 2400 x 1080, taken as 393 dpi.
TEST(LookByThumbOnAPhone, APixelTurnsATenthOfADegreeAndASwipeAcrossTheAreaAboutTwoFifths) {
  Map map({{2400, 1080}, 0});
  EXPECT_NEAR(map.t.rt().layout().dpi(), 392.7f, 0.1f);
  EXPECT_NEAR(map.turnBy(1), 0.1018519f, 1e-5);
  float swipe = map.look->degreesPerPixel() * map.area.width;
  EXPECT_GE(swipe, 90) << "at least a quarter turn";
  EXPECT_LE(swipe, 180) << "at most a half turn";
}

TEST(LookByThumbOnAPhone, TheLookSliderSpreadsTheSwipeFromAFineToAFastTurn) {
  Map slow({{2400, 1080}, 0}, 25), fast({{2400, 1080}, 0}, 175);
  float slowSwipe = slow.look->degreesPerPixel() * slow.area.width;
  float fastSwipe = fast.look->degreesPerPixel() * fast.area.width;
  EXPECT_LT(slowSwipe, 45) << "fine enough for a far zombie";
  EXPECT_GT(fastSwipe, 225) << "fast enough to turn round in one swipe and a bit";
}

// The same feel on every map, whichever way its view was made.
TEST(LookByThumbOnEveryMap, ADragTurnsAsFarAsOnTheOthers) {
  testing_support::TestRuntime catalog;
  int maps = 0;
  for (int n = 0; n < catalog.rt().catalog().count(); ++n) {
    const std::string& scene = catalog.rt().catalog().name(n);
    Map map({{2400, 1080}, 0}, 100, scene);
    if (!map.look) continue;
    SCOPED_TRACE(scene);
    ++maps;
    EXPECT_NEAR(map.turnBy(10), 10 * 0.1018519f, 1e-4);
  }
  EXPECT_GT(maps, 0) << "no scene of the list has a look";
}

}  // namespace
