// What the operating system tells a running app about its life, and how the engine answers.
//
//   AppEvent       background, foreground, low memory, terminating, GL context lost
//   appEventNamed  the event a script names ("background", ..., "contextlost")
//   AppLifecycle   the runtime's service: events raised by the platform (SDL's app events) or
//                  a script, handled in order at the start of the next frame; window focus
//
// Contracts:
//  - raise() only queues; deliver() (step 1 of Runtime::frame) handles the queue in order,
//    the engine's own answer first and then every listener's.
//  - The player is away while the window lacks focus or the app is in the background. Each
//    time the player goes away, for either reason, the game's input is let go, the sound is
//    paused, the progress store is checkpointed (ProgressStore::flush: the write-ahead log is
//    folded into the main file and synced) and every object of the scene gets "OnFocusLost"
//    (a map opens its pause panel, so the game is still paused when the player is back).
//    When the last reason ends, the sound pause this set is lifted, and only that one: a sound
//    the player switched off stays off. Nothing else resumes by itself.
//  - Background also stops the window from drawing (inBackground()): the phone has no surface
//    to draw on then. Foreground draws again.
//  - Low memory drops what can be rebuilt: the sound backend's generated clips here, and
//    through listeners the renderer's generated pictures. Each is made again on next use.
//  - Terminating checkpoints the store: the process may end without another frame.
//  - Context lost has no answer in the engine itself; the renderer listens for it and makes
//    its GL objects again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Runtime;

enum class AppEvent { Background, Foreground, LowMemory, Terminating, ContextLost };

// The names scripts use: "background", "foreground", "lowmemory", "terminating",
// "contextlost"; none for any other text.
std::optional<AppEvent> appEventNamed(const std::string& name);
const char* appEventName(AppEvent event);

class AppLifecycle {
 public:
  using Listener = std::function<void(AppEvent)>;

  explicit AppLifecycle(Runtime& runtime) : rt_(runtime) {}

  // Called for every delivered event after the engine's own answer. A listener must stay
  // valid for as long as events may be delivered (the runtime's life).
  void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

  // Raised and not yet delivered, oldest first.
  const std::vector<AppEvent>& pending() const { return pending_; }
  bool inBackground() const { return background_; }
  bool away() const { return background_ || unfocused_; }

 protected:
  // What the platform, the runner and the runtime tell it, published by AppLifecycleFeed below.
  // Handled at the start of the next frame, after the events raised before it.
  void raise(AppEvent event) { pending_.push_back(event); }
  // The window's focus, answered at once (the platform calls it from its event pump).
  void focusChanged(bool focused);
  // Step 1 of the frame: every raised event, in order.
  void deliver();

 private:
  void handle(AppEvent event);
  void goAway(bool& reason);
  void comeBack(bool& reason);

  Runtime& rt_;
  std::vector<AppEvent> pending_;
  std::vector<Listener> listeners_;
  bool background_ = false;
  bool unfocused_ = false;
  bool pausedSound_ = false;  // the sound pause is ours to lift
};

// The app's life as the runtime holds it: the platform and the runner raise its events and the
// frame delivers them; a component only listens and asks.
class AppLifecycleFeed final : public AppLifecycle {
 public:
  using AppLifecycle::AppLifecycle;
  using AppLifecycle::deliver;
  using AppLifecycle::focusChanged;
  using AppLifecycle::raise;
};

}  // namespace eng
