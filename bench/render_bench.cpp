// Drawing a map: the bench map with 50 zombies, on SDL's offscreen driver (set here unless the
// environment names another).
//
//   render_frame_us   one frame at 1280 x 800 drawn and on the GPU's side finished: the scene,
//                     the GUI, the swap; median over kMeasuredFrames frames, the game's own
//                     frames between them untimed
//   render_frame_2400x1080_us   the same at a phone's 2400 x 1080, the 3D view's share chosen
//                     by the automatic render scale as the frames go (after it has settled)
//   render_frame_2400x1080_us_scale   the mean share it drew at
//   render_frame_2400x1080_120hz_us (and _scale)   the same for a 120 Hz frame cap
//   render_frame_2400x1080_P_us   the same at the fixed shares the player may choose, P percent
//   WxH_shapes, WxH_shapes_drawn, WxH_draw_calls, WxH_triangles   what the last measured frame
//                     at each size held and asked of the GPU: the scene's shapes and figures,
//                     those in view and so sent, the draw calls and their triangles
//
// Both sizes play the same frames (the bench's fingers follow the layout), so their counts
// differ only by what the wider view takes in. With ZOMBIE_BENCH_SHOTS naming a folder, the
// last measured frame of each run is written there, named as its figure (render_frame_us.png).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/bench_game.h"
#include "bench/figures.h"
#include "engine/platform/files/sdl_file_source.h"
#include "engine/platform/sdl/painter.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/window.h"
#include "engine/render/render_scale.h"
#include "game/art/pictures.h"

namespace bench {
namespace {

constexpr int kZombies = 50;
// Frames before the measured ones, as many at every size so that all show the same scene: time
// for the automatic render scale to settle, eight of its windows.
constexpr int kSettleFrames = 8 * eng::RenderScaleGovernor::kWindowFrames;
constexpr int kMeasuredFrames = 300;

struct Run {
  eng::Vec2 screen;
  // As the player's render scale setting: a percentage, or 0 for automatic, which chooses the
  // 3D view's share from the frames' own times as the window does it, for the frame cap's
  // budget (0: 60 frames a second).
  int setting = 100;
  int frameCap = 0;
  const char* name;
};

// Frames of the bench map drawn at `run.screen` pixels, the 3D view at `run.setting`.
void renderFrames(benchmark::State& state, Run run) {
  const eng::Vec2 screen = run.screen;
  const bool automatic = run.setting == 0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  eng::sdl::WindowConfig config;
  config.size = screen;
  config.vsync = false;
  eng::sdl::Window window(config);
  // Waits for the GPU to finish what it was given, so the frame's whole cost is timed.
  auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  BenchGame game(kZombies, nullptr, screen);
  eng::SdlFileSource files;
  eng::PictureBook pictures = game::gamePictures();
  eng::sdl::Painter painter(window.gl(), eng::DataReader(benchData(), files), pictures, game.log());
  eng::Runtime& rt = game.rt();
  eng::RenderScaleGovernor governor;
  float took = 0;
  auto draw = [&] {
    game.frame();
    painter.setSceneScale(governor.next(run.setting, took, eng::renderBudget(run.frameCap)));
    auto start = std::chrono::steady_clock::now();
    painter.paint(&rt.scene(), rt.gui().drawList(), rt.screen());
    window.swap();
    finish();
    took = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  };
  for (int i = 0; i < kSettleFrames; ++i) draw();
  std::vector<double> samples;
  eng::sdl::RenderStats frame;
  double scales = 0;
  for (auto _ : state) {
    painter.stats() = {};
    draw();
    frame = painter.stats();
    state.SetIterationTime(took);
    samples.push_back(took * 1e6);
    scales += governor.scale();
  }
  state.counters["draw_calls"] = static_cast<double>(frame.drawCalls);
  state.counters["triangles"] = static_cast<double>(frame.triangles);
  figure(run.name, median(samples), "us");
  if (automatic) figure(std::string(run.name) + "_scale", scales / double(samples.size()), "x");
  const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
  figure(size + "_shapes", static_cast<double>(frame.shapes), "shapes");
  figure(size + "_shapes_drawn", static_cast<double>(frame.shapesDrawn), "shapes");
  figure(size + "_draw_calls", static_cast<double>(frame.drawCalls), "calls");
  figure(size + "_triangles", static_cast<double>(frame.triangles), "triangles");
  if (const char* shots = std::getenv("ZOMBIE_BENCH_SHOTS")) {
    std::string file = std::string(shots) + "/" + run.name + ".png";
    // Drawn again, since what a swapped buffer holds is not defined.
    painter.paint(&rt.scene(), rt.gui().drawList(), rt.screen());
    if (!eng::sdl::savePng(file, painter.readPixels(screen)))
      state.SkipWithError(("cannot write " + file).c_str());
  }
}

void measured(benchmark::internal::Benchmark* b) {
  b->Iterations(kMeasuredFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
constexpr eng::Vec2 kDesktop{1280, 800}, kPhone{2400, 1080};
BENCHMARK_CAPTURE(renderFrames, Desktop, Run{kDesktop, 100, 0, "render_frame_us"})->Apply(measured);
BENCHMARK_CAPTURE(renderFrames, Phone, Run{kPhone, 0, 0, "render_frame_2400x1080_us"})
    ->Apply(measured);
BENCHMARK_CAPTURE(renderFrames, Phone120Hz, Run{kPhone, 0, 120, "render_frame_2400x1080_120hz_us"})
    ->Apply(measured);
BENCHMARK_CAPTURE(renderFrames, PhoneFull, Run{kPhone, 100, 0, "render_frame_2400x1080_100_us"})
    ->Apply(measured);
BENCHMARK_CAPTURE(renderFrames, Phone75, Run{kPhone, 75, 0, "render_frame_2400x1080_75_us"})
    ->Apply(measured);
BENCHMARK_CAPTURE(renderFrames, Phone50, Run{kPhone, 50, 0, "render_frame_2400x1080_50_us"})
    ->Apply(measured);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  return bench::benchMain(argc, argv);
}
