// The mission controller of modes 5 and 6, whose maps have no scripted releases: the
// objectives panel is up for the first five seconds, and each frame feeds the health bar and
// watches for the win (the seven named zombies zom11 to zom17 gone and exactly one note
// taken). mission5 and mission6 are this controller for their own mode; they differ only in
// the unlock keys they write.
//
// Scene keys: those of ModeMission, and zom11 .. zom17, Objectives (objects).
// Operations: those of ModeMission, restart (replays the map), objClose (scheduled by the
// start: hides the objectives).
//
// Contracts:
// - The start writes 0 to "zombie3", "paper", "hide", "hide2" and "points"; the note signals
//   are never acted on here, a note only counts towards "paper".
// - Wins write "mission" Mode "lock" followed by the level (1 to 5), as "mission5lock2".
#pragma once

#include "game/missions/ModeMission.h"

template <int Mode>
class GuardedMission : public ModeMission {
 public:
  eng::ObjectRef zom11, zom12, zom13, zom14, zom15, zom16, zom17;
  eng::ObjectRef Objectives;

  void onFirstFrame() override;
  void onFrame() override;
  MissionGoal goal() const override {
    return goalOf({&zom11, &zom12, &zom13, &zom14, &zom15, &zom16, &zom17}, 1);
  }
  void objClose();

  template <class D>
  static void describe(eng::Describe<D>& d) {
    ModeMission::describe(d);
    d.field("zom11", &GuardedMission::zom11)
        .field("zom12", &GuardedMission::zom12)
        .field("zom13", &GuardedMission::zom13)
        .field("zom14", &GuardedMission::zom14)
        .field("zom15", &GuardedMission::zom15)
        .field("zom16", &GuardedMission::zom16)
        .field("zom17", &GuardedMission::zom17)
        .field("Objectives", &GuardedMission::Objectives)
        .op("restart", &GuardedMission::restart)
        .op("objClose", &GuardedMission::objClose);
  }
};

extern template class GuardedMission<5>;
extern template class GuardedMission<6>;
