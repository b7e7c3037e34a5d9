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
// Scene keys: zom1, zom2, zom3, zom5, zom9, player, pausepanel, winpanel, gameplay,
// gameControls, paper (objects); stringToEditA (rect), lbladd (GUI style), screenWidth,
// screenHeight; healthslider (a UiSlider); playerposition, zombies, spawnPoints (lists of
// objects: start points, zombie groups, spawn points); spawnTime, health_packspawnTime
// (seconds); enemy, healthpack (templates).
// Operations: paused, resumed, home, nextt, restart, Failedads (for the scene's controls),
// Spawn, Spawn1 (the spawn ticks it schedules itself).
//
// Contracts:
// - A named zombie is gone once its object has left the scene, or when the scene left it
//   unassigned; a hidden one is not gone.
// - Any other missing reference stops the operation at that step, with a log line.
// - The per-frame steps run at time scale 0 too; the shown win panel is what keeps the win
//   from running twice.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/widgets.h"
#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "game/missions/gui_style_field.h"

namespace kit {
class Player;
}

class mission1 : public eng::Component {
 public:
  eng::ObjectRef zom1, zom2, zom3, zom5, zom9;
  eng::ObjectRef player;
  eng::ObjectRef pausepanel;
  eng::ObjectRef winpanel;
  eng::ObjectRef gameplay;
  eng::ObjectRef gameControls;
  eng::Rect stringToEditA;
  eng::GuiStyle lbladd;
  float screenWidth = 1280;
  float screenHeight = 800;
  eng::Ref<eng::UiSlider> healthslider;
  std::vector<eng::ObjectRef> playerposition;
  std::vector<eng::ObjectRef> zombies;
  std::vector<eng::ObjectRef> spawnPoints;
  float spawnTime = 3;
  float health_packspawnTime = 3;
  eng::TemplateRef enemy;
  eng::TemplateRef healthpack;
  eng::ObjectRef paper;

  void onFirstFrame() override;
  void onFrame() override;
  void onGui() override;

  void Spawn();
  void Spawn1();
  void paused();
  void resumed();
  void home();
  void nextt();
  void restart();
  void Failedads();

  static void describe(eng::Describe<mission1>& d);

 private:
  bool show(const eng::ObjectRef& ref, const char* field, bool shown = true);
  bool showPlay();
  bool releaseLevel(int level);
  kit::Player* kitPlayer() const;
  void releaseThird();
  void checkWin();
  void noteSignal();
  void spawn(const eng::TemplateRef& what, const char* field);
  void leave(eng::Runtime::SceneKey scene);
};
