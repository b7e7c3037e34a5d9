// Where the map's ground is a bare level floor: a grid of square cells over the map, each
// holding the height of the floor when one box of the map, square to the world, covers the whole
// cell with its level top and nothing else of the map reaches higher there. A body walking there
// meets nothing of the map but that floor, so its step needs no collision query at all.
//
// Contracts:
// - Built from a walk map's blockers (their bounds, which are exact for square boxes and
//   reach further than the collider for everything else), so it errs only towards "not bare".
// - floorUnder() is the floor's height only when every cell within `reach` of the feet is bare
//   at that one height and the feet stand on it (within kStandingGap above it).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "kit/navigation/walk_map.h"

namespace kit {

class OpenFloor {
 public:
  static constexpr float kCell = 1;
  static constexpr float kStandingGap = 0.03f;
  // Tops this close to the floor's are the floor's (tiles laid flush with it).
  static constexpr float kFlush = 1e-3f;

  void build(std::span<const WalkMap::Blocker> blockers);
  std::optional<float> floorUnder(eng::Vec3 foot, float reach) const;

 private:
  static constexpr float kNone = -1e30f;
  int column(float x) const;
  int row(float z) const;

  eng::Vec3 origin_{0};
  int columns_ = 0, rows_ = 0;
  std::vector<float> floor_;  // per cell: the bare floor's height, or kNone
};

}  // namespace kit
