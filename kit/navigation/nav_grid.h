// Where a body can stand and walk, on a grid of square cells laid over the map, found with
// the collision world's own queries; and the shortest ways across it.
//
//   Box          an axis-aligned box in world space
//   NavSettings  the body the grid is made for and the layers that block it
//   NavGrid      the grid: built over a box, re-read where the world changed, asked for ways
//
// Contracts:
// - A cell is walkable when a surface under its centre, no steeper than 45 degrees, leaves room
//   above it for the body's capsule (the clearance radius all round, the full height). Of
//   several such surfaces (a floor under a roof, say) the one nearest the floor the grid was
//   built for is kept: a map is taken as one storey.
// - Two neighbouring walkable cells are joined when their surfaces differ by no more than a
//   step; diagonal moves also need both cells beside them walkable, so no way cuts a corner.
// - Ways keep off walls where they can: cells near a blocked one cost more to cross.
// - The grid reads the world only while it is built or rebuilt; it never changes it.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace kit {

struct Box {
  eng::Vec3 min{0}, max{0};

  bool empty() const { return min.x > max.x || min.z > max.z; }
  Box grown(float by) const { return {min - eng::Vec3(by), max + eng::Vec3(by)}; }
  Box joined(const Box& other) const;
};

// A circle on the ground that ways keep out of (a note not to be taken, say).
struct Keepout {
  eng::Vec3 centre{0};
  float radius = 0;
};

struct NavSettings {
  float cell = 0.5f;
  float clearance = 0.45f;
  float height = 1.8f;
  float step = 0.35f;
  uint32_t blocking = eng::kAllLayers;
};

class NavGrid {
 public:
  NavGrid(const eng::PhysicsWorld& world, const Box& area, float floorY, NavSettings settings);

  // Reads again every cell whose centre lies in `region` (a door opened, a wall came).
  void rebuild(const Box& region);

  // The surface under a point, when its cell is walkable.
  std::optional<float> surface(eng::Vec3 at) const;
  bool walkable(eng::Vec3 at) const { return surface(at).has_value(); }
  // Whether a walk in a straight line from `a` to `b` stays on joined walkable cells and out
  // of the keepouts.
  bool straight(eng::Vec3 a, eng::Vec3 b, std::span<const Keepout> keepouts = {}) const;
  // The nearest walkable point to `at` within `reach` metres, on its surface.
  std::optional<eng::Vec3> nearestWalkable(eng::Vec3 at, float reach) const;

  // The shortest way from `from` to any walkable cell within `within` metres of `to`, around
  // the keepouts, as cell centres on their surfaces, ending with the cell reached; empty when
  // there is none.
  std::vector<eng::Vec3> way(eng::Vec3 from, eng::Vec3 to, float within,
                             std::span<const Keepout> keepouts = {}) const;

  float cellSize() const { return settings_.cell; }

  // Cells, for fields laid over the grid (flow_field.h): a cell is its index below cellCount().
  int cellCount() const { return columns_ * rows_; }
  std::optional<int> cellAt(eng::Vec3 at) const;
  // On its surface; at the grid's floor for a blocked cell.
  eng::Vec3 centre(int cell) const;
  bool passable(int cell) const { return height_[cell] != kBlocked; }
  // Calls visit(next, cost) for every cell one move on from `cell`, with what crossing into it
  // costs: its distance in cells, more near walls.
  template <class Visit>
  void eachMove(int cell, Visit visit) const;

 private:
  static constexpr float kBlocked = -1e30f;
  struct Neighbour {
    int dx, dz;
    float length;
  };
  static constexpr float kDiagonal = 1.41421356f;
  static constexpr Neighbour kNeighbours[] = {
      {1, 0, 1},         {-1, 0, 1},         {0, 1, 1},          {0, -1, 1},
      {1, 1, kDiagonal}, {1, -1, kDiagonal}, {-1, 1, kDiagonal}, {-1, -1, kDiagonal}};
  static constexpr uint8_t kFarFromWalls = 4;
  // Extra cost of crossing a cell, by how many cells away the nearest blocked one is.
  static constexpr float kWallPenalty[kFarFromWalls + 1] = {0, 3, 1.5f, 0.4f, 0};

  float readSurface(float x, float z) const;
  bool roomAbove(eng::Vec3 foot) const;
  bool joined(int a, int b) const {
    return height_[a] != kBlocked && height_[b] != kBlocked &&
           std::fabs(height_[a] - height_[b]) <= settings_.step;
  }
  void measureWallDistance();

  const eng::PhysicsWorld& world_;
  NavSettings settings_;
  float floorY_;
  eng::Vec3 origin_;
  float top_, bottom_;
  int columns_ = 0, rows_ = 0;
  std::vector<float> height_;      // per cell: the kept surface, or kBlocked
  std::vector<uint8_t> nearWall_;  // per cell: cells to the nearest blocked one, capped
};

template <class Visit>
void NavGrid::eachMove(int cell, Visit visit) const {
  int column = cell % columns_, row = cell / columns_;
  for (const Neighbour& n : kNeighbours) {
    int c = column + n.dx, r = row + n.dz;
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) continue;
    int next = r * columns_ + c;
    if (!joined(cell, next)) continue;
    if (n.dx != 0 && n.dz != 0 &&
        (!joined(cell, row * columns_ + c) || !joined(cell, r * columns_ + column)))
      continue;
    visit(next, n.length * (1 + kWallPenalty[nearWall_[next]]));
  }
}

}  // namespace kit
