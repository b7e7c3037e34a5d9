/*
 * Decides whether to fire by projecting how far a wounded zombie will reach by the time of the
 * shot that kills it, with no state kept between calls.
 */
#include "tools/autoplay/tactics.h"

#include <cmath>

namespace autoplay {
namespace {

constexpr float kWidening = 3;
// Room kept between the widened reach and the player, metres.
constexpr float kMargin = 1;

}  // namespace

int landingPellets(const Gun& gun, float distance) {
  if (gun.pellets <= 1) return 1;
  float scatter = distance * std::tan(gun.spreadDegrees * 3.14159265f / 180);
  return scatter <= kTargetRadius ? gun.pellets : 0;
}

bool safeShot(const Gun& gun, const Target& target) {
  int landing = landingPellets(gun, target.distance);
  float perShot = gun.damage * static_cast<float>(landing);
  // Also avoids a division by zero below when no pellet lands.
  if (!(perShot > 0)) return false;
  int shots = static_cast<int>(std::ceil(target.hitPoints / perShot));
  if (shots <= 1) return true;
  // With one pellet and three shots needed, a reach of 1 grows to 1 * 3 * 3 = 9. At speed 2 and
  // fireRate 0.5 the zombie closes 2 m, so a distance of 13 passes, since 9 < 13 - 2 - 1.
  float reach = target.reach * std::pow(kWidening, static_cast<float>(landing * (shots - 1)));
  float closing = target.speed * gun.fireRate * static_cast<float>(shots - 1);
  return reach < target.distance - closing - kMargin;
}

}  // namespace autoplay
