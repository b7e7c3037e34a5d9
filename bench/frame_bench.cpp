// The frame of a map, and the collision work inside it.
//
//   frame_N          one headless frame of the bench map with N zombies (logic, kit, physics,
//                    GUI passes; no drawing), median microseconds of this thread's time over
//                    kMeasuredFrames frames (the wall-time median is in the table too)
//   frame_bullet_N   the same frames' calls on the collision world alone: every call the frame
//                    made on it is recorded, and right after the frame made again on a replica
//                    world that has had every earlier call too, so it stands exactly where the
//                    game's world stood when the frame began
//   frame_over_bullet_N   the one over the other: what the engine, kit and game add
#include <benchmark/benchmark.h>

#include <chrono>

#include <iostream>

#include "bench/bench_game.h"
#include "bench/figures.h"
#include "engine/physics/call_recording.h"

namespace bench {
namespace {

constexpr int kWarmupFrames = 250;
constexpr int kMeasuredFrames = 3000;

using Clock = std::chrono::steady_clock;

// Keeps the calls on the newest world made while it is installed.
class CallRecorder : public eng::PhysicsCallSink {
 public:
  void worldMade(const eng::PhysicsWorld& world) override {
    world_ = &world;
    calls_.clear();
  }
  void called(const eng::PhysicsWorld& world, const eng::PhysicsCall& call) override {
    if (&world == world_) calls_.push_back(call);
  }
  const std::vector<eng::PhysicsCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  const eng::PhysicsWorld* world_ = nullptr;
  std::vector<eng::PhysicsCall> calls_;
};

// The replica: the recorded calls are made on it, and taken from the recorder; it reports to
// no sink, so its own calls are neither kept nor slowed.
class Replica {
 public:
  explicit Replica(CallRecorder& recorder)
      : recorder_(recorder), world_(std::make_unique<eng::PhysicsWorldDriver>()) {}
  // Seconds it took to make the calls recorded since the last catch-up.
  double catchUp() {
    CpuTimer timer;
    for (const eng::PhysicsCall& call : recorder_.calls()) eng::replay(*world_, call);
    double took = timer.seconds();
    recorder_.clear();
    return took;
  }

 private:
  CallRecorder& recorder_;
  std::unique_ptr<eng::PhysicsWorldDriver> world_;
};

struct CallCounts {
  double sweeps = 0, rays = 0, poses = 0, steps = 0;

  void add(const std::vector<eng::PhysicsCall>& calls) {
    for (const eng::PhysicsCall& c : calls) {
      sweeps += std::holds_alternative<eng::call::SweepCapsule>(c);
      rays += std::holds_alternative<eng::call::RayCast>(c);
      poses += std::holds_alternative<eng::call::SetPose>(c);
      steps += std::holds_alternative<eng::call::Step>(c);
    }
  }
};

void BM_Frame(benchmark::State& state) {
  const int zombies = static_cast<int>(state.range(0));
  CallRecorder recorder;
  auto game = std::make_unique<BenchGame>(zombies, &recorder);
  Replica replica(recorder);
  replica.catchUp();
  for (int i = 0; i < kWarmupFrames; ++i) {
    game->frame();
    replica.catchUp();
  }
  size_t logged = game->log().lines().size();

  std::vector<double> frames, walls, bullet;
  CallCounts counts;
  for (auto _ : state) {
    auto start = Clock::now();
    CpuTimer timer;
    game->frame();
    double took = timer.seconds();
    walls.push_back(std::chrono::duration<double>(Clock::now() - start).count() * 1e6);
    state.SetIterationTime(took);
    frames.push_back(took * 1e6);
    counts.add(recorder.calls());
    bullet.push_back(replica.catchUp() * 1e6);
  }
  game->rt().reportPhysicsCallsTo(nullptr);

  const std::vector<std::string>& lines = game->log().lines();
  for (size_t i = logged; i < lines.size() && i < logged + 5; ++i)
    std::cerr << "frame_" << zombies << " logged: " << lines[i] << "\n";
  const double n = static_cast<double>(frames.size());
  state.counters["zombies"] = game->zombies();
  state.counters["wall_us"] = median(walls);
  state.counters["sweeps"] = counts.sweeps / n;
  state.counters["rays"] = counts.rays / n;
  state.counters["poses"] = counts.poses / n;
  state.counters["steps"] = counts.steps / n;
  const std::string suffix = std::to_string(zombies);
  const double frame = median(frames), collision = median(bullet);
  figure("frame_" + suffix, frame, "us");
  figure("frame_bullet_" + suffix, collision, "us");
  figure("frame_over_bullet_" + suffix, frame / collision, "x");
}
BENCHMARK(BM_Frame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
