// Scene loads and the progress store.
//
//   load_SCENE    loadNow() of each map scene (the scenes from "level1" on) while that same
//                 scene is loaded, so a restart: the old copy's teardown is included; templates
//                 are read once per process and so are warm, as they are in a played session
//   store_read    one getInt() of a key the store holds
//   store_write   one setInt() that changes the key's value: a committed write to the file
//   store_add     one addition to the point total: the key read and written in one transaction
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_game.h"
#include "bench/figures.h"
#include "engine/audio/audio.h"
#include "engine/host/host.h"
#include "engine/store/progress_store.h"
#include "session/session.h"

namespace bench {
namespace {

constexpr int kLoads = 30;
constexpr int kReadBatch = 1000;
constexpr int kReadBatches = 2000;
constexpr int kWrites = 2000;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct GameSession {
  GameSession() {
    log.setCapacity(1000);
    SessionParts parts{gameData(), scratchStore("scenes"), std::make_unique<eng::RecordingHost>(),
                       std::make_unique<eng::SilentAudio>()};
    session = std::make_unique<Session>(std::move(parts), log);
  }
  eng::LogOwner log;
  std::unique_ptr<Session> session;
};

void BM_Load(benchmark::State& state, const std::string& scene) {
  GameSession game;
  eng::Runtime& rt = game.session->runtime();
  rt.loadNow(scene);
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    rt.loadNow(scene);
    double took = secondsSince(start);
    state.SetIterationTime(took);
    samples.push_back(took * 1e3);
  }
  figure("load_" + scene, median(samples), "ms");
}

const bool kRegistered = [] {
  for (const std::string& scene : mapScenes())
    benchmark::RegisterBenchmark(("BM_Load/" + scene).c_str(), BM_Load, scene)
        ->Iterations(kLoads)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

// The keys a played store holds, more or less.
std::unique_ptr<eng::ProgressStore> filledStore(eng::Log& log) {
  auto store = eng::ProgressStore::open(scratchStore("store"), log);
  for (int i = 0; i < 40; ++i) store->setInt("level" + std::to_string(i), i);
  store->setInt("totalpoints", 1200);
  return store;
}

void BM_StoreRead(benchmark::State& state) {
  eng::Log log;
  auto store = filledStore(log);
  const std::string key = "totalpoints";
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    for (int i = 0; i < kReadBatch; ++i) benchmark::DoNotOptimize(store->getInt(key));
    double took = secondsSince(start) / kReadBatch;
    state.SetIterationTime(took);
    samples.push_back(took * 1e6);
  }
  figure("store_read", median(samples), "us");
}
BENCHMARK(BM_StoreRead)->Iterations(kReadBatches)->UseManualTime()->Unit(benchmark::kNanosecond);

// The median time of one `write` on a filled store, as the figure `name`.
void timeWrites(benchmark::State& state, const char* name,
                void (*write)(eng::ProgressStore& store, int value)) {
  eng::Log log;
  auto store = filledStore(log);
  int value = 0;
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    write(*store, ++value);
    double took = secondsSince(start);
    state.SetIterationTime(took);
    samples.push_back(took * 1e6);
  }
  figure(name, median(samples), "us");
}

void BM_StoreWrite(benchmark::State& state) {
  timeWrites(state, "store_write",
             [](eng::ProgressStore& store, int value) { store.setInt("points", value); });
}
BENCHMARK(BM_StoreWrite)->Iterations(kWrites)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StoreAdd(benchmark::State& state) {
  timeWrites(state, "store_add", [](eng::ProgressStore& store, int) {
    store.apply(eng::ProgressChange().add("totalpoints", 1));
  });
}
BENCHMARK(BM_StoreAdd)->Iterations(kWrites)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
