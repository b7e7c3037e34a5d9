/*
 * Drives a map in two steps: the start opens the objectives and then the map, and each frame feeds
 * the health bar before it tests the win.
 */
#include "game/missions/GuardedMission.h"

#include <string>

template <int Mode>
void GuardedMission<Mode>::onFirstFrame() {
  if (!openObjectives(Objectives)) return;
  startMap(kWaveModeKeys);
}

template <int Mode>
void GuardedMission<Mode>::onFrame() {
  if (!feedHealth()) return;
  // winWhen appends the level to this prefix.
  winWhen("mission" + std::to_string(Mode) + "lock");
}

template <int Mode>
void GuardedMission<Mode>::objClose() {
  this->show(Objectives, "Objectives", false);
}

template class GuardedMission<5>;
template class GuardedMission<6>;
