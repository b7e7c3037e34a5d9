/*
 * Lays a grid over the joined bounds of the blockers and keeps two heights per cell while
 * building: the highest top of anything touching it, and the highest top of a box covering it
 * whole. Only where the two agree is the cell a bare floor. floorUnder() then just compares stored
 * heights, so build() must run again when the blockers change.
 */
#include "kit/navigation/open_floor.h"

#include <algorithm>
#include <cmath>

#include "kit/navigation/cell_index.h"

namespace kit {

int OpenFloor::column(float x) const {
  return cellIndex(x - origin_.x, kCell);
}
int OpenFloor::row(float z) const {
  return cellIndex(z - origin_.z, kCell);
}

void OpenFloor::build(std::span<const WalkMap::Blocker> blockers) {
  // Inside out, so it counts as empty until the first blocker with ground extent replaces it.
  Box area{eng::Vec3(1e30f), eng::Vec3(-1e30f)};
  for (const WalkMap::Blocker& b : blockers) area = area.joined(b.bounds);
  columns_ = rows_ = 0;
  floor_.clear();
  if (area.empty()) return;
  origin_ = area.min;
  columns_ = std::max(1, static_cast<int>(std::ceil((area.max.x - area.min.x) / kCell)));
  rows_ = std::max(1, static_cast<int>(std::ceil((area.max.z - area.min.z) / kCell)));
  std::vector<float> highest(static_cast<size_t>(columns_) * rows_, kNone);
  floor_.assign(highest.size(), kNone);
  for (const WalkMap::Blocker& b : blockers) {
    // Clamped because a bound on the area's far edge can fall one past the last cell.
    int c0 = std::max(0, column(b.bounds.min.x)),
        c1 = std::min(columns_ - 1, column(b.bounds.max.x));
    int r0 = std::max(0, row(b.bounds.min.z)), r1 = std::min(rows_ - 1, row(b.bounds.max.z));
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        size_t cell = static_cast<size_t>(r) * columns_ + c;
        highest[cell] = std::max(highest[cell], b.bounds.max.y);
        float x = origin_.x + c * kCell, z = origin_.z + r * kCell;
        // With the origin at 0, a box from 0.5 to 3 along x covers cells 1 and 2 but not 0.
        bool covers = b.boxOfItsBounds && b.bounds.min.x <= x && b.bounds.max.x >= x + kCell &&
                      b.bounds.min.z <= z && b.bounds.max.z >= z + kCell;
        if (covers) floor_[cell] = std::max(floor_[cell], b.bounds.max.y);
      }
    }
  }
  // Must wait until all blockers are in. A crate 0.8 high on a floor at 0 clears the cell; a tile
  // 0.0005 high does not.
  for (size_t cell = 0; cell < floor_.size(); ++cell)
    if (highest[cell] > floor_[cell] + kFlush) floor_[cell] = kNone;
}

std::optional<float> OpenFloor::floorUnder(eng::Vec3 foot, float reach) const {
  int c0 = column(foot.x - reach), c1 = column(foot.x + reach);
  int r0 = row(foot.z - reach), r1 = row(foot.z + reach);
  // Also answers before the first build, when there are no columns and no cell may be read.
  if (c0 < 0 || r0 < 0 || c1 >= columns_ || r1 >= rows_) return std::nullopt;
  float height = floor_[static_cast<size_t>(r0) * columns_ + c0];
  if (height == kNone || foot.y < height - kFlush || foot.y > height + kStandingGap)
    return std::nullopt;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c)
      if (floor_[static_cast<size_t>(r) * columns_ + c] != height) return std::nullopt;
  }
  return height;
}

}  // namespace kit
