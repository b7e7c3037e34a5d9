// The mode and level selection scene's controller. `currentlvl` is the level the player chose
// (1 to 5; 0 before any choice); it lasts as long as the runtime and outlives scene loads, so
// the map scene reads it at its start and a reloaded map replays the same level.
//
// At its start the controller asks for interstitial 1001, sets the time scale back to 1 (a map
// left from a panel arrives paused) and hides every lock whose unlock key reads exactly 1. The
// scene shows all locks; nothing here ever shows one again, so a level opened stays open.
//
// Scene keys:
//   mode1locks .. mode6locks  5 objects each; entry n-1 is the lock that winning level n of
//                             that mode removes
//   modes                     7 objects, the mode panels
//
// Operations (bound to the scene's controls):
//   mode1 .. mode6            show modes entry 0 .. 5
//   backmode                  hide modes entry 1
//   backmode1 .. backmode5    hide modes entry 2 .. 6
//   back                      load "MainMenu"
//   levelpannel .. levelpannel6 (int levels)
//                             currentlvl = levels, log it, load the mode's map: "level1" for
//                             mode 1 (the map that carries mode 1's mission, the only writer of
//                             its unlock keys), "level2" .. "level6" for modes 2 to 6
//
// A missing entry or reference is logged and ends the operation (or the unlocking) there.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class Services;
}

class selectionLevel : public eng::Component {
 public:
  static constexpr int kModes = 6, kLevelsPerMode = 5;

  // The chosen level, one per runtime (engine/scene/lasting_state.h).
  static int& currentlvl(eng::Services& rt);
  // The key a win of `level` (1 to 5) of `mode` (1 to 6) writes, as "mission5lock2".
  static std::string wonKey(int mode, int level);

  std::vector<eng::ObjectRef> mode1locks;
  std::vector<eng::ObjectRef> mode2locks;
  std::vector<eng::ObjectRef> mode3locks;
  std::vector<eng::ObjectRef> mode4locks;
  std::vector<eng::ObjectRef> mode5locks;
  std::vector<eng::ObjectRef> mode6locks;
  std::vector<eng::ObjectRef> modes;

  void onFirstFrame() override;

  void mode1() { setMode(0, true); }
  void mode2() { setMode(1, true); }
  void mode3() { setMode(2, true); }
  void mode4() { setMode(3, true); }
  void mode5() { setMode(4, true); }
  void mode6() { setMode(5, true); }
  void backmode() { setMode(1, false); }
  void backmode1() { setMode(2, false); }
  void backmode2() { setMode(3, false); }
  void backmode3() { setMode(4, false); }
  void backmode4() { setMode(5, false); }
  void backmode5() { setMode(6, false); }
  void back();
  void levelpannel(int levels) { select(levels, "level1"); }
  void levelpannel2(int levels) { select(levels, "level2"); }
  void levelpannel3(int levels) { select(levels, "level3"); }
  void levelpannel4(int levels) { select(levels, "level4"); }
  void levelpannel5(int levels) { select(levels, "level5"); }
  void levelpannel6(int levels) { select(levels, "level6"); }

  static void describe(eng::Describe<selectionLevel>& d);

 private:
  // Hides the locks of one mode whose levels are won (key prefix + level reads 1); false when
  // a lock to hide is missing.
  bool openLocks(const char* keyPrefix, const std::vector<eng::ObjectRef>& locks,
                 const char* listName);
  void setMode(size_t entry, bool shown);
  void select(int levels, const char* mapScene);
  // The object at `entry` of `list`, or null, logged with `listName`, when there is none.
  eng::SceneObject* entryOf(const std::vector<eng::ObjectRef>& list, size_t entry,
                            const char* listName) const;
};
