// Costs of whole runs of the zombie program.
//
//   startup_headless   from starting the program to the end of the first frame of "MainMenu",
//                      headless (the script's answer after `run 1` marks it)
//   startup_window     the same with the window, on SDL's offscreen driver
//   rss_SCENE_mb       the peak resident memory of a headless run of 600 frames in SCENE, for
//                      each map scene (the scenes from "level1" on)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/bench_game.h"
#include "bench/child_process.h"
#include "bench/figures.h"

namespace bench {
namespace {

constexpr int kStartups = 15;
constexpr int kResidentFrames = 600;

std::vector<std::string> runArguments(bool headless, const std::string& scene) {
  std::vector<std::string> args{"--scene",  scene, "--store", scratchStore("process"),
                                "--script", "-"};
  if (headless) args.insert(args.begin(), "--headless");
  return args;
}

const std::vector<std::string> kOffscreen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                          "DISPLAY="};

// Seconds from starting the program to its answer after the first frame.
double startup(bool headless) {
  auto start = std::chrono::steady_clock::now();
  ChildProcess run(ZOMBIE_APP, runArguments(headless, "MainMenu"),
                   headless ? std::vector<std::string>{} : kOffscreen);
  run.send("run 1\nscene\n");
  if (!run.waitForLine("[scene]")) throw std::runtime_error("the program ended before its frame");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Startup(benchmark::State& state) {
  const bool headless = state.range(0) == 1;
  startup(headless);  // the store file exists from here on, and the program is in the file cache
  std::vector<double> samples;
  for (auto _ : state) {
    double took = startup(headless);
    state.SetIterationTime(took);
    samples.push_back(took * 1e3);
  }
  figure(headless ? "startup_headless" : "startup_window", median(samples), "ms");
}
BENCHMARK(BM_Startup)
    ->ArgName("headless")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(kStartups)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Resident(benchmark::State& state, const std::string& scene) {
  long peakKb = 0;
  for (auto _ : state) {
    ChildProcess run(ZOMBIE_APP, runArguments(true, scene));
    run.send("run " + std::to_string(kResidentFrames) + "\nscene\n");
    if (!run.waitForLine("[scene]")) state.SkipWithError("the program ended early");
    peakKb = run.peakResidentKb();
  }
  state.counters["peak_kB"] = static_cast<double>(peakKb);
  figure("rss_" + scene + "_mb", peakKb / 1024.0, "MB");
}

const bool kRegistered = [] {
  for (const std::string& scene : mapScenes())
    benchmark::RegisterBenchmark(("BM_Resident/" + scene).c_str(), BM_Resident, scene)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
