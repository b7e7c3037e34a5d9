/*
 * Answers the members' questions about where to walk and who is beside them, and gathers where
 * they stand. The first call to way(), near() or report() in a new step files the previous step's
 * reports, so the order in which members take their turns does not change whom they see.
 */
#include "kit/navigation/crowd.h"

#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace kit {
namespace {

eng::Vec3 level(eng::Vec3 v) {
  return {v.x, 0, v.z};
}

std::optional<eng::Vec3> unitLevel(eng::Vec3 v) {
  v = level(v);
  float length = glm::length(v);
  // Written as a negation so that a NaN length is refused too.
  if (!(length > 1e-4f)) return std::nullopt;
  return v / length;
}

// Cells of the members' grid: about one member's personal space across.
constexpr float kStandingCell = 1;

}  // namespace

Crowd::Crowd(eng::Scene& scene) : scene_(scene), standing_(kStandingCell) {}
Crowd::~Crowd() = default;

void Crowd::catchUp() {
  long step = scene_.services().time().physicsStepCount();
  if (step == step_) return;
  step_ = step;
  // Comes before the map test, because neighbours are needed even when no map has been built.
  standing_.file();
  if (!map_) return;
  map_->refresh();
  if (floorBuiltAt_ == map_->rebuilds()) return;
  floorBuiltAt_ = map_->rebuilds();
  floor_.build(map_->blockers());
}

std::optional<int> Crowd::standingCell(const NavGrid& grid, eng::Vec3 at) const {
  std::optional<eng::Vec3> cell = grid.nearestWalkable(at, kOnMapReach);
  // A walkable cell 1.5 m below is near enough sideways but belongs to another storey, so it gives
  // none.
  if (!cell || std::fabs(cell->y - at.y) > kStoreyGap) return std::nullopt;
  return grid.cellAt(*cell);
}

std::optional<eng::Vec3> Crowd::way(eng::Vec3 from, eng::Vec3 target) {
  catchUp();
  if (!eng::isFinite(from) || !eng::isFinite(target)) return std::nullopt;
  std::optional<eng::Vec3> straight = unitLevel(target - from);
  if (!map_) {
    NavSettings body;
    body.clearance = kClearance;
    body.height = kHeight;
    // The first asker's target sets the floor height. The open floor is built here too, since
    // catchUp() has already run for this step.
    map_ = std::make_unique<WalkMap>(scene_.services(), target.y, body);
    floorBuiltAt_ = map_->rebuilds();
    floor_.build(map_->blockers());
  }
  const NavGrid& grid = map_->grid();
  std::optional<int> cell = standingCell(grid, from);
  if (!cell) return straight;
  field_.aim(grid, target, map_->rebuilds());
  if (!field_.reaches(*cell)) return std::nullopt;
  FlowField::Heading heading = field_.heading(grid, *cell);
  if (heading.goal) return straight;
  // Standing on the heading point leaves no direction, so it falls back to the straight line, then
  // to standing still.
  return unitLevel(heading.point - from).value_or(straight.value_or(eng::Vec3(0)));
}

std::span<const SpatialGrid::Body> Crowd::near(const void* self, eng::Vec3 foot, float within) {
  catchUp();
  near_.clear();
  if (!eng::isFinite(foot)) return near_;
  standing_.near(foot, within, [&](const SpatialGrid::Body& other) {
    if (other.who != self) near_.push_back(other);
  });
  return near_;
}

eng::Vec3 Crowd::apart(std::span<const SpatialGrid::Body> near, eng::Vec3 at, float space) {
  eng::Vec3 push(0);
  for (const SpatialGrid::Body& other : near) {
    eng::Vec3 away = level(at - other.foot);
    float distance = glm::length(away);
    // With a space of 1 m, a neighbour 0.25 m away pushes with 0.75. One on the same spot gives no
    // direction and is skipped, avoiding a division by zero.
    if (distance > 1e-4f && distance < space) push += away / distance * (1 - distance / space);
  }
  return push;
}

void Crowd::report(const void* self, eng::Vec3 foot, float radius, float height) {
  // Must precede the add, or the step's first report would be filed with the previous step's.
  catchUp();
  if (eng::isFinite(foot)) standing_.add(self, foot, radius, height);
}

}  // namespace kit
