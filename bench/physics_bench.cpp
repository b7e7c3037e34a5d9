// Costs of the collision world's hot calls, in a level-sized scene: a floor, a grid of crates
// and walls, some triggers.
//
//   BM_RayCast        a hitscan shot across the level
//   BM_SweepCapsule   one capsule sweep, the mover's unit of work
//   BM_MoveCapsule    one walking step of one character
//   BM_TriggerStep    step() with every trigger checked
#include <benchmark/benchmark.h>

#include "engine/physics/capsule_mover.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

// A 200 m floor with `crates` boxes on a grid every 4 m, and a trigger at every tenth crate.
void buildLevel(PhysicsWorld& world, int crates) {
  BodyDef floor;
  floor.shape = BoxShape{{100, 0.5f, 100}};
  floor.position = {0, -0.5f, 0};
  world.add(floor);
  int side = 1;
  while (side * side < crates) ++side;
  for (int i = 0; i < crates; ++i) {
    BodyDef crate;
    crate.shape = BoxShape{{0.5f, 0.5f + (i % 3) * 0.5f, 0.5f}};
    crate.position = {(i % side) * 4.0f - side * 2.0f, 0.5f, (i / side) * 4.0f - side * 2.0f};
    crate.user = static_cast<uint64_t>(i + 1);
    world.add(crate);
    if (i % 10 == 0) {
      BodyDef trigger = crate;
      trigger.shape = SphereShape{1.5f};
      trigger.trigger = true;
      world.add(trigger);
    }
  }
}

void BM_RayCast(benchmark::State& state) {
  PhysicsWorld world;
  buildLevel(world, static_cast<int>(state.range(0)));
  float angle = 0;
  for (auto _ : state) {
    angle += 0.01f;
    Vec3 direction(std::cos(angle), -0.01f, std::sin(angle));
    benchmark::DoNotOptimize(world.rayCast({0.3f, 1.2f, 0.1f}, direction, 150));
  }
}
BENCHMARK(BM_RayCast)->Arg(100)->Arg(2500);

void BM_SweepCapsule(benchmark::State& state) {
  PhysicsWorld world;
  buildLevel(world, static_cast<int>(state.range(0)));
  float x = 0;
  for (auto _ : state) {
    x = x > 3 ? 0 : x + 0.01f;
    Vec3 from(x, 0.91f, 1.9f);
    benchmark::DoNotOptimize(
        world.sweepCapsule({0.4f, 1.8f}, from, from + Vec3(2, -0.1f, 0.3f), kAllLayers, {}));
  }
}
BENCHMARK(BM_SweepCapsule)->Arg(100)->Arg(2500);

void BM_MoveCapsule(benchmark::State& state) {
  PhysicsWorld world;
  buildLevel(world, 2500);
  MoveInput input;
  input.desiredVelocity = {4, 0, 1.5f};
  MoverSettings settings;
  CapsuleState start;
  start.position = {1.9f, 0, 1.9f};
  start.grounded = true;
  CapsuleState capsule = start;
  int steps = 0;
  for (auto _ : state) {
    capsule = moveCapsule(capsule, input, world, settings);
    if (++steps % 600 == 0) capsule = start;  // keep it among the crates
    benchmark::DoNotOptimize(capsule);
  }
}
BENCHMARK(BM_MoveCapsule);

void BM_TriggerStep(benchmark::State& state) {
  PhysicsWorldDriver world;
  buildLevel(world, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(world.step());
}
BENCHMARK(BM_TriggerStep)->Arg(100)->Arg(2500);

}  // namespace
}  // namespace eng

BENCHMARK_MAIN();
