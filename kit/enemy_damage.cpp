/*
 * Takes blows from the message "ApplyDamage" through the replaceable damage hook to takeHit(),
 * which changes the record and reports a kill. A kill sends "Die" to the object, and that
 * operation calls the death hook, whose default ends in dieWith(). Passing through the hooks at
 * both points lets a game replace either step and still reuse the functions here.
 */
#include "kit/enemy_damage.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/body_removal.h"
#include "kit/dead_body.h"
#include "kit/enemy_ai.h"
#include "kit/hooks.h"
#include "kit/player.h"

namespace kit {

bool EnemyDamage::takeHit(const Attack& attack) {
  // A dead enemy reports false, so further blows do not send another "Die".
  if (!alive()) return false;
  if (!ai) ai = object().get<EnemyAI>();
  attackDirection = attack.direction;
  attackerPosition = attack.from;
  hitPoints = std::max(0.0f, hitPoints - attack.amount);
  if (ai) ai->attackRange *= 3;
  return !alive();
}

void EnemyDamage::ApplyDamage(float amount) {
  // Written as a negated comparison so that NaN is turned away too.
  if (!(amount >= 0)) return;  // a heal does not come in through damage
  eng::Vec3 here = object().worldPosition();
  const Player* player = findPlayer(object().scene());
  eng::Vec3 from = player ? player->object().worldPosition() : here;
  eng::Vec3 away = here - from;
  // With no player, or one at the very same point, there is nothing to normalise; the blow is then
  // taken to come from the front and push backwards.
  eng::Vec3 direction = glm::length(away) > 0 ? glm::normalize(away) : -object().forward();
  hooks(rt()).damageEnemy(*this, Attack{amount, direction, from});
}

void EnemyDamage::Die() {
  hooks(rt()).enemyDied(*this);
}

void defaultEnemyDamage(EnemyDamage& enemy, const Attack& attack) {
  if (enemy.takeHit(attack)) enemy.object().send("Die");
}

namespace {

// The dying enemy goes in any case; a body that cannot be built is logged and left out.
void leaveBody(EnemyDamage& enemy) {
  eng::SceneObject& self = enemy.object();
  eng::SceneObject* body =
      self.scene().spawn(enemy.deadReplacement.name, self.worldPosition(), self.worldRotation(),
                         self.path() + ": " + enemy.type().name + ".deadReplacement");
  if (!body) return;
  // Set straight after the spawn, because DeadBody reads it once, in its first frame.
  if (auto* fall = body->getInChildren<DeadBody>(true)) fall->fallDirection = enemy.attackDirection;
  enemy.bodyRemoval = body->getInChildren<BodyRemoval>(true);
}

}  // namespace

void dieWith(EnemyDamage& enemy, const std::function<void(EnemyDamage&)>& bodyLeaving) {
  eng::SceneObject& self = enemy.object();
  if (!enemy.dieSound.empty()) enemy.rt().audio().playAt(enemy.dieSound, self.worldPosition());
  if (!enemy.deadReplacement) return;
  leaveBody(enemy);
  if (BodyRemoval* removal = enemy.bodyRemoval.get()) {
    // Disabled, the removal never runs and the body stays. Its stay time can follow the enabling,
    // as it is read anew each frame.
    removal->setEnabled(enemy.removeBody);
    if (enemy.removeBody) {
      removal->stayTime = enemy.bodyStayTime;
      if (bodyLeaving) bodyLeaving(enemy);
    }
  }
  (enemy.noParent && self.parent() ? self.parent() : &self)->remove();
}

void EnemyDamage::describe(eng::Describe<EnemyDamage>& d) {
  d.field("hitPoints", &EnemyDamage::hitPoints)
      .field("attackDirection", &EnemyDamage::attackDirection)
      .field("attackerPosition", &EnemyDamage::attackerPosition)
      .field("ai", &EnemyDamage::ai)
      .field("bodyRemoval", &EnemyDamage::bodyRemoval)
      .field("noParent", &EnemyDamage::noParent)
      .field("removeBody", &EnemyDamage::removeBody)
      .field("bodyStayTime", &EnemyDamage::bodyStayTime)
      .field("EnemyCount", &EnemyDamage::EnemyCount)
      .field("deadReplacement", &EnemyDamage::deadReplacement)
      .field("dieSound", &EnemyDamage::dieSound)
      .op("ApplyDamage", &EnemyDamage::ApplyDamage)
      .op("Die", &EnemyDamage::Die);
}

}  // namespace kit
