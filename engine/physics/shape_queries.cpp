// Exact narrow phase.
//
//   closest points   segment-box (piecewise quadratic, solved exactly) and segment-segment
//   separation()     built on those two
//   overlapDepth()   rounded pairs through separation(); box pairs by 15 separating axes
//   cast()           Newton steps on the gap, which are safe here (see below)
//
// A translated convex shape's distance to another convex shape is a convex function of time,
// and Newton's method on a convex decreasing function never steps past its root. So cast() walks
// up to the contact from below, in one step for a face and a few for a rounded surface, and it
// stops the moment the gap starts growing.
#include "engine/physics/shape_queries.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kTiny = 1e-7f;
// cast() aims half this far short of contact and accepts anything within it.
constexpr float kContactTolerance = 1e-4f;
constexpr int kMaxCastSteps = 64;

Vec3 axisOf(Quat rotation) {
  return rotation * Vec3(0, 1, 0);
}

struct Closest {
  Vec3 onSegment;
  Vec3 onOther;
};

// Squared distance from p to the box [-h, h] is a sum of per-axis terms, each quadratic in the
// segment parameter between the points where the segment crosses the box's slab planes. Within
// each such piece the minimum has a closed form.
Closest closestSegmentBox(Vec3 p0, Vec3 u, Vec3 h) {
  float cuts[8] = {0, 1};
  int n = 2;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(u[i]) < kTiny) continue;
    for (float side : {-h[i], h[i]}) {
      float s = (side - p0[i]) / u[i];
      if (s > 0 && s < 1) cuts[n++] = s;
    }
  }
  for (int i = 1; i < n; ++i) {  // at most 8: insertion sort
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  }
  float bestS = 0;
  float best = INFINITY;
  for (int k = 0; k + 1 < n; ++k) {
    float lo = cuts[k], hi = cuts[k + 1];
    Vec3 mid = p0 + u * (0.5f * (lo + hi));
    float a = 0, b = 0;  // f(s) = a s^2 + 2 b s + c on this piece
    for (int i = 0; i < 3; ++i) {
      if (mid[i] > h[i]) {
        a += u[i] * u[i];
        b += u[i] * (p0[i] - h[i]);
      } else if (mid[i] < -h[i]) {
        a += u[i] * u[i];
        b += u[i] * (p0[i] + h[i]);
      }
    }
    float s = a > kTiny ? std::clamp(-b / a, lo, hi) : lo;
    Vec3 q = p0 + u * s;
    Vec3 d = q - glm::clamp(q, -h, h);
    float f = glm::dot(d, d);
    if (f < best) {
      best = f;
      bestS = s;
    }
  }
  Vec3 q = p0 + u * bestS;
  return {q, glm::clamp(q, -h, h)};
}

// After Ericson, Real-Time Collision Detection, 5.1.9.
Closest closestSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) {
    // two points
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments: any s will do, the clamping below finds the matching t.
      s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return {p1 + d1 * s, p2 + d2 * t};
}

// Most boxes stand square to the world (walls, floors, crates), and turning into and out of
// their frame is then the bulk of the work: it is skipped for them.
struct BoxFrame {
  const OrientedBox& box;
  bool square = box.rotation == Quat(1, 0, 0, 0);

  Vec3 toLocal(Vec3 v) const { return square ? v : glm::conjugate(box.rotation) * v; }
  Vec3 toWorld(Vec3 v) const { return square ? v : box.rotation * v; }
};

Separation fromBox(const RoundSegment& seg, const OrientedBox& box) {
  BoxFrame frame{box};
  Vec3 p0 = frame.toLocal(seg.a - box.centre);
  Vec3 u = frame.toLocal(seg.b - seg.a);
  Closest c = closestSegmentBox(p0, u, box.half);
  Vec3 d = c.onSegment - c.onOther;
  float distance = glm::length(d);
  Separation out;
  if (distance > kTiny) {
    out.gap = distance - seg.radius;
    out.normal = frame.toWorld(d / distance);
    out.point = box.centre + frame.toWorld(c.onOther);
    return out;
  }
  // The core is inside: leave by the nearest face.
  Vec3 q = c.onSegment;
  int axis = 0;
  float depth = INFINITY;
  for (int i = 0; i < 3; ++i) {
    float to = box.half[i] - std::fabs(q[i]);
    if (to < depth) {
      depth = to;
      axis = i;
    }
  }
  Vec3 n(0);
  n[axis] = q[axis] < 0 ? -1.0f : 1.0f;
  q[axis] = n[axis] * box.half[axis];
  out.gap = -(depth + seg.radius);
  out.normal = frame.toWorld(n);
  out.point = box.centre + frame.toWorld(q);
  out.coreInside = true;
  return out;
}

Separation fromRound(const RoundSegment& seg, const RoundSegment& other) {
  Closest c = closestSegmentSegment(seg.a, seg.b, other.a, other.b);
  Vec3 d = c.onSegment - c.onOther;
  float distance = glm::length(d);
  Separation out;
  out.gap = distance - seg.radius - other.radius;
  out.coreInside = distance <= kTiny;
  out.normal = out.coreInside ? Vec3(0, 1, 0) : d / distance;
  out.point = c.onOther + out.normal * other.radius;
  return out;
}

float boxBoxOverlap(const OrientedBox& a, const OrientedBox& b) {
  Vec3 axesA[3] = {a.rotation * Vec3(1, 0, 0), a.rotation * Vec3(0, 1, 0),
                   a.rotation * Vec3(0, 0, 1)};
  Vec3 axesB[3] = {b.rotation * Vec3(1, 0, 0), b.rotation * Vec3(0, 1, 0),
                   b.rotation * Vec3(0, 0, 1)};
  Vec3 between = b.centre - a.centre;
  float depth = INFINITY;
  auto test = [&](Vec3 axis) {
    float length = glm::length(axis);
    if (length < 1e-4f) return;  // edges nearly parallel: the face axes already cover it
    axis /= length;
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
      reach += a.half[i] * std::fabs(glm::dot(axesA[i], axis)) +
               b.half[i] * std::fabs(glm::dot(axesB[i], axis));
    }
    depth = std::min(depth, reach - std::fabs(glm::dot(between, axis)));
  };
  for (Vec3 axis : axesA) test(axis);
  for (Vec3 axis : axesB) test(axis);
  for (Vec3 x : axesA) {
    for (Vec3 y : axesB) test(glm::cross(x, y));
  }
  return depth;
}

}  // namespace

Solid place(const Shape& shape, Vec3 position, Quat rotation) {
  if (auto* box = std::get_if<BoxShape>(&shape)) {
    return OrientedBox{position, rotation, glm::max(box->halfExtents, Vec3(0))};
  }
  if (auto* sphere = std::get_if<SphereShape>(&shape)) {
    return RoundSegment{position, position, std::max(sphere->radius, 0.0f)};
  }
  const auto& capsule = std::get<CapsuleShape>(shape);
  float radius = std::max(capsule.radius, 0.0f);
  float halfMiddle = std::max(0.0f, 0.5f * capsule.height - radius);
  Vec3 axis = axisOf(rotation) * halfMiddle;
  return RoundSegment{position - axis, position + axis, radius};
}

Bounds bounds(const Solid& solid) {
  if (auto* box = std::get_if<OrientedBox>(&solid)) {
    // Each world axis reaches as far as the box's half-sizes projected onto it.
    glm::mat3 turn = glm::mat3_cast(box->rotation);
    Vec3 reach(0);
    for (int i = 0; i < 3; ++i) reach += glm::abs(turn[i]) * box->half[i];
    return {box->centre - reach, box->centre + reach};
  }
  const auto& round = std::get<RoundSegment>(solid);
  return {glm::min(round.a, round.b) - round.radius, glm::max(round.a, round.b) + round.radius};
}

Bounds swept(const RoundSegment& moving, Vec3 motion) {
  Bounds start = bounds(moving);
  return {start.lo + glm::min(motion, Vec3(0)), start.hi + glm::max(motion, Vec3(0))};
}

std::optional<float> arrival(const Bounds& moving, Vec3 motion, const Bounds& other, float gap) {
  float enter = 0, leave = 1;
  for (int i = 0; i < 3; ++i) {
    // Along this axis the boxes are near while `moving` lies between these two places.
    float fromBelow = other.lo[i] - gap - moving.hi[i];  // the way to go for its top to reach
    float fromAbove = other.hi[i] + gap - moving.lo[i];  // and for its bottom to pass
    if (motion[i] == 0) {
      if (fromBelow > 0 || fromAbove < 0) return std::nullopt;
      continue;
    }
    float a = fromBelow / motion[i], b = fromAbove / motion[i];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  if (!(enter <= leave)) return std::nullopt;
  return enter;
}

Separation separation(const RoundSegment& segment, const Solid& solid) {
  if (auto* box = std::get_if<OrientedBox>(&solid)) return fromBox(segment, *box);
  return fromRound(segment, std::get<RoundSegment>(solid));
}

float overlapDepth(const Solid& a, const Solid& b) {
  auto* boxA = std::get_if<OrientedBox>(&a);
  auto* boxB = std::get_if<OrientedBox>(&b);
  if (boxA && boxB) return boxBoxOverlap(*boxA, *boxB);
  if (!boxA) return -separation(std::get<RoundSegment>(a), b).gap;
  return -separation(std::get<RoundSegment>(b), a).gap;
}

std::optional<CastHit> cast(const RoundSegment& moving, Vec3 motion, const Solid& solid,
                            bool startInsideHits) {
  float t = 0;
  Vec3 lastNormal = -motion;
  for (int step = 0; step < kMaxCastSteps; ++step) {
    Vec3 offset = motion * t;
    RoundSegment at{moving.a + offset, moving.b + offset, moving.radius};
    Separation s = separation(at, solid);
    float approach = -glm::dot(motion, s.normal);
    if (step == 0 && s.gap <= 0) {
      if (!startInsideHits || approach <= 0) return std::nullopt;
      return CastHit{0, s.normal, s.point};
    }
    if (s.gap <= kContactTolerance) {
      if (step == 0 && approach <= 0) return std::nullopt;  // touching, but leaving
      // A ray's point can land exactly on a face, where the normal is lost; the last one holds.
      Vec3 normal = s.coreInside ? glm::normalize(lastNormal) : s.normal;
      return CastHit{t, normal, s.point};
    }
    if (approach <= 0) return std::nullopt;  // the gap only grows from here
    t += (s.gap - 0.5f * kContactTolerance) / approach;
    if (t > 1) return std::nullopt;
    lastNormal = s.normal;
  }
  return std::nullopt;  // grazing: it never quite touches
}

}  // namespace eng
