#include "game/missions/mission1.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/format.h"
#include "engine/store/progress_store.h"
#include "game/missions/PlayerPanels.h"
#include "game/missions/ad_counter.h"
#include "game/state/selectionLevel.h"
#include "kit/player.h"

namespace {

// Entry `index` of a list the scene fills; null, with a log line, when it has none there.
eng::SceneObject* entry(const eng::Component& owner, const std::vector<eng::ObjectRef>& list,
                        int index, const char* field) {
  if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) return list[index].get();
  owner.rt().log().error(owner.object().path() + ": mission1." + field + " has no entry " +
                         std::to_string(index));
  return nullptr;
}

bool gone(const eng::ObjectRef& zombie) {
  return !zombie;
}

}  // namespace

bool mission1::show(const eng::ObjectRef& ref, const char* field, bool shown) {
  if (!present(ref, field)) return false;
  ref->setActive(shown);
  return true;
}

bool mission1::showPlay() {
  return show(gameControls, "gameControls") && show(gameplay, "gameplay");
}

void mission1::onFirstFrame() {
  eng::ProgressStore& store = rt().store();
  rt().keepAwake(true);
  if (!show(paper, "paper")) return;
  store.setInt("showpoints", 0);
  if (!showPlay()) return;
  for (const char* key : {"zombie", "paper", "hide", "points"}) store.setInt(key, 0);
  int level = selectionLevel::currentlvl;
  if (!releaseLevel(level) || level < 1 || level > 5) return;
  eng::SceneObject* start = entry(*this, playerposition, level - 1, "playerposition");
  if (!start || !present(player, "player")) return;
  player->setWorldPosition(start->worldPosition());
}

bool mission1::releaseLevel(int level) {
  if (level >= 1 && level <= 4) {
    eng::SceneObject* group = entry(*this, zombies, level - 1, "zombies");
    if (group) group->setActive(true);
    return group != nullptr;
  }
  if (level != 5) return true;
  rt().scheduler().invokeRepeating(*this, "Spawn", spawnTime, spawnTime);
  rt().scheduler().invokeRepeating(*this, "Spawn1", health_packspawnTime, health_packspawnTime);
  return show(paper, "paper", false);
}

kit::Player* mission1::kitPlayer() const {
  kit::Player* found = kit::findPlayer(rt().scene());
  if (!found) rt().log().error(object().path() + ": the scene has no kit player");
  return found;
}

void mission1::onFrame() {
  kit::Player* hero = kitPlayer();
  if (!hero || !present(healthslider, "healthslider")) return;
  healthslider->setValue(hero->hitPoints / 80);
  releaseThird();
  checkWin();
  noteSignal();
}

void mission1::releaseThird() {
  eng::ProgressStore& store = rt().store();
  if (!gone(zom1) || !gone(zom2) || store.getInt("zombie") != 0) return;
  if (!show(zom3, "zom3")) return;
  store.setInt("zombie", 1);
}

void mission1::checkWin() {
  eng::ProgressStore& store = rt().store();
  bool allGone = gone(zom1) && gone(zom2) && gone(zom3) && gone(zom5) && gone(zom9);
  if (!allGone || store.getInt("paper") != 1) return;
  if (!present(winpanel, "winpanel") || winpanel->activeSelf()) return;
  store.setInt("showpoints", 1);
  winpanel->setActive(true);
  if (!show(gameControls, "gameControls", false) || !show(gameplay, "gameplay", false)) return;
  rt().time().setTimeScale(0);
  int level = selectionLevel::currentlvl;
  if (level >= 1 && level <= 5) store.setInt("levelComplete" + std::to_string(level), 1);
}

void mission1::noteSignal() {
  eng::ProgressStore& store = rt().store();
  if (store.getInt("hide") != 1) return;
  if (!show(zom9, "zom9")) return;
  store.setInt("hide", 0);
}

void mission1::onGui() {
  eng::ProgressStore& store = rt().store();
  if (store.getInt("showpoints") != 0) return;
  eng::Gui& gui = rt().gui();
  eng::Vec2 screen = rt().screen();
  gui.matrix =
      glm::translate(eng::Mat4(1), eng::Vec3(1)) *
      glm::scale(eng::Mat4(1), eng::Vec3(screen.x / screenWidth, screen.y / screenHeight, 1));
  gui.label(stringToEditA, ":" + eng::formatNumber(store.getInt("points")), lbladd);
}

void mission1::Spawn() {
  kit::Player* hero = kitPlayer();
  if (!hero) return;
  if (hero->hitPoints <= 0) {
    PlayerPanels* panels = PlayerPanels::of(*hero);
    if (!panels || !panels->setShown(panels->losePanel, "losePanel", true)) return;
    rt().scheduler().cancel(*this);
    rt().log().write("FAILADS");
  }
  spawn(enemy, "enemy");
}

void mission1::Spawn1() {
  spawn(healthpack, "healthpack");
}

void mission1::spawn(const eng::TemplateRef& what, const char* field) {
  if (spawnPoints.empty()) return;
  eng::SceneObject* at =
      entry(*this, spawnPoints, rt().random().range(0, static_cast<int>(spawnPoints.size())),
            "spawnPoints");
  if (!at) return;
  if (!what) {
    rt().log().error(object().path() + ": mission1." + field + " is missing");
    return;
  }
  rt().scene().instantiate(what.name, at->worldPosition(), at->worldRotation());
}

void mission1::paused() {
  rt().store().setInt("showpoints", 1);
  if (!show(pausepanel, "pausepanel")) return;
  if (!show(gameControls, "gameControls", false) || !show(gameplay, "gameplay", false)) return;
  countAdRequest(rt(), "PausedAds");
  rt().time().setTimeScale(0);
}

void mission1::resumed() {
  rt().store().setInt("showpoints", 0);
  rt().time().setTimeScale(1);
  if (!showPlay()) return;
  show(pausepanel, "pausepanel", false);
}

void mission1::leave(eng::Runtime::SceneKey scene) {
  eng::ProgressStore& store = rt().store();
  store.setInt("showpoints", 0);
  store.setInt("totalpoints", store.getInt("totalpoints") + store.getInt("points"));
  if (!showPlay()) return;
  rt().requestLoad(std::move(scene));
}

void mission1::home() {
  leave("splash");
}

void mission1::nextt() {
  leave("mymainmenu");
}

void mission1::restart() {
  rt().store().setInt("showpoints", 0);
  if (!showPlay()) return;
  rt().requestLoad(rt().scene().number());
}

void mission1::Failedads() {
  kit::Player* hero = kitPlayer();
  PlayerPanels* panels = hero ? PlayerPanels::of(*hero) : nullptr;
  if (!panels || !panels->setShown(panels->gameControls, "gameControls", false) ||
      !panels->setShown(panels->gameplay, "gameplay", false) ||
      !panels->setShown(panels->losePanel, "losePanel", true))
    return;
  countAdRequest(rt(), "FailedAds");
  rt().time().setTimeScale(0);
}

void mission1::describe(eng::Describe<mission1>& d) {
  d.field("zom1", &mission1::zom1)
      .field("zom2", &mission1::zom2)
      .field("zom3", &mission1::zom3)
      .field("zom5", &mission1::zom5)
      .field("zom9", &mission1::zom9)
      .field("player", &mission1::player)
      .field("pausepanel", &mission1::pausepanel)
      .field("winpanel", &mission1::winpanel)
      .field("gameplay", &mission1::gameplay)
      .field("gameControls", &mission1::gameControls)
      .field("stringToEditA", &mission1::stringToEditA)
      .field("lbladd", &mission1::lbladd)
      .field("screenWidth", &mission1::screenWidth)
      .field("screenHeight", &mission1::screenHeight)
      .field("healthslider", &mission1::healthslider)
      .field("playerposition", &mission1::playerposition)
      .field("zombies", &mission1::zombies)
      .field("spawnPoints", &mission1::spawnPoints)
      .field("spawnTime", &mission1::spawnTime)
      .field("health_packspawnTime", &mission1::health_packspawnTime)
      .field("enemy", &mission1::enemy)
      .field("healthpack", &mission1::healthpack)
      .field("paper", &mission1::paper)
      .op("Spawn", &mission1::Spawn)
      .op("Spawn1", &mission1::Spawn1)
      .op("paused", &mission1::paused)
      .op("resumed", &mission1::resumed)
      .op("home", &mission1::home)
      .op("nextt", &mission1::nextt)
      .op("restart", &mission1::restart)
      .op("Failedads", &mission1::Failedads);
}
