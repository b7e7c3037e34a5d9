// The mission controller of mode 2's map. Its objectives panel is up for the first five
// seconds. Each frame it feeds the health bar, opens the two doors once zom8 is gone, watches
// for the win (ten named zombies gone and exactly two notes taken), and turns the two note
// signals into releases: "hide" brings out zom8, "hide2" zom11.
//
// Scene keys: those of ModeMission, and zom1, zom2, zom3, zom4, zom5, zom7, zom8, zom10, zom11,
// zom12, door1, door2, Objectives (objects).
// Operations: those of ModeMission, restartt (replays the map), objClose (scheduled by the
// start: hides the objectives).
//
// Contracts:
// - The start writes 0 to "zombie2", "paper", "hide" and "points", and not to "hide2": a
//   "hide2" of 1 left by an earlier map brings out zom11 in the first frame.
// - The doors open once per map run: "zombie2" holds 1 until the next start.
// - Wins write "mode" followed by the level (1 to 5).
#pragma once

#include "game/missions/ModeMission.h"

class mission2 : public ModeMission {
 public:
  eng::ObjectRef zom1, zom2, zom3, zom4, zom5, zom7, zom8, zom10, zom11, zom12;
  eng::ObjectRef door1, door2;
  eng::ObjectRef Objectives;

  void onFirstFrame() override;
  void onFrame() override;
  // The line that tells the player the doors have opened.
  static constexpr const char* kGateOpen = "The yard gate is open";

  MissionGoal goal() const override {
    MissionGoal g =
        goalOf({&zom1, &zom2, &zom3, &zom4, &zom5, &zom7, &zom8, &zom10, &zom11, &zom12}, 2);
    g.news.push_back({"zombie2", kGateOpen, &door1});
    return g;
  }
  void objClose();

  static void describe(eng::Describe<mission2>& d);

 private:
  void openDoors();
};
