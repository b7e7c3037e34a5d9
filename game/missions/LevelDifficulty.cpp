/*
 * Scales the speed, damage and attack interval of the scene's zombies by one factor each, picked
 * by the chosen level.
 */
#include "game/missions/LevelDifficulty.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "game/state/selectionLevel.h"
#include "kit/enemy_ai.h"

namespace {

float factorOf(const std::vector<float>& factors, int level) {
  // Levels count from 1, so level 2 reads index 1, by default 0.8 for chaseSpeed. The neutral
  // factor is 1.
  return level >= 1 && level <= static_cast<int>(factors.size()) ? factors[level - 1] : 1.f;
}

}  // namespace

void LevelDifficulty::onFirstFrame() {
  int level = selectionLevel::currentlvl(rt());
  for (kit::EnemyAI* zombie : rt().scene().findComponents<kit::EnemyAI>(true)) {
    // Multiplied in place, so a second run would compound: 0.7 twice gives 0.49.
    zombie->chaseSpeed *= factorOf(chaseSpeed, level);
    zombie->attackDamage *= factorOf(attackDamage, level);
    zombie->attackInterval *= factorOf(attackInterval, level);
  }
}

void LevelDifficulty::describe(eng::Describe<LevelDifficulty>& d) {
  d.field("chaseSpeed", &LevelDifficulty::chaseSpeed)
      .field("attackDamage", &LevelDifficulty::attackDamage)
      .field("attackInterval", &LevelDifficulty::attackInterval);
}
