/*
 * Tells a controller from the keyboard by elimination: a named axis or button that is active while
 * none of its bound keys is held must have been set directly. Controller input is tested before
 * touches, which gives it precedence.
 */
#include "game/settings/controller_use.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char* const kControllerAxes[] = {"Joystick Move X", "Joystick Move Y", "Joystick Look X",
                                       "Joystick Look Y", "Xbox Dpad X",     "Xbox Dpad Y"};

bool anyKeyHeld(const eng::Input& input, const std::vector<std::string>& keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return input.key(k); });
}

// A held key bound to either direction makes this false, even if a stick moves the same axis in
// that frame. An axis the map doesn't list has no keys to explain its value, so any non-zero value
// counts.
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

}  // namespace

InputUser whoIsPlaying(const eng::Input& input) {
  if (controllerUsed(input)) return InputUser::Controller;
  for (const eng::Touch& t : input.touches())
    if (t.phase == eng::TouchPhase::Began) return InputUser::Touch;
  return InputUser::Unknown;
}
