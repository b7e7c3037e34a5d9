/*
 * Hands out the words in order and turns text into numbers, refusing with an exception. The number
 * readers are static and do not move the reading position.
 */
#include "session/command_line.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

const std::string& CommandLine::value(const std::string& flag) {
  if (done()) throw std::invalid_argument(flag + " needs a value");
  return next();
}

double CommandLine::positiveNumber(const std::string& what, const std::string& text) {
  size_t used = 0;
  double v = 0;
  try {
    v = std::stod(text, &used);
  } catch (const std::exception&) {
    // Text that is no number, or one out of range, falls into the refusal below.
    used = 0;
  }
  // The length test refuses trailing text, such as "12ms"; !(v > 0) also catches NaN.
  if (text.empty() || used != text.size() || !(v > 0))
    throw std::invalid_argument(what + " wants a positive number");
  return v;
}

// Digits only: stoull itself would take "-1" as the largest number.
uint64_t CommandLine::wholeNumber(const std::string& what, const std::string& text) {
  bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                             [](unsigned char c) { return std::isdigit(c); });
  try {
    if (digits) return std::stoull(text);
  } catch (const std::out_of_range&) {
  }
  // Reached by an overflowing number as well as by text that is not all digits.
  throw std::invalid_argument(what + " wants a whole number");
}

void CommandLine::unknown(const std::string& flag) {
  throw std::invalid_argument("unknown option " + flag);
}
