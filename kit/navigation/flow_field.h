// The shortest ways to one goal from every cell of a navigation grid at once: each cell's cost
// of the way and the next cell along it, so that any number of walkers find their way for the
// price of one search.
//
// Contracts:
// - aim() starts a search of the grid only when the goal has moved to another goal cell
//   (kGoalCell across, a few of the grid's) or the grid has been rebuilt since, so a field costs
//   nothing while its goal stays in its cell. The way's end is where the goal stood then; within
//   sight of it on the grid, walkers head for the goal itself. A search
//   goes out from the goal only as far as the cells asked about: reaches() takes it on until
//   the cell asked for is settled, so the walkers round the player cost a search of the ground
//   round the player, not of the whole map.
// - The goal cell is the walkable one nearest the point aimed at, within kGoalReach; aimed where
//   none is that near, the field reaches nothing.
// - heading() is a point to walk to in a straight line from a cell: the goal itself when the way
//   there is a straight walk on the grid within kLookAhead cells, else the farthest cell down the
//   way, up to kLookAhead cells on, that a straight walk reaches. It is worked out once per cell
//   and search, when first asked.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "kit/navigation/nav_grid.h"

namespace kit {

class FlowField {
 public:
  static constexpr float kGoalReach = 1.5f;
  static constexpr float kGoalCell = 2;
  static constexpr int kLookAhead = 8;

  // `rebuilds` is the grid's rebuild count (WalkMap::rebuilds).
  void aim(const NavGrid& grid, eng::Vec3 goal, int rebuilds);

  bool reaches(int cell);

  struct Heading {
    eng::Vec3 point{0};
    bool goal = false;  // the point is the goal's cell: walk straight at the goal itself
  };
  // For a cell the field reaches (asked about first).
  Heading heading(const NavGrid& grid, int cell);

  // How many searches it has started.
  int searches() const { return searches_; }

 private:
  static constexpr float kUnreached = 1e30f;
  static constexpr int kUnknown = -2;

  void search(const NavGrid& grid, int goal);
  static std::pair<int, int> goalCellOf(eng::Vec3 goal);
  // Takes the search on until `cell` is settled or nothing is left to settle.
  void settle(int cell);

  bool aimed_ = false;
  int goalCell_ = -1;  // -1: no walkable cell near the goal
  std::pair<int, int> aimedCell_{0, 0};
  int rebuilds_ = 0;
  int searches_ = 0;
  const NavGrid* grid_ = nullptr;
  std::vector<float> cost_;       // per cell: of the shortest way to the goal found so far
  std::vector<int> next_;         // per cell: the next cell on that way (-1 at the goal)
  std::vector<uint8_t> settled_;  // per cell: its way is the shortest
  std::vector<int> ahead_;        // per cell: the cell heading() walks to, or kUnknown
  // Dijkstra's open cells, a heap nearest first.
  std::vector<std::pair<float, int>> open_;
};

}  // namespace kit
