// Names for the cases of a parameterised test, so that CTest lists each by what it tries and the
// name stays the same from build to build (GoogleTest would otherwise number the cases, and CTest
// show the bytes of a case it cannot print).
//
// caseName() turns a phrase into the letters, digits and '_' a case name may hold: each word
// starts with a capital, a number's point or a separator between two numbers becomes '_', a sign
// before a number "Minus" and an arrow "To": "a pistol at 20 m" -> "APistolAt20M",
// "-1.25" -> "Minus1_25", "0.2,0 -> 0,0" -> "0_2_0To0_0".
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string caseName(std::string_view phrase) {
  auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  std::string name;
  bool wordStart = true;
  for (size_t i = 0; i < phrase.size();) {
    if (isAlnum(phrase[i])) {
      name += wordStart ? char(std::toupper(static_cast<unsigned char>(phrase[i]))) : phrase[i];
      wordStart = false;
      ++i;
      continue;
    }
    size_t end = i;
    while (end < phrase.size() && !isAlnum(phrase[end])) ++end;
    std::string_view gap = phrase.substr(i, end - i);
    bool numberFollows = end < phrase.size() && isDigit(phrase[end]);
    if (gap.find("->") != std::string_view::npos)
      name += "To";
    else if (numberFollows && gap.back() == '-' && (name.empty() || !isDigit(name.back())))
      name += "Minus";
    else if (numberFollows && !name.empty() && isDigit(name.back()))
      name += '_';
    wordStart = true;
    i = end;
  }
  return name;
}

// The name of a case that prints itself (a PrintTo of its own, or a number).
struct PrintedName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return caseName(::testing::PrintToString(info.param));
  }
};

// A number as a person writes it, six digits at most: 1.0 / 3 -> "0.333333", -0.0 -> "-0".
inline std::string shortNumber(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace testing_support
