// SDL's events into the engine: input, focus, quitting, fullscreen.
//
// Input (fed only when asked: a scripted run drives its own):
//   keys             by SDL key name ("Escape", "Space", "A", "Left Shift"); a phone's back
//                    key arrives as "Escape"
//   mouse buttons    as keys "Mouse Left", "Mouse Right", "Mouse Middle"
//   mouse            finger 0 while the left button is down, origin bottom-left; its motion as
//                    axes "Mouse X" / "Mouse Y" (pixels this frame, y up); the wheel as axis
//                    "Mouse Scroll Wheel" (notches this frame, away from the player positive)
//   fingers          touches with ids from 1, each kept while its finger is down
//   game controllers left stick "Joystick Move X/Y", right stick "Joystick Look X/Y" (up is
//                    positive), d-pad "Xbox Dpad X/Y" (-1, 0, 1); buttons A "Jump", B "Crouch",
//                    X "Reload", Y "Next Weapon", shoulders "Lean Left"/"Lean Right", left stick
//                    "Sprint", Start "Pause"; triggers "Zoom" (left) and "Fire" (right)
// Focus: losing it releases all input, pauses the sound and sends "OnFocusLost" to every
// object of the scene (a map opens its pause panel); regaining it lifts the pause it set, and
// only that one, so a sound switched off by the player stays off.
// F11 switches fullscreen.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/core/math.h"
#include "engine/platform/sdl/touch_ids.h"

namespace eng {
class Runtime;
class Input;
}  // namespace eng

namespace eng::sdl {

class Window;

class EventPump {
 public:
  explicit EventPump(Window& window) : window_(window) {}
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Handles every pending event; false once the window has been asked to close.
  bool pump(Runtime& rt, bool feedInput);

 private:
  void handle(const SDL_Event& e, Runtime& rt, bool feedInput);
  void feed(const SDL_Event& e, Input& input);
  void focus(Runtime& rt, bool gained);
  void finger(const SDL_TouchFingerEvent& f, Input& input);
  void controllerAxis(const SDL_ControllerAxisEvent& a, Input& input);
  void controllerButton(const SDL_ControllerButtonEvent& b, Input& input);
  Vec2 touchPoint(Vec2 windowPoint) const;

  Window& window_;
  bool quit_ = false;
  bool pausedAudio_ = false;
  bool mouseDown_ = false;
  Vec2 mouseMotion_{0, 0};
  float wheel_ = 0;
  TouchIds fingers_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace eng::sdl
