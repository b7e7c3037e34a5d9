// The command line:
//   zombie [--headless] [--script FILE|-] [--store FILE] [--scene NAME|NUMBER] [--screen WxH]
//          [--dt SECONDS] [--seed N] [--safe-area L,T,R,B] [--screenshot FILE] [--fps]
//          [--record FILE] [--interstitials] [--dpi N]
//
// --screenshot FILE runs the script (or 10 seconds) in a hidden window, drawing every frame,
// and writes the last frame as a PNG; --fps shows the frame rate in a corner of the window;
// --record FILE writes the played session as a script the headless runner replays;
// --safe-area L,T,R,B keeps controls and text that many pixels off the left, top, right and
// bottom edges, as a phone's cutout or rounded corners would;
// --dpi N gives the screen's dots per inch, so that a drag turns the view by the length of
// thumb a phone of that density would take (a phone reports its own; without either, a screen
// is taken as a phone's, engine/gui/layout.h);
// --interstitials shows the window's stand-in for each interstitial the game asks for (without
// it a desktop player sees none; the requests are logged either way).
//
// The bot plays a map in a program of its own, zombie_autoplay (tools/autoplay/play.h), so the
// game carries none of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/gui/layout.h"
#include "engine/services.h"

// A frame lasts from kShortestFrame to kLongestFrame seconds (--dt, and the script's `dt`): no
// display shows ten thousand frames a second, and in a frame of more than a second the game's
// timers and routines would jump past each other (the window holds its own frames to 0.1 s).
inline constexpr double kShortestFrame = 0.0001, kLongestFrame = 1;
// A played frame's time as a script's `dt` gives it again, so that a recorded session replays
// (session/session_recorder.h): held within kShortestFrame and kLongestFrame, at the nearest
// float inside them.
float replayableFrame(float seconds);
// --screen and --safe-area: at most kLargestScreenSide pixels. Phones and tablets reach about
// 3840 on the long side; 16384 leaves room for any monitor, and is the largest drawable that
// GL hardware commonly allows, so the game's pixel arithmetic stays far inside int.
inline constexpr unsigned kLargestScreenSide = 16384;
// --dpi: from a low-density phone's 100 to twice the densest phone screens made.
inline constexpr unsigned kLeastDpi = 100, kMostDpi = 1600;

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // "-" reads standard input
  std::optional<std::string> store;
  std::optional<std::string> scene;
  eng::Vec2 screen{1280, 800};
  eng::Insets safeArea;
  float dpi = 0;  // 0: the phone's own, or assumed from the screen
  float dt = 1.0f / 60.0f;
  uint64_t seed = 1;
  std::optional<std::string> screenshot;
  bool fps = false;
  std::optional<std::string> record;
  bool interstitials = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line (read by
// session/command_line.h), or when --headless meets an option that needs the window.
Options parseOptions(int argc, char** argv);

// The values of --screen (WIDTHxHEIGHT) and --safe-area (LEFT,TOP,RIGHT,BOTTOM), in whole pixels;
// throw std::invalid_argument saying what is wanted. Every program that takes a screen reads it
// with these.
eng::Vec2 parseScreenSize(const std::string& text);
eng::Insets parseSafeArea(const std::string& text);

// The scene a --scene value (or a script's `load`) names: a number when it is all digits.
eng::Services::SceneKey sceneKeyFromText(const std::string& text);

inline constexpr const char* kOptionsUsage =
    "usage: zombie [--headless] [--script FILE|-] [--store FILE] [--scene NAME|NUMBER]"
    " [--screen WxH] [--dt SECONDS] [--seed N] [--safe-area L,T,R,B]"
    " [--screenshot FILE] [--fps] [--record FILE] [--interstitials] [--dpi N]";
