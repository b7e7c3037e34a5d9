// The phone's gyroscope through SDL's sensor calls, and how the phone is held.
//
// Contracts:
// - Opens the first gyroscope SDL lists, if any (a desktop has none: then nothing happens);
//   owns it and closes it, and the sensor subsystem, when destroyed.
// - isOurs() tells the sensor events that come from it.
// - hold() is the display's orientation as the player holds the phone: its right side up
//   (SDL's landscape) or its left side up (flipped); upright in portrait. A display that does
//   not say (a desktop) counts as landscape, as the game is played sideways.
#pragma once

#include <SDL.h>

#include "engine/input/device_hold.h"

namespace eng::sdl {

class GyroSensor {
 public:
  GyroSensor();
  ~GyroSensor();
  GyroSensor(const GyroSensor&) = delete;
  GyroSensor& operator=(const GyroSensor&) = delete;

  bool isOurs(const SDL_SensorEvent& e) const;
  static DeviceHold hold(SDL_Window* window);

 private:
  bool started_ = false;
  SDL_Sensor* sensor_ = nullptr;
};

}  // namespace eng::sdl
