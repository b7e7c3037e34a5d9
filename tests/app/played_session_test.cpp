// A session played in the window and recorded there replays headless to the same log, frame
// for frame: the window's own frame times (its first included) and events go through the
// recorder as a player's would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/windowed.h"
#include "engine/audio/audio.h"
#include "engine/host/host.h"
#include "engine/platform/files/data_folder.h"
#include "session/script.h"
#include "session/session.h"
#include "tests/support/test_folder.h"

namespace {

void push(SDL_Event e) {
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void key(SDL_Keycode sym, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  push(e);
}

void mouseButton(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  push(e);
}

void mouseMotion(int x, int y, int dx) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  push(e);
}

void wheel(float notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.wheel.preciseY = notches;
  e.wheel.y = static_cast<Sint32>(notches);
  push(e);
}

// A player's minute in the menu, by played frame: the back key twice, a click on NO, the
// slider dragged with the mouse, the wheel turned; then the window is closed.
constexpr int kLastFrame = 150;
void playerAt(int frame) {
  if (frame == 10 || frame == 40) key(SDLK_ESCAPE, true);
  if (frame == 12 || frame == 43) key(SDLK_ESCAPE, false);
  if (frame == 60) mouseButton(true, 760, 370);
  if (frame == 62) mouseButton(false, 760, 370);
  if (frame == 100) mouseButton(true, 640, 658);
  if (frame > 100 && frame < 120) mouseMotion(640 + frame - 100, 658, 1);
  if (frame == 120) mouseButton(false, 660, 658);
  if (frame == 130) wheel(3);
}

TEST(PlayedWindow, ASessionRecordedInTheWindowReplaysToTheSameLog) {
  testing_support::TestFolder folder("zombie-played-window");
  Options options;
  options.scene = "1";
  options.seed = 7;
  options.store = folder.path() + "/live.db";
  options.record = folder.path() + "/session.play";
  std::vector<std::string> live;
  int frame = 0;
  int status = runWindowed(options, eng::findDataFolder(), [&](eng::Runtime& rt) {
    playerAt(++frame);
    if (frame < kLastFrame) return;
    live = rt.log().lines();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
  });
  ASSERT_EQ(status, 0);
  ASSERT_EQ(frame, kLastFrame);

  eng::Log log;
  SessionParts parts{eng::findDataFolder(), folder.path() + "/replay.db",
                     std::make_unique<eng::RecordingHost>(), std::make_unique<eng::SilentAudio>()};
  Session session(std::move(parts), log);
  startGame(session.runtime(), options, options.screen);
  std::ostringstream out;
  ScriptRunner runner(session.runtime(), out, options.dt);
  std::ifstream script(*options.record);
  ASSERT_NO_THROW(runner.run(script)) << "the recording is a script the runner takes whole";
  EXPECT_EQ(log.lines(), live);
  EXPECT_FALSE(live.empty());
}

}  // namespace
