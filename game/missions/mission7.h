// The final episode's controller, a reduced member of the map controllers' family: no levels,
// no spawning, no health bar, no unlock keys, no ad counters. The notes the player collects drive
// the map: the first, second and third note each release a hidden wave of zombies, the seven named
// zombies gone bring out the fourth note, and the fourth note up shows the win panel. Its GUI pass
// always draws the map's points. The panels' buttons pause, resume, leave for the main menu (with
// the points added to the total), go on to the episode's second map, or replay this one.
//
// Scene keys: zom11 .. zom17, wave1, wave2, wave3, paper4, winpanel, pausepanel (objects);
// stringToEditA (rect), lbladd (GUI style), screenWidth, screenHeight, labelAnchor (the points
// label's anchor, engine/gui/layout.h).
// Operations: paused, resumed, home, nextt, restart (for the scene's controls), OnFocusLost
// (from the window: pauses a map in play; not one paused, lost or won).
//
// Contracts:
// - At its start it resets "zombie3", "paper", "hide", "hide2" and "points" to 0, and nothing
//   else: no level is read and the player stays where the scene put it.
// - Each frame, in order: "paper" 1, 2, 3 show wave1, wave2, wave3; every named zombie gone
//   shows paper4; "paper" 4 shows the win panel. No step has a flag; each repeats while its
//   condition holds and nothing hides a wave again. A missing reference stops the frame at
//   that step, with a log line.
// - paper4 is shown again every frame once the named zombies are gone, so it should hold the
//   fourth note rather than be it: the note hides itself when taken and stays hidden.
// - Neither the win panel nor anything else here touches the time scale except paused
//   (0) and resumed (1). Only home adds "points" to "totalpoints".
// - The map is left once: after home, nextt or restart, a later one of them does nothing
//   (map_points.h).
#pragma once

#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/scene/component.h"
#include "game/missions/MissionGoal.h"
#include "game/missions/gui_style_field.h"
#include "game/missions/map_points.h"

class mission7 : public eng::Component, public GoalKeeper {
 public:
  eng::ObjectRef zom11, zom12, zom13, zom14, zom15, zom16, zom17;
  eng::ObjectRef wave1, wave2, wave3;
  eng::ObjectRef paper4;
  eng::ObjectRef winpanel;
  eng::ObjectRef pausepanel;
  eng::Rect stringToEditA;
  eng::GuiStyle lbladd;
  float screenWidth = 1280;
  float screenHeight = 800;
  // Which edge or corner of the screen the points label keeps to on other screen shapes.
  eng::Anchor labelAnchor = eng::Anchor::Centre;

  void onFirstFrame() override;
  void onFrame() override;
  void onGui() override;
  // The seven named zombies bring out the fourth note; the fourth note wins.
  MissionGoal goal() const override {
    return {{&zom11, &zom12, &zom13, &zom14, &zom15, &zom16, &zom17},
            4,
            "Find the notes: the zombies in red guard the last",
            false,
            {}};
  }

  void paused();
  void OnFocusLost();
  void resumed();
  void home();
  void nextt();
  void restart();

  static void describe(eng::Describe<mission7>& d);

 private:
  bool show(const eng::ObjectRef& ref, const char* field, bool shown = true);

  MapExit exit_;
};
