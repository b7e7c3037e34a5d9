// The GUI's one layout rule: the factor, the anchors, the safe area, and anchors in scene files.
#include "engine/gui/layout.h"

#include <gtest/gtest.h>

#include "engine/gui/screen_image.h"
#include "engine/scene/load_context.h"
#include "tests/support/test_runtime.h"

namespace {

using eng::Anchor;

// Allows a thousandth of a pixel, as scaling by factors such as 1.35 is not exact in float. A
// failure is reported at these lines, so a caller that loops needs a trace of its own.
void expectRect(const eng::Rect& got, const eng::Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.width, want.width, 1e-3);
  EXPECT_NEAR(got.height, want.height, 1e-3);
}

TEST(ScreenLayout, AtTheReferenceSizeEveryAnchorLeavesEveryRectWhereItIs) {
  eng::ScreenLayout layout({1280, 800});
  const eng::Rect rect{1070, 600, 160, 160};
  // Runs over the anchors by number, which relies on View being the last of them; an anchor added
  // after it would go untested.
  for (int a = 0; a <= int(Anchor::View); ++a) {
    SCOPED_TRACE(a);
    expectRect(layout.place(rect, Anchor(a)), rect);
  }
}

// One rectangle laid out on one screen. reference is in the pixels of the 1280 x 800 layout,
// placed in those of the screen, and both count y from the top.
struct PlaceCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  eng::Vec2 screen;
  // Left, top, right, bottom, in screen pixels: {120, 0, 120, 0} takes 120 off both sides.
  eng::Insets safe;
  Anchor anchor;
  eng::Rect reference;
  eng::Rect placed;
};

class Placing : public ::testing::TestWithParam<PlaceCase> {};

// For most anchors the factor is the smaller of the safe area's width / 1280 and height / 800, and
// it multiplies the distance from the anchor's point. At the bottom right of 2400 x 1080, x = 1070
// is 210 from the edge, so it goes to 2400 - 210 * 1.35 = 2116.5. With insets of 120 the right
// edge is 2280, and x = 1060 goes to 2280 - 220 * 1.35 = 1983.
TEST_P(Placing, TheAnchorsPointOfTheSafeAreaHoldsAndTheRestScalesByOneFactor) {
  const PlaceCase& c = GetParam();
  // Cover takes the larger factor and the whole screen: 2400 / 1280 = 1.875 makes 2400 x 1500, and
  // the 420 pixels too many are split evenly, so y is -210. View measures from the screen's
  // middle, not the safe area's: 1200 - 20 * 1.35 = 1173 in spite of 200 on the left. Insets that
  // add up to more than the screen, as 700 + 600 on 1280, are dropped, and a negative one counts
  // as 0.
  expectRect(eng::ScreenLayout(c.screen, c.safe).place(c.reference, c.anchor), c.placed);
}

// 2400 x 1080 holds the reference at 1.35 (1080 / 800), 1024 x 768 at 0.8 (1024 / 1280).
INSTANTIATE_TEST_SUITE_P(Cases, Placing,
                         ::testing::Values(PlaceCase{"WideFireButtonKeepsToTheBottomRight",
                                                     {2400, 1080},
                                                     {},
                                                     Anchor::BottomRight,
                                                     {1070, 600, 160, 160},
                                                     {2116.5f, 810, 216, 216}},
                                           PlaceCase{"WideHealthKeepsToTheTopLeft",
                                                     {2400, 1080},
                                                     {},
                                                     Anchor::TopLeft,
                                                     {40, 52, 300, 26},
                                                     {54, 70.2f, 405, 35.1f}},
                                           PlaceCase{"WidePanelStaysInTheMiddle",
                                                     {2400, 1080},
                                                     {},
                                                     Anchor::Centre,
                                                     {340, 200, 600, 400},
                                                     {795, 270, 810, 540}},
                                           PlaceCase{"TabletUseButtonStaysOnScreen",
                                                     {1024, 768},
                                                     {},
                                                     Anchor::Right,
                                                     {1150, 330, 110, 110},
                                                     {920, 328, 88, 88}},
                                           PlaceCase{"TabletBottomEdge",
                                                     {1024, 768},
                                                     {},
                                                     Anchor::Bottom,
                                                     {490, 690, 300, 80},
                                                     {392, 680, 240, 64}},
                                           PlaceCase{"InsetsMoveTheRightEdgeIn",
                                                     {2400, 1080},
                                                     {120, 0, 120, 0},
                                                     Anchor::TopRight,
                                                     {1060, 5, 70, 70},
                                                     {1983, 6.75f, 94.5f, 94.5f}},
                                           PlaceCase{"InsetsMoveTheLeftEdgeIn",
                                                     {2400, 1080},
                                                     {120, 0, 120, 0},
                                                     Anchor::Left,
                                                     {40, 300, 100, 200},
                                                     {174, 405, 135, 270}},
                                           PlaceCase{"TallInsetsShrinkTheFactor",
                                                     {1280, 800},
                                                     {0, 100, 0, 100},
                                                     Anchor::Top,
                                                     {0, 0, 1280, 800},
                                                     {160, 100, 960, 600}},
                                           PlaceCase{"CoverFillsTheScreenKeepingProportions",
                                                     {2400, 1080},
                                                     {120, 0, 120, 0},
                                                     Anchor::Cover,
                                                     {0, 0, 1280, 800},
                                                     {0, -210, 2400, 1500}},
                                           PlaceCase{"CoverOnATablet",
                                                     {1024, 768},
                                                     {},
                                                     Anchor::Cover,
                                                     {0, 0, 1280, 800},
                                                     {-102.4f, 0, 1228.8f, 768}},
                                           PlaceCase{"ViewKeepsTheScreensMiddleWhateverTheInsets",
                                                     {2400, 1080},
                                                     {200, 0, 0, 0},
                                                     Anchor::View,
                                                     {620, 380, 40, 40},
                                                     {1173, 513, 54, 54}},
                                           PlaceCase{"ANegativeInsetCountsAsNone",
                                                     {1280, 800},
                                                     {-50, 0, 0, 0},
                                                     Anchor::Left,
                                                     {40, 300, 100, 200},
                                                     {40, 300, 100, 200}},
                                           PlaceCase{"InsetsThatLeaveNoRoomAreDropped",
                                                     {1280, 800},
                                                     {700, 0, 600, 0},
                                                     Anchor::Right,
                                                     {1150, 330, 110, 110},
                                                     {1150, 330, 110, 110}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenLayout, TheExtentIsTheSafeAreaInReferencePixelsAndMatrixPlacesAsPlaceDoes) {
  // The safe width is 2400 - 240 = 2160, which would allow 1.6875, so the height's 1080 / 800 =
  // 1.35 is the factor. The extent is then 1600 x 800: a wide screen has more room across than the
  // reference layout's 1280.
  eng::ScreenLayout layout({2400, 1080}, {120, 0, 120, 0});
  EXPECT_FLOAT_EQ(layout.scale(), 1.35f);
  EXPECT_NEAR(layout.extent().x, 2160 / 1.35f, 1e-3);
  EXPECT_FLOAT_EQ(layout.extent().y, 800);
  for (Anchor a : {Anchor::TopLeft, Anchor::BottomRight, Anchor::Cover, Anchor::View}) {
    // w is 1 so that the matrix's shift applies as well as its scale. Placing the same point
    // directly ties the two ways of laying out together.
    eng::Vec4 p = layout.matrix(a) * eng::Vec4(300, 200, 0, 1);
    eng::Vec2 want = layout.place(eng::Vec2{300, 200}, a);
    EXPECT_NEAR(p.x, want.x, 1e-3);
    EXPECT_NEAR(p.y, want.y, 1e-3);
  }
}

// Left and right swap while the top or bottom part stays; anchors with no side, Top and Cover
// here, come back unchanged.
TEST(ScreenLayout, MirroringAnAnchorTradesLeftAndRight) {
  EXPECT_EQ(eng::mirrored(Anchor::BottomLeft), Anchor::BottomRight);
  EXPECT_EQ(eng::mirrored(Anchor::TopRight), Anchor::TopLeft);
  EXPECT_EQ(eng::mirrored(Anchor::Right), Anchor::Left);
  EXPECT_EQ(eng::mirrored(Anchor::Top), Anchor::Top);
  EXPECT_EQ(eng::mirrored(Anchor::Cover), Anchor::Cover);
}

TEST(ScreenLayout, ASceneNamesAnAnchorInWordsAndAWrongNameSaysWhatIsAllowed) {
  eng::LoadContext ctx(nullptr, "menu.json");
  Anchor a = Anchor::Centre;
  eng::FieldCodec<Anchor>::read(a, eng::Json("bottom right"), ctx);
  EXPECT_EQ(a, Anchor::BottomRight);
  // print() gives back the words that read() took, so a printed anchor can be read again.
  EXPECT_EQ(eng::FieldCodec<Anchor>::print(a), "bottom right");
  // An unknown word, a number and a null: a wrong type gets the same message as a wrong name, with
  // the words that are allowed.
  for (const char* bad : {R"("middle")", R"(4)", R"(null)"}) {
    try {
      eng::FieldCodec<Anchor>::read(a, eng::Json::parse(bad), ctx);
      ADD_FAILURE() << bad << " was taken";
    } catch (const eng::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find("an anchor is one of \"top left\", \"top\""),
                std::string::npos)
          << e.what();
    }
  }
}

// A screen image's scene values are the reference layout's; on the screen its live position
// and inset follow the layout, and a change of the layout puts a moved image back.
TEST(ScreenLayout, AScreenImageIsLaidOutFromItsPlacementAndFollowsTheLayout) {
  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  t.rt().loadNow("empty");
  auto* image = t.rt().scene().create("Fire")->add<eng::ScreenImage>();
  // Fractions of the reference layout, with y up: 0.8359375 * 1280 = 1070 and 0.05 * 800 = 40. The
  // image's left edge is thus 1280 - 1070 = 210 from the right.
  image->referencePosition = {0.8359375f, 0.05f};
  image->referenceInset = {0, 0, 160, 160};
  image->anchor = Anchor::BottomRight;
  image->layOut();
  expectRect(image->pixelRect(), {1070, 40, 160, 160});
  image->position = {0, 0};  // a control moved it
  t.rt().setScreen({2400, 1080});
  // The new layout has reached the image by the end of this frame and overwritten the moved
  // position.
  t.frames(1);
  // 210 and 40 reference pixels off the right and bottom edges, 1.35 times as big.
  expectRect(image->pixelRect(), {2400 - 283.5f, 54, 216, 216});
  // The safe area is now 2160 x 1050, and 1050 / 800 = 1.3125 is the smaller factor. Its right
  // edge is at 2280 and its bottom 30 up, so the image goes to 2280 - 275.625 = 2004.375 and 30 +
  // 52.5 = 82.5, and is 160 * 1.3125 = 210 wide.
  t.rt().setSafeArea({120, 0, 120, 30});
  t.frames(1);
  expectRect(image->pixelRect(), {2280 - 1.3125f * 210, 30 + 1.3125f * 40, 210, 210});
}

TEST(ScreenLayout, TheHostsNewestSafeAreaAppliesAtTheStartOfTheNextFrame) {
  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  t.rt().loadNow("empty");
  t.rt().setScreen({2400, 1080});
  // Two reports before one frame: the second replaces the first, and neither changes the layout
  // until the frame runs.
  eng::HostInbox::reportSafeArea(t.host, {96, 0, 0, 0});
  eng::HostInbox::reportSafeArea(t.host, {120, 0, 120, 0});
  EXPECT_EQ(t.rt().layout().insets(), eng::Insets{}) << "not before the frame";
  t.frames(1);
  EXPECT_EQ(t.rt().layout().insets(), (eng::Insets{120, 0, 120, 0}));
  // Only the size is given here; the insets are not reset with it, so the host need not report
  // them again.
  t.rt().setScreen({2340, 1080});
  EXPECT_EQ(t.rt().layout().insets(), (eng::Insets{120, 0, 120, 0})) << "kept across a resize";
}

}  // namespace

// A dp is 1/160 inch: from the density a phone measured, kept through a resize and a new safe
// area; else from a phone's short side of 440 dp, so a phone shape gets a phone's density.
TEST(ScreenLayout, ADpIsMeasuredOrAssumedFromAPhonesShortSide) {
  // 1080 / 440 = 2.4545 pixels a dp, times 160 is 392.73. The shorter side counts whichever way
  // the screen is held, so the upright one gets the same density.
  EXPECT_NEAR(eng::ScreenLayout({2400, 1080}).dpi(), 392.73f, 0.01f);
  EXPECT_NEAR(eng::ScreenLayout({1080, 2400}).pixelsPerDp(), 1080 / 440.f, 1e-5) << "upright";
  EXPECT_EQ(eng::ScreenLayout({2400, 1080}).measuredDpi(), 0);
  EXPECT_EQ(eng::ScreenLayout({0, 0}).pixelsPerDp(), 1) << "nothing divides by an empty screen";
  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  // A measured 480 gives 480 / 160 = 3 pixels a dp, in place of the assumed 1080 / 440.
  t.rt().setDpi(480);
  EXPECT_EQ(t.rt().layout().pixelsPerDp(), 3);
  t.rt().setScreen({2340, 1080});
  t.rt().setSafeArea({120, 0, 120, 0});
  EXPECT_EQ(t.rt().layout().dpi(), 480) << "a measured density outlives a resize";
  // Zero takes the measurement back, and the density follows from the short side of the current
  // screen again.
  t.rt().setDpi(0);
  EXPECT_NEAR(t.rt().layout().pixelsPerDp(), 1080 / 440.f, 1e-5) << "back to the assumed one";
}
