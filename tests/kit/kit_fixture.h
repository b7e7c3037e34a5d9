// What the kit's tests share: an engine over a flat arena (ground top at y = 0; the data is in
// tests/kit/data), the kit's own operations in place of the game's, an input source a test
// fills by hand, and builders for a player, an enemy and a wall.
//
//   ScriptedInput   a PlayerInputSource whose contract fields the test sets
//   KitRuntime      the engine with the arena loaded; player(), enemy(), wall(), seconds()
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/runtime.h"
#include "kit/enemy_ai.h"
#include "kit/enemy_damage.h"
#include "kit/hooks.h"
#include "kit/layers.h"
#include "kit/movement_body.h"
#include "kit/player.h"
#include "kit/player_input_source.h"
#include "tests/support/test_runtime.h"

namespace kit_testing {

class ScriptedInput : public eng::Component, public kit::PlayerInputSource {
 public:
  kit::PlayerInput input;
  const kit::PlayerInput& playerInput() const override { return input; }
  static void describe(eng::Describe<ScriptedInput>&) {}
};

struct KitRuntime : testing_support::TestRuntime {
  KitRuntime()
      : TestRuntime(testing_support::gameData() + "/tests/kit/data", eng::ProgressStore::inMemory(),
                    testing_support::Operations::KitDefaults) {
    rt().types().add<ScriptedInput>("ScriptedInput");
    rt().loadNow("arena");
  }

  eng::Scene& scene() { return rt().scene(); }

  // A player standing at `foot`, looking along +z (or `yaw` degrees about up), with the
  // movement body and its capsule; `input` is what it intends.
  eng::SceneObject& player(eng::Vec3 foot = {0, 0, 0}, float yaw = 0) {
    eng::SceneObject& o = *scene().create("Player");
    o.setActive(false);
    o.local().position = foot;
    o.local().rotation = eng::quatFromEulerDegrees({0, yaw, 0});
    o.add<kit::Player>();
    input = &o.add<ScriptedInput>()->input;
    o.add<kit::MovementBody>();
    capsule(o, kit::layer::Player, 0.4f);
    o.setActive(true);
    return o;
  }

  // An enemy from the fixture's template (100 hit points, leaves "body" behind, sees nothing
  // until a test gives it a sight range).
  eng::SceneObject& enemy(eng::Vec3 foot, float yaw = 180) {
    return *scene().instantiate("enemy", foot, eng::quatFromEulerDegrees({0, yaw, 0}));
  }

  eng::SceneObject& wall(eng::Vec3 centre, eng::Vec3 size) {
    eng::SceneObject& o = *scene().create("Wall");
    o.setActive(false);
    o.local().position = centre;
    o.add<eng::BoxCollider>()->size = size;
    o.setActive(true);
    return o;
  }

  void seconds(float s) { TestRuntime::seconds(s); }

  kit::PlayerInput* input = nullptr;

 private:
  static void capsule(eng::SceneObject& o, int layer, float radius) {
    auto* c = o.add<eng::CapsuleCollider>();
    c->radius = radius;
    c->height = 1.8f;
    c->center = {0, 0.9f, 0};
    c->layer = layer;
    c->moving = true;
  }
};

}  // namespace kit_testing
