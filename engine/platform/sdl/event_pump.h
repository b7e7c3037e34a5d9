// SDL's events into the engine: input, focus, quitting, fullscreen, pointer capture.
//
// Input goes to the Input the window names for the frame: the game's own, or, while an
// advertisement stand-in is up, one of the stand-in's (or none: a scripted run drives its own).
//   keys             by SDL key name ("Escape", "Space", "A", "Left Shift"); a phone's back
//                    key and a controller's Back button arrive as "Escape"
//   mouse            finger 0 while the left button is down, origin bottom-left; the right and
//                    middle buttons as keys "Mouse Right", "Mouse Middle"; its motion as axes
//                    "Mouse X" / "Mouse Y" (drawable pixels this frame, y up); the wheel as axis
//                    "Mouse Scroll Wheel" (notches this frame, away from the player positive)
//   captured mouse   while the game asks for it (Input::capturePointer) and the window has
//                    focus, the pointer is hidden and held, its motion (times the map's
//                    pointerDragScale, in dp) drags a finger over the asked area, so the
//                    mouse turns as far on every screen and density; the left button
//                    is the key "Mouse Left" instead of finger 0; holding Alt frees it, so that
//                    a click presses the on-screen control under the pointer and nothing else
//   fingers          touches with small ids from 1, each kept while its finger is down
//   game controllers left stick "Joystick Move X/Y", right stick "Joystick Look X/Y" (up is
//                    positive), d-pad "Xbox Dpad X/Y" (-1, 0, 1); the other buttons hold the
//                    named buttons the map's "pad" binds them to (assets/input.json: A "Jump",
//                    X "Use" and "Reload", ...); triggers "Zoom" (left) and "Fire" (right);
//                    a controller's gyroscope, where SDL reports one, as the input's gyro
//   gyroscope        the phone's, with the display's orientation (gyro_sensor.h); neither it
//                    nor a controller's is fed while the window lacks focus or the app is in
//                    the background, so a phone turned there turns nothing
// Focus: losing it releases all input and the pointer and tells the runtime's lifecycle at once
// (the sound pauses, the store is checkpointed, the scene gets "OnFocusLost": a map pauses);
// regaining it lifts the sound pause that set (engine/lifecycle/app_lifecycle.h).
// App events: entering the background (SDL_APP_WILLENTERBACKGROUND) lets go of the input and
// raises Background; SDL_APP_DIDENTERFOREGROUND raises Foreground; SDL_APP_LOWMEMORY and
// SDL_APP_TERMINATING raise LowMemory and Terminating. The runtime answers them at the start
// of the next frame. On Android SDL_APP_TERMINATING comes with SDL_QUIT, so the pump returns
// false with it pending: the window program delivers it before ending its loop.
// F11 switches fullscreen.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/sdl/gyro_sensor.h"
#include "engine/platform/sdl/phone_vibrator.h"
#include "engine/platform/sdl/synthetic_fingers.h"
#include "engine/platform/sdl/touch_ids.h"

namespace eng {
class Runtime;
class InputFeed;
}  // namespace eng

namespace eng::sdl {

class Window;

// Whether the pump gives some key this exact name: SDL's name of a key, or a mouse button's.
bool isKeyName(const std::string& name);

class EventPump {
 public:
  explicit EventPump(Window& window) : window_(window), synthetic_(fingers_) {}
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Handles every pending event, feeding input to `feed` (none: window events only); false
  // once the window has been asked to close. Call it once per frame, before the frame runs.
  bool pump(Runtime& rt, InputFeed* feed);
  // The game's wish for the pointer after a frame (Input::pointerCapture()); none gives the
  // pointer back. Takes effect at the next pump.
  void wantCapture(const std::optional<Rect>& dragArea) { wanted_ = dragArea; }
  // Lets go of everything the game's input holds: keys, buttons, fingers and the pointer.
  void release(Runtime& rt);
  // Waits up to `ms` for an event, leaving it for the next pump: what paces a loop that has
  // nothing to draw (the app in the background) instead of spinning.
  void waitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, ms); }
  // One vibration (engine/input/haptics.h): on the phone's motor and every game controller's
  // rumble.
  void rumble(float strength, float seconds);

 private:
  void followCapture(InputFeed& game);
  void setCaptured(bool on);
  void handle(const SDL_Event& e, Runtime& rt, InputFeed* feed);
  void feed(const SDL_Event& e, InputFeed& input);
  void mouseButton(const SDL_MouseButtonEvent& b, InputFeed& input);
  void focus(Runtime& rt, bool gained);
  void appEvent(Runtime& rt, Uint32 type);
  void finger(const SDL_TouchFingerEvent& f, InputFeed& input);
  void controllerAxis(const SDL_ControllerAxisEvent& a, InputFeed& input);
  void controllerButton(const SDL_ControllerButtonEvent& b, InputFeed& input);
  Vec2 touchPoint(Vec2 windowPoint) const;
  // The player has the game in front of them: in focus and not in the background.
  bool present() const { return focused_ && !background_; }

  Window& window_;
  bool quit_ = false;
  bool focused_ = true;
  bool background_ = false;
  bool mouseDown_ = false;
  bool altHeld_ = false;
  Vec2 mouseAt_{0, 0};  // touch coordinates
  Vec2 mouseMotion_{0, 0};
  float wheel_ = 0;
  std::optional<Rect> wanted_;
  bool captured_ = false;
  TouchIds fingers_;
  SyntheticFingers synthetic_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  GyroSensor gyro_;
  PhoneVibrator vibrator_;
};

}  // namespace eng::sdl
