// Vibration: what the game asks of the phone's motor or a game controller's rumble.
//
// Contracts:
// - request() asks for one vibration of `strength` (0 to 1) lasting `seconds` (up to
//   kLongest); each is written to the log as "[haptic] STRENGTH SECONDS" (general decimal
//   format) and handed to the motor the platform gave (the window's: engine/platform/sdl;
//   none headless, where the log line is all there is).
// - Nothing vibrates, and nothing is logged, while the player is away (the app in the
//   background, the window out of focus: engine/lifecycle/app_lifecycle.h).
// - A strength or time that is not finite, or not above 0, asks for nothing; larger ones are
//   held within the limits.
#pragma once

#include <functional>

namespace eng {

class AppLifecycle;
class Log;

class Haptics {
 public:
  static constexpr float kLongest = 1;
  using Motor = std::function<void(float strength, float seconds)>;

  Haptics(Log& log, const AppLifecycle& lifecycle) : log_(log), lifecycle_(lifecycle) {}

  void request(float strength, float seconds);

 protected:
  // The platform's motor (empty: none). It must stay valid while it is set. Published by
  // HapticsOwner below.
  void setMotor(Motor motor) { motor_ = std::move(motor); }

 private:
  Log& log_;
  const AppLifecycle& lifecycle_;
  Motor motor_;
};

// Vibration as the runtime holds it: the window gives it its motor. A component only asks for
// a vibration.
class HapticsOwner final : public Haptics {
 public:
  using Haptics::Haptics;
  using Haptics::setMotor;
};

}  // namespace eng
