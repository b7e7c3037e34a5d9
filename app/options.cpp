/*
 * Turns the command line into an Options value in one pass, or throws std::invalid_argument with a
 * message to print. Flags that take a value draw it through one helper, which also moves the loop
 * on. A flag given twice keeps its last value.
 */
#include "app/options.h"

#include <cstdio>
#include <stdexcept>

namespace {

float positiveFloat(const std::string& flag, const std::string& text) {
  size_t used = 0;
  float v = 0;
  // A failed conversion leaves v at 0, which the check below rejects along with negatives and NaN.
  // Trailing text shows in used: "0.02s" stops at 4 of 5 characters.
  try {
    v = std::stof(text, &used);
  } catch (const std::exception&) {
  }
  if (used != text.size() || !(v > 0))
    throw std::invalid_argument(flag + " wants a positive number");
  return v;
}

eng::Insets safeArea(const std::string& text) {
  unsigned l = 0, t = 0, r = 0, b = 0;
  char end = 0;
  // The extra %c makes trailing text count as a fifth field. %u alone would accept spaces and
  // signs, so the character check refuses "-1,0,0,0".
  if (std::sscanf(text.c_str(), "%u,%u,%u,%u%c", &l, &t, &r, &b, &end) != 4 ||
      text.find_first_not_of("0123456789,") != std::string::npos)
    throw std::invalid_argument(
        "--safe-area wants LEFT,TOP,RIGHT,BOTTOM in whole pixels, such as 120,0,120,0");
  return {float(l), float(t), float(r), float(b)};
}

}  // namespace

Options parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    // Advances i past the value, so the loop never reads it as a flag, even when it begins with
    // dashes.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
      return argv[++i];
    };
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--script") {
      o.script = value();
    } else if (flag == "--store") {
      o.store = value();
    } else if (flag == "--scene") {
      o.scene = value();
    } else if (flag == "--screen") {
      std::string v = value();
      unsigned w = 0, h = 0;
      char end = 0;
      // "1280x800" fills two fields; "1280x800p" fills three and is refused.
      if (std::sscanf(v.c_str(), "%ux%u%c", &w, &h, &end) != 2 || w == 0 || h == 0)
        throw std::invalid_argument("--screen wants WIDTHxHEIGHT, such as 1280x800");
      o.screen = {float(w), float(h)};
    } else if (flag == "--safe-area") {
      o.safeArea = safeArea(value());
    } else if (flag == "--dt") {
      o.dt = positiveFloat(flag, value());
    } else if (flag == "--seed") {
      std::string v = value();
      size_t used = 0;
      try {
        o.seed = std::stoull(v, &used);
      } catch (const std::exception&) {
      }
      if (used != v.size()) throw std::invalid_argument("--seed wants a whole number");
    } else if (flag == "--screenshot") {
      o.screenshot = value();
    } else if (flag == "--fps") {
      o.fps = true;
    } else if (flag == "--record") {
      o.record = value();
    } else if (flag == "--interstitials") {
      o.interstitials = true;
    } else {
      throw std::invalid_argument("unknown option " + flag);
    }
  }
  return o;
}
