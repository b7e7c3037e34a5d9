// The mission controller of mode 3's map. Its objectives panel is up for the first five
// seconds. Each frame it releases the second wave once zom1 to zom4 are gone, feeds the health
// bar and watches for the win (zom16 and zom17 gone and exactly one note taken).
//
// Scene keys: those of ModeMission, and zom1, zom2, zom3, zom4, zom16, zom17, wave2 (a hidden
// group of zombies), Objectives (objects).
// Operations: those of ModeMission, restartt (replays the map), objClose (scheduled by the
// start: logs "closedddddd" and hides the objectives).
//
// Contracts:
// - The start writes 0 to "zombie3", "paper", "hide", "hide2" and "points"; the note signals
//   are never acted on here, a note only counts towards "paper".
// - The second wave comes out once per map run, with the log line "i am in the wave2";
//   "zombie3" holds 1 until the next start.
// - Wins write "mission3lock" followed by the level (1 to 5).
#pragma once

#include "game/missions/ModeMission.h"

class mission3 : public ModeMission {
 public:
  eng::ObjectRef zom1, zom2, zom3, zom4, zom16, zom17;
  eng::ObjectRef wave2;
  eng::ObjectRef Objectives;

  void onFirstFrame() override;
  void onFrame() override;
  MissionGoal goal() const override { return goalOf({&zom16, &zom17}, 1); }
  void objClose();

  static void describe(eng::Describe<mission3>& d);
};
