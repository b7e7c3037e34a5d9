#include "kit/player.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/frame_clock.h"
#include "engine/render/camera.h"
#include "engine/scene/lasting_state.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/collision.h"
#include "kit/hooks.h"
#include "kit/layers.h"
#include "kit/player_input_source.h"

namespace kit {

// Neither a heal nor a blow may be negative (or NaN): a blow does not heal and a heal does not
// hurt, whatever amount a message or a script names.
void Player::heal(float amount) {
  if (dead() || !(amount >= 0)) return;
  hitPoints = std::min(hitPoints + amount, maximumHitPoints);
}

void Player::damage(float amount) {
  if (dead() || !(amount >= 0)) return;
  hitPoints = std::max(0.0f, hitPoints - amount);
  if (dead()) hooks(rt()).playerDied(*this);
}

void Player::damageFrom(float amount, eng::Vec3 from) {
  if (dead() || !(amount >= 0)) return;
  ++blowsFromPlaces_;
  lastBlowFrom_ = from;
  damage(amount);
}

const eng::SceneObject* Player::viewObject() const {
  if (view) return view.get();
  if (eng::Camera* camera = eng::mainCamera(object().scene())) return &camera->object();
  return nullptr;
}

eng::Vec3 Player::aimOrigin() const {
  if (const eng::SceneObject* v = viewObject()) return v->worldPosition();
  return object().worldPosition() + eng::Vec3(0, kEyeHeight, 0);
}

eng::Vec3 Player::aimDirection() const {
  const eng::SceneObject* v = viewObject();
  return glm::normalize(v ? v->forward() : object().forward());
}

void Player::onFirstFrame() {
  rt().time().setTimeScale(1);
}

void Player::onFrame() {
  rt().audio().setListener(aimOrigin());
  eng::FrameClock& time = rt().time();
  if (inputOf(object()).bulletTimePress && time.timeScale() > 0)
    time.setTimeScale(time.timeScale() < 1 ? 1 : bulletTimeScale);
}

void Player::onPhysicsStep() {
  const PlayerInput& input = inputOf(object());
  zoomed = input.zoomHold;
  if (input.useHold && !useWasHeld_) use();
  useWasHeld_ = input.useHold;
}

void Player::use() {
  auto hit = collisionWorld(*this).rayCast(aimOrigin(), aimDirection(), useReach,
                                           layer::bits(layer::World, layer::Enemy, layer::Item),
                                           bodyOf(object()));
  eng::SceneObject* aimed = hit ? objectHit(object().scene(), *hit) : nullptr;
  if (!aimed || aimed->tag() != "Usable") return;
  aimed->sendUpwards("PickUpItem");
  aimed->sendUpwards("ActivateObject");
}

void Player::describe(eng::Describe<Player>& d) {
  d.field("hitPoints", &Player::hitPoints)
      .field("maximumHitPoints", &Player::maximumHitPoints)
      .field("zoomed", &Player::zoomed)
      .field("useReach", &Player::useReach)
      .field("bulletTimeScale", &Player::bulletTimeScale)
      .field("view", &Player::view)
      .op("ApplyDamage", &Player::ApplyDamage)
      .op("heal", &Player::heal);
}

namespace {
struct LastFound {
  eng::Ref<Player> player;
};
}  // namespace

// Every enemy and weapon asks each step, and a scan of every component per enemy would make a
// crowd cost the square of its size. The scene lists components in creation order, so the
// first Player stays the first for as long as it lives: the one found last in this runtime is
// the answer while it is alive and belongs to this scene.
Player* findPlayer(const eng::Scene& scene) {
  eng::Ref<Player>& last = scene.services().lasting().get<LastFound>().player;
  if (Player* known = last.get(); known && &known->object().scene() == &scene) return known;
  Player* found = scene.findComponent<Player>(true);
  last = found;
  return found;
}

}  // namespace kit
