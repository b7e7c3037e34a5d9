/*
 * Heals the player who uses the pack, or just plays a sound when no healing is needed. The first
 * frame keeps references to the pack and to the player's object, found through the main camera;
 * each use then looks up the kit player on that object.
 */
#include "game/world/HealthPickup.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "game/controls/CameraKick.h"
#include "kit/player.h"

void HealthPickup::onFirstFrame() {
  myTransform = &object();
  eng::Camera* camera = eng::mainCamera(rt().scene());
  CameraKick* rig = camera ? camera->object().get<CameraKick>() : nullptr;
  // With no camera or rig the reference stays empty, and this is reported only when the pack is
  // used.
  playerObj = rig ? rig->playerObj : eng::ObjectRef();
}

kit::Player* HealthPickup::player() const {
  if (!present(playerObj, "playerObj")) return nullptr;
  auto* found = playerObj->get<kit::Player>();
  if (!found) rt().log().error(playerObj->path() + ": the object has no kit player");
  return found;
}

void HealthPickup::PickUpItem() {
  kit::Player* hero = player();
  if (!hero) return;
  // Any shortfall uses the pack: at 99 of 100 it heals and may be removed, at 100 of 100 it stays.
  if (hero->hitPoints < hero->maximumHitPoints) {
    hero->heal(healthToAdd);
    // Played before the removal, because the sound takes its position from the pack's own object.
    playSound(pickupSound);
    if (removeOnUse) object().remove();
  } else {
    playSound(fullSound);
  }
}

void HealthPickup::playSound(const std::string& clip) {
  // An empty clip name means silence, so it is tested first and logs nothing.
  if (clip.empty() || !present(myTransform, "myTransform")) return;
  rt().audio().playAt(clip, myTransform->worldPosition(), kSoundVolume);
}

void HealthPickup::describe(eng::Describe<HealthPickup>& d) {
  d.field("healthToAdd", &HealthPickup::healthToAdd)
      .field("removeOnUse", &HealthPickup::removeOnUse)
      .field("pickupSound", &HealthPickup::pickupSound)
      .field("fullSound", &HealthPickup::fullSound)
      .field("healthPickupReticle", &HealthPickup::healthPickupReticle)
      .op("PickUpItem", &HealthPickup::PickUpItem);
}
