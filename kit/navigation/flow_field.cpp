#include "kit/navigation/flow_field.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace kit {

void FlowField::aim(const NavGrid& grid, eng::Vec3 goal, int rebuilds) {
  std::optional<int> cell = grid.cellAt(goal);
  if (aimed_ && cell == aimedCell_ && rebuilds == rebuilds_ &&
      static_cast<int>(cost_.size()) == grid.cellCount())
    return;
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
  goalCell_ = goal;
  size_t cells = static_cast<size_t>(grid.cellCount());
  cost_.assign(cells, kUnreached);
  next_.assign(cells, -1);
  ahead_.assign(cells, kUnknown);
  if (goal < 0) return;
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost_[goal] = 0;
  open.push({0.0f, goal});
  while (!open.empty()) {
    auto [cost, cell] = open.top();
    open.pop();
    if (cost > cost_[cell]) continue;
    grid.eachMove(cell, [&](int from, float crossing) {
      float through = cost + crossing;
      if (through >= cost_[from]) return;
      cost_[from] = through;
      next_[from] = cell;
      open.push({through, from});
    });
  }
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
