// The cell a coordinate falls in on a lattice of square cells, for every grid of the navigation.
//
// Contract: any float gives a cell an int holds. Coordinates are held within +-kFarthestCell
// cells, far beyond any map, and NaN gives the lowest of them, so a place that is not finite
// falls outside every grid rather than converting NaN to an int.
#pragma once

#include <cmath>

namespace kit {

inline constexpr float kFarthestCell = 1e8f;

// The cell of `offset` (from the lattice's origin) on cells `cell` wide.
inline int cellIndex(float offset, float cell) {
  float index = std::floor(offset / cell);
  if (!(index > -kFarthestCell)) return static_cast<int>(-kFarthestCell);
  return static_cast<int>(std::fmin(index, kFarthestCell));
}

}  // namespace kit
