/*
 * Vectors and rectangles are joined from single formatted numbers, so they follow the same digit
 * rules.
 */
#include "engine/core/format.h"

#include <cmath>
#include <cstdio>

namespace eng {

std::string formatNumber(double value) {
  // A double too small for a float, such as 1e-50, becomes 0 here and prints as "0".
  float f = static_cast<float>(value);
  if (f == 0) return "0";  // also folds -0
  char buf[32];
  // From 1e7 up this gives an exponent: 12345678 becomes 1.234568e+07.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
  return buf;
}

std::string formatNumber(int value) {
  return std::to_string(value);
}

std::string formatVec(Vec2 v) {
  return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ")";
}

std::string formatVec(Vec3 v) {
  return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
}

std::string formatRect(const Rect& r) {
  return "(" + formatNumber(r.x) + ", " + formatNumber(r.y) + ", " + formatNumber(r.width) + ", " +
         formatNumber(r.height) + ")";
}

}  // namespace eng
