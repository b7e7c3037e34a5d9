#include "app/windowed.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/script.h"
#include "app/session.h"
#include "engine/platform/sdl/event_pump.h"
#include "engine/platform/sdl/frame_timer.h"
#include "engine/platform/sdl/painter.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/window.h"

namespace {

// The window and everything that draws into it, in the order they must be made and undone:
// the window (and SDL) first and last.
struct Display {
  Display(const eng::sdl::WindowConfig& config, const std::string& dataFolder, eng::Log& log)
      : window(config), painter(dataFolder, log), events(window) {}

  void present(eng::Runtime& rt) {
    paint(rt);
    window.swap();
  }
  void paint(eng::Runtime& rt) {
    std::vector<eng::DrawItem> overlay;
    if (showFps) overlay.push_back(fpsLabel(rt.screen()));
    painter.paint(rt.hasScene() ? &rt.scene() : nullptr, rt.gui().drawList(), rt.screen(), overlay);
  }
  bool capture(eng::Runtime& rt, const std::string& file) {
    paint(rt);
    return eng::sdl::savePng(file, painter.readPixels(rt.screen()));
  }
  void countFrame(float seconds) { fps.add(seconds); }

  eng::DrawItem fpsLabel(eng::Vec2 screen) const {
    eng::DrawItem label;
    label.kind = eng::DrawItem::Kind::Label;
    label.rect = {screen.x - 230, screen.y - 32, 220, 24};
    label.text = fps.text();
    label.fontSize = 18;
    label.color = {1, 1, 0.3f, 1};
    label.align = eng::TextAlign::UpperRight;
    return label;
  }

  eng::sdl::Window window;
  eng::sdl::Painter painter;
  eng::sdl::EventPump events;
  eng::sdl::FpsMeter fps;
  bool showFps = false;
};

void reportFps(const eng::sdl::FpsMeter& fps) {
  if (fps.frames() == 0) return;
  std::fprintf(stderr, "[fps] %.1f frames per second, %.2f ms a frame, over %ld frames\n",
               1 / fps.meanSeconds(), 1000 * fps.meanSeconds(), fps.frames());
}

void play(Display& display, eng::Runtime& rt) {
  eng::sdl::FrameTimer timer;
  for (;;) {
    float raw = 0;
    float dt = timer.tick(&raw);
    display.countFrame(raw);
    if (!display.events.pump(rt, true)) return;
    rt.setScreen(display.window.drawableSize());
    rt.frame(dt);
    display.present(rt);
  }
}

void runScript(Display& display, eng::Runtime& rt, const Options& options) {
  ScriptRunner runner(rt, std::cout, options.dt);
  eng::sdl::FrameTimer timer;
  runner.afterFrame = [&] {
    float raw = 0;
    timer.tick(&raw);
    display.countFrame(raw);
    display.events.pump(rt, false);
    display.present(rt);
  };
  runner.onScreenshot = [&](const std::string& file) {
    if (!display.capture(rt, file)) throw ScriptError("cannot write the screenshot " + file);
  };
  if (!options.script) {
    std::istringstream fallback("wait 10\n");
    runner.run(fallback);
  } else if (*options.script == "-") {
    runner.run(std::cin);
  } else {
    std::ifstream file(*options.script);
    if (!file) throw ScriptError("cannot read the script " + *options.script);
    runner.run(file);
  }
  if (options.screenshot) runner.onScreenshot(*options.screenshot);
}

}  // namespace

int runWindowed(const Options& options, const std::string& dataFolder) {
  bool scripted = options.script || options.screenshot;
  eng::Log log;
  // A scripted run prints like the headless runner; a played game keeps stdout for the host.
  log.setSink(
      [scripted](const std::string& line) { (scripted ? std::cout : std::cerr) << line << "\n"; });
  try {
    eng::sdl::WindowConfig config;
    config.size = options.screen;
    config.hidden = options.screenshot.has_value();
    config.vsync = !options.screenshot;
    Display display(config, dataFolder, log);
    display.showFps = options.fps;

    auto print = [](const std::string& line) { std::cout << line << std::endl; };
    SessionParts parts{dataFolder, options.store.value_or(eng::ProgressStore::defaultPath()),
                       std::make_unique<eng::RecordingHost>(print), eng::sdl::openAudio(log)};
    Session session(std::move(parts), log);
    eng::Runtime& rt = session.runtime();
    rt.setScreen(display.window.drawableSize());
    rt.random().seed(options.seed);
    rt.loadNow(sceneKeyFromText(options.scene.value_or("0")));
    if (scripted)
      runScript(display, rt, options);
    else
      play(display, rt);
    if (options.fps) reportFps(display.fps);
  } catch (const ScriptError& e) {
    std::cout.flush();
    std::cerr << "zombie: " << e.what() << "\n";
    return 2;
  } catch (const std::runtime_error& e) {
    // No window, no GL, a scene that does not load, an unreadable input map or scene list.
    std::cout.flush();
    std::cerr << "zombie: " << e.what() << "\n";
    return 1;
  }
  std::cout.flush();
  return 0;
}
