// The game's window and its OpenGL context.
//
// OpenGL 3.3 core on the desktop, OpenGL ES 3.0 when built with ZOMBIE_GLES; both are asked for
// by version so that nothing newer slips into code meant for phones. The window is resizable;
// F11 (handled by the event pump) switches fullscreen. Vsync is asked for and may be refused.
//
// On a phone the window is the whole screen: `fullscreen` makes SDL's activity immersive (no
// status or navigation bar), `orientations` (SDL's names, e.g. "LandscapeLeft LandscapeRight")
// are the only ones the activity may turn to, and the back key is kept for the game instead of
// closing the activity. keepScreenOn() holds the screen awake (a phone's keep-screen-on flag,
// the desktop's screensaver) while the game asks for it.
//
// The window owns its context's GL entry points (gl()), loaded whole each time it takes a
// context; whatever draws keeps a reference to them, which stays good across a new context.
//
// A phone may take the GL context away while the game is in the background; SDL then makes a
// new one when it comes back. takeNewContext() notices that; renewContext() does the same on
// purpose (to replay it, and to test that the renderer comes back whole).
//
// Construction initialises SDL's video, events and game controllers and throws PlatformError
// when there is no display or no usable GL; destruction shuts SDL down, so the window must
// outlive everything else that uses SDL (the sound, the text).
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/sdl/gl_api.h"

struct SDL_Window;

namespace eng::sdl {

struct PlatformError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowConfig {
  std::string title = "Zombie Outbreak";
  Vec2 size{1280, 800};
  bool hidden = false;  // for scripted runs that only take screenshots
  bool vsync = true;
  bool fullscreen = false;
  std::string orientations;  // empty: any the device allows
};

class Window {
 public:
  explicit Window(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The size of what GL draws into, in pixels (larger than the window size on high-DPI screens).
  Vec2 drawableSize() const;
  // The screen's dots per inch as a phone reports them (the density its dp are made from); 0 on
  // the desktop, whose systems mostly report a made-up 96.
  float phoneDpi() const;
  // Window coordinates (mouse events) to drawable pixels.
  Vec2 toDrawable(Vec2 windowPoint) const;
  void toggleFullscreen();
  void keepScreenOn(bool on);
  void swap();
  // The GL implementation's own description ("4.5 (Core Profile) Mesa ...").
  std::string glDescription() const;
  // The current context's entry points; the same object for the window's whole life.
  const GlApi& gl() const { return gl_; }
  // Deletes the GL context and makes a new one, with the GL entry points loaded again: every
  // GL object made before is gone. Throws PlatformError when no new context can be made.
  void renewContext();
  // True when the current context is not the one this window made or last took (SDL made
  // another after a loss); the window takes it as its own and loads the entry points again.
  bool takeNewContext();
  SDL_Window* handle() const { return window_; }

 private:
  void release();
  // Makes the context current and loads the GL entry points; throws PlatformError.
  void useContext();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlApi gl_;
  bool vsync_ = true;
};

}  // namespace eng::sdl
