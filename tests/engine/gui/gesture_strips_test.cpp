// The strips kept from the system's back gesture, from the touch areas' layout.
#include "engine/gui/gesture_strips.h"

#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
// A failed comparison shows the rectangles, not their bytes.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << formatRect(r);
}
}  // namespace eng

namespace {

using eng::Rect;

struct Case {
  const char* name;
  std::vector<Rect> areas;   // y up
  std::vector<Rect> strips;  // y down
};

// A 2400 x 1080 phone at 2.75 pixels a dp: strips 132 pixels wide, 550 pixels of them an edge.
class GestureStrips : public ::testing::TestWithParam<Case> {};

TEST_P(GestureStrips, FollowTheAreasThatReachAnEdge) {
  EXPECT_EQ(eng::gestureStrips(GetParam().areas, {2400, 1080}, 2.75f), GetParam().strips);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GestureStrips,
    ::testing::Values(
        // The joystick's area: the left quarter, the lower three quarters (810 pixels, cut to
        // 550 around its middle, 405 up); the look area reaches no edge.
        Case{"TheJoystickAtTheLeftEdge",
             {{0, 0, 600, 810}, {437, 0, 1440, 972}},
             {{0, 1080 - 680, 132, 550}}},
        Case{"ALookAreaAtTheRightEdge",
             {{0, 0, 600, 810}, {1200, 540, 1200, 300}},
             {{0, 400, 132, 550}, {2268, 240, 132, 300}}},
        // A second area at the left gets what the first left of the limit.
        Case{"TwoAreasShareOneEdgesLimit",
             {{0, 700, 300, 300}, {0, 0, 300, 400}},
             {{0, 80, 132, 300}, {0, 755, 132, 250}}},
        Case{"AnAreaOffTheScreenGivesNothing", {{0, 1200, 300, 100}}, {}},
        Case{"NoAreasNoStrips", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GestureStripsOnASmallScreen, AreNeverWiderThanHalfOfIt) {
  std::vector<Rect> strips = eng::gestureStrips({{0, 0, 200, 100}}, {200, 100}, 3);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(strips[0], (Rect{0, 0, 100, 100}));
  EXPECT_EQ(strips[1], (Rect{100, 0, 100, 100}));
}

}  // namespace
