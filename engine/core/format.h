// Numbers as the game writes them in log lines and labels: integers in plain digits, floats in
// the general decimal format with at most 7 significant digits and no trailing zeros
// (0.5, 2.5, 0.3333333, 60).
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {

std::string formatNumber(double value);
std::string formatNumber(int value);
std::string formatVec(Vec2 v);
std::string formatVec(Vec3 v);
std::string formatRect(const Rect& r);

}  // namespace eng
