// When a shot at a zombie is worth taking. Every pellet that strikes a zombie widens its reach
// threefold, and a zombie strikes whenever the player is within its reach, walls or not; so a
// shot is safe only when it kills, or when the zombie's reach after the hits still needed stays
// short of the player.
//
//   Gun          what matters of a weapon: damage per pellet, pellets, spread, time between shots
//   Target       what matters of a zombie: how far, hit points, reach, how fast it closes in
//   landingPellets  how many pellets of a shot surely land at a distance (all or none)
//   safeShot     whether to fire now
#pragma once

namespace autoplay {

struct Gun {
  float damage = 0;
  int pellets = 1;
  float spreadDegrees = 0;
  float fireRate = 0;
};

struct Target {
  float distance = 0;
  float hitPoints = 0;
  float reach = 0;
  float speed = 0;
};

// A zombie's body is a capsule of this radius.
inline constexpr float kTargetRadius = 0.35f;

int landingPellets(const Gun& gun, float distance);

// True when this shot kills, or when the shots still needed after it leave the zombie's reach,
// widened by every landing pellet, short of where it will be by the last of them.
bool safeShot(const Gun& gun, const Target& target);

}  // namespace autoplay
