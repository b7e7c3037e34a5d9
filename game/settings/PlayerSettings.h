// The player's settings: the few things touch-shooter players ask to change, each kept in the
// progress store under a key of its own, "settings." followed by its name. No key of the game's
// own table is touched, so with none written every reader gets the default and the game plays
// as it was made. (Sound on or off is not among them: it stays the sound toggle's "audio1".)
//
//   Setting          one setting: its name, default, and the values it takes (a range, or a
//                    list of choices in the order a switch steps through them)
//   PlayerSettings   reads and writes them over a store; the typed readers the appliers use
//
// The settings, with their defaults:
//   lookHorizontal     100  25..175   percent of the look's base sensitivity
//   lookVertical       100  25..175   percent of the pitch a look asks for
//   invertVertical     0    0, 1      vertical look turned the other way
//   leftHanded         0    0, 1      on-screen controls mirrored for the left hand
//   controlSize        100  50..120   percent of the on-screen controls' size (past 120 the
//                                     right-hand buttons would overlap)
//   controlOpacity     100  20..100   percent of their opacity
//   frameCap           0    0, 60, 30 most frames a second (0: as many as the display gives)
//   padHidesControls   0    0, 1      on-screen controls hidden while a game controller plays
//   aimHelp            0    0..3      while the crosshair is on a zombie: 1 a look drag slows
//                                     (aim assist), 2 the weapon fires (auto-fire), 3 both
//   renderScale        0    0, 100, 75, 50   percent of the screen's resolution the 3D view is
//                                     drawn at (0: automatic, lowered while frames run late)
//   gyroAim            0    0, 1      turning the phone turns the view
//   gyroSensitivity    100  25..300   percent: degrees the view turns a degree of the phone's
//   gyroInvert         0    0, 1      the phone's tilt turns the view's pitch the other way
//   vibration          1    1, 0      the phone vibrates when the player is bitten or kills
//
// Contracts:
// - A missing key reads as the default. A stored value outside its setting's values reads as
//   the nearest end of its range, or as the default when a list does not hold it.
// - set() keeps the value within the setting's values the same way and writes it at once.
// - An unknown name reads 0 and writes nothing; find() tells a caller whether a name is known.
#pragma once

#include <string>
#include <vector>

#include "engine/store/progress_store.h"

struct Setting {
  std::string name;
  int fallback = 0;
  int low = 0, high = 0;     // the range, when there are no choices
  std::vector<int> choices;  // else the values it takes

  // The value itself when the setting takes it; else the nearest end of the range, or the
  // default.
  int within(int value) const;
};

class PlayerSettings {
 public:
  explicit PlayerSettings(eng::ProgressStore& store) : store_(store) {}

  static const std::vector<Setting>& all();
  static const Setting* find(const std::string& name);
  // The same, when the setting is of that kind (a list of choices, or a range); else null.
  static const Setting* find(const std::string& name, bool choices);
  static std::string keyOf(const std::string& name) { return "settings." + name; }

  int get(const std::string& name) const;
  void set(const std::string& name, int value);

  float lookHorizontal() const { return percent("lookHorizontal"); }
  float lookVertical() const { return percent("lookVertical"); }
  bool invertVertical() const { return get("invertVertical") != 0; }
  bool leftHanded() const { return get("leftHanded") != 0; }
  float controlSize() const { return percent("controlSize"); }
  float controlOpacity() const { return percent("controlOpacity"); }
  int frameCap() const { return get("frameCap"); }
  bool padHidesControls() const { return get("padHidesControls") != 0; }
  int renderScale() const { return get("renderScale"); }
  bool aimAssist() const { return (get("aimHelp") & kAimAssist) != 0; }
  bool autoFire() const { return (get("aimHelp") & kAutoFire) != 0; }
  static constexpr int kAimAssist = 1, kAutoFire = 2;
  bool gyroAim() const { return get("gyroAim") != 0; }
  float gyroSensitivity() const { return percent("gyroSensitivity"); }
  bool gyroInvert() const { return get("gyroInvert") != 0; }
  bool vibration() const { return get("vibration") != 0; }

 private:
  float percent(const std::string& name) const { return get(name) / 100.f; }

  eng::ProgressStore& store_;
};
