// The mission controller of mode 4's map. Its objectives panel is up for the first five
// seconds. Each frame it feeds the health bar, releases the second wave once zom1 to zom5 are
// gone and the third wave once zom10w is gone, and watches for the win (zom11, zom16 and zom17
// gone and exactly one note taken).
//
// Scene keys: those of ModeMission, and zom1, zom2, zom3, zom4, zom5, zom10w, zom11, zom16,
// zom17, wave2, wave3 (hidden groups of zombies), Objectives (objects).
// Operations: those of ModeMission, restart (replays the map), objClose (scheduled by the
// start: hides the objectives).
//
// Contracts:
// - The start writes 0 to "zombie3", "paper", "hide", "hide2" and "points"; the note signals
//   are never acted on here, a note only counts towards "paper".
// - The second wave comes out once per map run, with the log line "i am in the wave2". The
//   third has no flag: it is shown every frame while zom10w is gone, whatever the second did.
// - Wins write "mission4lock" followed by the level (1 to 5).
#pragma once

#include "game/missions/ModeMission.h"

class mission4 : public ModeMission {
 public:
  eng::ObjectRef zom1, zom2, zom3, zom4, zom5, zom10w, zom11, zom16, zom17;
  eng::ObjectRef wave2, wave3;
  eng::ObjectRef Objectives;

  void onFirstFrame() override;
  void onFrame() override;
  MissionGoal goal() const override { return goalOf({&zom11, &zom16, &zom17}, 1); }
  void objClose();

  static void describe(eng::Describe<mission4>& d);
};
