// The immediate-mode GUI's draw list and the retained controls.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/gui/controls.h"
#include "engine/gui/screen_image.h"
#include "engine/gui/widgets.h"
#include "engine/scene/load_context.h"
#include "tests/support/probe.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// The same label is issued in each pass, yet one item is in the list at the end: drawing in the
// earlier passes leaves nothing behind.
TEST(Gui, OnlyThePaintPassIsKeptAndTheMatrixScalesAndShifts) {
  eng::GuiDriver gui;
  gui.beginFrame();
  for (int pass = 0; pass < eng::Gui::kPasses; ++pass) {
    gui.beginPass(pass);
    // The scale acts first and the shift second: x is 100 * 0.5 + 1 = 51, y is 200 * 0.5 + 1 =
    // 101, and the size halves to 150 by 20. The font size shrinks with it, from 40 to 20.
    gui.matrix = glm::translate(eng::Mat4(1), eng::Vec3(1, 1, 0)) *
                 glm::scale(eng::Mat4(1), eng::Vec3(0.5f, 0.5f, 1));
    gui.label({100, 200, 300, 40}, "Kill : 3", {.fontSize = 40});
  }
  gui.endFrame();
  ASSERT_EQ(gui.drawList().size(), 1u);
  const eng::DrawItem& item = gui.drawList()[0];
  EXPECT_EQ(item.rect, (eng::Rect{51, 101, 150, 20}));
  EXPECT_EQ(item.fontSize, 20);
  EXPECT_EQ(item.text, "Kill : 3");
}

TEST(Gui, TintAndRotationApplyToWhatIsDrawnAfterThem) {
  eng::GuiDriver gui;
  gui.beginFrame();
  gui.beginPass(eng::Gui::kPasses - 1);
  gui.image({0, 0, 10, 10}, "plain");
  // Colour and rotation are state of the GUI that later calls take up; the image already drawn
  // keeps its rotation of 0.
  gui.color = {1, 0, 0, 0.5f};
  gui.rotateAroundPivot(90, {0, 0});
  gui.image({0, 0, 10, 10}, "turned");
  gui.endFrame();
  ASSERT_EQ(gui.drawList().size(), 2u);
  EXPECT_EQ(gui.drawList()[0].rotation, 0);
  EXPECT_NEAR(gui.drawList()[1].rotation, 90, 1e-4);
  EXPECT_EQ(gui.drawList()[1].color.a, 0.5f);
}

// Gives each test a button that adds 2 to the probe's hit count and then hides Root, the parent of
// the probe's object. Tests give other controls other numbers, so the count tells which of them
// reached the target and how often.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The probe type has to be known before the scene that uses it is loaded.
    testing_support::Probe::registerType(t.rt().types());
    t.rt().loadNow("probes");
    target = t.rt().scene().find("Root/Child");
    eng::SceneObject* o = t.rt().scene().create("Button");
    button = o->add<eng::UiButton>();
    button->rect = {100, 100, 200, 100};  // reference layout
    eng::UiAction call;
    call.target = target;
    call.operation = "hit";
    call.arg = 2;
    eng::UiAction hide;
    hide.kind = eng::UiAction::Kind::Hide;
    hide.target = t.rt().scene().find("Root");
    button->onTap = {call, hide};
    t.frames(1);
  }
  int hits() { return target->get<testing_support::Probe>()->hits; }

  TestRuntime t{testing_support::fixtureData("engine")};
  eng::SceneObject* target = nullptr;
  eng::UiButton* button = nullptr;
};

// An action's number reaches an int operation truncated, and a scene file's number outside
// int's range is refused naming the file and the field.
TEST_F(Controls, AnActionsNumberIsTakenWithinIntsRangeAndRefusedOutsideIt) {
  eng::LoadContext ctx(&t.rt().scene(), "menu.json");
  auto read = [&](const std::string& arg) {
    ctx.at("Button", "UiButton", "onTap");
    eng::UiAction action;
    eng::FieldCodec<eng::UiAction>::read(
        action, eng::Json::parse(R"({"target": "Root/Child", "call": "hit", "arg": )" + arg + "}"),
        ctx);
    ctx.runDeferred();
    return action;
  };
  // Fractions are cut towards zero, so -2.7 gives -2. Near 2147483600 floats are 128 apart, so
  // 2147483600.5 becomes 2147483648, one more than an int holds, and has to end as 2147483647. The
  // lowest int is written as a subtraction because the literal 2147483648 does not fit an int.
  struct Taken {
    const char* arg;
    int hits;
  } taken[] = {{"3", 3},
               {"2.7", 2},
               {"-2.7", -2},
               {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1},
               {"2147483600.5", 2147483647}};  // a float that rounds up to 2^31
  for (const Taken& c : taken) {
    target->get<testing_support::Probe>()->hits = 0;
    read(c.arg).run(t.log);
    EXPECT_EQ(hits(), c.hits) << c.arg;
  }
  // 2147483648 is refused although 2147483647, as a float, rounds to the same value, so the range
  // has to be checked before the number becomes a float. 1e300 would not even fit a float.
  for (const char* bad : {"1e30", "-1e30", "1e300", "10000000000", "2147483648", "-2147483649"}) {
    try {
      read(bad);
      ADD_FAILURE() << bad << " was taken";
    } catch (const eng::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(
                    "menu.json: object 'Button': component 'UiButton': field 'onTap': \"arg\" is "
                    "a number from -2147483648 to 2147483647, not "),
                std::string::npos)
          << e.what();
    }
  }
}

TEST_F(Controls, AButtonRunsItsActionsInOrderWhenTapped) {
  button->tap();
  EXPECT_EQ(hits(), 2);
  EXPECT_FALSE(t.rt().scene().find("Root")->activeSelf());
}

TEST_F(Controls, ATouchThatGoesDownAndUpInsideTapsButOneThatSlidesOffDoesNot) {
  t.rt().setScreen({640, 400});  // half the reference layout: the button is at 50..150, 50..100
  // Touches count y from the bottom, so 400 - 60 is 60 pixels below the top, inside the button.
  // The frame between down and up lets the button see the press before the release.
  t.rt().input().touch(0, eng::TouchPhase::Began, {60, 400 - 60});
  t.frames(1);
  t.rt().input().touch(0, eng::TouchPhase::Ended, {60, 400 - 60});
  t.frames(1);
  EXPECT_EQ(hits(), 2);

  t.rt().scene().find("Root")->setActive(true);
  t.rt().input().touch(1, eng::TouchPhase::Began, {60, 400 - 60});
  t.frames(1);
  // Lifted at x = 300, beyond the button's right edge at 150, so the count stays at 2.
  t.rt().input().touch(1, eng::TouchPhase::Ended, {300, 10});
  t.frames(1);
  EXPECT_EQ(hits(), 2);
}

TEST_F(Controls, AControlShownOverAButtonTakesItsTouchesButTextDoesNot) {
  // Touches 150 pixels from the left and from the top, a point inside the button, the caption and
  // the lock's square from 120 to 180.
  auto touchAndLift = [&](int finger) {
    t.rt().input().touch(finger, eng::TouchPhase::Began, {150, 800 - 150});
    t.frames(1);
    t.rt().input().touch(finger, eng::TouchPhase::Ended, {150, 800 - 150});
    t.frames(1);
  };
  auto* caption = t.rt().scene().create("Caption")->add<eng::UiText>();
  caption->rect = {100, 100, 200, 100};
  touchAndLift(1);
  EXPECT_EQ(hits(), 2) << "text over a button lets the touch through";

  t.rt().scene().find("Root")->setActive(true);
  auto* lock = t.rt().scene().create("Lock")->add<eng::UiImage>();
  lock->rect = {120, 120, 60, 60};
  touchAndLift(2);
  EXPECT_EQ(hits(), 2) << "the lock took it";
  lock->object().setActive(false);
  touchAndLift(3);
  EXPECT_EQ(hits(), 4);
}

TEST_F(Controls, AButtonsKeyPressesIt) {
  button->keys = {"P"};
  t.rt().input().setKey("P", true);
  t.frames(1);
  // The key is still down in this second frame, which must not count as another press.
  t.frames(1);
  EXPECT_EQ(hits(), 2) << "once per press";
}

// A pause button and the resume button of the panel it shows share a key: one press must
// pause and stay paused, though the panel, once started, runs later in the same frame.
TEST_F(Controls, AKeyPressTapsOneButtonNotAlsoTheOneItsTapShows) {
  button->keys = {"P"};
  eng::SceneObject* panel = t.rt().scene().create("Panel");
  auto* resume = panel->add<eng::UiButton>();
  resume->keys = {"P"};
  // Copies the button's first action, target included, and changes the number to 10, so the count
  // tells which button was tapped: 2 after the first, 12 once both were.
  eng::UiAction hitMore = button->onTap[0];
  hitMore.arg = 10;
  resume->onTap = {hitMore};
  t.frames(1);
  panel->setActive(false);
  eng::UiAction show;
  show.kind = eng::UiAction::Kind::Show;
  show.target = panel;
  eng::UiAction hideItself;
  hideItself.kind = eng::UiAction::Kind::Hide;
  hideItself.target = &button->object();
  button->onTap.push_back(show);
  button->onTap.push_back(hideItself);

  t.rt().input().setKey("P", true);
  t.frames(1);
  EXPECT_EQ(hits(), 2) << "the first button only";
  EXPECT_TRUE(panel->activeSelf());
  // The key has to go up first, since holding it is not a new press.
  t.rt().input().setKey("P", false);
  t.frames(1);
  t.rt().input().setKey("P", true);
  t.frames(1);
  EXPECT_EQ(hits(), 12) << "the next press reaches the panel's button";
}

TEST_F(Controls, ASliderRunsItsActionsOnlyWhenTheValueChanges) {
  auto* slider = t.rt().scene().create("Slider")->add<eng::UiSlider>();
  eng::UiAction call;
  call.target = target;
  call.operation = "hit";
  call.arg = 1;
  slider->onChange = {call};
  slider->setValue(0.5f);
  slider->setValue(0.5f);
  // 7 is clamped to 1, which differs from 0.5, so this call runs the actions too; only the
  // repeated 0.5 does not.
  slider->setValue(7);
  EXPECT_EQ(slider->value, 1) << "clamped to its range";
  EXPECT_EQ(hits(), 2);
}

TEST_F(Controls, AGaugeFillsToItsValueAndLetsTouchesThroughToWhatLiesUnder) {
  t.rt().setScreen({1280, 800});
  auto* gauge = t.rt().scene().create("Health")->add<eng::UiSlider>();
  gauge->gauge = true;
  gauge->rect = {0, 0, 206, 26};
  gauge->min = 0;
  // 206 by 26 less a border of 3 pixels on each side leaves 200 by 20 for the fill. A value of 0.5
  // out of 2 fills a quarter, 50 pixels; 9 stops at the full 200, and 0 still draws one fill of no
  // width.
  gauge->max = 2;
  for (auto [value, width] :
       {std::pair{2.0f, 200.0f}, {0.5f, 50.0f}, {0.0f, 0.0f}, {9.0f, 200.0f}}) {
    gauge->value = value;
    t.frames(1);
    std::vector<eng::DrawItem> fills = t.drawn("white");
    ASSERT_EQ(fills.size(), 1u) << value;
    EXPECT_EQ(fills[0].rect, (eng::Rect{3, 3, width, 20})) << value;
    EXPECT_TRUE(t.drawn("sliderknob").empty()) << "a meter has no knob";
  }
  // Stretched over the button, so the touch lands on both. The 9 was written straight to the field
  // and stays there, though the fill stopped at the maximum.
  gauge->rect = {0, 0, 300, 300};
  t.rt().input().touch(0, eng::TouchPhase::Began, {150, 800 - 150});
  t.frames(1);
  t.rt().input().touch(0, eng::TouchPhase::Ended, {150, 800 - 150});
  t.frames(1);
  EXPECT_EQ(gauge->value, 9) << "a touch does not move a meter";
  EXPECT_EQ(hits(), 2) << "the button under it takes the tap";
}

TEST_F(Controls, AScreenImageIsPlacedFromTheBottomLeftAndHitTestsItsEdges) {
  t.rt().setScreen({1000, 500});
  auto* image = t.rt().scene().create("Stick")->add<eng::ScreenImage>();
  image->position = {0.1f, 0.2f};
  image->inset = {-32, -32, 64, 64};
  // The position is a fraction of the screen: 0.1 * 1000 - 32 = 68 and 0.2 * 500 - 32 = 68. Both
  // edges, 68 and 132, count as inside.
  EXPECT_EQ(image->pixelRect(), (eng::Rect{68, 68, 64, 64}));
  EXPECT_TRUE(image->hitTest({68, 68}));
  EXPECT_TRUE(image->hitTest({132, 132}));
  EXPECT_FALSE(image->hitTest({133, 100}));
  t.frames(1);
  bool drawn = false;
  for (const eng::DrawItem& d : t.rt().gui().drawList())
    if (d.kind == eng::DrawItem::Kind::Image && d.rect == eng::Rect{68, 500 - 132, 64, 64})
      drawn = true;
  EXPECT_TRUE(drawn) << "drawn with a top-left origin";
}

TEST_F(Controls, AShownEventRunsEachTimeItsObjectIsShown) {
  eng::SceneObject* panel = t.rt().scene().create("Panel");
  panel->setActive(false);
  auto* shown = panel->add<eng::ShownEvent>();
  eng::UiAction call;
  call.target = target;
  call.operation = "hit";
  call.arg = 5;
  shown->onShown = {call};
  EXPECT_EQ(hits(), 0);
  // No frame is run here: the actions have to run within setActive, once for each showing, which
  // gives 5 + 5 = 10.
  panel->setActive(true);
  panel->setActive(false);
  panel->setActive(true);
  EXPECT_EQ(hits(), 10);
}

}  // namespace
