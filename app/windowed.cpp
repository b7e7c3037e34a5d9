#include "app/windowed.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/system_log.h"
#include "engine/host/desktop_host.h"
#include "engine/platform/files/sdl_file_source.h"
#include "engine/platform/files/store_place.h"
#include "engine/platform/sdl/event_pump.h"
#include "engine/platform/sdl/frame_timer.h"
#include "engine/platform/sdl/painter.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/window.h"
#include "engine/render/render_scale.h"
#include "game/art/pictures.h"
#include "game/audio/sound_recipes.h"
#include "session/script.h"
#include "session/session.h"
#include "session/session_recorder.h"

#ifdef __ANDROID__
#include "app/android_host.h"
#include "engine/gui/gesture_strips.h"
#include "game/controls/touch_areas.h"
#endif

namespace {

// How long a loop in the background sleeps between looks at the system's events.
constexpr int kBackgroundWaitMs = 100;

// The window and everything that draws into it, in the order they must be made and undone:
// the window (and SDL) first and last. Over the game go the desktop host's advertisement
// stand-in (none on a phone, whose activity shows the real ones) and then the frame-rate corner.
//
// The 3D view is drawn at the player's render scale; automatic follows the played frames'
// times, and a scripted run (screenshots, replays) keeps full resolution so that its pictures
// do not depend on the machine's speed. A GL context that is new when a frame is drawn (SDL
// made another after a phone took the old one) has every GL object made again in it.
struct Display {
  Display(const eng::sdl::WindowConfig& config, const std::string& dataFolder, eng::Log& log,
          const eng::DesktopHost* standIns, bool played)
      : window(config),
        painter(window.gl(), eng::DataReader(dataFolder, files), pictures, log),
        events(window),
        standIns(standIns),
        played(played) {}

  // Nothing is drawn in the background: a phone has no surface for the app then.
  void present(eng::Runtime& rt) {
    if (rt.lifecycle().inBackground()) return;
    paint(rt);
    window.keepScreenOn(rt.keepingAwake());
    window.swap();
  }
  void paint(eng::Runtime& rt) {
    if (window.takeNewContext()) painter.dropGl(true);
    float lastFrame = played ? lastFrameSeconds : 0;
    painter.setSceneScale(
        renderScale.next(rt.renderScale(), lastFrame, eng::renderBudget(rt.frameCap())));
    overlay.beginFrame();
    if (standIns) standIns->draw(overlay);
    overlay.endFrame();
    std::vector<eng::DrawItem> items = overlay.drawList();
    if (showFps) items.push_back(fpsLabel(rt.screen()));
    painter.paint(rt.hasScene() ? &rt.scene() : nullptr, rt.gui().drawList(), rt.screen(), items);
  }
  bool capture(eng::Runtime& rt, const std::string& file) {
    paint(rt);
    return eng::sdl::savePng(file, painter.readPixels(rt.screen()));
  }
  void countFrame(float seconds) {
    fps.add(seconds);
    lastFrameSeconds = seconds;
  }
  // Replays a phone taking the GL context away: the context is made again and so is every GL
  // object in it.
  void renewContext() {
    painter.dropGl();
    window.renewContext();
  }

#ifdef __ANDROID__
  // The strips of the screen's edges the touch controls take from the system's back gesture,
  // handed to the activity when they change (a new scene, a turned or resized screen).
  void keepGestureStrips(eng::Runtime& rt) {
    std::vector<eng::Rect> strips = rt.hasScene()
                                        ? eng::gestureStrips(game::edgeTouchAreas(rt.scene()),
                                                             rt.screen(), rt.layout().pixelsPerDp())
                                        : std::vector<eng::Rect>{};
    if (strips == gestureStrips) return;
    gestureStrips = strips;
    excludeFromGestures(strips, rt.log());
  }
  std::vector<eng::Rect> gestureStrips;
#endif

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
  eng::SdlFileSource files;
  eng::PictureBook pictures = game::gamePictures();
  eng::sdl::Painter painter;
  eng::sdl::EventPump events;
  const eng::DesktopHost* standIns;
  eng::GuiDriver overlay;
  eng::sdl::FpsMeter fps;
  bool showFps = false;
  bool played;
  eng::RenderScaleGovernor renderScale;
  float lastFrameSeconds = 0;
};

void reportFps(const eng::sdl::FpsMeter& fps) {
  if (fps.frames() == 0) return;
  char line[96];
  std::snprintf(line, sizeof line, "[fps] %.1f frames per second, %.2f ms a frame, over %ld frames",
                1 / fps.meanSeconds(), 1000 * fps.meanSeconds(), fps.frames());
  eng::systemLog(eng::LogPriority::Info, line);
}

// The game as played, frame by frame. While the host's stand-in is up the window's input goes
// to it and the game gets none (whatever the game held is let go as the stand-in comes up, and
// what the stand-in held as it goes); the game runs on underneath, as behind a phone's ad.
// Frames are held to the cap the game sets (Runtime::frameCap); a scripted run is never held.
void play(Display& display, eng::Runtime& rt, eng::DesktopHost* standIns, SessionRecorder* recorder,
          const PlayedFrameHook& afterFrame) {
  if (recorder) rt.input().setJournal(recorder);
  eng::sdl::FrameTimer timer;
  eng::InputFeed adInput;
  auto standInUp = [standIns] { return standIns && standIns->showing(); };
  bool wasAd = false;
  for (;;) {
    timer.holdTo(rt.frameCap());
    float raw = 0;
    float dt = timer.tick(&raw);
    display.countFrame(raw);
    bool ad = standInUp();
    if (ad != wasAd) {
      display.events.release(rt);
      adInput.releaseAll();
    }
    wasAd = ad;
    if (!display.events.pump(rt, ad ? &adInput : &rt.input())) {
      // No frame follows a quit: what came with it (the phone's terminating) is answered now.
      rt.lifecycle().deliver();
      break;
    }
    adInput.beginFrame();
    rt.setScreen(display.window.drawableSize());
    if (standIns) {
      standIns->update(dt, adInput, rt.screen());
      if (standIns->quitRequested()) break;
    }
    if (recorder) {
      recorder->passHostMessages(rt.host());
      recorder->passAppEvents(rt.lifecycle());
      dt = recorder->frame(dt);
    }
    rt.frame(dt);
#ifdef __ANDROID__
    display.keepGestureStrips(rt);
#endif
    // No captured pointer under a stand-in: its close control wants the mouse.
    display.events.wantCapture(standInUp() ? std::nullopt : rt.input().pointerCapture());
    display.present(rt);
    if (afterFrame) afterFrame(rt);
    // Nothing is drawn in the background, so no swap paces the loop: wait on the system.
    if (rt.lifecycle().inBackground()) display.events.waitForEvent(kBackgroundWaitMs);
  }
  rt.input().setJournal(nullptr);
}

// The script drives the game's input and the stand-in sees the same touches, so a script can
// close an interstitial; the host's clock is the script's frame time.
void runScript(Display& display, eng::Runtime& rt, eng::DesktopHost* standIns,
               const Options& options) {
  ScriptRunner runner(rt, std::cout, options.dt);
  runner.isKeyName = eng::sdl::isKeyName;
  eng::sdl::FrameTimer timer;
  runner.afterFrame = [&] {
    float raw = 0;
    timer.tick(&raw);
    display.countFrame(raw);
    display.events.pump(rt, nullptr);
    if (standIns) standIns->update(rt.time().unscaledDeltaTime(), rt.input(), rt.screen());
    display.present(rt);
  };
  runner.onScreenshot = [&](const std::string& file) {
    if (!display.capture(rt, file)) throw ScriptError("cannot write the screenshot " + file);
  };
  runner.onContextLost = [&] { display.renewContext(); };
  runScriptOf(options, runner);
  if (options.screenshot) runner.onScreenshot(*options.screenshot);
}

// The host the game talks to: on a phone the activity, which shows the real advertisements; on
// the desktop the stand-ins, which the window draws and feeds.
struct Hosts {
  std::unique_ptr<eng::Host> host;
  eng::DesktopHost* standIns = nullptr;
};

Hosts makeHost([[maybe_unused]] const Options& options, [[maybe_unused]] eng::Log& log) {
#ifdef __ANDROID__
  return {activityHost(log), nullptr};
#else
  auto print = [](const std::string& line) { std::cout << line << std::endl; };
  auto desktop = std::make_unique<eng::DesktopHost>(print, options.interstitials);
  eng::DesktopHost* standIns = desktop.get();
  return {std::move(desktop), standIns};
#endif
}

}  // namespace

int runWindowed(const Options& options, const std::string& dataFolder,
                const PlayedFrameHook& afterFrame) {
  bool scripted = options.script || options.screenshot;
  eng::LogOwner log;
  // A scripted run prints like the headless runner; a played game keeps stdout for the host and
  // writes its log to the system's (standard error, or logcat on a phone).
  log.setSink([scripted](const std::string& line) {
    if (scripted)
      std::cout << line << "\n";
    else
      eng::systemLog(eng::priorityOf(line), line);
  });
  return exitStatusOf([&] {
    eng::sdl::WindowConfig config;
    config.size = options.screen;
    config.hidden = options.screenshot.has_value();
    config.vsync = !options.screenshot;
    // The game is laid out for landscape: a phone may turn it over, never upright.
    config.orientations = "LandscapeLeft LandscapeRight";
#ifdef __ANDROID__
    config.fullscreen = true;
#endif
    auto [host, standIns] = makeHost(options, log);
    Display display(config, dataFolder, log, standIns, !scripted);
    display.showFps = options.fps;

    SessionParts parts{dataFolder, options.store.value_or(eng::defaultStorePath()), std::move(host),
                       eng::sdl::openAudio(log, game::gameSounds())};
    Session session(std::move(parts), log);
    eng::Runtime& rt = session.runtime();
    rt.input().map().checkKeyNames(eng::sdl::isKeyName);
    rt.lifecycle().listen([&display](eng::AppEvent event) {
      if (event == eng::AppEvent::LowMemory) display.painter.dropCaches();
    });
    rt.haptics().setMotor(
        [&display](float strength, float seconds) { display.events.rumble(strength, seconds); });
    Options measured = options;
    if (measured.dpi == 0) measured.dpi = display.window.phoneDpi();
    startGame(rt, measured, display.window.drawableSize());
    if (scripted) {
      runScript(display, rt, standIns, options);
    } else {
      std::unique_ptr<SessionRecorder> recorder;
      if (options.record)
        recorder = std::make_unique<SessionRecorder>(*options.record, options.seed, rt.screen(),
                                                     rt.scene().number());
      play(display, rt, standIns, recorder.get(), afterFrame);
    }
    // Every write is already durable; this also folds in any that had to wait for the disk.
    session.store().flush();
    if (options.fps) reportFps(display.fps);
  });
}
