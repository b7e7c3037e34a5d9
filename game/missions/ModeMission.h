// What the controllers of the six modes' maps (mission1 .. mission6) have in common: the
// fields a map sets for its player, panels, HUD, start points, zombie groups and level-5
// spawning; the map's start; the health bar; the one-shot releases; the win; the points label;
// the spawn ticks; and the operations the panels' buttons are bound to. Each mode's controller
// derives from it, adds its own named zombies, and writes its own start and frame out of these
// steps, in its own order.
//
// Scene keys: player, pausepanel, winpanel, gameplay, gameControls, paper (objects);
// stringToEditA (rect), lbladd (GUI style), screenWidth, screenHeight, labelAnchor (the points
// label's anchor, engine/gui/layout.h); healthslider (a
// UiSlider); playerposition, zombies, spawnPoints (lists of objects: start points, zombie
// groups, spawn points); spawnTime, health_packspawnTime (seconds); enemy, healthpack
// (templates).
// Operations: paused, resumed, home, nextt, Failedads (for the scene's controls), Spawn, Spawn1
// (the spawn ticks it schedules itself). The restart operation is bound by each controller
// under its own name ("restart" or "restartt").
//
// Contracts:
// - A named zombie is gone once its object has left the scene, or when the scene left it
//   unassigned; a hidden one is not gone.
// - A missing reference stops the operation at that step, with a log line; a named zombie
//   left unassigned counts as gone instead.
// - The per-frame steps run at time scale 0 too; the shown win panel is what keeps the win
//   from running twice.
// - A map is left once: after home, nextt or the restart operation, a later one of them in the
//   same map does nothing (map_points.h).
// - Failedads counts one failure per call. The lose panel's shown event may be bound to it, so
//   showing the panel calls it again from inside itself; that inner call does nothing.
// - The level is selectionLevel::currentlvl; a level outside 1 to 5 releases nothing, places
//   no one and unlocks nothing.
// - The spawn tick that finds the player dead cancels every call this controller scheduled,
//   a pending "objClose" included.
// - A spawn tick whose template cannot be built spawns nothing and goes on; the first such
//   failure of a template in a map run is logged with the field, the template's file and what
//   is wrong in it.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/gui.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "engine/services.h"
#include "game/missions/MissionGoal.h"
#include "game/missions/gui_style_field.h"
#include "game/missions/map_points.h"

namespace kit {
class Player;
}

// The scratch keys that modes 3 to 6 write 0 at their start, in this order.
inline constexpr std::array<const char*, 5> kWaveModeKeys{"zombie3", "paper", "hide", "hide2",
                                                          "points"};

class ModeMission : public eng::Component, public GoalKeeper {
 public:
  eng::ObjectRef player;
  eng::ObjectRef pausepanel;
  eng::ObjectRef winpanel;
  eng::ObjectRef gameplay;
  eng::ObjectRef gameControls;
  eng::Rect stringToEditA;
  eng::GuiStyle lbladd;
  float screenWidth = 1280;
  float screenHeight = 800;
  // Which edge or corner of the screen the points label keeps to on other screen shapes.
  eng::Anchor labelAnchor = eng::Anchor::Centre;
  eng::Ref<eng::UiSlider> healthslider;
  std::vector<eng::ObjectRef> playerposition;
  std::vector<eng::ObjectRef> zombies;
  std::vector<eng::ObjectRef> spawnPoints;
  float spawnTime = 3;
  float health_packspawnTime = 3;
  eng::TemplateRef enemy;
  eng::TemplateRef healthpack;
  eng::ObjectRef paper;

  void onGui() override;

  void Spawn();
  void Spawn1();
  void paused();
  void resumed();
  // The window lost focus (a call, the home button): a map in play pauses, as the pause
  // button would; one already stopped (paused, won or lost) is left as it is.
  void OnFocusLost();
  void home();
  void nextt();
  void restart();
  void Failedads();

  template <class D>
  static void describe(eng::Describe<D>& d) {
    d.field("player", &ModeMission::player)
        .field("pausepanel", &ModeMission::pausepanel)
        .field("winpanel", &ModeMission::winpanel)
        .field("gameplay", &ModeMission::gameplay)
        .field("gameControls", &ModeMission::gameControls)
        .field("stringToEditA", &ModeMission::stringToEditA)
        .field("lbladd", &ModeMission::lbladd)
        .field("screenWidth", &ModeMission::screenWidth)
        .field("screenHeight", &ModeMission::screenHeight)
        .field("labelAnchor", &ModeMission::labelAnchor)
        .field("healthslider", &ModeMission::healthslider)
        .field("playerposition", &ModeMission::playerposition)
        .field("zombies", &ModeMission::zombies)
        .field("spawnPoints", &ModeMission::spawnPoints)
        .field("spawnTime", &ModeMission::spawnTime)
        .field("health_packspawnTime", &ModeMission::health_packspawnTime)
        .field("enemy", &ModeMission::enemy)
        .field("healthpack", &ModeMission::healthpack)
        .field("paper", &ModeMission::paper)
        .op("Spawn", &ModeMission::Spawn)
        .op("Spawn1", &ModeMission::Spawn1)
        .op("paused", &ModeMission::paused)
        .op("resumed", &ModeMission::resumed)
        .op("OnFocusLost", &ModeMission::OnFocusLost)
        .op("home", &ModeMission::home)
        .op("nextt", &ModeMission::nextt)
        .op("Failedads", &ModeMission::Failedads);
  }

 protected:
  static bool gone(const eng::ObjectRef& zombie) { return MissionGoal::gone(zombie); }
  static bool allGone(std::initializer_list<const eng::ObjectRef*> named);
  // A mode's goal: its named zombies and notes, told as "kill ... and find ...", or on level 5
  // (endless zombies, no notes) as survival.
  MissionGoal goalOf(std::vector<const eng::ObjectRef*> named, int notes) const;
  // Shows or hides a referenced object; false (with a log line) when the scene left it empty.
  bool show(const eng::ObjectRef& ref, const char* field, bool shown = true);

  // The map's start: screen kept awake, notes shown, "showpoints" = 0, controls and HUD shown,
  // `scratchKeys` written 0, the level's group released (or level 5's spawning started and the
  // notes hidden), the player moved to the level's start point.
  void startMap(std::span<const char* const> scratchKeys);
  // The objectives panel of modes 2 to 6: shown now, and hidden by the controller's "objClose"
  // five seconds of scaled time later. False when the scene gave none.
  bool openObjectives(const eng::ObjectRef& objectives);
  // The health bar: the player's hit points out of 80. False when the player or the bar is
  // missing, which ends the frame there.
  bool feedHealth();
  // A one-shot release: once `ready` and while `flag` reads 0, shows `group`, writes `flag` = 1
  // and logs `line` (when given). The flag holds until a map's start writes it 0 again.
  void releaseOnce(const char* flag, bool ready, const eng::ObjectRef& group, const char* field,
                   const char* line = nullptr);
  // A note's one-shot signal: when `signal` reads 1, shows `zombie` and writes `signal` = 0.
  void releaseOnSignal(const char* signal, const eng::ObjectRef& zombie, const char* field);
  // The win, once every named zombie of the controller's goal() is gone, "paper" is exactly
  // its notes and the win panel is not up yet: "showpoints" = 1, win panel shown, controls and
  // HUD hidden, time scale 0, and `unlockPrefix` followed by the level written 1.
  void winWhen(const std::string& unlockPrefix);

 private:
  bool showPlay();
  bool releaseLevel(int level);
  eng::SceneObject* entry(const std::vector<eng::ObjectRef>& list, int index,
                          const char* field) const;
  kit::Player* kitPlayer() const;
  void spawn(const eng::TemplateRef& what, const char* field);
  void leave(eng::Services::SceneKey scene);
  void fail();

  MapExit exit_;
  bool failing_ = false;
};
