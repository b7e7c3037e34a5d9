// SDL's events as the game gets them: the mouse as finger 0, real fingers, the captured
// mouse, which input is fed, losing focus, and the system's app events. Events are pushed into
// SDL's own queue of a hidden offscreen window, so they pass through the same path a player's do.
#include "engine/platform/sdl/event_pump.h"

#include <gtest/gtest.h>

#include "engine/gui/screen_image.h"
#include "engine/platform/sdl/window.h"
#include "tests/engine/platform/hidden_window.h"
#include "tests/support/test_runtime.h"

namespace {

using eng::TouchPhase;

// The hidden window and the runtime's screen both take this size, so an SDL pixel maps one to one
// onto a game pixel and only y turns over: window y 30 becomes 200 - 30 = 170.
constexpr eng::Vec2 kScreen{320, 200};

// Counts the focus losses the scene is told of. The handler is registered as an op under its own
// name in describe, and the tests read the count directly.
struct FocusListener : eng::Component {
  int lost = 0;
  void OnFocusLost() { ++lost; }
  static void describe(eng::Describe<FocusListener>& d) {
    d.op("OnFocusLost", &FocusListener::OnFocusLost);
  }
};

// Each test queues SDL events through the helpers, calls frame() to carry them into the runtime's
// InputFeed, then reads touches and keys back from that feed. Nothing queued shows in the feed
// until a pump has run, so several events pushed before one frame() arrive together.
class Pump : public ::testing::Test {
 protected:
  // The component type is registered before any test adds it to a scene. The closing pump has no
  // feed, so events from the window's creation are drained here and cannot mix with a test's first
  // frame.
  void SetUp() override {
    t.rt().types().add<FocusListener>("FocusListener");
    t.rt().loadNow("empty");
    t.rt().setScreen(kScreen);
    // Whatever SDL says about the new window first.
    events.pump(t.rt(), nullptr);
  }

  // SDL copies the event into its queue, so a local one is enough. It returns 1 when the event is
  // queued, 0 when a filter drops it and a negative number on error. A failed ASSERT leaves only
  // this helper, and the test goes on.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void mouseButton(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window.handle());
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // The position counts for the free mouse. The captured mouse is tested with x and y left at 0,
  // so only the relative motion can account for where its finger goes.
  void mouseMotion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window.handle());
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    push(e);
  }
  void keyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window.handle());
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    push(e);
  }
  // SDL gives finger positions as fractions of the window from its top left, not in pixels: (0.5,
  // 0.25) here is x 160 and, measured from the bottom, y 0.75 * 200 = 150.
  void fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  void key(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window.handle());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    push(e);
  }
  void appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    push(e);
  }
  void focus(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window.handle());
    e.window.event = what;
    push(e);
  }
  // One window frame feeding the game.
  void frame() {
    // The pump must come before beginFrame, which turns what was fed into the touches and keys of
    // the new frame. No runtime frame runs here, so work the runtime does in its own frame needs
    // t.frames() or rt().frame() as well.
    ASSERT_TRUE(events.pump(t.rt(), &in()));
    in().beginFrame();
  }
  eng::InputFeed& in() { return t.rt().input(); }
  // Null means no touch has that id, which some tests expect. A finger that is lifted is still
  // found for one frame, as Ended or Canceled.
  const eng::Touch* touch(int id) {
    for (const eng::Touch& x : in().touches())
      if (x.fingerId == id) return &x;
    return nullptr;
  }

  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  eng::sdl::Window window{testing_support::hiddenWindow(kScreen)};
  // Declared after the window it is built on, so it is constructed later and destroyed earlier.
  eng::sdl::EventPump events{window};
};

TEST_F(Pump, TheMouseIsFingerZeroWithItsOriginAtTheBottomLeft) {
  mouseButton(SDL_BUTTON_LEFT, true, 40, 30);
  frame();
  ASSERT_TRUE(touch(0));
  EXPECT_EQ(touch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(touch(0)->position, eng::Vec2(40, 170));

  mouseMotion(50, 40, 10, 10);
  frame();
  EXPECT_EQ(touch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(touch(0)->position, eng::Vec2(50, 160));
  EXPECT_FALSE(in().key("Mouse Left")) << "the free mouse's left button is the finger alone";

  mouseButton(SDL_BUTTON_LEFT, false, 50, 40);
  mouseButton(SDL_BUTTON_RIGHT, true, 50, 40);
  frame();
  EXPECT_EQ(touch(0)->phase, TouchPhase::Ended);
  EXPECT_TRUE(in().key("Mouse Right"));
  mouseMotion(60, 40, 10, 0);
  frame();
  EXPECT_FALSE(touch(0)) << "a mouse moving with no button down touches nothing";
}

TEST_F(Pump, RealFingersGetSmallIdsThatLastWhileTheyAreDown) {
  fingerEvent(SDL_FINGERDOWN, 70001, 0.5f, 0.25f);
  fingerEvent(SDL_FINGERDOWN, 70002, 0.25f, 0.5f);
  frame();
  ASSERT_TRUE(touch(1));
  ASSERT_TRUE(touch(2));
  EXPECT_EQ(touch(1)->position, eng::Vec2(160, 150));
  EXPECT_EQ(touch(2)->position, eng::Vec2(80, 100));

  fingerEvent(SDL_FINGERMOTION, 70001, 0.5f, 0.5f);
  // The lifted finger keeps id 2 through the frame that reports it Ended, so 70003 goes down only
  // after that frame and can then take the id over.
  fingerEvent(SDL_FINGERUP, 70002, 0.25f, 0.5f);
  frame();
  EXPECT_EQ(touch(1)->position, eng::Vec2(160, 100));
  EXPECT_EQ(touch(2)->phase, TouchPhase::Ended);
  fingerEvent(SDL_FINGERDOWN, 70003, 0.75f, 0.5f);
  frame();
  EXPECT_EQ(touch(1)->phase, TouchPhase::Stationary);
  ASSERT_TRUE(touch(2)) << "a new finger takes the freed id";
  EXPECT_EQ(touch(2)->position, eng::Vec2(240, 100));
}

TEST_F(Pump, TheCapturedMouseDragsALookFingerAndItsButtonsPressControls) {
  eng::InputMap map;
  map.buttons["Fire"] = {"Mouse Left"};
  map.touches["Fire"] = "Fire";
  map.pointerDragScale = 0.5f;
  in().setMap(map);
  t.rt().setDpi(320);  // two pixels a dp
  auto* fire = t.rt().scene().create("Fire")->add<eng::ScreenImage>();
  // The control's middle is the anchor, (0.9 * 320, 0.1 * 200) = (288, 20), because the inset
  // starts 10 before it and is 20 wide. The press is expected exactly there.
  fire->position = {0.9f, 0.1f};
  fire->inset = {-10, -10, 20, 20};

  events.wantCapture(eng::Rect{100, 0, 120, 180});  // middle (160, 90)
  frame();
  ASSERT_EQ(in().touchCount(), 1);
  int look = in().touches()[0].fingerId;
  EXPECT_NE(look, 0);
  EXPECT_EQ(in().touches()[0].position, eng::Vec2(160, 90));

  // 8 pixels right and 4 up, times 0.5 dp a pixel and 2 pixels a dp, move the finger by (8, 4)
  // from (160, 90) to (168, 94).
  mouseMotion(0, 0, 8, -4);
  mouseButton(SDL_BUTTON_LEFT, true, 0, 0);
  ASSERT_TRUE(events.pump(t.rt(), &in()));
  // A whole runtime frame of zero length stands in for beginFrame, as the press checked below
  // lands on a control in the scene.
  t.rt().frame(0.f);
  EXPECT_EQ(touch(look)->position, eng::Vec2(168, 94)) << "half a dp a pixel of motion, y up";
  EXPECT_FALSE(touch(0)) << "no finger 0 while captured";
  EXPECT_TRUE(in().key("Mouse Left")) << "the left button is a key instead";
  ASSERT_EQ(in().touchCount(), 2);
  const eng::Touch& press = in().touches()[1];
  EXPECT_EQ(press.phase, TouchPhase::Began) << "the key holds the control the map binds it to";
  EXPECT_EQ(press.position, eng::Vec2(288, 20));

  // No button-up event was sent, so the key can only be let go by the release of the capture.
  events.wantCapture(std::nullopt);
  frame();
  EXPECT_EQ(touch(look)->phase, TouchPhase::Ended) << "giving the pointer back lifts the drag";
  EXPECT_FALSE(in().key("Mouse Left"));
}

TEST_F(Pump, HoldingAltFreesThePointerSoThatAClickPressesOnlyWhatIsUnderIt) {
  eng::InputMap map;
  map.buttons["Fire"] = {"Mouse Left"};
  in().setMap(map);
  events.wantCapture(eng::Rect{100, 0, 120, 180});
  frame();
  int look = in().touches()[0].fingerId;
  keyEvent(SDLK_LALT, true);
  frame();
  frame();  // the pointer follows the key from the next window frame on
  ASSERT_TRUE(touch(look));
  EXPECT_EQ(touch(look)->phase, TouchPhase::Ended) << "freeing the pointer lifts the look's finger";
  mouseButton(SDL_BUTTON_LEFT, true, 300, 20);
  frame();
  ASSERT_TRUE(touch(0)) << "the free mouse is finger 0 again";
  EXPECT_EQ(touch(0)->position, eng::Vec2(300, 180));
  EXPECT_FALSE(in().key("Mouse Left")) << "and its click fires nothing";
  mouseButton(SDL_BUTTON_LEFT, false, 300, 20);
  keyEvent(SDLK_LALT, false);
  frame();
  mouseButton(SDL_BUTTON_LEFT, true, 300, 20);
  frame();
  EXPECT_TRUE(in().key("Mouse Left")) << "let go of Alt, the pointer is held and fires again";
}

TEST_F(Pump, UnderAStandInTheEventsGoToItsInputAndNoneToTheGame) {
  eng::InputFeed standIn;
  mouseButton(SDL_BUTTON_LEFT, true, 10, 10);
  ASSERT_TRUE(events.pump(t.rt(), &standIn));
  standIn.beginFrame();
  // The game's own feed begins a frame too, so that a touch wrongly sent to it would show.
  in().beginFrame();
  EXPECT_EQ(standIn.touchCount(), 1);
  EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(Pump, LosingFocusLetsGoPausesTheSoundAndTellsTheScene) {
  auto* listener = t.rt().scene().create("Map")->add<FocusListener>();
  in().setKey("W", true);
  mouseButton(SDL_BUTTON_LEFT, true, 10, 10);
  frame();
  focus(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_EQ(listener->lost, 1);
  EXPECT_TRUE(t.rt().audio().paused());
  EXPECT_FALSE(in().key("W"));
  EXPECT_EQ(touch(0)->phase, TouchPhase::Canceled);

  focus(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  EXPECT_FALSE(t.rt().audio().paused()) << "the pause it set is lifted";

  t.rt().audio().setPaused(true);  // the player's own choice
  // Loss and gain reach a single pump here, so the pump must notice at the loss that the sound was
  // already paused.
  focus(SDL_WINDOWEVENT_FOCUS_LOST);
  focus(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  EXPECT_TRUE(t.rt().audio().paused()) << "a pause it did not set stays";
}

// A script may press exactly the keys the pump can give: SDL's names as SDL spells them, and
// the mouse buttons'.
TEST(KeyNames, AreThePumpsOwnSpelledExactly) {
  for (SDL_Keycode key : {SDLK_a, SDLK_1, SDLK_ESCAPE, SDLK_SPACE, SDLK_LSHIFT, SDLK_F11, SDLK_KP_5,
                          SDLK_LEFTBRACKET, SDLK_AC_BACK})
    EXPECT_TRUE(eng::sdl::isKeyName(SDL_GetKeyName(key))) << SDL_GetKeyName(key);
  for (const char* name : {"Mouse Left", "Mouse Right", "Mouse Middle", "Left Shift", "A", "]"})
    EXPECT_TRUE(eng::sdl::isKeyName(name)) << name;
  // The match is case-sensitive, unlike SDL's own look-up of a key by name, which would take
  // "escape" or "a".
  for (const char* name : {"Bogus", "escape", "a", "left shift", "", "Mouse X1", "Mouse"})
    EXPECT_FALSE(eng::sdl::isKeyName(name)) << name;
}

TEST(KeyNames, EveryKeyOfTheGamesInputMapIsOneThePumpGives) {
  eng::InputMap map =
      eng::InputMap::load(testing_support::readerOf(ZOMBIE_SOURCE_DIR), "assets/input.json");
  EXPECT_NO_THROW(map.checkKeyNames(eng::sdl::isKeyName));
  map.buttons["Fire"].push_back("Mosue Left");
  // Caught by hand rather than with EXPECT_THROW because the message matters: it has to name the
  // file, the button and the misspelt key.
  try {
    map.checkKeyNames(eng::sdl::isKeyName);
    ADD_FAILURE() << "a misspelt key was taken";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), map.file + ": button 'Fire': unknown key 'Mosue Left'");
  }
}

TEST_F(Pump, APhonesBackKeyIsTheGamesEscape) {
  key(SDLK_AC_BACK, true);
  frame();
  EXPECT_TRUE(in().keyDown("Escape"));
  key(SDLK_AC_BACK, false);
  frame();
  EXPECT_FALSE(in().key("Escape"));
}

TEST_F(Pump, EnteringTheBackgroundLetsGoAtOnceAndTheNextFramePausesTheScene) {
  auto* listener = t.rt().scene().create("Map")->add<FocusListener>();
  in().setKey("W", true);
  mouseButton(SDL_BUTTON_LEFT, true, 10, 10);
  frame();
  appEvent(SDL_APP_WILLENTERBACKGROUND);
  appEvent(SDL_APP_DIDENTERBACKGROUND);
  // Only the pump and the feed run here, so the input is already let go while the scene has heard
  // nothing yet.
  frame();
  EXPECT_FALSE(in().key("W"));
  EXPECT_EQ(touch(0)->phase, TouchPhase::Canceled);
  EXPECT_EQ(listener->lost, 0) << "the runtime answers at its next frame";

  t.frames(1);
  EXPECT_EQ(listener->lost, 1) << "one pause for the pair";
  EXPECT_TRUE(t.rt().lifecycle().inBackground());
  EXPECT_TRUE(t.rt().audio().paused());
}

TEST_F(Pump, EachOfTheSystemsAppEventsRaisesItsOwnOnce) {
  struct Case {
    const char* name;
    std::vector<Uint32> sent;
    std::vector<eng::AppEvent> raised;
  };
  // The cases share one runtime and run in order, so the return to the foreground starts from the
  // background the first case left. SDL sends a pair of events for each change, and each pair must
  // raise a single AppEvent.
  const Case cases[] = {
      {"to the background",
       {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND},
       {eng::AppEvent::Background}},
      {"back to the foreground",
       {SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND},
       {eng::AppEvent::Foreground}},
      {"low memory", {SDL_APP_LOWMEMORY}, {eng::AppEvent::LowMemory}},
      {"terminating", {SDL_APP_TERMINATING}, {eng::AppEvent::Terminating}},
  };
  std::vector<eng::AppEvent> heard;
  t.rt().lifecycle().listen([&](eng::AppEvent e) { heard.push_back(e); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    for (Uint32 type : c.sent) appEvent(type);
    frame();
    t.frames(1);
    EXPECT_EQ(heard, c.raised);
  }
}

}  // namespace
