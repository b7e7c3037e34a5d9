// Upright bodies on the ground filed by square cells of the ground, for finding the few near a
// place among many: the bodies of a step are added one by one, filed at once, then asked for by
// neighbourhood.
//
// Contracts:
// - near() sees what was added before the last file(), each body once, and only those whose
//   feet are within the distance asked (measured on the ground, heights aside).
// - Cells are hashed into buckets, so the grid has no bounds; two cells that share a bucket cost
//   a comparison, never a wrong answer.
// - A query costs no more than the cells of its reach that lie within the filed bodies' extent,
//   nor more than one look at each filed body: however far it reaches, it ends.
// - Filing sorts by bucket and keeps the order of adding within one, so answers are the same
//   for the same points added in the same order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "kit/navigation/cell_index.h"

namespace kit {

class SpatialGrid {
 public:
  struct Body {
    const void* who;
    eng::Vec3 foot;
    float radius, height;
    int column, row;
  };

  explicit SpatialGrid(float cell) : cell_(cell) {}

  void add(const void* who, eng::Vec3 foot, float radius = 0, float height = 0) {
    adding_.push_back({who, foot, radius, height, columnOf(foot.x), columnOf(foot.z)});
  }
  // Files what was added, in place of what was filed before, and starts adding afresh.
  void file();

  // Calls visit(body) for every filed body whose feet are within `within` of `at`.
  template <class Visit>
  void near(eng::Vec3 at, float within, Visit visit) const;

 private:
  int columnOf(float coordinate) const { return cellIndex(coordinate, cell_); }
  // A column starts at a bucket picked by multiplicative hashing (the product's top bits), so
  // neighbouring columns land spread evenly over the table; its rows follow in the buckets after
  // it, so that a look round a place reads a few runs of the filed bodies, not a bucket a cell.
  uint32_t bucketOf(int column, int row) const {
    uint64_t hashed = static_cast<uint64_t>(static_cast<uint32_t>(column)) * 0x9E3779B97F4A7C15ull;
    uint32_t mask = (uint32_t(1) << (64 - shift_)) - 1;
    return (static_cast<uint32_t>(hashed >> shift_) + static_cast<uint32_t>(row)) & mask;
  }

  struct Extent {
    int loColumn, hiColumn, loRow, hiRow;
  };
  // The cells of `at` +- `within` that lie inside the filed extent; none when they miss it.
  std::optional<Extent> reachOf(eng::Vec3 at, float within) const;

  float cell_;
  Extent filedExtent_{0, -1, 0, -1};
  std::vector<Body> adding_;
  std::vector<Body> filed_;
  std::vector<uint32_t> first_;  // bucket b holds filed_[first_[b] .. first_[b + 1])
  int shift_ = 64;               // 64 less the bits of the bucket count
};

template <class Visit>
void SpatialGrid::near(eng::Vec3 at, float within, Visit visit) const {
  std::optional<Extent> cells = reachOf(at, within);
  if (!cells) return;
  float reach = within * within;
  auto visitNear = [&](const Body& b) {
    float dx = b.foot.x - at.x, dz = b.foot.z - at.z;
    if (dx * dx + dz * dz <= reach) visit(b);
  };
  double cellCount =
      (double(cells->hiColumn) - cells->loColumn + 1) * (double(cells->hiRow) - cells->loRow + 1);
  if (cellCount > double(filed_.size())) {
    for (const Body& b : filed_) visitNear(b);
    return;
  }
  for (int column = cells->loColumn; column <= cells->hiColumn; ++column) {
    for (int row = cells->loRow; row <= cells->hiRow; ++row) {
      uint32_t bucket = bucketOf(column, row);
      for (uint32_t i = first_[bucket]; i < first_[bucket + 1]; ++i) {
        const Body& b = filed_[i];
        if (b.column == column && b.row == row) visitNear(b);
      }
    }
  }
}

}  // namespace kit
