/*
 * Turns the program's words into an Options, refusing a bad value with a std::invalid_argument
 * worded for the user. parseOptions starts from the defaults and walks the words once, handing
 * sizes, densities and frame times to readers that check the range before giving the game its
 * floats. The readers of screen, safe area and scene text keep no state, so other programs can
 * call them alone; replayableFrame clamps where the others throw.
 */
#include "session/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/format.h"
#include "session/command_line.h"

namespace {

// `text` as `count` whole numbers of pixels joined by `separator`, each from `least` to
// kLargestScreenSide; nothing when it is anything else.
std::optional<std::vector<float>> pixels(const std::string& text, char separator, size_t count,
                                         unsigned least) {
  std::vector<float> values;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (size_t i = 0; i < count; ++i) {
    // The separator is consumed before each number but the first; at == end is tested first, so
    // that nothing past the text is read.
    if (i > 0 && (at == end || *at++ != separator)) return std::nullopt;
    unsigned v = 0;
    auto [next, error] = std::from_chars(at, end, v);
    // from_chars into an unsigned takes no sign or leading space and reports overflow, so "-5", "
    // 5" and "99999999999" all end here.
    if (error != std::errc() || v < least || v > kLargestScreenSide) return std::nullopt;
    values.push_back(static_cast<float>(v));
    at = next;
  }
  // Left-over text refuses the whole value: "1280x800x2" gives 1280 and 800, then stops at the
  // second x.
  if (at != end) return std::nullopt;
  return values;
}

// A frame time from kShortestFrame to kLongestFrame seconds.
float frameTime(CommandLine& words, const std::string& flag) {
  double dt = words.positive(flag);
  // Compared as a double, before narrowing: 0.0001 as a float lies just below the limit and would
  // be refused.
  if (dt < kShortestFrame || dt > kLongestFrame)
    throw std::invalid_argument(flag + " wants a number from " + eng::formatNumber(kShortestFrame) +
                                " to " + eng::formatNumber(kLongestFrame) + " seconds");
  return static_cast<float>(dt);
}

float dotsPerInch(CommandLine& words, const std::string& flag) {
  uint64_t dpi = words.whole(flag);
  if (dpi < kLeastDpi || dpi > kMostDpi)
    throw std::invalid_argument(flag + " wants the screen's dots per inch, from " +
                                std::to_string(kLeastDpi) + " to " + std::to_string(kMostDpi) +
                                ", such as 393");
  return static_cast<float>(dpi);
}

}  // namespace

eng::Vec2 parseScreenSize(const std::string& text) {
  std::optional<std::vector<float>> size = pixels(text, 'x', 2, 1);
  if (!size)
    throw std::invalid_argument("--screen wants WIDTHxHEIGHT, each from 1 to " +
                                std::to_string(kLargestScreenSide) + " pixels, such as 1280x800");
  return {(*size)[0], (*size)[1]};
}

eng::Insets parseSafeArea(const std::string& text) {
  std::optional<std::vector<float>> insets = pixels(text, ',', 4, 0);
  if (!insets)
    throw std::invalid_argument("--safe-area wants LEFT,TOP,RIGHT,BOTTOM in whole pixels up to " +
                                std::to_string(kLargestScreenSide) + ", such as 120,0,120,0");
  return {(*insets)[0], (*insets)[1], (*insets)[2], (*insets)[3]};
}

eng::Services::SceneKey sceneKeyFromText(const std::string& text) {
  // all_of is true of an empty range, so empty text is ruled out first and stays a name.
  bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                             [](unsigned char c) { return std::isdigit(c); });
  // At most eight digits, so stoi cannot overflow: "12" is scene number 12, while "123456789" is
  // taken as a name.
  if (digits && text.size() < 9) return std::stoi(text);
  return text;
}

float replayableFrame(float seconds) {
  static const float shortest = [] {
    // The float nearest 0.0001 is about 0.0000999999975, under the limit, so the next float up,
    // about 0.000100000005, becomes the lower bound.
    float f = static_cast<float>(kShortestFrame);
    return f < kShortestFrame ? std::nextafter(f, 1.0f) : f;
  }();
  return std::clamp(seconds, shortest, static_cast<float>(kLongestFrame));
}

Options parseOptions(int argc, char** argv) {
  Options o;
  CommandLine words(argc, argv);
  while (!words.done()) {
    // A reference into the reader's own list of words, which stays valid while the flag's value is
    // read after it.
    const std::string& flag = words.next();
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--script") {
      o.script = words.value(flag);
    } else if (flag == "--store") {
      o.store = words.value(flag);
    } else if (flag == "--scene") {
      o.scene = words.value(flag);
    } else if (flag == "--screen") {
      o.screen = parseScreenSize(words.value(flag));
    } else if (flag == "--safe-area") {
      o.safeArea = parseSafeArea(words.value(flag));
    } else if (flag == "--dpi") {
      o.dpi = dotsPerInch(words, flag);
    } else if (flag == "--dt") {
      o.dt = frameTime(words, flag);
    } else if (flag == "--seed") {
      o.seed = words.whole(flag);
    } else if (flag == "--screenshot") {
      o.screenshot = words.value(flag);
    } else if (flag == "--fps") {
      o.fps = true;
    } else if (flag == "--record") {
      o.record = words.value(flag);
    } else if (flag == "--interstitials") {
      o.interstitials = true;
    } else {
      CommandLine::unknown(flag);
    }
  }
  // Checked after the loop, so the order of the flags does not matter.
  if (o.headless && (o.screenshot || o.fps || o.record || o.interstitials))
    throw std::invalid_argument(
        "--screenshot, --fps, --record and --interstitials need the window, not --headless");
  return o;
}
