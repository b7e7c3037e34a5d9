/*
 * Pins down the text the engine writes for numbers, vectors and rectangles, and checks that
 * turning Euler angles into a quaternion and back keeps the rotation. Doubles run as a table of
 * values and expected texts; integers, vectors and rectangles have tests of their own. The last
 * test joins the two halves by printing angles that went through a quaternion.
 */
#include "engine/core/format.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  double value;
  const char* text;
};

class NumberFormat : public ::testing::TestWithParam<Case> {};

TEST_P(NumberFormat, FloatsUseAtMostSevenSignificantDigitsAndNoTrailingZeros) {
  EXPECT_EQ(eng::formatNumber(GetParam().value), GetParam().text);
}

// Seven digits turn 123456789 into 1.234568e+08 and hide the error of 0.1f widened to double;
// negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormat,
                         ::testing::Values(Case{0.5, "0.5"}, Case{2.5, "2.5"},
                                           Case{1.0 / 3, "0.3333333"}, Case{60, "60"}, Case{0, "0"},
                                           Case{-0.0, "0"}, Case{-1.25, "-1.25"}, Case{0.1f, "0.1"},
                                           Case{123456789, "1.234568e+08"}, Case{1e-5, "1e-05"}),
                         [](const auto& info) {
                           return testing_support::caseName(
                               testing_support::shortNumber(info.param.value));
                         });

TEST(NumberFormat, IntegersArePlainDigits) {
  EXPECT_EQ(eng::formatNumber(1000000), "1000000");
  EXPECT_EQ(eng::formatNumber(-40), "-40");
}

TEST(NumberFormat, VectorsAndRectanglesAreParenthesisedLists) {
  EXPECT_EQ(eng::formatVec(eng::Vec3(1, 0.5f, -2)), "(1, 0.5, -2)");
  EXPECT_EQ(eng::formatRect({0, 10, 1280, 800}), "(0, 10, 1280, 800)");
}

TEST(Rotation, EulerAnglesInDegreesRoundTrip) {
  for (eng::Vec3 d : {eng::Vec3(0, 90, 0), eng::Vec3(30, 45, 10), eng::Vec3(350, 200, 5)}) {
    eng::Vec3 back = eng::eulerDegreesFromQuat(eng::quatFromEulerDegrees(d));
    // Different angles can describe one turn, so the rotations are compared and not the numbers. A
    // quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    eng::Quat a = eng::quatFromEulerDegrees(d), b = eng::quatFromEulerDegrees(back);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << d.x << " " << d.y << " " << d.z;
  }
  EXPECT_EQ(eng::formatVec(eng::eulerDegreesFromQuat(eng::quatFromEulerDegrees({0, 90, 0}))),
            "(0, 90, 0)");
}

}  // namespace
