// The scripted walkers: a zombie model slid back and forth along a fixed straight route while
// its walk clip plays, turned to a fixed facing whenever it is beyond one of two depth marks.
// walked2 and walked3 are distinct components that differ only in their route and facings.
//
// Scene keys: "speed" (how fast the route parameter runs, per second of game clock), "walking",
// "anim" (filled at the start with the Animator of the walker's own object).
// Operations: "trans", "trnsd" (turn to the upper / lower mark's facing), "ResetRot" (clears
// both turn flags; the turns schedule it 0.3 s on), "waked" (stops the walk).
//
// Contracts:
// - The position is a function of the game clock alone: the route parameter ping-pongs over
//   0 .. 0.025 of the route, so every walker of one kind is in step, and none moves while the
//   game is paused.
// - At z >= 253 the walker is turned to the upper facing, at z <= 227 to the lower one, each
//   again 0.3 s after the last turn while it stays beyond the mark. The walk never turns it.
#pragma once

#include "engine/render/animator.h"
#include "engine/scene/component.h"

struct WalkerRoute {
  eng::Vec3 pos1, pos2;
  float upperYaw, lowerYaw;
};

class Walker : public eng::Component {
 public:
  static constexpr float kLegLength = 0.025f;
  static constexpr float kUpperMark = 253;
  static constexpr float kLowerMark = 227;
  static constexpr float kResetDelay = 0.3f;

  eng::Ref<eng::Animator> anim;
  float speed = 0.05f;
  bool walking = true;

  void onFirstFrame() override;
  void onFrame() override;

  void trans();
  void trnsd();
  void ResetRot();
  void waked();

  template <class D>
  static void describe(eng::Describe<D>& d) {
    d.field("anim", &Walker::anim)
        .field("speed", &Walker::speed)
        .field("walking", &Walker::walking)
        .op("trans", &Walker::trans)
        .op("trnsd", &Walker::trnsd)
        .op("ResetRot", &Walker::ResetRot)
        .op("waked", &Walker::waked);
  }

 protected:
  explicit Walker(const WalkerRoute& route)
      : pos1(route.pos1), pos2(route.pos2), upperYaw_(route.upperYaw), lowerYaw_(route.lowerYaw) {}

 private:
  void turn(float yaw);

  eng::Vec3 pos1, pos2;
  float upperYaw_, lowerYaw_;
  bool rotate = false;
  bool rotated = false;
};

class walked2 : public Walker {
 public:
  walked2() : Walker({{94, 93, -14}, {1000, 93, -14}, 270, 102}) {}
  static void describe(eng::Describe<walked2>& d) { Walker::describe(d); }
};

class walked3 : public Walker {
 public:
  walked3() : Walker({{127, 93, -20}, {-560, 93, -20}, 100, 277}) {}
  static void describe(eng::Describe<walked3>& d) { Walker::describe(d); }
};
