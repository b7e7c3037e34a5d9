/*
 * Runs a map from its start to its exit: startMap releases the level's zombies and places the
 * player, the per-frame steps feed the health bar, release groups and check the win, and the panel
 * operations stop or leave the map. The steps talk through the progress store: "showpoints" is 0
 * while the points label may draw, "paper" holds the notes taken, and one-shot flags tell which
 * groups are out. Time scale 0 marks a stopped map. Most steps end at the first missing reference,
 * so their order decides what has already happened by then.
 */
#include "game/missions/ModeMission.h"

#include "engine/core/format.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/sched/scheduler.h"
#include "engine/store/progress_store.h"
#include "game/missions/PlayerPanels.h"
#include "game/missions/ad_counter.h"
#include "game/state/selectionLevel.h"
#include "kit/player.h"

namespace {

constexpr float kObjectivesTime = 5;

}  // namespace

bool ModeMission::show(const eng::ObjectRef& ref, const char* field, bool shown) {
  if (!present(ref, field)) return false;
  ref->setActive(shown);
  return true;
}

MissionGoal ModeMission::goalOf(std::vector<const eng::ObjectRef*> named, int notes) const {
  // Worded before the next line, because the move there empties `named`.
  std::string objective = MissionGoal::killAndFind(named.size(), notes);
  MissionGoal goal{std::move(named), notes, std::move(objective), false, {}};
  goal.endless = selectionLevel::currentlvl(rt()) == 5;
  if (goal.endless) goal.objective = "Survive: the zombies keep coming";
  return goal;
}

bool ModeMission::allGone(std::initializer_list<const eng::ObjectRef*> named) {
  MissionGoal these;
  these.named = named;
  return these.left() == 0;
}

eng::SceneObject* ModeMission::entry(const std::vector<eng::ObjectRef>& list, int index,
                                     const char* field) const {
  // A negative index, one past the end and an unassigned entry all end in the same log line and
  // null.
  if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) return list[index].get();
  reportError(type().name + "." + field + " has no entry " + std::to_string(index));
  return nullptr;
}

bool ModeMission::showPlay() {
  return show(gameControls, "gameControls") && show(gameplay, "gameplay");
}

bool ModeMission::openObjectives(const eng::ObjectRef& objectives) {
  if (!show(objectives, "Objectives")) return false;
  rt().scheduler().invoke(*this, "objClose", kObjectivesTime);
  return true;
}

void ModeMission::startMap(std::span<const char* const> scratchKeys) {
  eng::ProgressStore& store = rt().store();
  rt().keepAwake(true);
  if (!show(paper, "paper")) return;
  store.setInt("showpoints", 0);
  if (!showPlay()) return;
  // Cleared before the level's group is released, so that a flag or note count left by an earlier
  // map neither blocks a release in this one nor sets one off.
  for (const char* key : scratchKeys) store.setInt(key, 0);
  int level = selectionLevel::currentlvl(rt());
  // releaseLevel answers true for a level it does not know, so the range is checked here as well
  // before anyone is placed.
  if (!releaseLevel(level) || level < 1 || level > 5) return;
  eng::SceneObject* start = entry(playerposition, level - 1, "playerposition");
  if (!start || !present(player, "player")) return;
  player->setWorldPosition(start->worldPosition());
}

bool ModeMission::releaseLevel(int level) {
  if (level >= 1 && level <= 4) {
    // Levels count from 1 and the list from 0: level 3 shows zombies[2].
    eng::SceneObject* group = entry(zombies, level - 1, "zombies");
    if (group) group->setActive(true);
    return group != nullptr;
  }
  if (level != 5) return true;
  rt().scheduler().invokeRepeating(*this, "Spawn", spawnTime, spawnTime);
  rt().scheduler().invokeRepeating(*this, "Spawn1", health_packspawnTime, health_packspawnTime);
  // Undoes the show at the top of startMap, since level 5 has no notes to take.
  return show(paper, "paper", false);
}

kit::Player* ModeMission::kitPlayer() const {
  kit::Player* found = kit::findPlayer(rt().scene());
  if (!found) reportError("the scene has no kit player");
  return found;
}

bool ModeMission::feedHealth() {
  kit::Player* hero = kitPlayer();
  if (!hero || !present(healthslider, "healthslider")) return false;
  healthslider->setValue(hero->hitPoints / 80);
  return true;
}

void ModeMission::releaseOnce(const char* flag, bool ready, const eng::ObjectRef& group,
                              const char* field, const char* line) {
  eng::ProgressStore& store = rt().store();
  if (!ready || store.getInt(flag) != 0) return;
  if (!show(group, field)) return;
  // Written only after the group is shown: with the reference missing the flag stays 0, and the
  // next call tries again.
  store.setInt(flag, 1);
  if (line) rt().log().write(line);
}

void ModeMission::releaseOnSignal(const char* signal, const eng::ObjectRef& zombie,
                                  const char* field) {
  eng::ProgressStore& store = rt().store();
  if (store.getInt(signal) != 1) return;
  if (!show(zombie, field)) return;
  // Unlike the flag of releaseOnce, the signal goes back to 0, so whoever raises it to 1 again
  // gets another release.
  store.setInt(signal, 0);
}

void ModeMission::winWhen(const std::string& unlockPrefix) {
  eng::ProgressStore& store = rt().store();
  MissionGoal won = goal();
  if (won.left() > 0 || store.getInt("paper") != won.notes) return;
  if (!present(winpanel, "winpanel") || winpanel->activeSelf()) return;
  store.setInt("showpoints", 1);
  winpanel->setActive(true);
  // The win panel is already up here, so a missing reference is final: time runs on, no unlock key
  // is written, and the next frame's check stops at the shown panel.
  if (!show(gameControls, "gameControls", false) || !show(gameplay, "gameplay", false)) return;
  rt().time().setTimeScale(0);
  int level = selectionLevel::currentlvl(rt());
  if (level >= 1 && level <= 5) store.setInt(unlockPrefix + std::to_string(level), 1);
}

void ModeMission::onGui() {
  eng::ProgressStore& store = rt().store();
  if (store.getInt("showpoints") != 0) return;
  std::string label = ":";
  label += eng::formatNumber(store.getInt("points"));
  drawOnReferenceLayout(rt(), stringToEditA, lbladd, {screenWidth, screenHeight}, labelAnchor,
                        label);
}

void ModeMission::Spawn() {
  kit::Player* hero = kitPlayer();
  if (!hero) return;
  if (hero->hitPoints <= 0) {
    PlayerPanels* panels = PlayerPanels::of(*hero);
    // Without the lose panel the tick returns before the cancel, so the repeating call goes on and
    // tries again.
    if (!panels || !panels->setShown(panels->losePanel, "losePanel", true)) return;
    rt().scheduler().cancel(*this);
    rt().log().write("FAILADS");
  }
  spawn(enemy, "enemy");
}

void ModeMission::Spawn1() {
  spawn(healthpack, "healthpack");
}

void ModeMission::spawn(const eng::TemplateRef& what, const char* field) {
  // A map without spawn points is allowed and stays silent; entry would log an error at each tick.
  if (spawnPoints.empty()) return;
  eng::SceneObject* at = entry(
      spawnPoints, rt().random().range(0, static_cast<int>(spawnPoints.size())), "spawnPoints");
  if (!at) return;
  if (!what) {
    reportError(type().name + "." + field + " is missing");
    return;
  }
  // The last argument names the object and field that asked, for the log line when the template
  // cannot be built.
  rt().scene().spawn(what.name, at->worldPosition(), at->worldRotation(),
                     object().path() + ": " + type().name + "." + field);
}

void ModeMission::paused() {
  rt().store().setInt("showpoints", 1);
  if (!show(pausepanel, "pausepanel")) return;
  if (!show(gameControls, "gameControls", false) || !show(gameplay, "gameplay", false)) return;
  countAdRequest(rt(), "PausedAds");
  // Time stops last, so a missing panel or HUD reference leaves the map running instead of frozen
  // with nothing to press.
  rt().time().setTimeScale(0);
}

void ModeMission::OnFocusLost() {
  // Pause, win and death all set the time scale to 0. Without this check a focus loss would put
  // the pause panel over theirs and count one more ad request.
  if (rt().time().timeScale() > 0) paused();
}

void ModeMission::resumed() {
  rt().store().setInt("showpoints", 0);
  // Time starts again before the references are checked, so a missing one cannot leave the map
  // frozen.
  rt().time().setTimeScale(1);
  if (!showPlay()) return;
  show(pausepanel, "pausepanel", false);
}

void ModeMission::leave(eng::Services::SceneKey scene) {
  if (!exit_.leave()) return;
  eng::ProgressStore& store = rt().store();
  // The points go to the total only past the exit check above, so a second press cannot add them
  // twice.
  store.apply(pointsToTotal(store).set("showpoints", 0));
  if (!showPlay()) return;
  rt().requestLoad(std::move(scene));
}

void ModeMission::home() {
  leave("splash");
}

void ModeMission::nextt() {
  leave("mymainmenu");
}

// Shares the once-only exit with leave(), but moves no points to the total and loads the current
// scene again by its number.
void ModeMission::restart() {
  if (!exit_.leave()) return;
  rt().store().setInt("showpoints", 0);
  if (!showPlay()) return;
  rt().requestLoad(rt().scene().number());
}

void ModeMission::Failedads() {
  if (failing_) return;
  failing_ = true;
  // The early returns of fail() all come back here, so the guard is cleared on each path and a
  // later failure gets through.
  fail();
  failing_ = false;
}

void ModeMission::fail() {
  kit::Player* hero = kitPlayer();
  PlayerPanels* panels = hero ? PlayerPanels::of(*hero) : nullptr;
  // These are the references on the player object, not this controller's fields of the same names.
  // The chain stops at the first missing one, and then nothing is counted and time runs on.
  if (!panels || !panels->setShown(panels->gameControls, "gameControls", false) ||
      !panels->setShown(panels->gameplay, "gameplay", false) ||
      !panels->setShown(panels->losePanel, "losePanel", true))
    return;
  countAdRequest(rt(), "FailedAds");
  rt().time().setTimeScale(0);
}
