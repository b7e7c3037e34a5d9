// Drawing a map: the bench map with 50 zombies at 1280 x 800, on SDL's offscreen driver (set
// here unless the environment names another).
//
//   render_frame_us   one frame drawn and on the GPU's side finished: the scene, the GUI, the
//                     swap; median over kMeasuredFrames frames, the game's own frames between
//                     them untimed
//   draw_calls, triangles   what one such frame asks of the GPU
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/bench_game.h"
#include "bench/figures.h"
#include "engine/platform/sdl/painter.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/window.h"

namespace bench {
namespace {

constexpr int kZombies = 50;
constexpr int kWarmupFrames = 60;
constexpr int kMeasuredFrames = 300;

void BM_RenderFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  eng::sdl::WindowConfig config;
  config.size = {1280, 800};
  config.vsync = false;
  eng::sdl::Window window(config);
  // Waits for the GPU to finish what it was given, so the frame's whole cost is timed.
  auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  BenchGame game(kZombies);
  eng::sdl::Painter painter(eng::DataReader(benchData()), game.log());
  eng::Runtime& rt = game.rt();
  auto draw = [&] {
    painter.paint(&rt.scene(), rt.gui().drawList(), rt.screen());
    window.swap();
    finish();
  };
  for (int i = 0; i < kWarmupFrames; ++i) {
    game.frame();
    draw();
  }
  std::vector<double> samples;
  eng::sdl::RenderStats frame;
  for (auto _ : state) {
    game.frame();
    eng::sdl::renderStats() = {};
    auto start = std::chrono::steady_clock::now();
    draw();
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frame = eng::sdl::renderStats();
    state.SetIterationTime(took);
    samples.push_back(took * 1e6);
  }
  state.counters["draw_calls"] = static_cast<double>(frame.drawCalls);
  state.counters["triangles"] = static_cast<double>(frame.triangles);
  figure("render_frame_us", median(samples), "us");
  figure("draw_calls", static_cast<double>(frame.drawCalls), "calls");
  figure("triangles", static_cast<double>(frame.triangles), "triangles");
}
BENCHMARK(BM_RenderFrame)
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  return bench::benchMain(argc, argv);
}
