// A listener to everything fed to an Input, in order: what a session recorder writes down so
// that the session can be replayed frame for frame.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {

enum class TouchPhase;
enum class DeviceHold;

class InputJournal {
 public:
  virtual ~InputJournal() = default;
  virtual void key(const std::string& name, bool down) = 0;
  virtual void button(const std::string& name, bool down) = 0;
  virtual void axis(const std::string& name, float value) = 0;
  virtual void touch(int fingerId, TouchPhase phase, Vec2 position) = 0;
  // The device's own rate, radians a second, and how it was held (engine/input/device_hold.h).
  virtual void gyro(Vec3 deviceRate, DeviceHold hold) = 0;
};

}  // namespace eng
