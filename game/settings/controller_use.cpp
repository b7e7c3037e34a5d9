/*
 * Works out the player's device by elimination, from one frame's input and nothing kept between
 * frames. A named axis or button that is active while none of its bound keys is held cannot have
 * come from the keyboard, so it is put down to a controller. The tests run in a fixed order and
 * the first that holds decides.
 */
#include "game/settings/controller_use.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char* const kControllerAxes[] = {"Joystick Move X", "Joystick Move Y", "Joystick Look X",
                                       "Joystick Look Y", "Xbox Dpad X",     "Xbox Dpad Y"};

// Whether `test` (held, went down) holds for any of `keys`.
using KeyTest = bool (eng::Input::*)(const std::string&) const;
bool anyKey(const eng::Input& input, const std::vector<std::string>& keys, KeyTest test) {
  return std::any_of(keys.begin(), keys.end(),
                     [&](const std::string& k) { return (input.*test)(k); });
}

bool anyKeyHeld(const eng::Input& input, const std::vector<std::string>& keys) {
  return anyKey(input, keys, &eng::Input::key);
}

// An axis missing from the map has no keys that could explain its value, so any value but 0
// counts. With a bound key held the answer is false, even if a stick moves too.
bool axisSetDirectly(const eng::Input& input, const std::string& name) {
  if (input.axis(name) == 0) return false;
  auto it = input.map().axes.find(name);
  if (it == input.map().axes.end()) return true;
  return !anyKeyHeld(input, it->second.positive) && !anyKeyHeld(input, it->second.negative);
}

bool controllerUsed(const eng::Input& input) {
  for (const char* axis : kControllerAxes)
    if (axisSetDirectly(input, axis)) return true;
  for (const auto& [button, keys] : input.map().buttons)
    if (input.button(button) && !anyKeyHeld(input, keys)) return true;
  return false;
}

bool anyKeyDown(const eng::Input& input, const std::vector<std::string>& keys) {
  return anyKey(input, keys, &eng::Input::keyDown);
}

// Asks for keys going down, not held, so a key kept down from an earlier frame does not count
// again.
bool keysOrMouseUsed(const eng::Input& input) {
  for (const auto& [button, keys] : input.map().buttons)
    if (anyKeyDown(input, keys)) return true;
  for (const auto& [axis, ends] : input.map().axes)
    if (anyKeyDown(input, ends.positive) || anyKeyDown(input, ends.negative)) return true;
  return std::any_of(input.touches().begin(), input.touches().end(), [](const eng::Touch& t) {
    return !t.byFinger && t.phase == eng::TouchPhase::Moved;
  });
}

}  // namespace

InputUser whoIsPlaying(const eng::Input& input) {
  if (controllerUsed(input)) return InputUser::Controller;
  for (const eng::Touch& t : input.touches())
    if (t.byFinger && t.phase == eng::TouchPhase::Began) return InputUser::Touch;
  // Tested before the keys, so a bound key pressed while Alt is held still reads as Touch.
  if (input.key("Left Alt") || input.key("Right Alt")) return InputUser::Touch;
  if (keysOrMouseUsed(input)) return InputUser::KeysAndMouse;
  return InputUser::Unknown;
}
