// Every test of this program draws without a display and plays into no sound card, however it
// is started (by CTest or by hand): SDL's offscreen video, its dummy sound device, and Mesa
// held to the GL version phones get. Set before main, so before SDL reads any of them.
#include <cstdlib>

namespace {

const bool kOffscreen = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
  unsetenv("DISPLAY");
  return true;
}();

}  // namespace
