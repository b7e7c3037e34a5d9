/*
 * Gathers the scene's solid world-layer colliders as blockers with world bounds, lays a navigation
 * grid over them and has parts of it read again when that set changes. The constructor takes the
 * first list and builds the grid; refresh() takes a new list, compares it with the known one and
 * hands the grid a box round the differences.
 */
#include "kit/navigation/walk_map.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "kit/layers.h"

namespace kit {
namespace {

// How often refresh() looks for changed colliders.
constexpr int kRefreshEvery = 10;

Box boundsOf(const eng::Collider& c) {
  const eng::SceneObject& o = c.object();
  eng::Vec3 centre(o.worldMatrix() * eng::Vec4(c.center, 1));
  // The bits of `corner` pick the sign on each axis, so a turned box is bounded by its eight
  // corners in world space.
  if (const auto* box = dynamic_cast<const eng::BoxCollider*>(&c)) {
    Box b{eng::Vec3(1e30f), eng::Vec3(-1e30f)};
    eng::Vec3 half = box->size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
      eng::Vec3 local = c.center + half * eng::Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
                                                    corner & 4 ? 1 : -1);
      eng::Vec3 p(o.worldMatrix() * eng::Vec4(local, 1));
      b.min = glm::min(b.min, p);
      b.max = glm::max(b.max, p);
    }
    return b;
  }
  if (const auto* sphere = dynamic_cast<const eng::SphereCollider*>(&c))
    return Box{centre, centre}.grown(sphere->radius);
  const auto& capsule = dynamic_cast<const eng::CapsuleCollider&>(c);
  eng::Vec3 reach(capsule.radius, std::max(capsule.radius, capsule.height / 2), capsule.radius);
  return {centre - reach, centre + reach};
}

bool squareBox(const eng::Collider& c) {
  if (!dynamic_cast<const eng::BoxCollider*>(&c)) return false;
  eng::Mat4 m = c.object().worldMatrix();
  // Each matrix column must lie along one world axis, so quarter turns pass; a turn of one degree
  // sums to about 1.017 against 1 and fails.
  for (int axis = 0; axis < 3; ++axis) {
    eng::Vec3 column = glm::abs(eng::Vec3(m[axis]));
    float longest = std::max({column.x, column.y, column.z});
    if (column.x + column.y + column.z > longest * (1 + 1e-5f)) return false;
  }
  return true;
}

}  // namespace

// known_ is filled through rt_, so rt_ must stay declared before it.
WalkMap::WalkMap(eng::Services& rt, float floorY, NavSettings body)
    : rt_(rt), known_(currentBlockers()) {
  Box area;
  area.min = eng::Vec3(1e30f);
  area.max = eng::Vec3(-1e30f);
  for (const Blocker& b : known_) area = area.joined(b.bounds);
  if (area.empty()) area = Box{eng::Vec3(-1), eng::Vec3(1)};
  body.blocking = layer::bits(layer::World);
  grid_ = std::make_unique<NavGrid>(rt.physics(), area, floorY, body);
}

std::vector<WalkMap::Blocker> WalkMap::currentBlockers() const {
  std::vector<Blocker> found;
  for (eng::Collider* c : rt_.scene().findComponents<eng::Collider>()) {
    if (c->isTrigger || c->layer != layer::World || c->object().removalPending()) continue;
    found.push_back({eng::ObjectRef(&c->object()), c, boundsOf(*c), squareBox(*c)});
  }
  return found;
}

void WalkMap::refresh() {
  if (++calls_ % kRefreshEvery != 0) return;
  std::vector<Blocker> now = currentBlockers();
  Box changed;
  changed.min = eng::Vec3(1e30f);
  changed.max = eng::Vec3(-1e30f);
  auto missingFrom = [](const std::vector<Blocker>& list, const Blocker& b) {
    return std::find(list.begin(), list.end(), b) == list.end();
  };
  // Vanished blockers are found only in the old list, so this must run before known_ is replaced.
  for (const Blocker& b : known_)
    if (missingFrom(now, b)) changed = changed.joined(b.bounds);
  for (const Blocker& b : now)
    if (missingFrom(known_, b)) changed = changed.joined(b.bounds);
  known_ = std::move(now);
  if (changed.empty()) return;
  // Grown because the body's clearance blocks cells beyond the collider itself; with half-metre
  // cells the margin is 1.5 m.
  grid_->rebuild(changed.grown(grid_->cellSize() * 2 + 0.5f));
  ++rebuilds_;
}

}  // namespace kit
