// PhysicsWorld: Bullet's broadphase for finding candidates, shape_queries for deciding.
//
//   conversions      glm <-> Bullet
//   shapes           the Bullet shapes, which only give the broadphase its bounding boxes
//   QueryFilter      the one rule every query and trigger uses to pick candidate bodies
//   Candidates       broadphase walks along a ray or over a box
//   Leaf             a tree leaf copied out of Bullet's proxy
//   LeafGrid         every leaf filed by columns, for many neighbourhoods in one unchanged world
//   Neighbourhood    the bodies around a capsule's run of short sweeps, kept between them
//   Impl             slot table + the Bullet objects
//   PhysicsWorld     the public calls
//
// Bullet's narrow phase is not used: its convex casts and ray tests were measured to be off by
// centimetres against long thin boxes (see shape_queries.h). Between the two, each candidate's
// tight bounds are checked against the query's, which turns away most of what the broadphase's
// padded boxes let through for the price of a few comparisons; a long cast for the first hit
// then tries them in the order its bounds reach theirs and stops at the first hit that comes
// before the rest are reached. Short sweeps (a capsule's step)
// ask the broadphase for the box they sweep rather than a ray: the same candidates, found
// faster. The run of short sweeps one capsule makes in a step lies in a small neighbourhood,
// and nothing moves in the world while the capsules of a step are worked out (colliders follow
// their objects afterwards), so the bodies around the first sweep are kept and the next
// sweeps inside that neighbourhood pick theirs from them by the very test Bullet's tree walk
// makes: the same candidates, with one walk instead of several. Any change to the world drops
// what was kept. A crowd asks for a neighbourhood per capsule in one unchanged world, and after
// a few of them the world files every leaf of its trees in a grid, from which each further
// neighbourhood is read by the same test on the same boxes. Boxes walk Bullet's trees with a stack
// the world keeps, where Bullet's own box query allocates one per call. A disabled body is taken
// out of the Bullet world rather than filtered, so no query or trigger can forget to skip it.
// Triggers are checked each step against every candidate their bounds touch, so
// static-against-static overlaps count too. Nothing reads broadphase pairs, so the broadphase
// neither keeps nor looks for any. Every public call that changes or asks the world is told to an
// installed call sink first (call_recording.h).
#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/call_recording.h"
#include "engine/physics/shape_queries.h"

namespace eng {
namespace {

// Overlaps shallower than this are touching, not overlapping.
constexpr float kOverlapDepth = 1e-4f;
constexpr float kShortestSweep = 1e-6f;
constexpr float kSmallestSize = 1e-3f;
// Tight bounds further apart than this cannot touch within any tolerance of shape_queries.
constexpr float kBoundsSlack = 1e-3f;
// A long cast's candidates are ordered by when their bounds come this near the moving shape's:
// far wider than cast()'s contact tolerance and the rounding of coordinates, so that no
// candidate can be hit before that.
constexpr float kArrivalGap = 1e-2f;
// A neighbourhood reaches this far past the first sweep that asks for it: enough for the rest
// of a walking capsule's step (climbing, the rim probe, the ground below).
constexpr float kNeighbourhoodReach = 0.5f;
// Neighbourhoods filled in one unchanged world before its leaves are filed in a grid: this
// many, and one more for each so many bodies.
constexpr size_t kFillsBeforeGrid = 8;
constexpr size_t kBodiesPerGridFill = 64;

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
    return accepts(static_cast<uint32_t>(proxy->m_collisionFilterGroup), object, isTrigger(object));
  }
  bool accepts(uint32_t group, const btCollisionObject* object, bool trigger) const {
    return (group & mask) != 0 && object != ignore && (hitTriggers || !trigger);
  }
};

// A candidate of a cast, by the fraction of the motion at which it may be met first; ties
// go to the lower slot, as everywhere.
struct Arrival {
  float fraction;
  uint32_t slot;
  bool operator<(const Arrival& o) const {
    return fraction != o.fraction ? fraction < o.fraction : slot < o.slot;
  }
};

// What a query's broadphase walk needs kept between queries, which never nest.
struct Scratch {
  std::vector<uint32_t> slots;
  std::vector<Arrival> arrivals;
  btAlignedObjectArray<const btDbvtNode*> stack;
};

// Slot indices of the bodies whose bounds a ray, a sweep or a box reaches.
struct Candidates : btBroadphaseRayCallback, btDbvt::ICollide {
  Candidates(QueryFilter filter, Scratch& scratch)
      : filter(filter), slots(scratch.slots), stack(scratch.stack) {
    slots.clear();
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (filter.accepts(proxy)) {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      slots.push_back(static_cast<uint32_t>(object->getUserIndex()));
    }
    return true;
  }
  // A leaf of a box walk.
  void Process(const btDbvtNode* leaf) override {
    process(static_cast<const btBroadphaseProxy*>(leaf->data));
  }

  // Along from -> to, for a shape reaching `extent` from its centre on each axis.
  void along(btDbvtBroadphase& broadphase, Vec3 from, Vec3 to, Vec3 extent) {
    Vec3 dir = glm::normalize(to - from);
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = glm::length(to - from);
    broadphase.rayTest(bt(from), bt(to), *this, bt(-extent), bt(extent));
    finish();
    longWay = true;
  }

  void within(btDbvtBroadphase& broadphase, const btVector3& min, const btVector3& max) {
    btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    for (btDbvt& tree : broadphase.m_sets)
      tree.collideTVNoStackAlloc(tree.m_root, box, stack, *this);
    finish();
  }

  // Those of a neighbourhood's bodies whose tree boxes overlap `box`.
  template <class Kept>
  void among(const std::vector<Kept>& kept, const btDbvtVolume& box) {
    for (const Kept& body : kept) {
      if (Intersect(body.volume, box) && filter.accepts(body.group, body.object, body.trigger))
        slots.push_back(body.slot);
    }
  }

  // Slot order, so that results never depend on the broadphase tree's shape.
  void finish() {
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  }

  QueryFilter filter;
  std::vector<uint32_t>& slots;
  btAlignedObjectArray<const btDbvtNode*>& stack;
  bool longWay = false;  // found along a ray: a cast further than the shape is thick
};

template <class Call>
void report(const PhysicsWorld& world, Call call) {
  if (PhysicsCallSink* sink = world.callSink()) sink->called(world, PhysicsCall(std::move(call)));
}

// One of Bullet's tree leaves, copied out of its proxy so that picking among many reads one
// array.
struct Leaf {
  btDbvtVolume volume;  // the box Bullet's tree holds for it
  uint32_t slot;
  uint32_t group;
  const btCollisionObject* object;
  bool trigger;
};

Leaf leafOf(const btDbvtNode* node) {
  auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return {node->volume, static_cast<uint32_t>(object->getUserIndex()),
          static_cast<uint32_t>(proxy->m_collisionFilterGroup), object, isTrigger(object)};
}

// Copies the leaves it is shown.
struct LeafCopier : btDbvt::ICollide {
  explicit LeafCopier(std::vector<Leaf>& out) : out(out) {}
  void Process(const btDbvtNode* leaf) override { out.push_back(leafOf(leaf)); }
  std::vector<Leaf>& out;
};

// Every leaf of Bullet's trees as they stood at `version`, filed under the columns of a grid
// over x and z that its box reaches into, with the few that reach into many listed apart. A
// crowd of capsules asks for one neighbourhood each in an unchanged world; finding it here
// reads a few short runs of one array where a walk of the tree visits scattered nodes, and
// the boxes tested are the tree's own, so the same leaves are found. Columns are hashed into
// buckets, so the grid needs no bounds; leaves that share a bucket only cost a test.
class LeafGrid {
 public:
  bool current(uint64_t now) const { return built_ && version_ == now; }

  void build(btDbvtBroadphase& broadphase, uint64_t now) {
    built_ = true;
    version_ = now;
    leaves_.clear();
    LeafCopier copier(leaves_);
    for (btDbvt& tree : broadphase.m_sets) {
      if (tree.m_root) btDbvt::enumLeaves(tree.m_root, copier);
    }
    uint32_t buckets = 16;
    while (buckets < 2 * leaves_.size()) buckets *= 2;
    mask_ = buckets - 1;
    large_.clear();
    first_.assign(buckets + 1, 0);
    eachFiling([&](uint32_t bucket, uint32_t) { ++first_[bucket + 1]; });
    for (uint32_t b = 0; b < buckets; ++b) first_[b + 1] += first_[b];
    filed_.resize(first_[buckets]);
    std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
    eachFiling([&](uint32_t bucket, uint32_t leaf) {
      filed_[next[bucket]++] = {leaves_[leaf].volume, leaf};
    });
    seen_.assign(leaves_.size(), 0);
    gathers_ = 0;
  }

  // Appends the leaves whose boxes overlap `region`, each once; false, with nothing appended,
  // for a region too wide to be worth looking up column by column.
  bool gather(const btDbvtVolume& region, std::vector<Leaf>& out) {
    Span x = span(region.Mins().x(), region.Maxs().x());
    Span z = span(region.Mins().z(), region.Maxs().z());
    if (x.count() > kWidestLookup || z.count() > kWidestLookup) return false;
    if (++gathers_ == 0) {  // the marks have wrapped round: start them afresh
      std::fill(seen_.begin(), seen_.end(), 0);
      gathers_ = 1;
    }
    for (uint32_t leaf : large_) {
      if (Intersect(leaves_[leaf].volume, region)) out.push_back(leaves_[leaf]);
    }
    for (int cx = x.lo; cx <= x.hi; ++cx) {
      for (int cz = z.lo; cz <= z.hi; ++cz) {
        uint32_t bucket = bucketOf(cx, cz);
        for (uint32_t at = first_[bucket]; at < first_[bucket + 1]; ++at) {
          const Filed& filed = filed_[at];
          if (seen_[filed.leaf] == gathers_) continue;
          seen_[filed.leaf] = gathers_;
          if (Intersect(filed.volume, region)) out.push_back(leaves_[filed.leaf]);
        }
      }
    }
    return true;
  }

 private:
  static constexpr float kColumn = 2;  // metres: about a neighbourhood across
  // A leaf reaching into more columns than this on an axis is listed apart (floors, walls).
  static constexpr int kWidestFiling = 4;
  static constexpr int kWidestLookup = 16;
  // Column numbers are clamped this far out, so that no coordinate can overflow them; beyond
  // it every coordinate shares the outermost column, which keeps the lookup complete.
  static constexpr float kFarthestColumn = 1e8f;

  // A bucket's leaves keep their boxes beside them, so a bucket is read in one run.
  struct Filed {
    btDbvtVolume volume;
    uint32_t leaf;
  };

  struct Span {
    int lo, hi;
    int count() const { return hi - lo + 1; }
  };

  // A NaN lands in the first column; its box overlaps nothing, in the tree as here.
  static int columnOf(float coordinate) {
    float column = std::floor(coordinate / kColumn);
    if (!(column > -kFarthestColumn)) return static_cast<int>(-kFarthestColumn);
    return static_cast<int>(std::min(column, kFarthestColumn));
  }
  static Span span(float lo, float hi) { return {columnOf(lo), columnOf(hi)}; }

  uint32_t bucketOf(int cx, int cz) const {
    return ((static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cz) * 19349663u)) &
           mask_;
  }

  // Lists the wide leaves apart and calls file(bucket, leaf) for each column of the others.
  template <class File>
  void eachFiling(File file) {
    bool listing = large_.empty();
    for (uint32_t leaf = 0; leaf < leaves_.size(); ++leaf) {
      const btDbvtVolume& box = leaves_[leaf].volume;
      Span x = span(box.Mins().x(), box.Maxs().x());
      Span z = span(box.Mins().z(), box.Maxs().z());
      if (x.count() > kWidestFiling || z.count() > kWidestFiling) {
        if (listing) large_.push_back(leaf);
        continue;
      }
      for (int cx = x.lo; cx <= x.hi; ++cx) {
        for (int cz = z.lo; cz <= z.hi; ++cz) file(bucketOf(cx, cz), leaf);
      }
    }
  }

  bool built_ = false;
  uint64_t version_ = 0;
  std::vector<Leaf> leaves_;
  std::vector<uint32_t> large_;
  uint32_t mask_ = 0;
  std::vector<uint32_t> first_;  // bucket b files filed_[first_[b] .. first_[b + 1])
  std::vector<Filed> filed_;
  std::vector<uint32_t> seen_;  // per leaf, the last gather that tested it
  uint32_t gathers_ = 0;
};

// The bodies whose tree boxes reach into `region`, in slot order, as they stood at `version`.
struct Neighbourhood {
  bool covers(const btDbvtVolume& box, uint64_t now) const {
    return filled && version == now && region.Contain(box);
  }

  // From the grid when it is current and can answer, else by walking the trees.
  void fill(btDbvtBroadphase& broadphase, LeafGrid& grid, const btDbvtVolume& around, uint64_t now,
            btAlignedObjectArray<const btDbvtNode*>& stack) {
    filled = true;
    version = now;
    region = around;
    bodies.clear();
    if (!grid.current(now) || !grid.gather(region, bodies)) {
      LeafCopier copier(bodies);
      for (btDbvt& tree : broadphase.m_sets)
        tree.collideTVNoStackAlloc(tree.m_root, region, stack, copier);
    }
    std::sort(bodies.begin(), bodies.end(),
              [](const Leaf& a, const Leaf& b) { return a.slot < b.slot; });
  }

  bool filled = false;
  uint64_t version = 0;
  btDbvtVolume region;
  std::vector<Leaf> bodies;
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
    Motion motion = Motion::Static;
    Pose pose;
    Shape shape;
    Solid solid;   // shape at pose
    Bounds tight;  // around solid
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
  Scratch scratch;
  Neighbourhood neighbourhood;
  LeafGrid grid;
  uint64_t changes = 0;  // counts every change to the bodies, so kept neighbourhoods can expire
  uint64_t fillsVersion = 0;
  size_t fillsAtVersion = 0;  // neighbourhoods filled since the last change

  // Nothing reads broadphase pairs, so Bullet is told to leave finding them to its collide
  // pass, which is never run: moving a body then only updates its tree.
  Impl() { broadphase.m_deferedcollide = true; }

  // What Bullet's collide pass does for the trees, without the pairs: a step of incremental
  // rebalancing after a step's worth of moves.
  void rebalance() {
    for (btDbvt& tree : broadphase.m_sets) tree.optimizeIncremental(1);
  }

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

  void place(Slot& slot, Vec3 position, Quat rotation) {
    slot.solid = eng::place(slot.shape, position, rotation);
    slot.tight = bounds(slot.solid);
  }

  // The accepted candidates whose tight bounds come near `reach`, in slot order.
  template <class Visit>
  void eachCandidate(Candidates& candidates, const Bounds& reach, Visit visit) {
    for (uint32_t index : candidates.slots) {
      if (slots[index].tight.near(reach, kBoundsSlack)) visit(index);
    }
  }

  // The grid repays its building only over many neighbourhoods in one unchanged world, so it
  // is built once a world has gone unchanged through a few of them, a few more in a larger one.
  void countFill() {
    if (fillsVersion != changes) {
      fillsVersion = changes;
      fillsAtVersion = 0;
    }
    if (++fillsAtVersion == kFillsBeforeGrid + liveCount / kBodiesPerGridFill)
      grid.build(broadphase, changes);
  }

  // Looks up the candidates of `moving` carried by `motion`; false when the motion is too short.
  // A sweep no longer than the shape is thick is looked up as the box it sweeps, in the kept
  // neighbourhood.
  bool sweepCandidates(Candidates& candidates, const RoundSegment& moving, Vec3 motion) {
    float length = glm::length(motion);
    if (length < kShortestSweep) return false;
    Vec3 centre = 0.5f * (moving.a + moving.b);
    Vec3 extent = glm::abs(moving.b - moving.a) * 0.5f + Vec3(moving.radius);
    if (length > 2 * std::min({extent.x, extent.y, extent.z})) {
      candidates.along(broadphase, centre, centre + motion, extent);
      return true;
    }
    Vec3 lo = glm::min(centre, centre + motion) - extent;
    Vec3 hi = glm::max(centre, centre + motion) + extent;
    btDbvtVolume box = btDbvtVolume::FromMM(bt(lo), bt(hi));
    if (!neighbourhood.covers(box, changes)) {
      Vec3 reach(kNeighbourhoodReach);
      countFill();
      neighbourhood.fill(broadphase, grid, btDbvtVolume::FromMM(bt(lo - reach), bt(hi + reach)),
                         changes, scratch.stack);
    }
    candidates.among(neighbourhood.bodies, box);
    return true;
  }

  // Every accepted body `moving` meets on its way, nearest first (ties in slot order).
  std::vector<Found> castAll(const RoundSegment& moving, Vec3 motion, QueryFilter filter,
                             bool startInsideHits) {
    std::vector<Found> found;
    Candidates candidates(filter, scratch);
    if (!sweepCandidates(candidates, moving, motion)) return found;
    eachCandidate(candidates, swept(moving, motion), [&](uint32_t index) {
      if (auto hit = cast(moving, motion, slots[index].solid, startInsideHits)) {
        found.push_back({*hit, index});
      }
    });
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
      return x.hit.fraction < y.hit.fraction;
    });
    return found;
  }

  // The first of castAll, without keeping the rest.
  std::optional<Found> castFirst(const RoundSegment& moving, Vec3 motion, QueryFilter filter,
                                 bool startInsideHits) {
    Candidates candidates(filter, scratch);
    if (!sweepCandidates(candidates, moving, motion)) return std::nullopt;
    if (candidates.longWay) return castFirstInOrder(candidates, moving, motion, startInsideHits);
    std::optional<Found> first;
    eachCandidate(candidates, swept(moving, motion), [&](uint32_t index) {
      auto hit = cast(moving, motion, slots[index].solid, startInsideHits);
      if (hit && (!first || hit->fraction < first->hit.fraction)) first = Found{*hit, index};
    });
    return first;
  }

  // A long cast (a shot across the map) has many candidates, most of them beyond its first hit.
  // They are cast in the order the moving shape's bounds arrive at theirs, and once one is hit,
  // those whose bounds it reaches only later are not cast at all: their hits could come no
  // sooner (arrival()). The few of a short sweep are cast more cheaply as they come.
  std::optional<Found> castFirstInOrder(Candidates& candidates, const RoundSegment& moving,
                                        Vec3 motion, bool startInsideHits) {
    const Bounds start = bounds(moving);
    std::vector<Arrival>& order = scratch.arrivals;
    order.clear();
    eachCandidate(candidates, swept(moving, motion), [&](uint32_t index) {
      if (auto at = arrival(start, motion, slots[index].tight, kArrivalGap))
        order.push_back({*at, index});
    });
    std::sort(order.begin(), order.end());
    std::optional<Found> first;
    for (const Arrival& next : order) {
      if (first && next.fraction > first->hit.fraction) break;
      auto hit = cast(moving, motion, slots[next.slot].solid, startInsideHits);
      if (hit && (!first ||
                  Arrival{hit->fraction, next.slot} < Arrival{first->hit.fraction, first->slot})) {
        first = Found{*hit, next.slot};
      }
    }
    return first;
  }

  Hit hit(const Found& found, float length) const {
    return {found.hit.point, found.hit.normal, found.hit.fraction * length, slots[found.slot].user,
            idOf(found.slot)};
  }

  // Slot indices of the bodies that truly overlap `solid`, whose bounds are min..max.
  std::vector<uint32_t> overlapping(const Solid& solid, const btVector3& min, const btVector3& max,
                                    QueryFilter filter) {
    Candidates candidates(filter, scratch);
    candidates.within(broadphase, min, max);
    std::vector<uint32_t> found;
    eachCandidate(candidates, bounds(solid), [&](uint32_t index) {
      if (overlapDepth(solid, slots[index].solid) > kOverlapDepth) found.push_back(index);
    });
    return found;
  }
};

PhysicsWorld::PhysicsWorld(PhysicsCallSink* calls) : impl_(std::make_unique<Impl>()) {
  reportCallsTo(calls);
}

void PhysicsWorld::reportCallsTo(PhysicsCallSink* calls) {
  calls_ = calls;
  if (calls_) calls_->worldMade(*this);
}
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
  slot.motion = def.motion;
  slot.layerBit = layerBit(std::clamp(def.layer, 0, 31));
  slot.user = def.user;
  slot.pose = {def.position, def.rotation};
  slot.shape = sanitized(def.shape);
  impl_->place(slot, def.position, normalized(def.rotation));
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
  ++impl_->changes;
  report(*this, call::Add{def, impl_->idOf(index)});
  return impl_->idOf(index);
}

void PhysicsWorld::remove(BodyId id) {
  report(*this, call::Remove{id});
  Impl::Slot* slot = impl_->find(id);
  if (!slot) return;
  ++impl_->changes;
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
  report(*this, call::SetPose{id, position, rotation});
  Impl::Slot* slot = impl_->find(id);
  // A body placed where it stands (a moving collider at rest) changes nothing.
  if (!slot || (slot->pose.position == position && slot->pose.rotation == rotation)) return;
  ++impl_->changes;
  slot->pose = {position, rotation};
  impl_->place(*slot, position, normalized(rotation));
  slot->object->setWorldTransform(btTransform(bt(normalized(rotation)), bt(position)));
  if (slot->enabled) impl_->world.updateSingleAabb(slot->object.get());
}

std::optional<PhysicsWorld::Pose> PhysicsWorld::pose(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  if (!slot) return std::nullopt;
  return slot->pose;
}

std::optional<Shape> PhysicsWorld::shape(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  if (!slot) return std::nullopt;
  return slot->shape;
}

void PhysicsWorld::setEnabled(BodyId id, bool enabled) {
  report(*this, call::SetEnabled{id, enabled});
  Impl::Slot* slot = impl_->find(id);
  if (!slot || slot->enabled == enabled) return;
  ++impl_->changes;
  slot->enabled = enabled;
  if (enabled) {
    impl_->insert(*slot);
  } else {
    impl_->world.removeCollisionObject(slot->object.get());
    impl_->forget(id);
    slot->inside.clear();
  }
}

uint64_t PhysicsWorld::changes() const {
  return impl_->changes;
}

bool PhysicsWorld::enabled(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  return slot && slot->enabled;
}

std::vector<TriggerEntry> PhysicsWorld::step() {
  report(*this, call::Step{});
  ++impl_->changes;  // the broadphase rebalances its trees
  impl_->rebalance();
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
      // Two bodies that never move (a trigger laid against a wall) never enter each other.
      bool bothStill =
          trigger.motion == Motion::Static && impl_->slots[other.index].motion == Motion::Static;
      if (!bothStill &&
          !std::binary_search(trigger.inside.begin(), trigger.inside.end(), other, idLess)) {
        entries.push_back({trigger.user, impl_->slots[other.index].user});
      }
    }
    trigger.inside = std::move(now);
  }
  return entries;
}

std::optional<Hit> PhysicsWorld::rayCast(Vec3 from, Vec3 direction, float maxDistance,
                                         uint32_t mask, BodyId ignore, bool hitTriggers) const {
  report(*this, call::RayCast{from, direction, maxDistance, mask, ignore, hitTriggers, false});
  auto dir = unit(direction);
  if (!dir || !(maxDistance > 0)) return std::nullopt;
  auto found = impl_->castFirst({from, from, 0}, *dir * maxDistance,
                                impl_->filter(mask, ignore, hitTriggers), false);
  if (!found) return std::nullopt;
  return impl_->hit(*found, maxDistance);
}

std::vector<Hit> PhysicsWorld::rayCastAll(Vec3 from, Vec3 direction, float maxDistance,
                                          uint32_t mask, BodyId ignore, bool hitTriggers) const {
  report(*this, call::RayCast{from, direction, maxDistance, mask, ignore, hitTriggers, true});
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
  report(*this, call::SphereCast{from, radius, direction, maxDistance, mask, ignore, hitTriggers});
  auto dir = unit(direction);
  if (!dir || !(maxDistance > 0)) return std::nullopt;
  auto found = impl_->castFirst({from, from, std::max(radius, 0.0f)}, *dir * maxDistance,
                                impl_->filter(mask, ignore, hitTriggers), true);
  if (!found) return std::nullopt;
  return impl_->hit(*found, maxDistance);
}

std::vector<uint64_t> PhysicsWorld::overlapSphere(Vec3 center, float radius, uint32_t mask,
                                                  BodyId ignore, bool hitTriggers) const {
  report(*this, call::OverlapSphere{center, radius, mask, ignore, hitTriggers});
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
  report(*this, call::SweepCapsule{shape, from, to, mask, ignore});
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
