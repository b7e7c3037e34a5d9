// The window as a phone needs it: held to landscape, the back key kept for the game, the whole
// screen, and the screen kept on exactly while the game asks. SDL reads the hints on Android
// only; here the test checks they are set before the window exists and reach SDL.
#include "engine/platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/platform/hidden_window.h"

namespace {

TEST(Window, AsksSdlForTheOrientationsTheFullScreenAndTheBackKey) {
  eng::sdl::WindowConfig config = testing_support::hiddenWindow({320, 200});
  config.orientations = "LandscapeLeft LandscapeRight";
  config.fullscreen = true;
  eng::sdl::Window window(config);
  EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_ORIENTATIONS)), config.orientations);
  EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON)), "1");
  EXPECT_TRUE(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_FULLSCREEN);
}

TEST(Window, KeepsTheScreenOnOnlyWhileAsked) {
  eng::sdl::Window window(testing_support::hiddenWindow({320, 200}));
  EXPECT_FALSE(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_FULLSCREEN)
      << "a desktop window is not fullscreen unless asked";
  for (bool on : {false, true, true, false, true}) {
    window.keepScreenOn(on);
    EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_FALSE, on) << "asked " << on;
  }
}

}  // namespace
