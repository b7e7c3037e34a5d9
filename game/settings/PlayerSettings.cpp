/*
 * One static table defines each setting's name, fallback and permitted values; reads and writes
 * look the name up there and pass the number through the same check, so a bad stored value is
 * corrected on reading.
 */
#include "game/settings/PlayerSettings.h"

#include <algorithm>

// A range clamps, but a choice list falls back: controlSize 130 gives 120, while frameCap 45 gives
// 0.
int Setting::within(int value) const {
  if (choices.empty()) return std::clamp(value, low, high);
  return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : fallback;
}

const std::vector<Setting>& PlayerSettings::all() {
  static const std::vector<Setting> settings = {
      {"lookHorizontal", 100, 25, 175, {}},
      {"lookVertical", 100, 25, 175, {}},
      {"invertVertical", 0, 0, 0, {0, 1}},
      {"leftHanded", 0, 0, 0, {0, 1}},
      {"controlSize", 100, 50, 120, {}},
      {"controlOpacity", 100, 20, 100, {}},
      {"frameCap", 0, 0, 0, {0, 60, 30}},
      {"padHidesControls", 0, 0, 0, {0, 1}},
      {"renderScale", 0, 0, 0, {0, 100, 75, 50}},
      {"aimHelp", 0, 0, 0, {0, 1, 2, 3}},
      {"gyroAim", 0, 0, 0, {0, 1}},
      {"gyroSensitivity", 100, 25, 300, {}},
      {"gyroInvert", 0, 0, 0, {0, 1}},
      {"vibration", 1, 0, 0, {1, 0}},
  };
  return settings;
}

const Setting* PlayerSettings::find(const std::string& name) {
  for (const Setting& s : all())
    if (s.name == name) return &s;
  return nullptr;
}

// Null also when the setting exists but is of the other kind, range instead of choice list or the
// reverse.
const Setting* PlayerSettings::find(const std::string& name, bool choices) {
  const Setting* s = find(name);
  return s && s->choices.empty() != choices ? s : nullptr;
}

// An unknown name reads as 0, and set() ignores it.
int PlayerSettings::get(const std::string& name) const {
  const Setting* s = find(name);
  return s ? s->within(store_.getInt(keyOf(name), s->fallback)) : 0;
}

void PlayerSettings::set(const std::string& name, int value) {
  if (const Setting* s = find(name)) store_.setInt(keyOf(name), s->within(value));
}
