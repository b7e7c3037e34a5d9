// The phone's vibration motor through SDL's haptic calls (on Android SDL lists the phone's
// vibrator as a haptic device; the app needs the VIBRATE permission).
//
// Contracts:
// - Opens the first haptic device SDL lists that can rumble, if any (a desktop usually has
//   none: then play() does nothing); owns it and closes it, and the haptic subsystem, when
//   destroyed.
// - play() starts one rumble of `strength` (0 to 1) for `seconds`, replacing one still running.
#pragma once

#include <SDL.h>

namespace eng::sdl {

class PhoneVibrator {
 public:
  PhoneVibrator();
  ~PhoneVibrator();
  PhoneVibrator(const PhoneVibrator&) = delete;
  PhoneVibrator& operator=(const PhoneVibrator&) = delete;

  void play(float strength, float seconds);

 private:
  bool started_ = false;
  SDL_Haptic* motor_ = nullptr;
};

}  // namespace eng::sdl
