#include "session/options.h"

#include <cstdio>
#include <stdexcept>

#include "session/command_line.h"

namespace {

eng::Vec2 screenSize(const std::string& text) {
  unsigned w = 0, h = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%ux%u%c", &w, &h, &end) != 2 || w == 0 || h == 0)
    throw std::invalid_argument("--screen wants WIDTHxHEIGHT, such as 1280x800");
  return {float(w), float(h)};
}

eng::Insets safeArea(const std::string& text) {
  unsigned l = 0, t = 0, r = 0, b = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%u,%u,%u,%u%c", &l, &t, &r, &b, &end) != 4 ||
      text.find_first_not_of("0123456789,") != std::string::npos)
    throw std::invalid_argument(
        "--safe-area wants LEFT,TOP,RIGHT,BOTTOM in whole pixels, such as 120,0,120,0");
  return {float(l), float(t), float(r), float(b)};
}

}  // namespace

Options parseOptions(int argc, char** argv) {
  Options o;
  CommandLine words(argc, argv);
  while (!words.done()) {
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
      o.screen = screenSize(words.value(flag));
    } else if (flag == "--safe-area") {
      o.safeArea = safeArea(words.value(flag));
    } else if (flag == "--dt") {
      o.dt = static_cast<float>(words.positive(flag));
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
  if (o.headless && (o.screenshot || o.fps || o.record || o.interstitials))
    throw std::invalid_argument(
        "--screenshot, --fps, --record and --interstitials need the window, not --headless");
  return o;
}
