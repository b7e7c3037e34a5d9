/*
 * Reads a walkable height for each cell with downward rays, derives from those heights how near
 * each cell is to a blocked one, and answers every later question from the two arrays alone.
 * Heights must be read before wall distances, which is why rebuild() ends by measuring them
 * afresh. straight() and nearestWalkable() need just the heights, while way() runs an A* search
 * over eachMove(), whose costs also use the wall distances. A change in the world goes unnoticed
 * until rebuild() covers it.
 */
#include "kit/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <queue>

#include "kit/navigation/cell_index.h"

namespace kit {
namespace {

constexpr float kWalkableNormalY = 0.7071f;  // 45 degrees

float flatDistance(eng::Vec3 a, eng::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

bool keptOut(eng::Vec3 p, std::span<const Keepout> keepouts) {
  for (const Keepout& k : keepouts)
    if (flatDistance(p, k.centre) < k.radius) return true;
  return false;
}

}  // namespace

// An empty box is dropped whole: one inverted only along x would otherwise still stretch the
// result along z.
Box Box::joined(const Box& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

NavGrid::NavGrid(const eng::PhysicsWorld& world, const Box& area, float floorY,
                 NavSettings settings)
    : world_(world), settings_(settings), floorY_(floorY) {
  origin_ = area.min;
  // Rays run from a metre over the area to a metre under it, so a surface flush with either face
  // is still crossed.
  top_ = area.max.y + 1;
  bottom_ = area.min.y - 1;
  // Rounded up so the cells cover the area: 10.2 m in cells of 0.5 is 20.4, hence 21 columns. At
  // least one, since cell numbers are divided by columns_.
  columns_ = std::max(1, static_cast<int>(std::ceil((area.max.x - area.min.x) / settings.cell)));
  rows_ = std::max(1, static_cast<int>(std::ceil((area.max.z - area.min.z) / settings.cell)));
  // Cells start blocked, and one whose centre falls outside the area is not read by the rebuild
  // below, so it stays so.
  height_.assign(static_cast<size_t>(columns_) * rows_, kBlocked);
  nearWall_.assign(height_.size(), 0);
  rebuild(area);
}

void NavGrid::rebuild(const Box& region) {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      int cell = row * columns_ + column;
      eng::Vec3 c = centre(cell);
      if (c.x < region.min.x || c.x > region.max.x || c.z < region.min.z || c.z > region.max.z)
        continue;
      height_[cell] = readSurface(c.x, c.z);
    }
  }
  // Done over the whole grid, as a changed cell alters the distances of cells outside the region
  // too.
  measureWallDistance();
}

// Takes every hit down the column, not just the first, so a floor under a roof is found. With
// floorY_ at 0, surfaces at 3 and 0.1 give 0.1. Returns kBlocked when no surface passes.
float NavGrid::readSurface(float x, float z) const {
  float best = kBlocked;
  for (const eng::Hit& hit :
       world_.rayCastAll({x, top_, z}, {0, -1, 0}, top_ - bottom_, settings_.blocking)) {
    if (hit.normal.y < kWalkableNormalY) continue;
    eng::Vec3 foot = hit.point;
    if (!roomAbove(foot)) continue;
    if (best == kBlocked || std::fabs(foot.y - floorY_) < std::fabs(best - floorY_)) best = foot.y;
  }
  return best;
}

// Nothing solid right on the surface (it is not a floor buried under a box), and spheres of the
// clearance radius stacked from just over a step's height to the full height.
bool NavGrid::roomAbove(eng::Vec3 foot) const {
  if (!world_.overlapSphere(foot + eng::Vec3(0, 0.05f, 0), 0.02f, settings_.blocking).empty())
    return false;
  float r = settings_.clearance;
  // The lowest sphere's underside is at step height, so anything a body can step onto does not
  // block. With the default settings the centres are at 0.80, 1.25 and 1.35, the last one touching
  // the full height of 1.8.
  float lowest = settings_.step + r;
  float highest = std::max(lowest, settings_.height - r);
  for (float y = lowest;; y = std::min(highest, y + r)) {
    if (!world_.overlapSphere(foot + eng::Vec3(0, y, 0), r, settings_.blocking).empty())
      return false;
    if (y >= highest) return true;
  }
}

// A breadth-first flood from all blocked cells at once, a diagonal counting as one cell. Since the
// rest start at kFarFromWalls, a cell at 3 cannot lower its neighbours from 4, and the flood ends
// there by itself. The grid's own edge is not a wall.
void NavGrid::measureWallDistance() {
  std::deque<int> open;
  for (size_t i = 0; i < height_.size(); ++i) {
    nearWall_[i] = height_[i] == kBlocked ? 0 : kFarFromWalls;
    if (height_[i] == kBlocked) open.push_back(static_cast<int>(i));
  }
  while (!open.empty()) {
    int cell = open.front();
    open.pop_front();
    int column = cell % columns_, row = cell / columns_;
    for (const Neighbour& n : kNeighbours) {
      int c = column + n.dx, r = row + n.dz;
      if (c < 0 || r < 0 || c >= columns_ || r >= rows_) continue;
      int next = r * columns_ + c;
      if (nearWall_[next] <= nearWall_[cell] + 1) continue;
      nearWall_[next] = nearWall_[cell] + 1;
      open.push_back(next);
    }
  }
}

std::optional<int> NavGrid::cellAt(eng::Vec3 at) const {
  int column = cellIndex(at.x - origin_.x, settings_.cell);
  int row = cellIndex(at.z - origin_.z, settings_.cell);
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return std::nullopt;
  return row * columns_ + column;
}

eng::Vec3 NavGrid::centre(int cell) const {
  int column = cell % columns_, row = cell / columns_;
  float y = height_[cell] == kBlocked ? floorY_ : height_[cell];
  return {origin_.x + (column + 0.5f) * settings_.cell, y,
          origin_.z + (row + 0.5f) * settings_.cell};
}

std::optional<float> NavGrid::surface(eng::Vec3 at) const {
  std::optional<int> cell = cellAt(at);
  if (!cell || height_[*cell] == kBlocked) return std::nullopt;
  return height_[*cell];
}

bool NavGrid::straight(eng::Vec3 a, eng::Vec3 b, std::span<const Keepout> keepouts) const {
  std::optional<int> previous = cellAt(a);
  if (!previous || height_[*previous] == kBlocked) return false;
  float length = flatDistance(a, b);
  // Samples lie at most a quarter of a cell apart: 2 m over cells of 0.5 takes 16. At least one,
  // so that `b` is tested even when it equals `a`.
  int samples = std::max(1, static_cast<int>(std::ceil(length / (settings_.cell * 0.25f))));
  for (int i = 1; i <= samples; ++i) {
    eng::Vec3 p = a + (b - a) * (static_cast<float>(i) / samples);
    std::optional<int> cell = cellAt(p);
    if (!cell || keptOut(p, keepouts)) return false;
    if (*cell == *previous) continue;
    if (!joined(*previous, *cell)) return false;
    previous = cell;
  }
  return true;
}

std::optional<eng::Vec3> NavGrid::nearestWalkable(eng::Vec3 at, float reach) const {
  std::optional<int> home = cellAt(at);
  if (home && height_[*home] != kBlocked) return centre(*home);
  int span = static_cast<int>(std::ceil(reach / settings_.cell));
  // Worked out without a range check, so a point just off the grid can still find a cell at its
  // edge.
  int column = cellIndex(at.x - origin_.x, settings_.cell);
  int row = cellIndex(at.z - origin_.z, settings_.cell);
  std::optional<eng::Vec3> best;
  // Starting at `reach` rejects the corners of the scanned square that lie farther away; a centre
  // exactly at `reach` still counts.
  float bestDistance = reach;
  for (int r = row - span; r <= row + span; ++r) {
    for (int c = column - span; c <= column + span; ++c) {
      if (c < 0 || r < 0 || c >= columns_ || r >= rows_) continue;
      int cell = r * columns_ + c;
      if (height_[cell] == kBlocked) continue;
      eng::Vec3 p = centre(cell);
      float d = flatDistance(p, at);
      if (d <= bestDistance) {
        bestDistance = d;
        best = p;
      }
    }
  }
  return best;
}

std::vector<eng::Vec3> NavGrid::way(eng::Vec3 from, eng::Vec3 to, float within,
                                    std::span<const Keepout> keepouts) const {
  std::optional<eng::Vec3> start = nearestWalkable(from, 2.0f);
  if (!start) return {};
  int first = *cellAt(*start);
  // Three quarters of a cell is more than half its diagonal (0.707), so a target on a walkable
  // cell is always within reach of that cell's centre, even when `within` is 0.
  float reach = std::max(within, settings_.cell * 0.75f);
  // Never more than the cost left, because a move costs at least its length in cells. That makes
  // the first cell taken out within reach the end of a cheapest way.
  auto estimate = [&](int cell) {
    return std::max(0.0f, flatDistance(centre(cell), to) - reach) / settings_.cell;
  };

  std::vector<float> cost(height_.size(), std::numeric_limits<float>::infinity());
  std::vector<int> came(height_.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[first] = 0;
  open.push({estimate(first), first});
  while (!open.empty()) {
    // Named copies, not a structured binding: the lambda below captures them.
    float guess = open.top().first;
    int cell = open.top().second;
    open.pop();
    // A cell is pushed again each time its cost falls, and the older entries stay in the queue.
    // They are passed over here; the small margin keeps rounding from discarding a current one.
    if (guess > cost[cell] + estimate(cell) + 1e-4f) continue;
    if (flatDistance(centre(cell), to) <= reach) {
      std::vector<eng::Vec3> points;
      // The start has no predecessor (-1), which ends the walk back.
      for (int c = cell; c != -1; c = came[c]) points.push_back(centre(c));
      std::reverse(points.begin(), points.end());
      return points;
    }
    eachMove(cell, [&](int next, float crossing) {
      float step = cost[cell] + crossing;
      if (step >= cost[next] || keptOut(centre(next), keepouts)) return;
      cost[next] = step;
      came[next] = cell;
      open.push({step + estimate(next), next});
    });
  }
  return {};
}

}  // namespace kit
