// The mission controller of mode 1's map.
//
// At its start it places the player by the chosen level (currentlvl), releases that level's
// zombie group (levels 1 to 4) or, on level 5, spawns zombies and health packs on two timers,
// and resets the map's scratch keys. Each frame it feeds the health bar, releases the third
// named zombie once the first two are gone, watches for the win (every named zombie gone and
// exactly one note taken) and turns the note signal into the release of zom9. Its GUI pass
// draws the map's points. The operations the panels' buttons are bound to pause, resume,
// leave, restart and fail the map.
//
// Scene keys: those of ModeMission, and zom1, zom2, zom3, zom5, zom9 (objects).
// Operations: those of ModeMission, and restart (replays the map).
//
// Contracts:
// - The start writes 0 to "zombie", "paper", "hide" and "points".
// - zom3 comes out once per map run: "zombie" holds 1 until the next start.
// - Wins write "levelComplete" followed by the level (1 to 5).
#pragma once

#include "game/missions/ModeMission.h"

class mission1 : public ModeMission {
 public:
  eng::ObjectRef zom1, zom2, zom3, zom5, zom9;

  void onFirstFrame() override;
  void onFrame() override;
  MissionGoal goal() const override { return goalOf({&zom1, &zom2, &zom3, &zom5, &zom9}, 1); }

  static void describe(eng::Describe<mission1>& d);
};
