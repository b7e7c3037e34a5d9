// The enemies of one scene hunting together: the walk map of the ground under them, one flow
// field toward the player that all of them follow, and where each stood at the last physics
// step, filed in a grid, so that each keeps clear of the few beside it without looking at the
// rest.
//
// Contracts:
// - One per scene (eng::Scene::shared). The walk map is built the first time a member asks its
//   way, over the colliders the map has then, at the floor of the target it asks for; after
//   that it follows colliders that come and go (WalkMap).
// - The field is searched again only when the target has entered another of the field's goal
//   cells, or the map has been rebuilt: a crowd of any size costs one search per goal cell the
//   player crosses, and that search goes only as far as the members stand (flow_field.h).
// - way() never leads into a wall: it is a straight line to a point of the field's way that a
//   straight walk on the map reaches, or to the target itself when that is in sight on the map.
//   It is none when no way on the map leads from `from` to the target: the member should wait.
//   Off the map (beyond its edge, or a storey up or down) the straight line is all it gives.
// - report() files where a member stands once it has moved this step, and the capsule it walks
//   in; near() sees what the members filed at the step before, never the asking member itself.
//   One look round a member serves its whole step: keeping apart, and the crowd's world.
// - A place that is not finite is refused: way() from or to one is none (the member waits),
//   report() files nothing, and near() round one finds nobody.
// - floorUnder() says where a member's step meets nothing of the map but a level floor
//   (open_floor.h), from the same colliders the walk map has seen; before the walk map is built
//   it is nowhere. There a CrowdWorld of the members near is all the collision world the step
//   needs.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "kit/navigation/crowd_world.h"
#include "kit/navigation/flow_field.h"
#include "kit/navigation/open_floor.h"
#include "kit/navigation/spatial_grid.h"
#include "kit/navigation/walk_map.h"

namespace eng {
class Scene;
}

namespace kit {

class Crowd {
 public:
  // The body the walk map is laid out for: the kit's zombie.
  static constexpr float kClearance = 0.35f;
  static constexpr float kHeight = 1.8f;
  // A member further than this above or below the map's surface stands on another storey.
  static constexpr float kStoreyGap = 1;
  // How far off a walkable cell a member may stand (against a wall, say) and still be on it.
  static constexpr float kOnMapReach = 0.75f;
  // No member is wider than this.
  static constexpr float kWidestMember = 0.6f;

  explicit Crowd(eng::Scene& scene);
  ~Crowd();

  // The unit level direction to walk from `from` toward `target`; none when there is no way.
  std::optional<eng::Vec3> way(eng::Vec3 from, eng::Vec3 target);
  // The members that stood within `within` of `foot` at the last step. Valid until the next call.
  std::span<const SpatialGrid::Body> near(const void* self, eng::Vec3 foot, float within);
  // Away from those of `near` within `space` of `at`: the sum of a unit push from each, weighed by
  // how far it is inside that space.
  static eng::Vec3 apart(std::span<const SpatialGrid::Body> near, eng::Vec3 at, float space);
  void report(const void* self, eng::Vec3 foot, float radius, float height);
  std::optional<float> floorUnder(eng::Vec3 foot, float reach) const {
    return floor_.floorUnder(foot, reach);
  }

 private:
  // Files the last step's reports once a new step has begun, and keeps the map up to date.
  void catchUp();
  std::optional<int> standingCell(const NavGrid& grid, eng::Vec3 at) const;

  eng::Scene& scene_;
  std::unique_ptr<WalkMap> map_;
  FlowField field_;
  OpenFloor floor_;
  int floorBuiltAt_ = -1;  // the walk map's rebuild count when floor_ was built
  SpatialGrid standing_;
  std::vector<SpatialGrid::Body> near_;  // near()'s answer
  long step_ = -1;
};

}  // namespace kit
