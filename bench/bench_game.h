// The game the frame and render benches play: a whole session over the bench's data folder
// (the game's templates and input map, and the bench map, scenes/bench_map.json), with N
// zombies from the game's zombie template released around the player, all of them chasing and
// attacking it, while the player walks, turns and holds the fire button as a player would: by
// the joystick axis, a finger dragging in the look area and a finger on the fire button, both
// placed where the layout of the bench's screen puts them, so that every screen size plays the
// same frames.
//
// The zombies and the player cannot die (their hit points are out of reach), so every frame of
// a run has the same number of zombies at work; the bench rifle fires 10 pellets every frame.
// Frames are kFrameSeconds long, so that each runs exactly one physics step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime.h"

class Session;

namespace bench {

inline constexpr float kFrameSeconds = 0.02f;
inline constexpr int kShotsPerFrame = 10;

// The folder the bench's CMake assembles: scenes/ (bench map, game templates) and assets/.
std::string benchData();
// The game's own data folder.
std::string gameData();
// A scratch file for a progress store, in the bench's build folder.
std::string scratchStore(const std::string& name);
// The game's map scenes: those of its scene list from "level1" on.
std::vector<std::string> mapScenes();

class BenchGame {
 public:
  // Loads the bench map on a `screen` of that many pixels and places `zombies` zombies.
  // `physicsCalls`, when given, hears every call on the bench map's collision world from its
  // making on.
  explicit BenchGame(int zombies, eng::PhysicsCallSink* physicsCalls = nullptr,
                     eng::Vec2 screen = {1280, 800});
  ~BenchGame();

  eng::Runtime& rt();
  eng::Log& log() { return log_; }
  // This frame's input, then one frame.
  void frame();
  int zombies() const;

 private:
  void placeZombies(int count);
  void feedInput();

  eng::LogOwner log_;
  std::unique_ptr<Session> session_;
  long frames_ = 0;
};

}  // namespace bench
