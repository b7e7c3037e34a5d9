// The runtime every scene runs in, as the program sees it: the services of engine/services.h
// (what components get through rt()) and the controls that only the program may use.
//
//   frame(dt)         one frame; Runtime::frame() is the one place where its order is written
//   loadNow(key)      loads a scene at once, between frames
//   setScreen(size)   the screen's size in pixels; setSafeArea(insets) the edges it keeps clear;
//                     setDpi(dpi) its measured density (0: assumed, engine/gui/layout.h)
//   types()           the component types its scenes may name: the engine's from the start;
//                     the program adds those of the layers above before the first load
//   catalog()         the numbered scene list
//   keepingAwake(), frameCap(), renderScale()   what the game asked of the window
//
// This header brings every service's own header with it, for the program's convenience;
// components include engine/services.h and the headers of the services they use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/audio/audio.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine_types.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/host/host.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/lifecycle/app_lifecycle.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/lasting_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_catalog.h"
#include "engine/sched/scheduler.h"
#include "engine/services.h"

namespace eng {

class FileSource;
class ProgressStore;

struct RuntimeServices {
  Log& log;
  const FileSource& files;  // the platform's file calls the data folder is read through
  ProgressStore& store;
  Host& host;
  AudioBackend& audio;
};

class Runtime : public Services {
 public:
  // `dataFolder` is the data root that holds scenes/ and assets/ (see findDataFolder).
  Runtime(RuntimeServices services, const std::string& dataFolder);
  ~Runtime();

  bool hasScene() const { return scene_ != nullptr; }
  TypeRegistry& types() { return types_; }
  // The clock, the input, the GUI, the app's life, the random source, the vibration and the
  // collision world as their owner holds them, to drive, feed, seed and connect: the program's,
  // the runner's and the tests' way in. Components get them through Services, without those
  // calls.
  FrameClockDriver& time() { return time_; }
  InputFeed& input() { return input_; }
  GuiDriver& gui() { return gui_; }
  AppLifecycleFeed& lifecycle() { return lifecycle_; }
  RandomOwner& random() { return random_; }
  HapticsOwner& haptics() { return haptics_; }
  PhysicsWorldDriver& physics() { return *physics_; }
  const SceneCatalog& catalog() const { return catalog_; }

  // Loads at once, between frames; throws SceneError when the scene is unknown or bad.
  void loadNow(SceneKey scene);

  void setScreen(Vec2 size) {
    layout_ = ScreenLayout(size, layout_.insets(), layout_.measuredDpi());
  }
  // The edges a cutout or rounded corner takes; the host's report replaces it at the start of
  // the next frame. Controls and text keep out of it, the 3D view does not.
  void setSafeArea(Insets insets) {
    layout_ = ScreenLayout(layout_.screen(), insets, layout_.measuredDpi());
  }
  void setDpi(float dpi) { layout_ = ScreenLayout(layout_.screen(), layout_.insets(), dpi); }
  bool keepingAwake() const { return keepAwake_; }
  int frameCap() const { return frameCap_; }
  int renderScale() const { return renderScale_; }

  // One frame of `dt` real seconds.
  void frame(float dt);

  // Every call on this runtime's collision worlds, the current one and those made for later
  // scenes, is told to `calls` (null: to none); for benches.
  void reportPhysicsCallsTo(PhysicsCallSink* calls);

 private:
  void deliverHostMessages();
  void runFirstFrames();
  void walk(FrameCallback kind, void (Component::*callback)());
  void stepPhysics();
  void runGuiPasses();
  void draw();
  void applyRequestedLoad();

  // First in, last out: every handle and scene of this runtime resolves in it.
  LastingState lasting_;
  // Before the catalog and every component, which point into it.
  TypeRegistry types_;
  Log& log_;
  ProgressStore& store_;
  Host& host_;
  Audio audio_;
  FrameClockDriver time_;
  RandomOwner random_;
  InputFeed input_;
  GuiDriver gui_;
  Scheduler scheduler_;
  AppLifecycleFeed lifecycle_;
  HapticsOwner haptics_;
  SceneCatalog catalog_;
  PhysicsCallSink* physicsCalls_ = nullptr;
  std::unique_ptr<PhysicsWorldDriver> physics_;
  std::unique_ptr<Scene> scene_;
  ScreenLayout layout_;
};

}  // namespace eng
