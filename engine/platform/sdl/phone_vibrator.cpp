/*
 * Keeps one rumble-ready haptic device open between construction and destruction for play() to
 * use.
 */
#include "engine/platform/sdl/phone_vibrator.h"

namespace eng::sdl {

PhoneVibrator::PhoneVibrator() {
  started_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!started_) return;
  for (int i = 0; i < SDL_NumHaptics() && !motor_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // SDL needs the rumble set up before it can be played.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
      motor_ = haptic;
    else
      SDL_HapticClose(haptic);
  }
}

PhoneVibrator::~PhoneVibrator() {
  if (motor_) SDL_HapticClose(motor_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void PhoneVibrator::play(float strength, float seconds) {
  // SDL takes whole milliseconds: 0.25 seconds becomes 250, and any fraction is dropped.
  if (motor_) SDL_HapticRumblePlay(motor_, strength, Uint32(seconds * 1000));
}

}  // namespace eng::sdl
