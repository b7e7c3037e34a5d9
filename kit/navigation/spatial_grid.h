// Upright bodies on the ground filed by square cells of the ground, for finding the few near a
// place among many: the bodies of a step are added one by one, filed at once, then asked for by
// neighbourhood.
//
// Contracts:
// - near() sees what was added before the last file(), each body once, and only those whose
//   feet are within the distance asked (measured on the ground, heights aside).
// - Cells are hashed into buckets, so the grid has no bounds; two cells that share a bucket cost
//   a comparison, never a wrong answer.
// - Filing sorts by bucket and keeps the order of adding within one, so answers are the same
//   for the same points added in the same order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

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
  int columnOf(float coordinate) const {
    float column = std::floor(coordinate / cell_);
    return static_cast<int>(std::clamp(column, -1e8f, 1e8f));
  }
  // Multiplicative hashing, taking the product's top bits: neighbouring cells, which a lattice
  // of small coordinates is made of, land in buckets spread evenly over the table.
  uint32_t bucketOf(int column, int row) const {
    uint64_t cell =
        static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32 | static_cast<uint32_t>(row);
    return static_cast<uint32_t>((cell * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  float cell_;
  std::vector<Body> adding_;
  std::vector<Body> filed_;
  std::vector<uint32_t> first_;  // bucket b holds filed_[first_[b] .. first_[b + 1])
  int shift_ = 64;               // 64 less the bits of the bucket count
};

template <class Visit>
void SpatialGrid::near(eng::Vec3 at, float within, Visit visit) const {
  if (filed_.empty()) return;
  int loColumn = columnOf(at.x - within), hiColumn = columnOf(at.x + within);
  int loRow = columnOf(at.z - within), hiRow = columnOf(at.z + within);
  float reach = within * within;
  for (int column = loColumn; column <= hiColumn; ++column) {
    for (int row = loRow; row <= hiRow; ++row) {
      uint32_t bucket = bucketOf(column, row);
      for (uint32_t i = first_[bucket]; i < first_[bucket + 1]; ++i) {
        const Body& b = filed_[i];
        if (b.column != column || b.row != row) continue;
        float dx = b.foot.x - at.x, dz = b.foot.z - at.z;
        if (dx * dx + dz * dz <= reach) visit(b);
      }
    }
  }
}

}  // namespace kit
