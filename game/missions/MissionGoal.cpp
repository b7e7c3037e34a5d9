/*
 * Reads a map's goal for its callers: finds the controller that keeps it, counts the named zombies
 * still to go and words the objective.
 */
#include "game/missions/MissionGoal.h"

#include "engine/scene/object.h"

const GoalKeeper* goalKeeperOf(const eng::SceneObject* mission) {
  if (mission)
    for (const auto& c : mission->components())
      if (auto* goals = dynamic_cast<const GoalKeeper*>(c.get())) return goals;
  return nullptr;
}

int MissionGoal::left() const {
  int n = 0;
  // The negated bool adds 1 for each zombie still there, so an empty list gives 0.
  for (const eng::ObjectRef* zombie : named) n += !gone(*zombie);
  return n;
}

std::string MissionGoal::killAndFind(size_t named, int notes) {
  std::string zombies =
      named == 1 ? "the zombie in red" : "the " + std::to_string(named) + " zombies in red";
  std::string find = notes == 1   ? "the note"
                     : notes == 2 ? "both notes"
                                  : "the " + std::to_string(notes) + " notes";
  return "Kill " + zombies + " and find " + find;
}
