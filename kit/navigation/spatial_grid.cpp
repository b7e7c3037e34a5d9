/*
 * Files the added bodies into hash buckets by a counting sort: count, running sums, then placement
 * in order of adding.
 */
#include "kit/navigation/spatial_grid.h"

#include <algorithm>

namespace kit {

void SpatialGrid::file() {
  uint32_t buckets = 16;
  shift_ = 60;
  // Twenty bodies get 64 buckets and a shift of 58.
  while (buckets < 2 * adding_.size()) {
    buckets *= 2;
    --shift_;
  }
  first_.assign(buckets + 1, 0);
  for (const Body& b : adding_) ++first_[bucketOf(b.column, b.row) + 1];
  for (uint32_t b = 0; b < buckets; ++b) first_[b + 1] += first_[b];
  filed_.resize(adding_.size());
  std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
  for (const Body& b : adding_) filed_[next[bucketOf(b.column, b.row)]++] = b;
  adding_.clear();
}

}  // namespace kit
