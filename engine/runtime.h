// The seam between the game and the engine: every service a component reaches through rt().
//
// Each service in one line:
//   time()        frame time, time scale, game clock, time since the scene loaded
//   log()         the engine log; numbers in it go through formatNumber
//   random()      the one seedable random source
//   store()       the persistent progress store; every write is on disk when it returns
//   input()       this frame's touches, keys, named buttons and axes
//   gui()         the immediate-mode GUI of the current onGui pass, and the frame's draw list
//   audio()       voices, one-shots at a point, the global pause
//   host()        calls of the host activity's methods by name; its messages arrive by frame
//   scheduler()   deferred and repeating calls by operation name, and routines
//   physics()     the scene's collision world: colliders, triggers, ray and sphere casts
//   scene()       the loaded scene: objects, lookups, instancing, removal
//   lasting()     what outlives every scene of this runtime and starts fresh with the next
//                 runtime: the handle table, the kit's and the game's lasting values
//   requestLoad() loads a scene, by name or number, at the end of the frame
//   screen()      the screen size in pixels; keepAwake() turns the sleep timeout off
//   layout()      the GUI's layout rule on this screen and its safe area (engine/gui/layout.h)
//   frameCap()    the most frames a second the window may show (0: as many as it can)
//   lifecycle()   the app's life: background, foreground, low memory, ...; window focus
//   renderScale() the percentage of the screen's resolution the 3D view is drawn at (0:
//                 automatic, engine/render/render_scale.h)
//
// Runtime::frame() is the one place where the order of a frame is written down.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/audio/audio.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/lifecycle/app_lifecycle.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/lasting_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_catalog.h"
#include "engine/sched/scheduler.h"

namespace eng {

class ProgressStore;

// Registers the engine's own component types (widgets, audio source, ...) once.
void registerEngineTypes();

struct RuntimeServices {
  Log& log;
  ProgressStore& store;
  Host& host;
  AudioBackend& audio;
};

class Runtime {
 public:
  // `dataFolder` is the data root that holds scenes/ and assets/ (see findDataFolder).
  Runtime(RuntimeServices services, const std::string& dataFolder);
  ~Runtime();

  FrameClock& time() { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  ProgressStore& store() { return store_; }
  Input& input() { return input_; }
  Gui& gui() { return gui_; }
  Audio& audio() { return audio_; }
  Host& host() { return host_; }
  Scheduler& scheduler() { return scheduler_; }
  AppLifecycle& lifecycle() { return lifecycle_; }
  PhysicsWorld& physics() { return *physics_; }
  Scene& scene() { return *scene_; }
  LastingState& lasting() { return lasting_; }
  bool hasScene() const { return scene_ != nullptr; }
  const SceneCatalog& catalog() const { return catalog_; }

  using SceneKey = std::variant<std::string, int>;
  // At the end of this frame the current scene is torn down and this one loaded.
  void requestLoad(SceneKey scene);
  // Loads at once, between frames; throws SceneError when the scene is unknown or bad.
  void loadNow(SceneKey scene);

  Vec2 screen() const { return layout_.screen(); }
  void setScreen(Vec2 size) { layout_ = ScreenLayout(size, layout_.insets()); }
  // The edges a cutout or rounded corner takes; the host's report replaces it at the start of
  // the next frame. Controls and text keep out of it, the 3D view does not.
  void setSafeArea(Insets insets) { layout_ = ScreenLayout(layout_.screen(), insets); }
  const ScreenLayout& layout() const { return layout_; }
  void keepAwake(bool on) { keepAwake_ = on; }
  bool keepingAwake() const { return keepAwake_; }
  int frameCap() const { return frameCap_; }
  void setFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond; }
  int renderScale() const { return renderScale_; }
  void setRenderScale(int percent) { renderScale_ = percent; }

  // One frame of `dt` real seconds.
  void frame(float dt);

 private:
  void deliverHostMessages();
  void runFirstFrames();
  void walk(void (Component::*callback)());
  void stepPhysics();
  void runGuiPasses();
  void draw();
  void applyRequestedLoad();

  LastingState
      lasting_;  // first in, last out: every handle and scene of this runtime resolves in it
  Log& log_;
  ProgressStore& store_;
  Host& host_;
  Audio audio_;
  FrameClock time_;
  Random random_;
  Input input_;
  Gui gui_;
  Scheduler scheduler_;
  AppLifecycle lifecycle_;
  SceneCatalog catalog_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Scene> scene_;
  std::optional<SceneKey> requested_;
  ScreenLayout layout_;
  bool keepAwake_ = false;
  int frameCap_ = 0;
  int renderScale_ = 0;
};

}  // namespace eng
