/*
 * Drains SDL's event queue once per frame and turns it into game input and lifecycle notices.
 * pump() settles pointer capture, zeroes the mouse sums, then passes each event through handle(),
 * which deals with quitting, focus, app events and pad hotplug before handing the rest to feed().
 * Mouse deltas and wheel steps add up during the poll and are written as axes once it ends.
 * captured_ and mouseDown_ decide whether the left button acts as a touch or as a key, so each
 * change of capture must first end whichever of the two is held.
 */
#include "engine/platform/sdl/event_pump.h"

#include <algorithm>
#include <string>

#include "engine/lifecycle/app_lifecycle.h"
#include "engine/platform/sdl/window.h"
#include "engine/runtime.h"

namespace eng::sdl {

namespace {

// On the -1 to 1 scale. Values past it are not rescaled, so output jumps from 0 (raw 4915) to
// about 0.15 (raw 4916).
constexpr float kStickDeadZone = 0.15f;

const char* mouseButtonName(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return "Mouse Left";
    case SDL_BUTTON_RIGHT:
      return "Mouse Right";
    case SDL_BUTTON_MIDDLE:
      return "Mouse Middle";
    default:
      return nullptr;
  }
}

float stick(Sint16 raw, bool upIsNegative) {
  float v = raw / 32767.f;
  if (v > -kStickDeadZone && v < kStickDeadZone) return 0;
  // Raw values reach -32768, which divides to slightly below -1.
  v = std::max(-1.f, std::min(1.f, v));
  return upIsNegative ? -v : v;
}

}  // namespace

// Accepts just the exact spelling that feed() will later send: "space" finds a key in SDL, but its
// name comes back as "Space", so it is refused.
bool isKeyName(const std::string& name) {
  for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE})
    if (name == mouseButtonName(button)) return true;
  // SDL reads names without regard to case; the game compares them exactly.
  SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  return key != SDLK_UNKNOWN && name == SDL_GetKeyName(key);
}

// Pads unplugged earlier were closed and erased in handle(), so none is closed twice.
EventPump::~EventPump() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool EventPump::pump(Runtime& rt, InputFeed* feed) {
  fingers_.nextFrame();
  // Runs before the poll, so an Alt press or a focus gain read below changes capture on the next
  // pump.
  followCapture(rt.input());
  mouseMotion_ = {0, 0};
  wheel_ = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, rt, feed);
  // Without a feed the queue is still emptied, so quit, focus, pads and app events keep working
  // while input is dropped.
  if (!feed) return !quit_;
  // Written even when zero, so a frame without motion reports a still mouse.
  feed->setAxis("Mouse X", mouseMotion_.x);
  feed->setAxis("Mouse Y", mouseMotion_.y);
  feed->setAxis("Mouse Scroll Wheel", wheel_);
  // The synthetic drag is for the game's own input; another feed gets just the raw axes.
  if (feed != &rt.input()) return !quit_;
  if (captured_ && wanted_)
    synthetic_.drag(*feed, *wanted_,
                    mouseMotion_ * feed->map().pointerDragScale * rt.layout().pixelsPerDp());
  return !quit_;
}

void EventPump::rumble(float strength, float seconds) {
  vibrator_.play(strength, seconds);
  auto motor = Uint16(strength * 0xffff);
  for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, motor, motor, Uint32(seconds * 1000));
}

// Lets go of everything held, because the matching key-up or button-up may go to another window.
// After Alt+Tab, a stale altHeld_ would keep the pointer from being captured again. wanted_ stays,
// so followCapture() can capture again once focus is back.
void EventPump::release(Runtime& rt) {
  rt.input().releaseAll();
  mouseDown_ = false;
  altHeld_ = false;
  synthetic_.forget();
  fingers_.releaseAll();
  setCaptured(false);
}

// The captured pointer needs focus too: another window's clicks must not land in the game.
void EventPump::followCapture(InputFeed& game) {
  bool want = wanted_.has_value() && focused_ && !altHeld_;
  if (want == captured_) return;
  // Once captured, the button's release arrives as a key, so the open touch would never end.
  if (want && mouseDown_) {
    game.touch(0, TouchPhase::Ended, mouseAt_);
    mouseDown_ = false;
  }
  // The reverse case: after capture ends, a left release takes the touch path and is ignored
  // there, which would leave the key down.
  if (!want) {
    synthetic_.endDrag(game);
    game.setKey("Mouse Left", false);
  }
  setCaptured(want);
}

void EventPump::setCaptured(bool on) {
  // Refused by drivers with no real mouse (offscreen); the motion still comes as deltas.
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
  // Recorded even after a refusal, so followCapture() sees no difference and does not ask again
  // each pump.
  captured_ = on;
}

void EventPump::handle(const SDL_Event& e, Runtime& rt, InputFeed* feed) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus(rt, false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(rt, true);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
    case SDL_APP_LOWMEMORY:
    case SDL_APP_TERMINATING:
      appEvent(rt, e.type);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Alt and F11 act here and still go on to the feed as ordinary keys.
      if (e.key.keysym.sym == SDLK_LALT || e.key.keysym.sym == SDLK_RALT)
        altHeld_ = e.type == SDL_KEYDOWN;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
        window_.toggleFullscreen();
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index in this event but an instance id in the removal and button
      // events, hence the map is keyed by instance id.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_GYRO))
          SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_GYRO, SDL_TRUE);
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      return;
    default:
      break;
  }
  if (feed) this->feed(e, *feed);
}

void EventPump::feed(const SDL_Event& e, InputFeed& input) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      // Android's Back key shares the name "Escape" with the keyboard key and the pad's Back
      // button.
      SDL_Keycode sym = e.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : e.key.keysym.sym;
      input.setKey(SDL_GetKeyName(sym), e.type == SDL_KEYDOWN);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouseButton(e.button, input);
      return;
    case SDL_MOUSEMOTION: {
      // SDL also makes mouse events out of touches; the fingers are already reported on their own.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Vec2 moved = window_.toDrawable({float(e.motion.xrel), float(e.motion.yrel)});
      // SDL's y grows downward and the game's upward.
      mouseMotion_ += Vec2(moved.x, -moved.y);
      // Uncaptured motion counts as a touch only while the left button is held; captured motion
      // has no useful position.
      if (!mouseDown_ || captured_) return;
      mouseAt_ = touchPoint({float(e.motion.x), float(e.motion.y)});
      input.touch(0, TouchPhase::Moved, mouseAt_);
      return;
    }
    case SDL_MOUSEWHEEL:
      wheel_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e.tfinger, input);
      return;
    case SDL_CONTROLLERAXISMOTION:
      controllerAxis(e.caxis, input);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      controllerButton(e.cbutton, input);
      return;
    case SDL_SENSORUPDATE:
      if (gyro_.isOurs(e.sensor) && present())
        input.setGyro({e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]},
                      GyroSensor::hold(window_.handle()));
      return;
    case SDL_CONTROLLERSENSORUPDATE:
      // A controller is held in front of the player, its axes the screen's.
      if (e.csensor.sensor == SDL_SENSOR_GYRO && present())
        input.setGyro({e.csensor.data[0], e.csensor.data[1], e.csensor.data[2]},
                      DeviceHold::Upright);
      return;
    default:
      return;
  }
}

void EventPump::mouseButton(const SDL_MouseButtonEvent& b, InputFeed& input) {
  if (b.which == SDL_TOUCH_MOUSEID) return;
  bool down = b.type == SDL_MOUSEBUTTONDOWN;
  if (b.button != SDL_BUTTON_LEFT || captured_) {
    if (const char* name = mouseButtonName(b.button)) input.setKey(name, down);
    return;
  }
  // Drops a release whose touch was already ended by followCapture() or forgotten by release().
  if (down == mouseDown_) return;
  mouseDown_ = down;
  mouseAt_ = touchPoint({float(b.x), float(b.y)});
  input.touch(0, down ? TouchPhase::Began : TouchPhase::Ended, mouseAt_);
}

// Flips y to count from the bottom: at a drawable height of 1080, y = 100 becomes 980.
Vec2 EventPump::touchPoint(Vec2 windowPoint) const {
  Vec2 p = window_.toDrawable(windowPoint);
  return {p.x, window_.drawableSize().y - p.y};
}

void EventPump::finger(const SDL_TouchFingerEvent& f, InputFeed& input) {
  Vec2 size = window_.drawableSize();
  // SDL gives finger positions as fractions of the window, so y = 0.25 at height 1000 becomes 750
  // from the bottom.
  Vec2 point(f.x * size.x, size.y - f.y * size.y);
  if (f.type == SDL_FINGERDOWN) {
    input.touch(fingers_.down(f.fingerId), TouchPhase::Began, point);
    return;
  }
  std::optional<int> id = fingers_.find(f.fingerId);
  // A motion or lift of a finger with no id on record has no touch to continue.
  if (!id) return;
  input.touch(*id, f.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, point);
  if (f.type == SDL_FINGERUP) fingers_.up(f.fingerId);
}

void EventPump::controllerAxis(const SDL_ControllerAxisEvent& a, InputFeed& input) {
  switch (a.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      input.setAxis("Joystick Move X", stick(a.value, false));
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      input.setAxis("Joystick Move Y", stick(a.value, true));
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      input.setAxis("Joystick Look X", stick(a.value, false));
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      input.setAxis("Joystick Look Y", stick(a.value, true));
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // Triggers run from 0 to 32767, so they count as pressed past about half way.
      input.setButton("Zoom", a.value > 16384);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      input.setButton("Fire", a.value > 16384);
      break;
    default:
      break;
  }
}

void EventPump::controllerButton(const SDL_ControllerButtonEvent& b, InputFeed& input) {
  bool down = b.state == SDL_PRESSED;
  // Handled before the pad map, so a binding for this button has no effect.
  if (b.button == SDL_CONTROLLER_BUTTON_BACK) {
    input.setKey("Escape", down);
    return;
  }
  const char* padName = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(b.button));
  auto bound = padName ? input.map().pad.find(padName) : input.map().pad.end();
  if (bound != input.map().pad.end()) {
    for (const std::string& name : bound->second) input.setButton(name, down);
    return;
  }
  auto it = pads_.find(b.which);
  if (it == pads_.end()) return;
  SDL_GameController* pad = it->second;
  auto held = [pad](SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(pad, button) ? 1.f : 0.f;
  };
  // Both axes are recomputed from the buttons' present state, not from this event: with left and
  // right held the sum is 1 - 1 = 0, and letting go of one leaves the other in force.
  input.setAxis("Xbox Dpad X",
                held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
  input.setAxis("Xbox Dpad Y",
                held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
}

void EventPump::focus(Runtime& rt, bool gained) {
  focused_ = gained;
  // Input is released before the lifecycle hears of the loss, so whatever answers it finds nothing
  // held.
  if (!gained) release(rt);
  rt.lifecycle().focusChanged(gained);
}

// SDL 2.26 raises the background pair on the main thread inside the poll and blocks the next
// poll only once DIDENTERBACKGROUND has been taken from the queue, so the frame after this
// pump still runs and answers them. A filter would see the Java thread's low-memory and
// terminating events on that thread, where neither the store nor GL may be touched.
void EventPump::appEvent(Runtime& rt, Uint32 type) {
  switch (type) {
    // Leaving acts on the first event of its pair and returning on the last, so background_ spans
    // the whole stretch between.
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      release(rt);
      rt.lifecycle().raise(AppEvent::Background);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      rt.lifecycle().raise(AppEvent::Foreground);
      return;
    case SDL_APP_LOWMEMORY:
      rt.lifecycle().raise(AppEvent::LowMemory);
      return;
    case SDL_APP_TERMINATING:
      rt.lifecycle().raise(AppEvent::Terminating);
      return;
    default:  // the other halves of the pairs: one event each way is enough
      return;
  }
}

}  // namespace eng::sdl
