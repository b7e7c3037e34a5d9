#include "kit/navigation/crowd_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/shape_queries.h"
#include "kit/layers.h"

namespace kit {
namespace {

constexpr float kShortestSweep = 1e-6f;

// The straight part of an upright capsule centred at `centre`, and its radius.
eng::RoundSegment upright(eng::Vec3 centre, float radius, float height) {
  // A radius of 0.35 and height of 1.8 give 0.55 each way; a capsule no taller than it is wide
  // becomes a sphere.
  float halfMiddle = std::max(0.0f, 0.5f * height - radius);
  return {centre - eng::Vec3(0, halfMiddle, 0), centre + eng::Vec3(0, halfMiddle, 0), radius};
}

bool overlapping(float lo, float hi, float otherLo, float otherHi) {
  return lo <= otherHi && otherLo <= hi;
}

}  // namespace

CrowdWorld::CrowdWorld(float floorY, std::span<const SpatialGrid::Body> others, eng::Vec3 foot,
                       float reach, std::optional<SpatialGrid::Body> player)
    : floorY_(floorY), members_(others), player_(player) {
  auto beyond = [&](const SpatialGrid::Body& other) {
    float dx = other.foot.x - foot.x, dz = other.foot.z - foot.z, limit = reach + other.radius;
    // No shorter than its longer side: that one alone settles most. The reach has a margin past
    // what any sweep of the step can meet, so a rounding either way at its edge changes nothing.
    return std::max(std::fabs(dx), std::fabs(dz)) > limit || dx * dx + dz * dz > limit * limit;
  };
  size_t within = 0;
  for (const SpatialGrid::Body& other : others) {
    if (beyond(other)) continue;
    if (within == withinReach_.size()) return;  // many: they are all looked at
    withinReach_[within++] = other;
  }
  members_ = std::span(withinReach_.data(), within);
  alone_ = within == 0 && (!player || beyond(*player));
}

std::optional<eng::SweepHit> CrowdWorld::sweepCapsule(const eng::CapsuleShape& shape,
                                                      eng::Vec3 from, eng::Vec3 to, uint32_t mask,
                                                      eng::BodyId) const {
  eng::Vec3 motion = to - from;
  if (glm::length(motion) < kShortestSweep) return std::nullopt;
  std::optional<eng::SweepHit> first;
  auto keep = [&](const std::optional<eng::SweepHit>& hit) {
    if (hit && (!first || hit->fraction < first->fraction)) first = hit;
  };
  if (mask & layer::bits(layer::World)) keep(floorHit(shape, from, motion));
  const Sweep sweep{shape, from, motion, glm::dot(motion, motion),
                    upright(from, shape.radius, shape.height)};
  if (mask & layer::bits(layer::Enemy)) {
    for (const SpatialGrid::Body& other : members_) keep(capsuleHit(sweep, other));
  }
  if (player_ && (mask & layer::bits(layer::Player))) keep(capsuleHit(sweep, *player_));
  return first;
}

// The plane faces up, so only a sweep downward meets it.
std::optional<eng::SweepHit> CrowdWorld::floorHit(const eng::CapsuleShape& shape, eng::Vec3 from,
                                                  eng::Vec3 motion) const {
  if (!(motion.y < 0)) return std::nullopt;
  float lowest = from.y - std::max(0.5f * shape.height, shape.radius);
  // A lowest point 0.3 above the floor and a drop of 0.4 give 0.75. A capsule already at or below
  // the floor hits at 0.
  float fraction = std::max(0.0f, (lowest - floorY_) / -motion.y);
  if (fraction > 1) return std::nullopt;
  eng::Vec3 at = from + motion * fraction;
  return eng::SweepHit{fraction, {0, 1, 0}, {at.x, floorY_, at.z}, 0};
}

std::optional<eng::SweepHit> CrowdWorld::capsuleHit(const Sweep& sweep,
                                                    const SpatialGrid::Body& other) {
  const eng::Vec3 from = sweep.from, motion = sweep.motion;
  // Further apart on the ground than the motion can close: no contact at any height.
  float dx = from.x - other.foot.x, dz = from.z - other.foot.z,
        reach = sweep.shape.radius + other.radius;
  float gap = std::sqrt(dx * dx + dz * dz) - reach;
  if (gap > 0 && gap * gap > sweep.lengthSquared) return std::nullopt;
  const eng::RoundSegment& moving = sweep.moving;
  eng::RoundSegment standing =
      upright(other.foot + eng::Vec3(0, 0.5f * other.height, 0), other.radius, other.height);
  bool sideBySide =
      overlapping(moving.a.y, moving.b.y, standing.a.y, standing.b.y) &&
      overlapping(moving.a.y + motion.y, moving.b.y + motion.y, standing.a.y, standing.b.y);
  if (!sideBySide) {
    auto hit = eng::cast(moving, motion, standing, true);
    if (!hit) return std::nullopt;
    return eng::SweepHit{hit->fraction, hit->normal, hit->point, 0};
  }
  // Circles of the two radii together on the ground: |apart + t * level motion| = reach.
  eng::Vec2 apart(from.x - other.foot.x, from.z - other.foot.z), step(motion.x, motion.z);
  float closing = glm::dot(apart, step);
  if (!(closing < 0)) return std::nullopt;  // level, or moving apart: never against the motion
  float a = glm::dot(step, step), c = glm::dot(apart, apart) - reach * reach;
  float fraction = 0;
  if (c > 0) {
    float discriminant = closing * closing - a * c;
    if (discriminant < 0) return std::nullopt;
    fraction = (-closing - std::sqrt(discriminant)) / a;
    if (fraction > 1) return std::nullopt;
  }
  eng::Vec2 touching = apart + step * fraction;
  float length = glm::length(touching);
  eng::Vec2 normal = length > 0 ? touching / length : -step / std::sqrt(a);
  float y = std::clamp(from.y + motion.y * fraction, standing.a.y, standing.b.y);
  eng::Vec3 point(other.foot.x + normal.x * other.radius, y,
                  other.foot.z + normal.y * other.radius);
  return eng::SweepHit{fraction, {normal.x, 0, normal.y}, point, 0};
}

}  // namespace kit
