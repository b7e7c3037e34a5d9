// The headless runner's script: one command a line, '#' starts a comment. The commands and
// the lines they print are a fixed contract that tests and bug reports replay.
//
//   run N | wait S | dt S                         frames
//   key NAME down|up | button NAME down|up | axis NAME VALUE | touch ID PHASE X Y
//   sensor gyro X Y Z [upright|landscape|flipped]
//   tap PATH | call PATH OPERATION [ARG] | host PATH METHOD [ARG]
//   load NAME|NUMBER | level N | store set KEY VALUE | store get KEY
//   scene | show PATH | position PATH | text PATH | field PATH TYPE.NAME | count TYPE
//   draw [TEXT] | timescale | screenshot FILE | quit
//   app background|foreground|lowmemory|terminating|contextlost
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
// NAME must be the input map's, a key NAME the platform's (isKeyName).
//
// `screenshot FILE` writes the last frame as a PNG through onScreenshot, which only the window
// build installs; without it the command is a script error.
//
// `app EVENT` raises the app event a phone's system would (engine/lifecycle/app_lifecycle.h);
// like a host message it is answered at the start of the next frame, so `run 1` shows its
// effect. `app contextlost` first calls onContextLost (the window build loses its GL context
// there), then raises the event; headless there is no context to lose.
#pragma once

#include <functional>
#include <iosfwd>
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

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };
  static std::vector<Word> split(const std::string& line);
  static std::string joinNames(const std::vector<Word>& w, size_t from, size_t to);

  void frames(int count);
  void waitSeconds(float seconds);
  eng::SceneObject* object(const std::string& path, bool mustExist = true);
  eng::Arg argument(const Word& w) const;
  void touch(const std::vector<Word>& w);
  void gyro(const std::vector<Word>& w);
  void tap(const std::string& path);
  void store(const std::vector<Word>& w);
  void appEvent(const std::string& name);
  void field(const std::string& path, const std::string& typeAndName);
  // The last frame's draw list; with `containing`, only the items whose text or picture name holds
  // it.
  void draw(const std::string& containing);
  void step();

  eng::Runtime& rt_;
  std::ostream& out_;
  float dt_;
};
