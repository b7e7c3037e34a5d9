// Exact narrow-phase geometry for the collider shapes: gaps, overlaps, ray casts and sweeps.
//
// PhysicsWorld's broadphase picks candidates; these functions decide. They stand in for Bullet's
// own casts, which we measured stopping a capsule up to 4 cm inside a long thin box (or missing
// it outright) and rays up to 1 cm short of a box face. Here the answers are exact up to float
// rounding, about 0.1 mm for a scene within a kilometre of the origin.
//
//   Solid, OrientedBox, RoundSegment   a placed collider, reduced to a box or a rounded segment
//   place()                            a BodyDef shape at a pose -> Solid
//   separation()                       the gap between a rounded segment and a solid
//   overlapDepth()                     how far two solids overlap (box against box by
//                                      separating axes)
//   cast()                             first contact of a rounded segment moved in a straight line
//   Bounds, bounds(), swept()          the tight axis-aligned box around a solid, and around the
//                                      space a rounded segment sweeps, for cheap rejections
//   arrival()                          the earliest fraction of a motion at which one box comes
//                                      near another: no cast can hit sooner
#pragma once

#include <optional>
#include <variant>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace eng {

struct OrientedBox {
  Vec3 centre{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 half{0.5f};
};

// Every point within `radius` of the segment a-b: a sphere when a == b, a capsule otherwise,
// and a ray's moving point when the radius is 0 as well.
struct RoundSegment {
  Vec3 a{0};
  Vec3 b{0};
  float radius = 0;
};

using Solid = std::variant<OrientedBox, RoundSegment>;

// Capsule heights below 2 * radius become spheres, as everywhere else in physics/.
Solid place(const Shape& shape, Vec3 position, Quat rotation);

struct Separation {
  float gap = 0;         // between the surfaces; negative while they overlap
  Vec3 normal{0, 1, 0};  // unit, from the solid towards the segment
  Vec3 point{0};         // on the solid's surface, nearest the segment
  // The segment itself, not just its rounding, reaches into the solid (or the two cores touch);
  // the normal then only guesses the shortest way out.
  bool coreInside = false;
};

Separation separation(const RoundSegment& segment, const Solid& solid);

// How deep a and b overlap: positive when they do, negative for the gap (exact for rounded
// shapes; for two boxes the smallest overlap over the separating axes, so any value <= 0 means
// apart).
float overlapDepth(const Solid& a, const Solid& b);

struct CastHit {
  float fraction = 0;  // of `motion`, at first contact
  Vec3 normal{0, 1, 0};
  Vec3 point{0};
};

// First contact of `moving` translated by `motion` with `solid`, as CollisionQueries describes
// it: contacts not faced against the motion are skipped. A cast that starts overlapping the
// solid hits at fraction 0 if it moves deeper and startInsideHits is set, and never otherwise.
std::optional<CastHit> cast(const RoundSegment& moving, Vec3 motion, const Solid& solid,
                            bool startInsideHits);

// An axis-aligned box, lo <= hi on every axis.
struct Bounds {
  Vec3 lo{0};
  Vec3 hi{0};

  // Closer than `gap` on every axis (overlapping when gap is 0).
  bool near(const Bounds& other, float gap) const {
    return glm::all(glm::lessThanEqual(lo, other.hi + gap)) &&
           glm::all(glm::lessThanEqual(other.lo, hi + gap));
  }
};

Bounds bounds(const Solid& solid);
// Everything `moving` passes through on its way by `motion`.
Bounds swept(const RoundSegment& moving, Vec3 motion);

// The first fraction of `motion` (from 0) at which `moving`, carried along it, comes within
// `gap` of `other` on every axis at once; none when it never does within the motion. A cast of
// a shape inside `moving` against a solid inside `other` hits no sooner, given a gap wider than
// cast()'s contact tolerance and the rounding of the coordinates.
std::optional<float> arrival(const Bounds& moving, Vec3 motion, const Bounds& other, float gap);

}  // namespace eng
