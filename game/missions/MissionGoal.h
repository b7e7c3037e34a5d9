// What wins a map, as its controller checks it and as the goals on screen count it down: the
// named zombies that must be gone and the number of notes to take.
//
// Contracts:
// - A named zombie is gone once its object has left the scene, or when the scene left it
//   unassigned; a hidden one (not yet released) is not gone, so it still counts.
// - left() is the number of named zombies not gone.
// - `news` pairs a store key the map raises to 1 when something opens with the line that tells
//   the player so and the object where it opened (mode 2's yard gate), which the objective
//   markers then point to.
// - A map that cannot be won, only survived (level 5's endless zombies, without notes), says so
//   with `endless`: nothing is counted down there.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"

struct MissionGoal {
  std::vector<const eng::ObjectRef*> named;
  int notes = 0;
  // What the player is told to do, in a short line.
  std::string objective;
  bool endless = false;
  struct News {
    std::string key, line;
    const eng::ObjectRef* place = nullptr;
  };
  std::vector<News> news;

  static bool gone(const eng::ObjectRef& zombie) { return !zombie; }
  int left() const;
  // "Kill the 5 zombies in red and find the note": the objective of a map won by its named
  // zombies (marked by their red shirts) and its notes.
  static std::string killAndFind(size_t named, int notes);
};

// A map controller that has a goal: what the goals on screen ask it for.
class GoalKeeper {
 public:
  virtual ~GoalKeeper() = default;
  virtual MissionGoal goal() const = 0;
};

// The first component of `mission` that keeps a goal, or null (null for no object).
const GoalKeeper* goalKeeperOf(const eng::SceneObject* mission);
