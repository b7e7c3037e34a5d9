/*
 * Sorts the gathered bodies by hash bucket into one flat array with a counting sort, and notes the
 * range of cells they occupy. reachOf() clips a query to that range, so empty ground outside it
 * costs nothing.
 */
#include "kit/navigation/spatial_grid.h"

#include <algorithm>

namespace kit {

void SpatialGrid::file() {
  uint32_t buckets = 16;
  // Kept in step with the count: buckets is 2 to the power 64 - shift_. Twenty bodies need 40, so
  // 64 buckets and a shift of 58.
  shift_ = 60;
  while (buckets < 2 * adding_.size()) {
    buckets *= 2;
    --shift_;
  }
  first_.assign(buckets + 1, 0);
  for (const Body& b : adding_) ++first_[bucketOf(b.column, b.row) + 1];
  // Turns counts into starts: 2, 0, 3 become 0, 2, 2, 5, and bucket b ends where b + 1 starts.
  for (uint32_t b = 0; b < buckets; ++b) first_[b + 1] += first_[b];
  filed_.resize(adding_.size());
  // A copy to advance while placing, as first_ must keep the starts.
  std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
  filedExtent_ = {0, -1, 0, -1};
  if (!adding_.empty())
    filedExtent_ = {adding_[0].column, adding_[0].column, adding_[0].row, adding_[0].row};
  for (const Body& b : adding_) {
    filed_[next[bucketOf(b.column, b.row)]++] = b;
    filedExtent_ = {std::min(filedExtent_.loColumn, b.column),
                    std::max(filedExtent_.hiColumn, b.column), std::min(filedExtent_.loRow, b.row),
                    std::max(filedExtent_.hiRow, b.row)};
  }
  adding_.clear();
}

std::optional<SpatialGrid::Extent> SpatialGrid::reachOf(eng::Vec3 at, float within) const {
  if (filed_.empty()) return std::nullopt;
  Extent cells{std::max(columnOf(at.x - within), filedExtent_.loColumn),
               std::min(columnOf(at.x + within), filedExtent_.hiColumn),
               std::max(columnOf(at.z - within), filedExtent_.loRow),
               std::min(columnOf(at.z + within), filedExtent_.hiRow)};
  if (cells.loColumn > cells.hiColumn || cells.loRow > cells.hiRow) return std::nullopt;
  return cells;
}

}  // namespace kit
