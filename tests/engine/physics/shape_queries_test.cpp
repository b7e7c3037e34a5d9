// The exact narrow phase, against answers worked out by hand.
//
//   Cast        one table of rays and sweeps against boxes, spheres and capsules
//   Cast        the long thin wall that Bullet's own casts get wrong, at every height
//   Overlap     box against box where only an edge-to-edge axis separates; round against box
//   Arrival     when one box carried along comes near another, and that no cast hits sooner
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/shape_queries.h"

namespace eng {
namespace {

const Quat kNoTurn(1, 0, 0, 0);
const Quat kQuarterAboutY = glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0));
const Quat kLyingAlongZ = glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0));

RoundSegment point(Vec3 p) {
  return {p, p, 0};
}
RoundSegment ball(Vec3 p, float r) {
  return {p, p, r};
}
RoundSegment upright(Vec3 centre, float halfMiddle, float r) {
  return {centre - Vec3(0, halfMiddle, 0), centre + Vec3(0, halfMiddle, 0), r};
}

constexpr float kMiss = -1;

struct CastCase {
  const char* name;
  RoundSegment moving;
  Vec3 motion;
  Solid solid;
  bool startInsideHits;
  float distance;  // travelled along the motion to first contact, or kMiss
  Vec3 normal;
};

TEST(Cast, FindsTheFirstContactOrNone) {
  const Solid box = OrientedBox{{5, 0, 0}, kNoTurn, Vec3(1)};
  const Solid turnedBox = OrientedBox{{5, 0, 0}, kQuarterAboutY, Vec3(1)};  // edge towards -x
  const Solid ballAt5 = RoundSegment{{5, 0, 0}, {5, 0, 0}, 0.5f};
  const Solid lyingCapsule = RoundSegment{{5, 0.2f, -2}, {5, 0.2f, 2}, 0.3f};
  const Solid floor = OrientedBox{{0, -1, 0}, kNoTurn, {20, 1, 20}};  // top at 0
  const Vec3 east(10, 0, 0), left(-1, 0, 0), up(0, 1, 0);
  const float edge = 5 - std::sqrt(2.0f);
  // clang-format off
  const CastCase cases[] = {
      {"ray at a box face",                   point({0, 0.3f, 0.2f}),          east,      box,          false, 4,             left},
      {"ray past a box",                      point({0, 1.01f, 0}),            east,      box,          false, kMiss,         {}},
      {"sphere at a turned box's edge",       ball({0, 0, 0}, 0.5f),           east,      turnedBox,    false, edge - 0.5f,   left},
      {"sphere at a sphere, off centre",      ball({0, 0.6f, 0}, 0.5f),        east,      ballAt5,      false, 5 - 0.8f,      {-0.8f, 0.6f, 0}},
      {"upright capsule at a lying one",      upright({0, 0, 0}, 0.5f, 0.4f),  east,      lyingCapsule, false, 5 - 0.7f,      left},
      {"sphere grazing a sphere by 1 mm",     ball({0, 1.001f, 0}, 0.5f),      east,      ballAt5,      false, kMiss,         {}},
      {"short of the box",                    ball({0, 0, 0}, 0.5f),           {3, 0, 0}, box,          false, kMiss,         {}},
      {"resting on a floor, moving along it", ball({0, 0.5f, 0}, 0.5f),        east,      floor,        true,  kMiss,         {}},
      {"resting on a floor, moving off it",   ball({0, 0.5f, 0}, 0.5f),        up,        floor,        true,  kMiss,         {}},
      {"a hair above a floor, moving off it", ball({0, 0.50005f, 0}, 0.5f),    up,        floor,        true,  kMiss,         {}},
      {"resting on a floor, pushing into it", ball({0, 0.5f, 0}, 0.5f),        -up,       floor,        true,  0,             up},
      {"overlapping, moving deeper",          ball({0, 0.4f, 0}, 0.5f),        {1, -1, 0}, floor,       true,  0,             up},
      {"overlapping, moving out",             ball({0, 0.4f, 0}, 0.5f),        {1, 1, 0}, floor,        true,  kMiss,         {}},
      {"ray from inside a box",               point({5, 0, 0}),                east,      box,          false, kMiss,         {}},
      {"ray from inside a sphere",            point({5, 0, 0}),                east,      ballAt5,      false, kMiss,         {}},
  };
  // clang-format on
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = cast(c.moving, c.motion, c.solid, c.startInsideHits);
    ASSERT_EQ(hit.has_value(), c.distance != kMiss);
    if (!hit) continue;
    EXPECT_NEAR(hit->fraction * glm::length(c.motion), c.distance, 2e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f);
    EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-3f);
    EXPECT_NEAR(separation(point(hit->point), c.solid).gap, 0, 1e-3f) << "point on the solid";
  }
}

TEST(Cast, StopsACapsuleAtALongThinWallWhereverItMeetsIt) {
  // 100 m long and 10 cm thick, near face at x = 4.95.
  const OrientedBox wall{{5, 1, 0}, kNoTurn, {0.05f, 1, 50}};
  for (float y = -0.8f; y < 2.8f; y += 0.05f) {
    for (float z : {-49.0f, -3.3f, 0.0f, 17.0f}) {
      SCOPED_TRACE(testing::Message() << "centre y " << y << ", z " << z);
      // Capsule cores from y - 0.5 to y + 0.5: they meet the face while they overlap 0..2
      // in height, and the wall's top or bottom edge for a while beyond.
      float below = std::max({0.0f, -(y + 0.5f), (y - 0.5f) - 2});
      if (below >= 0.4f) continue;
      float expected = 4.95f - std::sqrt(0.16f - below * below);
      auto hit = cast(upright({0, y, z}, 0.5f, 0.4f), {20, 0, 0}, wall, true);
      ASSERT_TRUE(hit.has_value());
      EXPECT_NEAR(hit->fraction * 20, expected, 2e-4f);
      EXPECT_LE(hit->fraction * 20, expected) << "never past the contact";
    }
  }
}

TEST(Overlap, TellsApartBoxesThatOnlyAnAxisAcrossTwoEdgesSeparates) {
  // A, turned about y, points a vertical edge along +x; B, turned about z, points an edge along
  // z back at it. All six face axes show the cubes overlapping; only x, across both edges, shows
  // the gap between them.
  const OrientedBox a{{0, 0, 0}, glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)), Vec3(0.5f)};
  const Quat aboutZ = glm::angleAxis(glm::radians(45.0f), Vec3(0, 0, 1));
  for (float gap : {0.05f, -0.05f}) {
    SCOPED_TRACE(gap);
    OrientedBox b{{std::sqrt(2.0f) + gap, 0, 0}, aboutZ, Vec3(0.5f)};
    EXPECT_NEAR(overlapDepth(a, b), -gap, 1e-4f);
    EXPECT_NEAR(overlapDepth(b, a), -gap, 1e-4f);
  }
}

TEST(Overlap, MeasuresRoundShapesAgainstBoxesBothWaysRound) {
  const OrientedBox box{{0, 0, 0}, kNoTurn, Vec3(1)};
  const RoundSegment capsule = upright({1.3f, 0, 0}, 0.5f, 0.4f);  // 0.1 into the box's side
  EXPECT_NEAR(overlapDepth(box, capsule), 0.1f, 1e-5f);
  EXPECT_NEAR(overlapDepth(capsule, box), 0.1f, 1e-5f);
  EXPECT_NEAR(overlapDepth(capsule, ball({2.2f, 0.3f, 0}, 0.4f)), -0.1f, 1e-5f);
}

TEST(Arrival, IsWhenTheBoxesFirstComeNearOnEveryAxisAtOnce) {
  const Bounds unit{Vec3(0), Vec3(1)};
  const float gap = 0.1f;
  struct Case {
    const char* name;
    Vec3 motion;
    Bounds other;
    float arrival;  // or kMiss
  };
  // clang-format off
  const Case cases[] = {
      {"straight at it",                         {10, 0, 0},  {{5, 0, 0}, {6, 1, 1}},     0.39f},
      {"coming down onto it",                    {0, -10, 0}, {{0, -6, 0}, {1, -5, 1}},   0.49f},
      {"already near",                           {10, 0, 0},  {{1.05f, 0, 0}, {2, 1, 1}}, 0},
      {"beside the way",                         {10, 0, 0},  {{5, 2, 0}, {6, 3, 1}},     kMiss},
      {"short of it",                            {3, 0, 0},   {{5, 0, 0}, {6, 1, 1}},     kMiss},
      {"behind, moving away",                    {10, 0, 0},  {{-3, 0, 0}, {-2, 1, 1}},   kMiss},
      // In the box the sweep covers, but past it before it comes level with it.
      {"diagonally past a corner of the sweep",  {10, 10, 0}, {{8, 0, 0}, {9, 1, 1}},     kMiss},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto at = arrival(unit, c.motion, c.other, gap);
    ASSERT_EQ(at.has_value(), c.arrival != kMiss);
    if (at) {
      EXPECT_NEAR(*at, c.arrival, 1e-6f);
    }
  }
}

TEST(Arrival, ComesNoLaterThanAnyCastsHit) {
  const Solid solids[] = {
      OrientedBox{{5, 1, 0}, kNoTurn, {0.05f, 1, 50}},
      OrientedBox{{5, 0, 0}, kQuarterAboutY, Vec3(1)},
      RoundSegment{{5, 0.2f, -2}, {5, 0.2f, 2}, 0.3f},
      RoundSegment{{4, 0.6f, 0.5f}, {4, 0.6f, 0.5f}, 0.5f},
  };
  int hits = 0;
  for (const Solid& solid : solids) {
    for (float y = -2; y < 3; y += 0.25f) {
      for (float z = -1.5f; z < 1.5f; z += 0.25f) {
        for (const RoundSegment& moving : {point({0, y, z}), upright({0, y, z}, 0.5f, 0.35f)}) {
          const Vec3 motion(9, 0.5f, -0.25f);
          auto hit = cast(moving, motion, solid, true);
          if (!hit) continue;
          ++hits;
          auto at = arrival(bounds(moving), motion, bounds(solid), 1e-2f);
          ASSERT_TRUE(at.has_value()) << "y " << y << ", z " << z;
          EXPECT_LE(*at, hit->fraction) << "y " << y << ", z " << z;
        }
      }
    }
  }
  EXPECT_GT(hits, 100);
}

}  // namespace
}  // namespace eng
