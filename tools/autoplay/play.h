// One map played to its end by the bot, and the program around it.
//
//   Request       what to play: the map scene, the level chosen for it, the seed, the time
//                 allowed, the store file, the screen and its safe area, and the hands
//   parseRequest  the command line SCENE LEVEL [--store FILE] [--seed N] [--limit SECONDS]
//                 [--screen WxH] [--safe-area L,T,R,B] [--human]
//   Outcome       how it ended, after how long, with how many kills and hit points
//   play          plays a request on a running game
//   report        the one line that says how it went
//   runAutoplay   the whole program: a game on the store, one play, the line
//
// Contracts:
// - play() sets the screen and safe area (the game's own syntax and checks, session/options.h),
//   chooses the level as the selection scene does (currentlvl), seeds the engine's random
//   source, loads the map and runs it at a fixed 1/60 s a frame until the map is won,
//   lost, or the limit (seconds of frames run) is reached. Time is the game time since the
//   map loaded; kills are the map's points over 10, the points a kill pays.
// - report(): "[autoplay] SCENE LEVEL won|lost|timeout SECONDS kills=N hp=H".
// - runAutoplay() returns the exit status: 0 for a win, 3 for anything else, 2 for a bad
//   command line (with the usage on `err`). Without --store it plays on a fresh store of its
//   own, removed afterwards; with one, on that store as it is. With the environment variable
//   ZOMBIE_AUTOPLAY_TRACE set, the bot's trace lines go to `err`.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/layout.h"
#include "engine/runtime.h"

namespace autoplay {

struct Request {
  std::string scene;
  int level = 0;
  uint64_t seed = 1;
  double limitSeconds = 300;
  std::optional<std::string> store;
  eng::Vec2 screen{1280, 800};
  eng::Insets safeArea;
  // A player's two thumbs instead of the bot's many quick fingers (tools/autoplay/hands.h).
  bool human = false;
};

// Throws std::invalid_argument saying what is wrong.
Request parseRequest(const std::vector<std::string>& args);

struct Outcome {
  enum class End { Won, Lost, Timeout };
  End end = End::Timeout;
  double seconds = 0;
  int kills = 0;
  float hitPoints = 0;
};

// Throws eng::SceneError for an unknown scene, std::runtime_error for a map the bot cannot play.
Outcome play(eng::Runtime& rt, const Request& request, std::ostream* trace = nullptr);

std::string report(const Request& request, const Outcome& outcome);

int runAutoplay(const std::vector<std::string>& args, const std::string& dataFolder,
                std::ostream& out, std::ostream& err);

}  // namespace autoplay
