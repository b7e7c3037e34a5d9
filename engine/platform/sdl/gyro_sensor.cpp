/*
 * Holds one reference on SDL's sensor subsystem and at most one open gyroscope; with none open,
 * isOurs() is false for every event.
 */
#include "engine/platform/sdl/gyro_sensor.h"

namespace eng::sdl {

GyroSensor::GyroSensor() {
  started_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  if (!started_) return;
  for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) sensor_ = SDL_SensorOpen(i);
}

GyroSensor::~GyroSensor() {
  if (sensor_) SDL_SensorClose(sensor_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool GyroSensor::isOurs(const SDL_SensorEvent& e) const {
  return sensor_ && e.which == SDL_SensorGetInstanceID(sensor_);
}

DeviceHold GyroSensor::hold(SDL_Window* window) {
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  // A negative index means SDL could not find the window's display; display 0 is asked instead, as
  // for a null window.
  switch (SDL_GetDisplayOrientation(display < 0 ? 0 : display)) {
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return DeviceHold::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT:
      return DeviceHold::Upright;
    default:
      return DeviceHold::Landscape;
  }
}

}  // namespace eng::sdl
