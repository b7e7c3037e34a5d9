// An enemy's damage record: its hit points, the last blow that reached it, its death, and the
// body it leaves behind.
//
// Scene keys: "hitPoints", "ai" (the enemy's AI; empty: the EnemyAI on the same object, if
// any, taken at the first blow), "deadReplacement" (template of the body left behind; empty: the
// enemy never leaves), "removeBody" (whether that body goes away after a while), "bodyStayTime"
// (seconds it stays first), "noParent" (the record sits on a child of the enemy: the parent is what
// leaves the scene), "EnemyCount" (a UI text a game may count deaths on), "dieSound" (clip name).
// Read by others: "attackDirection", "attackerPosition" (of the last blow), "bodyRemoval" (the
// body-removal component of the body left behind, once there is one).
// Operations: "ApplyDamage" (amount; the blow comes from the player's position; a negative
// amount is no blow and changes nothing), "Die".
//
// The kit's damage and death run in steps that a game's own versions reuse:
//   takeHit()             nothing for a dead enemy; else records the blow, takes the hit points
//                         down (never below 0), widens the AI's attack range threefold; true
//                         when this blow took the hit points to 0
//   defaultEnemyDamage()  takeHit, then the message "Die" to the enemy's object if it killed
//   dieWith()             the death: sound; then, if there is a dead replacement: the body,
//                         its removal set up, and the enemy removed from the scene (a body
//                         that cannot be built is logged once and left out; the enemy goes)
#pragma once

#include <functional>
#include <string>

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"

namespace kit {

struct Attack;
class EnemyAI;
class BodyRemoval;

class EnemyDamage : public eng::Component {
 public:
  float hitPoints = 100;
  eng::Vec3 attackDirection{0, 0, 1};
  eng::Vec3 attackerPosition{0, 0, 0};
  eng::Ref<EnemyAI> ai;
  eng::Ref<BodyRemoval> bodyRemoval;
  bool noParent = false;
  bool removeBody = true;
  float bodyStayTime = 15;
  eng::Ref<eng::UiText> EnemyCount;
  eng::TemplateRef deadReplacement;
  std::string dieSound;

  bool alive() const { return hitPoints > 0; }
  bool takeHit(const Attack& attack);

  void ApplyDamage(float amount);
  void Die();

  static void describe(eng::Describe<EnemyDamage>& d);
};

void defaultEnemyDamage(EnemyDamage& enemy, const Attack& attack);

// `bodyLeaving` runs when the body left behind has been given its stay time and will go.
void dieWith(EnemyDamage& enemy, const std::function<void(EnemyDamage&)>& bodyLeaving);

}  // namespace kit
