/*
 * Walks an object to and fro between two points and turns it at two marks on its z position. The
 * place is worked out from the game clock rather than added up frame by frame, and a scheduled
 * call readies the turns again.
 */
#include "game/world/Walker.h"

#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/sched/scheduler.h"
#include "engine/services.h"

void Walker::onFirstFrame() {
  anim = object().get<eng::Animator>();
}

void Walker::onFrame() {
  if (walking) {
    double p = rt().time().gameClock() * speed;
    // A triangle wave: with L for kLegLength, p = 0 gives 0, p = L gives L, p = 1.5 L gives 0.5 L
    // and p = 2 L gives 0 again.
    float t =
        kLegLength - static_cast<float>(std::abs(std::fmod(p, 2.0 * kLegLength) - kLegLength));
    object().setWorldPosition(pos1 + t * (pos2 - pos1));
    if (!present(anim, "anim")) return;
    anim->crossFade("walk");
  }
  float z = object().worldPosition().z;
  // The flag allows one turn per arrival; without it, every frame past the mark would turn the
  // object and queue another ResetRot.
  if (z >= kUpperMark && !rotate) {
    trans();
    rotate = true;
  }
  if (z <= kLowerMark && !rotated) {
    trnsd();
    rotated = true;
  }
}

void Walker::turn(float yaw) {
  // Sets the yaw outright instead of adding to it, so repeating a turn does not spin the object
  // further.
  object().local().rotation = eng::quatFromEulerDegrees({0, yaw, 0});
  rt().scheduler().invoke(*this, "ResetRot", kResetDelay);
}

void Walker::trans() {
  turn(upperYaw_);
}

void Walker::trnsd() {
  turn(lowerYaw_);
}

void Walker::ResetRot() {
  rotate = false;
  rotated = false;
}

void Walker::waked() {
  walking = false;
  rotate = false;
}
