// What a component may use of the engine: every service it reaches through rt(), one line
// each. The program's controls (running a frame, loading at once, the screen's size and safe
// area, and what the window reads back) are on eng::Runtime (engine/runtime.h), for app/ and
// the tools alone; a component cannot reach them. Nor can it reach a service's own upkeep,
// which the runtime does each frame (starting the clock, the input, the GUI's passes, the
// collision world's steps, the scene's first frames and removals, the scheduler's due calls,
// the store's retries, the app's events, taking the host's messages and safe area), what the
// host's code hands over (posting a message, reporting the safe area), or what the program,
// the platform and the tools set up (the log's sink and length, the random seed, the
// vibration motor, the collision world's call reports, dropping the sound's caches on low
// memory). Those calls are on the owner types the runtime or the program holds
// (FrameClockDriver, InputFeed, GuiDriver, AppLifecycleFeed, PhysicsWorldDriver, HapticsOwner,
// RandomOwner, LogOwner), behind an owner interface (ProgressUpkeep, HostInbox), or open to
// one owner alone (Scene and Scheduler to the runtime, Audio's caches to the app's life).
//
//   time()            frame time, time scale, game clock, time since the scene loaded
//   log()             the engine log, to write and read back; numbers in it go through
//                     formatNumber
//   random()          the one random source, seeded by the program
//   store()           the persistent progress store; a write is in the file when it returns,
//                     or, while the disk refuses it, kept in memory and tried again
//                     (engine/store/progress_store.h)
//   input()           this frame's touches, keys, named buttons and axes
//   gui()             the immediate-mode GUI of the current onGui pass, and the frame's draw list
//   audio()           voices, one-shots at a point, the listener, the global pause
//   haptics()         vibration: the phone's motor or a game controller's rumble
//   host()            calls of the host activity's methods by name, and whether it is a phone;
//                     its messages arrive at a frame's start as operations on the objects
//                     they name
//   scheduler()       deferred and repeating calls by operation name, and routines
//   physics()         the scene's collision world: colliders, triggers, ray and sphere casts;
//                     the frame steps it
//   scene()           the loaded scene: objects, lookups, instancing, removal
//   lasting()         what outlives every scene of this runtime and starts fresh with the next
//                     one: the handle table, the kit's and the game's lasting values
//   lifecycle()       the app's life: background, foreground, low memory, ...; window focus
//   requestLoad(key)  loads a scene, by name or number, at the end of this frame, never at once
//   screen()          the screen size in pixels
//   layout()          the GUI's layout rule on this screen, its safe area and its density
//                     (engine/gui/layout.h)
//   keepAwake(on)     whether the screen's sleep timeout is off
//   setFrameCap(n)    the most frames a second the window may show (0: as many as it can)
//   setRenderScale(p) the percentage of the screen's resolution the 3D view is drawn at (0:
//                     automatic, engine/render/render_scale.h)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace eng {

class AppLifecycle;
class Audio;
class FrameClock;
class Gui;
class Haptics;
class Host;
class Input;
class LastingState;
class Log;
class PhysicsWorld;
class PhysicsWorldDriver;
class ProgressStore;
class Random;
class Scene;
class Scheduler;
class ScreenLayout;

class Services {
 public:
  using SceneKey = std::variant<std::string, int>;

  FrameClock& time() const { return *parts_.time; }
  Log& log() const { return *parts_.log; }
  Random& random() const { return *parts_.random; }
  ProgressStore& store() const { return *parts_.store; }
  Input& input() const { return *parts_.input; }
  Gui& gui() const { return *parts_.gui; }
  Audio& audio() const { return *parts_.audio; }
  Haptics& haptics() const { return *parts_.haptics; }
  Host& host() const { return *parts_.host; }
  Scheduler& scheduler() const { return *parts_.scheduler; }
  PhysicsWorld& physics() const;
  Scene& scene() const;
  LastingState& lasting() const { return *parts_.lasting; }
  AppLifecycle& lifecycle() const { return *parts_.lifecycle; }

  void requestLoad(SceneKey scene) { requested_ = std::move(scene); }
  Vec2 screen() const;
  const ScreenLayout& layout() const { return *parts_.layout; }
  void keepAwake(bool on) { keepAwake_ = on; }
  void setFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond; }
  void setRenderScale(int percent) { renderScale_ = percent; }

 protected:
  // Where the runtime keeps each service; they live as long as it does.
  struct Parts {
    FrameClock* time;
    Log* log;
    Random* random;
    ProgressStore* store;
    Input* input;
    Gui* gui;
    Audio* audio;
    Haptics* haptics;
    Host* host;
    Scheduler* scheduler;
    const std::unique_ptr<PhysicsWorldDriver>* physics;  // made anew with each scene
    const std::unique_ptr<Scene>* scene;
    LastingState* lasting;
    AppLifecycle* lifecycle;
    const ScreenLayout* layout;
  };
  explicit Services(Parts parts) : parts_(parts) {}
  ~Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Parts parts_;
  std::optional<SceneKey> requested_;
  bool keepAwake_ = false;
  int frameCap_ = 0;
  int renderScale_ = 0;
};

}  // namespace eng
