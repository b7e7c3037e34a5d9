#include "kit/navigation/flow_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/navigation/cell_index.h"

namespace kit {

std::pair<int, int> FlowField::goalCellOf(eng::Vec3 goal) {
  return {cellIndex(goal.x, kGoalCell), cellIndex(goal.z, kGoalCell)};
}

void FlowField::aim(const NavGrid& grid, eng::Vec3 goal, int rebuilds) {
  std::pair<int, int> cell = goalCellOf(goal);
  if (aimed_ && cell == aimedCell_ && rebuilds == rebuilds_ && grid_ == &grid) return;
  aimed_ = true;
  aimedCell_ = cell;
  rebuilds_ = rebuilds;
  std::optional<eng::Vec3> near = grid.nearestWalkable(goal, kGoalReach);
  search(grid, near ? *grid.cellAt(*near) : -1);
}

// Dijkstra's search outward from the goal. A way's cost counts the cells it crosses into, so
// the way out from the goal and the walk back along it differ only at their two ends.
void FlowField::search(const NavGrid& grid, int goal) {
  ++searches_;
  grid_ = &grid;
  goalCell_ = goal;
  size_t cells = static_cast<size_t>(grid.cellCount());
  cost_.assign(cells, kUnreached);
  next_.assign(cells, -1);
  settled_.assign(cells, 0);
  ahead_.assign(cells, kUnknown);
  open_.clear();
  if (goal < 0) return;
  cost_[goal] = 0;
  open_.push_back({0.0f, goal});
}

void FlowField::settle(int target) {
  auto later = [](const std::pair<float, int>& a, const std::pair<float, int>& b) {
    return a.first > b.first;
  };
  while (!settled_[target] && !open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), later);
    // Named copies, not a structured binding: the lambda below captures them.
    float cost = open_.back().first;
    int cell = open_.back().second;
    open_.pop_back();
    if (settled_[cell]) continue;
    settled_[cell] = 1;
    grid_->eachMove(cell, [&](int from, float crossing) {
      float through = cost + crossing;
      if (settled_[from] || through >= cost_[from]) return;
      cost_[from] = through;
      next_[from] = cell;
      open_.push_back({through, from});
      std::push_heap(open_.begin(), open_.end(), later);
    });
  }
}

bool FlowField::reaches(int cell) {
  if (!aimed_ || goalCell_ < 0) return false;
  settle(cell);
  return settled_[cell] && cost_[cell] < kUnreached;
}

FlowField::Heading FlowField::heading(const NavGrid& grid, int cell) {
  if (ahead_[cell] == kUnknown) {
    std::vector<int> way{cell};
    while (static_cast<int>(way.size()) <= kLookAhead && next_[way.back()] >= 0)
      way.push_back(next_[way.back()]);
    eng::Vec3 from = grid.centre(cell);
    // The next cell, a move away, when no farther one is in a straight line.
    auto last = way.size() > 1 ? way.rend() - 2 : way.rend() - 1;
    ahead_[cell] = *std::find_if(way.rbegin(), last,
                                 [&](int c) { return grid.straight(from, grid.centre(c)); });
  }
  return {grid.centre(ahead_[cell]), ahead_[cell] == goalCell_};
}

}  // namespace kit
