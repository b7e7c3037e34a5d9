// PhysicsWorld: Bullet's broadphase for finding candidates, shape_queries for deciding.
//
//   conversions      glm <-> Bullet
//   shapes           the Bullet shapes, which only give the broadphase its bounding boxes
//   QueryFilter      the one rule every query and trigger uses to pick candidate bodies
//   Candidates       broadphase walks along a ray or a sweep, or over a box
//   Impl             slot table + the Bullet objects
//   PhysicsWorld     the public calls
//
// Bullet's narrow phase is not used: its convex casts and ray tests were measured to be off by
// centimetres against long thin boxes (see shape_queries.h). A disabled body is taken out of the
// Bullet world rather than filtered, so no query or trigger can forget to skip it. Triggers are
// checked each step against every candidate their bounds touch, so static-against-static
// overlaps count too. Nothing reads broadphase pairs, so the broadphase keeps none.
#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/shape_queries.h"

namespace eng {
namespace {

// Overlaps shallower than this are touching, not overlapping.
constexpr float kOverlapDepth = 1e-4f;
constexpr float kShortestSweep = 1e-6f;
constexpr float kSmallestSize = 1e-3f;

btVector3 bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
btQuaternion bt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}

Quat normalized(Quat q) {
  float length = glm::length(q);
  return length > 1e-6f ? q / length : Quat(1, 0, 0, 0);
}

std::optional<Vec3> unit(Vec3 v) {
  float length = glm::length(v);
  if (!(length > 1e-12f) || !std::isfinite(length)) return std::nullopt;
  return v / length;
}

// Sizes are floored so that a zero-sized body still has a bounding box to be found by.
Shape sanitized(const Shape& shape) {
  if (auto* box = std::get_if<BoxShape>(&shape)) {
    return BoxShape{glm::max(box->halfExtents, Vec3(kSmallestSize))};
  }
  if (auto* sphere = std::get_if<SphereShape>(&shape)) {
    return SphereShape{std::max(sphere->radius, kSmallestSize)};
  }
  auto capsule = std::get<CapsuleShape>(shape);
  capsule.radius = std::max(capsule.radius, kSmallestSize);
  capsule.height = std::max(capsule.height, 2 * capsule.radius);
  return capsule;
}

std::unique_ptr<btCollisionShape> boundsShape(const Shape& shape) {
  if (auto* box = std::get_if<BoxShape>(&shape)) {
    return std::make_unique<btBoxShape>(bt(box->halfExtents));
  }
  if (auto* sphere = std::get_if<SphereShape>(&shape)) {
    return std::make_unique<btSphereShape>(sphere->radius);
  }
  const auto& capsule = std::get<CapsuleShape>(shape);
  float middle = capsule.height - 2 * capsule.radius;  // Bullet's height leaves the caps out
  if (middle <= kSmallestSize) return std::make_unique<btSphereShape>(capsule.radius);
  return std::make_unique<btCapsuleShape>(capsule.radius, middle);
}

bool isTrigger(const btCollisionObject* object) {
  return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// A body's layer bit is its broadphase filter group, so the check needs no slot lookup.
struct QueryFilter {
  uint32_t mask = kAllLayers;
  const btCollisionObject* ignore = nullptr;
  bool hitTriggers = false;

  bool accepts(const btBroadphaseProxy* proxy) const {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if ((static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
    if (object == ignore) return false;
    return hitTriggers || !isTrigger(object);
  }
};

// Slot indices of the bodies whose bounds a ray, a sweep or a box reaches.
struct Candidates : btBroadphaseRayCallback {
  explicit Candidates(QueryFilter filter) : filter(filter) {}

  bool process(const btBroadphaseProxy* proxy) override {
    if (filter.accepts(proxy)) {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      slots.push_back(static_cast<uint32_t>(object->getUserIndex()));
    }
    return true;
  }

  // Along from -> to, for a shape reaching `extent` from its centre on each axis.
  void along(btBroadphaseInterface& broadphase, Vec3 from, Vec3 to, Vec3 extent) {
    Vec3 dir = glm::normalize(to - from);
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = glm::length(to - from);
    broadphase.rayTest(bt(from), bt(to), *this, bt(-extent), bt(extent));
    finish();
  }

  void within(btBroadphaseInterface& broadphase, const btVector3& min, const btVector3& max) {
    broadphase.aabbTest(min, max, *this);
    finish();
  }

  // Slot order, so that results never depend on the broadphase tree's shape.
  void finish() {
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  }

  QueryFilter filter;
  std::vector<uint32_t> slots;
};

bool idLess(BodyId a, BodyId b) {
  return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

}  // namespace

struct PhysicsWorld::Impl {
  struct Slot {
    uint32_t generation = 1;
    bool live = false;
    bool enabled = false;
    uint32_t triggerMask = kAllLayers;
    uint32_t layerBit = 1;
    uint64_t user = 0;
    Pose pose;
    Shape shape;
    Solid solid;  // shape at pose
    std::unique_ptr<btCollisionShape> bounds;
    std::unique_ptr<btCollisionObject> object;
    std::vector<BodyId> inside;  // a trigger's overlaps at the last step, sorted by idLess
  };

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btNullPairCache noPairs;
  btDbvtBroadphase broadphase{&noPairs};
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  size_t liveCount = 0;

  // The Bullet world must let go of every object before the objects die.
  ~Impl() {
    for (Slot& slot : slots) {
      if (slot.live && slot.enabled) world.removeCollisionObject(slot.object.get());
    }
  }

  Slot* find(BodyId id) {
    if (id.generation == 0 || id.index >= slots.size()) return nullptr;
    Slot& slot = slots[id.index];
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
  }
  const Slot* find(BodyId id) const { return const_cast<Impl*>(this)->find(id); }

  BodyId idOf(uint32_t index) const { return {index, slots[index].generation}; }

  QueryFilter filter(uint32_t mask, BodyId ignore, bool hitTriggers) const {
    const Slot* ignored = find(ignore);
    return {mask, ignored ? ignored->object.get() : nullptr, hitTriggers};
  }

  void insert(Slot& slot) {
    world.addCollisionObject(slot.object.get(), static_cast<int>(slot.layerBit),
                             btBroadphaseProxy::AllFilter);
  }

  // A body that stops taking part must not linger as "inside" some trigger, or it would not
  // enter again when it comes back before the next step.
  void forget(BodyId id) {
    for (Slot& slot : slots) {
      auto at = std::lower_bound(slot.inside.begin(), slot.inside.end(), id, idLess);
      if (at != slot.inside.end() && *at == id) slot.inside.erase(at);
    }
  }

  struct Found {
    CastHit hit;
    uint32_t slot;
  };

  // Every accepted body `moving` meets on its way, nearest first (ties in slot order).
  std::vector<Found> castAll(const RoundSegment& moving, Vec3 motion, QueryFilter filter,
                             bool startInsideHits) {
    std::vector<Found> found;
    if (glm::length(motion) < kShortestSweep) return found;
    Candidates candidates(filter);
    Vec3 centre = 0.5f * (moving.a + moving.b);
    Vec3 extent = glm::abs(moving.b - moving.a) * 0.5f + Vec3(moving.radius);
    candidates.along(broadphase, centre, centre + motion, extent);
    for (uint32_t index : candidates.slots) {
      if (auto hit = cast(moving, motion, slots[index].solid, startInsideHits)) {
        found.push_back({*hit, index});
      }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
      return x.hit.fraction < y.hit.fraction;
    });
    return found;
  }

  std::optional<Found> castFirst(const RoundSegment& moving, Vec3 motion, QueryFilter filter,
                                 bool startInsideHits) {
    auto all = castAll(moving, motion, filter, startInsideHits);
    if (all.empty()) return std::nullopt;
    return all.front();
  }

  Hit hit(const Found& found, float length) const {
    return {found.hit.point, found.hit.normal, found.hit.fraction * length, slots[found.slot].user,
            idOf(found.slot)};
  }

  // Slot indices of the bodies that truly overlap `solid`, whose bounds are min..max.
  std::vector<uint32_t> overlapping(const Solid& solid, const btVector3& min, const btVector3& max,
                                    QueryFilter filter) {
    Candidates candidates(filter);
    candidates.within(broadphase, min, max);
    std::vector<uint32_t> found;
    for (uint32_t index : candidates.slots) {
      if (overlapDepth(solid, slots[index].solid) > kOverlapDepth) found.push_back(index);
    }
    return found;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::add(const BodyDef& def) {
  uint32_t index;
  if (!impl_->freeSlots.empty()) {
    index = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(impl_->slots.size());
    impl_->slots.emplace_back();
  }
  Impl::Slot& slot = impl_->slots[index];
  slot.live = true;
  slot.enabled = def.enabled;
  slot.triggerMask = def.triggerMask;
  slot.layerBit = layerBit(std::clamp(def.layer, 0, 31));
  slot.user = def.user;
  slot.pose = {def.position, def.rotation};
  slot.shape = sanitized(def.shape);
  slot.solid = place(slot.shape, def.position, normalized(def.rotation));
  slot.inside.clear();
  slot.bounds = boundsShape(slot.shape);
  slot.object = std::make_unique<btCollisionObject>();
  slot.object->setCollisionShape(slot.bounds.get());
  slot.object->setWorldTransform(btTransform(bt(normalized(def.rotation)), bt(def.position)));
  slot.object->setUserIndex(static_cast<int>(index));
  int flags = def.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (def.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  slot.object->setCollisionFlags(flags);
  // Bullet's sleeping is for dynamics; here it would only skip bounds updates.
  slot.object->setActivationState(DISABLE_DEACTIVATION);
  if (slot.enabled) impl_->insert(slot);
  ++impl_->liveCount;
  return impl_->idOf(index);
}

void PhysicsWorld::remove(BodyId id) {
  Impl::Slot* slot = impl_->find(id);
  if (!slot) return;
  if (slot->enabled) impl_->world.removeCollisionObject(slot->object.get());
  impl_->forget(id);
  slot->object.reset();
  slot->bounds.reset();
  slot->inside.clear();
  slot->live = false;
  if (++slot->generation == 0) slot->generation = 1;
  impl_->freeSlots.push_back(id.index);
  --impl_->liveCount;
}

bool PhysicsWorld::contains(BodyId id) const {
  return impl_->find(id) != nullptr;
}
size_t PhysicsWorld::size() const {
  return impl_->liveCount;
}

void PhysicsWorld::setPose(BodyId id, Vec3 position, Quat rotation) {
  Impl::Slot* slot = impl_->find(id);
  if (!slot) return;
  slot->pose = {position, rotation};
  slot->solid = place(slot->shape, position, normalized(rotation));
  slot->object->setWorldTransform(btTransform(bt(normalized(rotation)), bt(position)));
  if (slot->enabled) impl_->world.updateSingleAabb(slot->object.get());
}

std::optional<PhysicsWorld::Pose> PhysicsWorld::pose(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  if (!slot) return std::nullopt;
  return slot->pose;
}

void PhysicsWorld::setEnabled(BodyId id, bool enabled) {
  Impl::Slot* slot = impl_->find(id);
  if (!slot || slot->enabled == enabled) return;
  slot->enabled = enabled;
  if (enabled) {
    impl_->insert(*slot);
  } else {
    impl_->world.removeCollisionObject(slot->object.get());
    impl_->forget(id);
    slot->inside.clear();
  }
}

bool PhysicsWorld::enabled(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  return slot && slot->enabled;
}

std::vector<TriggerEntry> PhysicsWorld::step() {
  // With no pair cache this only rebalances the broadphase trees after a step's worth of moves.
  impl_->world.computeOverlappingPairs();
  std::vector<TriggerEntry> entries;
  for (uint32_t index = 0; index < impl_->slots.size(); ++index) {
    Impl::Slot& trigger = impl_->slots[index];
    if (!trigger.live || !trigger.enabled || !isTrigger(trigger.object.get())) continue;
    const btBroadphaseProxy* proxy = trigger.object->getBroadphaseHandle();
    std::vector<BodyId> now;
    for (uint32_t other : impl_->overlapping(trigger.solid, proxy->m_aabbMin, proxy->m_aabbMax,
                                             {trigger.triggerMask, trigger.object.get(), true})) {
      now.push_back(impl_->idOf(other));
    }
    for (BodyId other : now) {
      if (!std::binary_search(trigger.inside.begin(), trigger.inside.end(), other, idLess)) {
        entries.push_back({trigger.user, impl_->slots[other.index].user});
      }
    }
    trigger.inside = std::move(now);
  }
  return entries;
}

std::optional<Hit> PhysicsWorld::rayCast(Vec3 from, Vec3 direction, float maxDistance,
                                         uint32_t mask, BodyId ignore, bool hitTriggers) const {
  auto dir = unit(direction);
  if (!dir || !(maxDistance > 0)) return std::nullopt;
  auto found = impl_->castFirst({from, from, 0}, *dir * maxDistance,
                                impl_->filter(mask, ignore, hitTriggers), false);
  if (!found) return std::nullopt;
  return impl_->hit(*found, maxDistance);
}

std::vector<Hit> PhysicsWorld::rayCastAll(Vec3 from, Vec3 direction, float maxDistance,
                                          uint32_t mask, BodyId ignore, bool hitTriggers) const {
  auto dir = unit(direction);
  if (!dir || !(maxDistance > 0)) return {};
  std::vector<Hit> hits;
  for (const auto& found : impl_->castAll({from, from, 0}, *dir * maxDistance,
                                          impl_->filter(mask, ignore, hitTriggers), false)) {
    hits.push_back(impl_->hit(found, maxDistance));
  }
  return hits;
}

std::optional<Hit> PhysicsWorld::sphereCast(Vec3 from, float radius, Vec3 direction,
                                            float maxDistance, uint32_t mask, BodyId ignore,
                                            bool hitTriggers) const {
  auto dir = unit(direction);
  if (!dir || !(maxDistance > 0)) return std::nullopt;
  auto found = impl_->castFirst({from, from, std::max(radius, 0.0f)}, *dir * maxDistance,
                                impl_->filter(mask, ignore, hitTriggers), true);
  if (!found) return std::nullopt;
  return impl_->hit(*found, maxDistance);
}

std::vector<uint64_t> PhysicsWorld::overlapSphere(Vec3 center, float radius, uint32_t mask,
                                                  BodyId ignore, bool hitTriggers) const {
  radius = std::max(radius, 0.0f);
  Vec3 reach(radius);
  std::vector<uint64_t> users;
  for (uint32_t index :
       impl_->overlapping(RoundSegment{center, center, radius}, bt(center - reach),
                          bt(center + reach), impl_->filter(mask, ignore, hitTriggers))) {
    users.push_back(impl_->slots[index].user);
  }
  return users;
}

std::optional<SweepHit> PhysicsWorld::sweepCapsule(const CapsuleShape& shape, Vec3 from, Vec3 to,
                                                   uint32_t mask, BodyId ignore) const {
  float radius = std::max(shape.radius, 0.0f);
  float halfMiddle = std::max(0.0f, 0.5f * shape.height - radius);
  Vec3 up(0, halfMiddle, 0);
  auto found = impl_->castFirst({from - up, from + up, radius}, to - from,
                                impl_->filter(mask, ignore, false), true);
  if (!found) return std::nullopt;
  return SweepHit{found->hit.fraction, found->hit.normal, found->hit.point,
                  impl_->slots[found->slot].user};
}

}  // namespace eng
