// The capsule mover's step.
//
//   Mover::sweep      one straight sweep of the capsule, as a distance
//   Mover::support    whether a contact below can be stood on (walkable ground, or its rim)
//   Mover::slide      collide-and-slide along whatever the sweeps meet
//   Mover::stepUp     up, across, down: the way onto a ledge the plain slide was stopped by
//   Mover::findGround what is under the feet, and how far
//   moveCapsule       height change, then the grounded or the airborne move, then the landing
//
// Everything is built from sweeps that skip surfaces being moved along or away from, so a
// capsule at rest keeps a skin-width gap and never needs pushing out of anything.
#include "engine/physics/capsule_mover.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace eng {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr float kTiny = 1e-6f;
constexpr int kMaxPlanes = 8;
// Backing off by skinWidth / cos(angle of approach) keeps the gap measured along the surface
// normal; below this cosine the back-off would grow past usefulness.
constexpr float kMinApproach = 0.1f;
// A rim is probed this far beyond the contact, past any rounding of the edge,
// with a sphere this small.
constexpr float kRimInset = 0.05f;
constexpr float kRimProbeRadius = 0.01f;
// A contact this close to horizontal is a wall's face, never a rim.
constexpr float kRimMinNormalY = 0.05f;

Vec3 level(Vec3 v) {
  return {v.x, 0, v.z};
}

std::optional<Vec3> unit(Vec3 v) {
  float length = glm::length(v);
  if (!(length > kTiny)) return std::nullopt;
  return v / length;
}

struct Contact {
  float distance = 0;
  Vec3 normal{0, 1, 0};
  Vec3 point{0};
};

struct Ground {
  float gap = 0;         // from the feet down to it
  Vec3 normal{0, 1, 0};  // of the surface stood on, which for a rim is the ledge's top
  float surfaceY = 0;    // height of that surface where it holds the capsule up
};

struct SlideResult {
  Vec3 position{0};
  Vec3 planes[kMaxPlanes];
  bool wall[kMaxPlanes] = {};  // too steep to stand on
  int planeCount = 0;
  bool hitWall = false;
};

// Takes the part of `motion` that runs along every plane it would otherwise push into.
Vec3 clipToPlanes(Vec3 motion, const Vec3* planes, int count) {
  const Vec3 newest = planes[count - 1];
  motion -= newest * glm::dot(motion, newest);
  for (int j = 0; j < count - 1; ++j) {
    if (glm::dot(motion, planes[j]) >= -kTiny) continue;
    // Into an earlier surface as well: only the crease between the two is left.
    auto crease = unit(glm::cross(planes[j], newest));
    if (!crease) return Vec3(0);
    motion = *crease * glm::dot(*crease, motion);
    for (int k = 0; k < count - 1; ++k) {
      if (k != j && glm::dot(motion, planes[k]) < -kTiny) return Vec3(0);  // boxed in
    }
    return motion;
  }
  return motion;
}

class Mover {
 public:
  Mover(const CollisionQueries& world, const MoverSettings& settings, BodyId self, float radius)
      : world_(world),
        settings_(settings),
        self_(self),
        minGroundNormalY_(std::cos(glm::radians(settings.maxSlopeDegrees)) - 1e-5f),
        shape_{radius, 2 * radius} {}

  void setHeight(float height) { shape_.height = height; }
  float skin() const { return settings_.skinWidth; }
  bool walkable(Vec3 normal) const { return normal.y >= minGroundNormalY_; }

  std::optional<Contact> sweep(Vec3 foot, Vec3 motion) const {
    float length = glm::length(motion);
    if (length < kTiny) return std::nullopt;
    Vec3 centre = foot + kUp * (shape_.height * 0.5f);
    auto hit = world_.sweepCapsule(shape_, centre, centre + motion, settings_.mask, self_);
    if (!hit) return std::nullopt;
    return Contact{hit->fraction * length, hit->normal, hit->point};
  }

  // The rounded bottom resting on a ledge's edge meets it at a steep normal although the ledge's
  // top is flat; looking just past the edge tells the two apart from a steep slope. A rim counts
  // only within a step of the feet, as one higher would have had to be climbed.
  std::optional<Ground> support(const Contact& contact, Vec3 foot) const {
    if (walkable(contact.normal)) return Ground{contact.distance, contact.normal, contact.point.y};
    if (contact.normal.y < kRimMinNormalY) return std::nullopt;
    auto outward = unit(level(-contact.normal));
    if (!outward) return std::nullopt;
    Vec3 above = contact.point + *outward * kRimInset + kUp * shape_.radius;
    Vec3 below = above - kUp * (shape_.radius + kRimInset);
    auto top = world_.sweepCapsule({kRimProbeRadius, 0}, above, below, settings_.mask, self_);
    if (!top || !walkable(top->normal)) return std::nullopt;
    if (top->point.y - foot.y > settings_.stepHeight) return std::nullopt;
    return Ground{contact.distance, top->normal, top->point.y};
  }

  std::optional<Ground> findGround(Vec3 foot, float reach) const {
    auto contact = sweep(foot, -kUp * reach);
    if (!contact) return std::nullopt;
    return support(*contact, foot - kUp * contact->distance);
  }

  // keepLevel: a walking capsule treats every steep surface as an upright wall, so walking into
  // one never lifts it.
  SlideResult slide(Vec3 foot, Vec3 motion, bool keepLevel) const {
    SlideResult result;
    const Vec3 wanted = motion;
    for (int pass = 0; pass < settings_.slideIterations && result.planeCount < kMaxPlanes; ++pass) {
      float length = glm::length(motion);
      if (length < kTiny) break;
      auto contact = sweep(foot, motion);
      if (!contact) {
        foot += motion;
        break;
      }
      Vec3 dir = motion / length;
      float approach = std::max(-glm::dot(dir, contact->normal), kMinApproach);
      float travel = std::clamp(contact->distance - skin() / approach, 0.0f, contact->distance);
      foot += dir * travel;

      Vec3 plane = contact->normal;
      bool wall = !walkable(plane);
      if (wall && keepLevel) plane = unit(level(plane)).value_or(plane);
      result.hitWall = result.hitWall || wall;
      result.planes[result.planeCount] = plane;
      result.wall[result.planeCount] = wall;
      ++result.planeCount;

      motion = clipToPlanes(dir * (length - travel), result.planes, result.planeCount);
      if (glm::dot(motion, wanted) <= 0) break;  // never slide back the way we came
    }
    result.position = foot;
    return result;
  }

  std::optional<SlideResult> stepUp(Vec3 foot, Vec3 across, const SlideResult& plain) const {
    float climb = settings_.stepHeight;
    if (auto ceiling = sweep(foot, kUp * climb)) climb = std::max(0.0f, ceiling->distance - skin());
    if (climb <= skin()) return std::nullopt;
    SlideResult stepped = slide(foot + kUp * climb, across, true);
    // Not worth it unless it got further than the slide did. Settling onto the ledge below
    // changes only the height, so this is known before looking for the ledge.
    float gained = glm::length(level(stepped.position - foot));
    float plainGained = glm::length(level(plain.position - foot));
    if (gained <= plainGained + 0.1f * skin()) return std::nullopt;
    auto ground = findGround(stepped.position, climb + 2 * skin());
    if (!ground || ground->surfaceY - foot.y > settings_.stepHeight + skin()) return std::nullopt;
    stepped.position.y -= std::max(0.0f, ground->gap - skin());
    return stepped;
  }

 private:
  const CollisionQueries& world_;
  const MoverSettings& settings_;
  BodyId self_;
  float minGroundNormalY_;
  CapsuleShape shape_;
};

// Walking keeps the desired speed along the ground rather than its horizontal shadow.
Vec3 alongGround(Vec3 levelMotion, Vec3 groundNormal) {
  float length = glm::length(levelMotion);
  if (length < kTiny) return Vec3(0);
  auto dir = unit(levelMotion - groundNormal * glm::dot(levelMotion, groundNormal));
  return dir ? *dir * length : levelMotion;
}

// Removes from velocity what the hit surfaces stopped.
Vec3 clipVelocity(Vec3 velocity, const SlideResult& slide, bool wallsOnly) {
  for (int i = 0; i < slide.planeCount; ++i) {
    if (wallsOnly && !slide.wall[i]) continue;
    velocity -= slide.planes[i] * std::min(0.0f, glm::dot(velocity, slide.planes[i]));
  }
  return velocity;
}

bool finite(const MoveInput& input) {
  return isFinite(input.desiredVelocity) && std::isfinite(input.jumpSpeed) &&
         std::isfinite(input.gravity) && std::isfinite(input.dt) && std::isfinite(input.radius) &&
         std::isfinite(input.height);
}

}  // namespace

CapsuleState moveCapsule(const CapsuleState& state, const MoveInput& input,
                         const CollisionQueries& world, const MoverSettings& settings) {
  CapsuleState next = state;
  next.landed = false;
  next.fallDistance = 0;
  if (!(input.dt > 0) || !finite(input)) return next;
  const CapsuleState still = next;

  const float radius = std::max(input.radius, 1e-3f);
  const float dt = input.dt;
  Mover mover(world, settings, input.self, radius);
  Vec3 foot = state.position;

  // Crouching down always fits; standing back up only as far as there is room overhead.
  float height = std::max(state.height > 0 ? state.height : input.height, 2 * radius);
  const float wanted = std::max(input.height, 2 * radius);
  mover.setHeight(height);
  if (wanted < height) {
    height = wanted;
  } else if (wanted > height) {
    auto ceiling = mover.sweep(foot, kUp * (wanted - height));
    height += ceiling ? std::max(0.0f, ceiling->distance - mover.skin()) : wanted - height;
  }
  mover.setHeight(height);
  next.height = height;

  Vec3 velocity = level(input.desiredVelocity) + kUp * state.velocity.y;
  bool grounded = state.grounded;
  if (grounded && input.jumpSpeed > 0) {
    velocity.y = input.jumpSpeed;
    grounded = false;
  }

  if (grounded) {
    velocity.y = 0;
    const Vec3 across = level(velocity) * dt;
    SlideResult moved = mover.slide(foot, alongGround(across, state.groundNormal), true);
    if (moved.hitWall && settings.stepHeight > 0) {
      if (auto stepped = mover.stepUp(foot, across, moved)) moved = *stepped;
    }
    foot = moved.position;
    velocity = level(clipVelocity(velocity, moved, true));
    // Down slopes and stairs the feet follow the ground instead of leaving it.
    if (auto ground = mover.findGround(foot, settings.stepHeight + 2 * mover.skin())) {
      // Within two skins is resting: leaving it alone is what keeps a standing capsule still.
      if (ground->gap > 2 * mover.skin()) foot.y -= ground->gap - mover.skin();
      next.groundNormal = ground->normal;
    } else {
      grounded = false;
    }
  } else {
    velocity.y -= input.gravity * dt;
    SlideResult moved = mover.slide(foot, velocity * dt, false);
    foot = moved.position;
    velocity = clipVelocity(velocity, moved, false);
    if (velocity.y <= 0) {
      if (auto ground = mover.findGround(foot, 3 * mover.skin())) {
        if (ground->gap > 2 * mover.skin()) foot.y -= ground->gap - mover.skin();
        next.groundNormal = ground->normal;
        grounded = true;
      }
    }
  }

  // A fall is measured from its highest point, so the top of a jump counts.
  const float top =
      state.grounded ? state.position.y : std::max(state.fallStartY, state.position.y);
  if (grounded) {
    if (!state.grounded) {
      next.landed = true;
      next.fallDistance = std::max(0.0f, top - foot.y);
    }
    next.fallStartY = foot.y;
    velocity.y = 0;
  } else {
    next.fallStartY = std::max(top, foot.y);
  }
  if (!isFinite(foot) || !isFinite(velocity)) return still;
  next.position = foot;
  next.velocity = velocity;
  next.grounded = grounded;
  return next;
}

}  // namespace eng
