// One running game: the store, the host, the sound, and the runtime on top of them, with the
// first scene loaded. The window and the headless runner both start the game through this.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/platform/files/sdl_file_source.h"
#include "engine/runtime.h"
#include "engine/store/progress_store.h"

struct Options;
class ScriptRunner;

struct SessionParts {
  std::string dataFolder;
  std::string storePath;
  std::unique_ptr<eng::Host> host;
  std::unique_ptr<eng::AudioBackend> audio;
};

class Session {
 public:
  // `log` must outlive the session; its sink decides where lines go.
  Session(SessionParts parts, eng::Log& log);

  eng::Runtime& runtime() { return *runtime_; }
  eng::ProgressStore& store() { return *store_; }
  eng::Host& host() { return *host_; }
  eng::AudioBackend& audio() { return *audio_; }

 private:
  eng::SdlFileSource files_;
  std::unique_ptr<eng::ProgressStore> store_;
  std::unique_ptr<eng::Host> host_;
  std::unique_ptr<eng::AudioBackend> audio_;
  std::unique_ptr<eng::Runtime> runtime_;
};

// How every run begins: the screen, the seed, and the first scene (--scene, else number 0).
void startGame(eng::Runtime& rt, const Options& options, eng::Vec2 screen);

// Runs `game`, turning what stops it into the program's exit status and a message on stderr:
// 2 for a bad script line, 1 for a game that cannot go on (a scene that does not load, an
// unreadable input map or scene list, no window, a component type name taken twice), 0
// otherwise.
int exitStatusOf(const std::function<void()>& game);

// Runs the script the options name: a file, "-" for standard input, or without one `wait 10`.
// Throws ScriptError when the file cannot be read.
void runScriptOf(const Options& options, ScriptRunner& runner);
