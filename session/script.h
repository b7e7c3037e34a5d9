// The headless runner's script: one command a line, '#' starts a comment. The commands and
// the lines they print are a fixed contract that tests and bug reports replay. Every command is
// a row of ScriptRunner::kCommands below (its name, how many words follow it, its usage line and
// its handler in script.cpp): the runner dispatches from that table and answers a line of the
// wrong length with the row's usage.
//
// PATH is names from the scene root joined by '/', or @TYPE for the first object in scene
// order carrying a component of that type.
//
// A number must be all number, finite, whole where a count or id is wanted, and in range: run
// N from 0; wait S from 0 to a day (86400); dt S 0 (a frame with the clocks standing still) or
// within the frame times session/options.h allows; an ARG within int's range
// (engine/scene/reflect.h); an axis VALUE from -1 to 1, or as far as the map lets a motion axis
// go (engine/input/input.h). `sensor gyro` gives the gyroscope's rate in radians a second about
// the phone's own axes, each from -40 to 40, held until the next; the phone is held landscape
// (its right side up) unless the line says otherwise (engine/input/device_hold.h). A button or axis
// NAME must be the input map's, a key NAME the platform's (isKeyName); it may take several words.
//
// `screenshot FILE` writes the last frame as a PNG through onScreenshot, which only the window
// build installs; without it the command is a script error.
//
// `app EVENT` raises the app event a phone's system would (engine/lifecycle/app_lifecycle.h);
// like a host message it is answered at the start of the next frame, so `run 1` shows its
// effect. `app contextlost` first calls onContextLost (the window build loses its GL context
// there), then raises the event; headless there is no context to lose.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime.h"

// A line the runner cannot carry out.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptRunner {
 public:
  using KeyNames = std::function<bool(const std::string& name)>;

  ScriptRunner(eng::Runtime& runtime, std::ostream& out, float dt)
      : rt_(runtime), out_(out), dt_(dt) {}

  // Runs the script to its end or `quit`. Throws ScriptError naming the line, or
  // eng::SceneError when a scene fails to load.
  void run(std::istream& script);
  // One command, already stripped of its comment; false after `quit`.
  bool execute(const std::string& line);

  // Run after every frame the script advances (the window build draws it).
  std::function<void()> afterFrame;
  // Carries out `screenshot FILE`; throws ScriptError when the file cannot be written.
  std::function<void(const std::string& file)> onScreenshot;
  // Carries out the loss of `app contextlost` before the event is raised.
  std::function<void()> onContextLost;
  // Whether the platform has a key of that name (the window's, engine/platform/sdl); unset, as
  // in a build without a window, `key` takes any name.
  KeyNames isKeyName;

  struct Word {
    std::string text;
    bool quoted = false;
  };
  using Words = std::vector<Word>;

  // A command: a line whose first word is `name` and which has from `leastArgs` to `mostArgs`
  // words after it, else it is refused with "usage: " and `usage`. `handle` is given the whole
  // line's words; `quit` has none, as it ends the script.
  struct Command {
    const char* name;
    size_t leastArgs, mostArgs;
    const char* usage;
    void (ScriptRunner::*handle)(const Words& w);
  };
  static const Command kCommands[];
  // A key, button or axis NAME may be several words, the line's last word being its state;
  // `quit` ignores what follows it.
  static constexpr size_t kNamedArgs = 98, kAnyArgs = std::numeric_limits<size_t>::max();

 private:
  static Words split(const std::string& line);
  static std::string joinNames(const Words& w, size_t from, size_t to);
  static const Command& command(const std::string& name);

  // The handlers, in the order of kCommands.
  void runFrames(const Words& w);
  void wait(const Words& w);
  void dt(const Words& w);
  void key(const Words& w);
  void button(const Words& w);
  void axis(const Words& w);
  void sensor(const Words& w);
  void touch(const Words& w);
  void tap(const Words& w);
  void call(const Words& w);
  void host(const Words& w);
  void load(const Words& w);
  void level(const Words& w);
  void store(const Words& w);
  void scene(const Words& w);
  void show(const Words& w);
  void position(const Words& w);
  void text(const Words& w);
  void field(const Words& w);
  void count(const Words& w);
  // The last frame's draw list; with a TEXT, only the items whose text or picture name holds it.
  void draw(const Words& w);
  void timescale(const Words& w);
  void screenshot(const Words& w);
  void app(const Words& w);

  void frames(long count);
  void step();
  eng::SceneObject* object(const std::string& path, bool mustExist = true);
  eng::Arg argument(const Word& w) const;

  eng::Runtime& rt_;
  std::ostream& out_;
  float dt_;
};

// The script's commands, a row each: name, least and most words after it, usage, handler.
inline const ScriptRunner::Command ScriptRunner::kCommands[] = {
    {"run", 1, 1, "run N", &ScriptRunner::runFrames},
    {"wait", 1, 1, "wait SECONDS", &ScriptRunner::wait},
    {"dt", 1, 1, "dt SECONDS", &ScriptRunner::dt},
    {"key", 2, kNamedArgs, "key NAME down|up", &ScriptRunner::key},
    {"button", 2, kNamedArgs, "button NAME down|up", &ScriptRunner::button},
    {"axis", 2, kNamedArgs, "axis NAME VALUE", &ScriptRunner::axis},
    {"sensor", 4, 5, "sensor gyro X Y Z [upright|landscape|flipped]", &ScriptRunner::sensor},
    {"touch", 4, 4, "touch ID PHASE X Y", &ScriptRunner::touch},
    {"tap", 1, 1, "tap PATH", &ScriptRunner::tap},
    {"call", 2, 3, "call PATH OPERATION [ARG]", &ScriptRunner::call},
    {"host", 2, 3, "host PATH METHOD [ARG]", &ScriptRunner::host},
    {"load", 1, 1, "load NAME|NUMBER", &ScriptRunner::load},
    {"level", 1, 1, "level N", &ScriptRunner::level},
    {"store", 2, 3, "store set KEY VALUE | store get KEY", &ScriptRunner::store},
    {"scene", 0, 0, "scene", &ScriptRunner::scene},
    {"show", 1, 1, "show PATH", &ScriptRunner::show},
    {"position", 1, 1, "position PATH", &ScriptRunner::position},
    {"text", 1, 1, "text PATH", &ScriptRunner::text},
    {"field", 2, 2, "field PATH TYPE.NAME", &ScriptRunner::field},
    {"count", 1, 1, "count TYPE", &ScriptRunner::count},
    {"draw", 0, 1, "draw [TEXT]", &ScriptRunner::draw},
    {"timescale", 0, 0, "timescale", &ScriptRunner::timescale},
    {"screenshot", 1, 1, "screenshot FILE", &ScriptRunner::screenshot},
    {"app", 1, 1, "app background|foreground|lowmemory|terminating|contextlost",
     &ScriptRunner::app},
    {"quit", 0, kAnyArgs, "quit", nullptr},
};
