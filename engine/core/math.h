// Vector, rotation and rectangle types shared by every layer.
//
//   Vec2, Vec3, Quat   glm types under our own names
//   Rect               x, y, width, height; contains() with the edge rule the caller needs
//   Color              rgba floats 0..1
//   eulerDegrees()     rotation <-> Euler angles in degrees (x, y, z)
//   isFinite()         no component infinite or NaN
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // Every edge counts as inside.
  bool containsClosed(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // The left and bottom edges count as inside, the right and top ones as outside.
  bool containsHalfOpen(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline bool isFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat quatFromEulerDegrees(Vec3 degrees);
Vec3 eulerDegreesFromQuat(Quat q);

}  // namespace eng
