// The navigation grid of the loaded map, kept up to date: laid over every collider that blocks
// walking, and read again where such a collider comes or goes (a door that opens, a wall that
// is shown).
//
// Contracts:
// - Blocking colliders are the running, solid (not trigger) colliders on the world layer; the
//   player, the zombies and the items they walk through are left out.
// - The grid is built for the body in the settings given (their blocking layers aside), at the
//   floor it is told, when the map is first read.
// - refresh() looks for changes only every so many calls, and rebuilds only the cells near the
//   colliders that changed.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/services.h"
#include "kit/navigation/nav_grid.h"

namespace kit {

class WalkMap {
 public:
  WalkMap(eng::Services& rt, float floorY, NavSettings body = {});

  struct Blocker {
    eng::ObjectRef object;
    const void* collider;
    Box bounds;
    // A box collider square to the world's axes: its bounds are the box itself.
    bool boxOfItsBounds = false;
    bool operator==(const Blocker& o) const { return object == o.object && collider == o.collider; }
  };

  void refresh();
  const NavGrid& grid() const { return *grid_; }
  // Counts the rebuilds, so that what was worked out on the grid knows when to work it again.
  int rebuilds() const { return rebuilds_; }
  // The blocking colliders as the last build or rebuild saw them.
  const std::vector<Blocker>& blockers() const { return known_; }

 private:
  std::vector<Blocker> currentBlockers() const;

  eng::Services& rt_;
  std::vector<Blocker> known_;
  std::unique_ptr<NavGrid> grid_;
  int calls_ = 0;
  int rebuilds_ = 0;
};

}  // namespace kit
