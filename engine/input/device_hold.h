// How a device that measures its own rotation is held against the screen, and its rates turned
// into the screen's axes.
//
// A gyroscope reports radians a second about the device's own axes: x to its right, y to its
// top, z out of its face, as a phone upright in portrait (or a game controller held in front of
// the player) sees them; they stay the device's when the phone is turned. The game is played
// sideways, either way round, so the same turn of the phone reads on other axes in each.
//
// Contracts:
// - screenRate() gives the rates about the screen's axes as the player sees it: x to the
//   screen's right (a positive rate tilts the top edge towards the player: the view looks up),
//   y up the screen (positive turns the view left, counter-clockwise seen from above), z out
//   of the screen towards the player.
// - Upright: the device's axes are the screen's. Landscape: the phone turned so that its right
//   side is up (its top edge at the left). LandscapeFlipped: its left side is up.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace eng {

enum class DeviceHold { Upright, Landscape, LandscapeFlipped };

Vec3 screenRate(Vec3 deviceRate, DeviceHold hold);

// The names scripts use: "upright", "landscape", "flipped"; none for any other text.
std::optional<DeviceHold> deviceHoldNamed(const std::string& name);
const char* deviceHoldName(DeviceHold hold);

}  // namespace eng
