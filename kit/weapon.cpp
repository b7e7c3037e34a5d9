/*
 * Turns a held trigger into ray casts and keeps magazine, reload and view kick on game time. Each
 * running frame first eases the kick and closes a finished reload, then reads the input and may
 * call Fire, which spends one round and sends every pellet through scatter and struckBy to the
 * weapon-hit hook. The crosshair test casts through struckBy too, so it sees the same layers and
 * range as a pellet. Kick is kept in two sums: pendingKick for the view to take, unrecovered_ for
 * what is still to be undone.
 */
#include "kit/weapon.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio.h"
#include "engine/core/frame_clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/collision.h"
#include "kit/enemy_damage.h"
#include "kit/hooks.h"
#include "kit/layers.h"
#include "kit/player.h"
#include "kit/player_input_source.h"

namespace kit {

eng::Vec2 Weapon::takeKick() {
  return std::exchange(pendingKick, eng::Vec2(0, 0));
}

float Weapon::reloadShare() const {
  if (!reloading_ || reloadTime <= 0) return 0;
  // With reloadTime 1.5 and 0.6 s left the share is 1 - 0.4 = 0.6. The clamp holds it at 1 if the
  // clock has passed reloadDone_ before onFrame closes the reload.
  double left = reloadDone_ - rt().time().gameClock();
  return std::clamp(1 - static_cast<float>(left / reloadTime), 0.0f, 1.0f);
}

std::string Weapon::shownTitle() const {
  return title.empty() ? object().name() : title;
}

void Weapon::onFrame() {
  if (rt().time().timeScale() <= 0) return;
  recoverKick(rt().time().deltaTime());
  // Closed before the input is read, so a held trigger can fire in the very frame the magazine
  // fills.
  if (reloading_ && rt().time().gameClock() >= reloadDone_) {
    reloading_ = false;
    ammo = magazineSize;
  }
  static const PlayerInput idle;
  const Player* player = findPlayer(object().scene());
  const PlayerInput& input = player ? inputOf(player->object()) : idle;
  // Starting a reload ahead of Fire makes reloadPress win over a held trigger; testing reloading_
  // keeps a second press from pushing reloadDone_ later.
  if (!reloading_ && (ammo <= 0 || (input.reloadPress && ammo < magazineSize))) startReload();
  if (input.fireHold) Fire();
}

bool Weapon::ready(const Player* player) const {
  return player && !player->dead() && running() && rt().time().timeScale() > 0 && !reloading_ &&
         ammo > 0 && rt().time().gameClock() >= nextShot_;
}

void Weapon::Fire() {
  const Player* player = findPlayer(object().scene());
  if (!ready(player)) return;
  // Counted from this frame's clock, so with fireRate 0.25 and frames of 0.1 s a held trigger
  // fires every 0.3 s.
  nextShot_ = rt().time().gameClock() + fireRate;
  --ammo;
  // Every pellet leaves from the same aim; finding the view once spares a scene walk a pellet.
  const eng::Vec3 from = player->aimOrigin(), aim = player->aimDirection();
  if (!fireSound.empty()) rt().audio().playAt(fireSound, from);
  for (int i = 0; i < pellets; ++i) firePellet(*player, from, aim);
  eng::Vec2 shotKick(rt().random().range(-kick, kick) * 0.25f, kick);
  pendingKick += shotKick;
  unrecovered_ += shotKick;
  if (ammo <= 0) startReload();
}

// Moves unrecovered_ straight towards zero: at 10 degrees per second, a 0.02 s frame takes 0.2 off
// a length of 2, a tenth of each axis. The cap at 1 stops it overshooting. The same step leaves
// pendingKick, which may go negative once the view has taken the kick.
void Weapon::recoverKick(float dt) {
  float left = glm::length(unrecovered_);
  if (left <= 0) return;
  eng::Vec2 back = unrecovered_ * std::min(1.0f, kickRecovery * dt / left);
  unrecovered_ -= back;
  pendingKick -= back;
}

void Weapon::startReload() {
  reloading_ = true;
  reloadDone_ = rt().time().gameClock() + reloadTime;
  if (!reloadSound.empty()) rt().audio().playAt(reloadSound, object().worldPosition());
}

void Weapon::firePellet(const Player& player, eng::Vec3 from, eng::Vec3 aim) {
  Shot shot;
  shot.weapon = this;
  shot.damage = damage;
  shot.from = from;
  shot.direction = scatter(aim);
  eng::SceneObject* struck = struckBy(player, shot.from, shot.direction, &shot.point);
  if (!struck) return;
  if (enemyOf(*struck)) ++enemyHits_;
  hooks(rt()).weaponHit(shot, *struck);
}

eng::SceneObject* Weapon::struckBy(const Player& player, eng::Vec3 from, eng::Vec3 direction,
                                   eng::Vec3* point) const {
  auto hit = collisionWorld(*this).rayCast(
      from, direction, range, layer::bits(layer::World, layer::Enemy), bodyOf(player.object()));
  if (!hit) return nullptr;
  *point = hit->point;
  return objectHit(object().scene(), *hit);
}

bool Weapon::aimsAtEnemy() const {
  const Player* player = findPlayer(object().scene());
  if (!player || player->dead()) return false;
  // The false is only a placeholder: answers() compares every field but atEnemy.
  AimAnswer asked{rt().time().frameCount(),        player->aimOrigin(),
                  player->aimDirection(),          range,
                  collisionWorld(*this).changes(), false};
  if (lastAim_ && lastAim_->answers(asked)) return lastAim_->atEnemy;
  eng::Vec3 point;
  eng::SceneObject* struck = struckBy(*player, asked.from, asked.direction, &point);
  asked.atEnemy = struck && enemyOf(*struck);
  lastAim_ = asked;
  return asked.atEnemy;
}

// A direction at most `spread` degrees off the aim, around it at a random angle.
eng::Vec3 Weapon::scatter(eng::Vec3 aim) {
  if (spread <= 0) return aim;
  eng::Random& random = rt().random();
  // The cross product with the up axis shrinks to zero as the aim nears vertical and could not be
  // normalized, so a steep aim uses the x axis.
  eng::Vec3 side = glm::abs(aim.y) < 0.99f ? glm::cross(aim, eng::Vec3(0, 1, 0))
                                           : glm::cross(aim, eng::Vec3(1, 0, 0));
  side = glm::normalize(side);
  // Tilting about an axis square to the aim sets the angle off it; turning about the aim
  // afterwards keeps that angle.
  eng::Quat off = glm::angleAxis(glm::radians(random.range(0.0f, spread)), side);
  eng::Quat around = glm::angleAxis(glm::radians(random.range(0.0f, 360.0f)), aim);
  return glm::normalize(around * (off * aim));
}

EnemyDamage* enemyOf(eng::SceneObject& object) {
  for (eng::SceneObject* o = &object; o; o = o->parent())
    if (auto* enemy = o->get<EnemyDamage>()) return enemy;
  return nullptr;
}

void defaultWeaponHit(const Shot& shot, eng::SceneObject& struck) {
  // The hooks are reached through the enemy, as this free function has no runtime of its own.
  if (EnemyDamage* enemy = enemyOf(struck))
    hooks(enemy->rt()).damageEnemy(*enemy, Attack{shot.damage, shot.direction, shot.from});
}

void Weapon::describe(eng::Describe<Weapon>& d) {
  d.field("damage", &Weapon::damage)
      .field("fireRate", &Weapon::fireRate)
      .field("pellets", &Weapon::pellets)
      .field("spread", &Weapon::spread)
      .field("range", &Weapon::range)
      .field("zoomFOV", &Weapon::zoomFOV)
      .field("kick", &Weapon::kick)
      .field("kickRecovery", &Weapon::kickRecovery)
      .field("pendingKick", &Weapon::pendingKick)
      .field("magazineSize", &Weapon::magazineSize)
      .field("ammo", &Weapon::ammo)
      .field("reloadTime", &Weapon::reloadTime)
      .field("fireSound", &Weapon::fireSound)
      .field("reloadSound", &Weapon::reloadSound)
      .field("title", &Weapon::title)
      .field("scope", &Weapon::scope)
      .op("Fire", &Weapon::Fire);
}

}  // namespace kit
