/*
 * Turns a vibration request into a log line and a motor call; the checks come first, so a NaN
 * never reaches the clamps, which bound only from above.
 */
#include "engine/input/haptics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/lifecycle/app_lifecycle.h"

namespace eng {

void Haptics::request(float strength, float seconds) {
  if (!(std::isfinite(strength) && std::isfinite(seconds) && strength > 0 && seconds > 0)) return;
  if (lifecycle_.away()) return;
  strength = std::min(strength, 1.f);
  seconds = std::min(seconds, kLongest);
  log_.write("[haptic] " + formatNumber(strength) + " " + formatNumber(seconds));
  if (motor_) motor_(strength, seconds);
}

}  // namespace eng
