#include "game/hud/Vibration.h"

#include "engine/core/frame_clock.h"
#include "engine/input/haptics.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "game/world/KillEnemey.h"
#include "kit/player.h"

void Vibration::onFrame() {
  const kit::Player* player = kit::findPlayer(object().scene());
  int kills = KillEnemey::KillEnmey(rt());
  bool bitten = player && lastHitPoints_ >= 0 && player->hitPoints < lastHitPoints_;
  bool killed = lastKills_ >= 0 && kills > lastKills_;
  lastHitPoints_ = player ? player->hitPoints : -1;
  lastKills_ = kills;
  // The blow that kills the player, or the kill that wins, pauses the game in the same frame:
  // what counts is that the game ran until this frame.
  bool ran = running_;
  running_ = rt().time().timeScale() > 0;
  if (!on_ || !ran) return;
  if (bitten)
    rt().haptics().request(biteStrength, biteTime);
  else if (killed)
    rt().haptics().request(killStrength, killTime);
}

void Vibration::describe(eng::Describe<Vibration>& d) {
  d.field("biteStrength", &Vibration::biteStrength)
      .field("biteTime", &Vibration::biteTime)
      .field("killStrength", &Vibration::killStrength)
      .field("killTime", &Vibration::killTime);
}
