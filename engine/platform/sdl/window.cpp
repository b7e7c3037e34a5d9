/*
 * Starts SDL, opens the window and keeps a working GL context with its entry points. Construction,
 * renewContext() and takeNewContext() differ in where the context comes from, but all finish in
 * useContext(), which makes it current, refills gl_ in place and applies vsync again. The
 * destructor and the constructor's failure paths after SDL has started share release(). The
 * remaining methods query or change the open window.
 */
#include "engine/platform/sdl/window.h"

#include <SDL.h>

namespace eng::sdl {

namespace {

// Must run after SDL_Init and before the window is created, since SDL chooses the window's pixel
// format from these attributes and the context's version and profile when it makes the context.
void askForContext() {
#ifdef ZOMBIE_GLES
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

Window::Window(const WindowConfig& config) {
  // The mouse already acts as finger 0, and real fingers arrive as touches: neither should
  // come back as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The event pump hands the back key to the game as Escape; untrapped, SDL's activity would
  // close itself on it. Both hints are read by SDL's Android side only.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (!config.orientations.empty()) SDL_SetHint(SDL_HINT_ORIENTATIONS, config.orientations.c_str());
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
    throw PlatformError(std::string("cannot start the video: ") + SDL_GetError());
  askForContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) |
                 (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             int(config.size.x), int(config.size.y), flags);
  if (!window_) {
    // Copied before release(), whose SDL calls could replace the error text.
    std::string reason = SDL_GetError();
    release();
    throw PlatformError("cannot open a GL window: " + reason);
  }
  // Set before useContext(), which reads it for the swap interval.
  vsync_ = config.vsync;
  context_ = SDL_GL_CreateContext(window_);
  try {
    useContext();
  } catch (...) {
    // A constructor that throws never reaches the destructor, so the window and SDL are shut down
    // here.
    release();
    throw;
  }
}

void Window::useContext() {
  std::string missing;
  std::optional<GlApi> gl;
  if (context_ && SDL_GL_MakeCurrent(window_, context_) == 0)
    gl = loadGl(SDL_GL_GetProcAddress, missing);
  if (!gl) {
    // An empty name means the context could not be made or made current, so SDL's own error is
    // reported instead.
    std::string reason = missing.empty() ? SDL_GetError() : "no " + missing + " in the GL driver";
    throw PlatformError("cannot open a GL window: " + reason);
  }
  // Assigned only after a complete load, so a failed one leaves the previous entry points in
  // place.
  gl_ = *gl;
  // Refused on some drivers (Xvfb, for one); the frame timer then paces alone.
  SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
}

void Window::renewContext() {
  SDL_GL_DeleteContext(context_);
  context_ = SDL_GL_CreateContext(window_);
  useContext();
}

bool Window::takeNewContext() {
  SDL_GLContext current = SDL_GL_GetCurrentContext();
  // With no context current there is nothing to take, and the stored handle stays as it was.
  if (!current || current == context_) return false;
  context_ = current;
  useContext();
  return true;
}

Window::~Window() {
  release();
}

// Copes with a half-built window through the null checks, and goes in reverse order of creation:
// context, window, SDL.
void Window::release() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {float(w), float(h)};
}

float Window::phoneDpi() const {
#ifdef __ANDROID__
  float density = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &density, nullptr, nullptr) == 0)
    return density;
#endif
  return 0;
}

Vec2 Window::toDrawable(Vec2 p) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Vec2 drawable = drawableSize();
  // A window with no size would mean dividing by zero, so the point is returned unscaled.
  // Otherwise, with a 1280 by 800 window over 2560 by 1600 pixels, (100, 50) becomes (200, 100).
  if (w <= 0 || h <= 0) return p;
  return {p.x * drawable.x / float(w), p.y * drawable.y / float(h)};
}

void Window::toggleFullscreen() {
  // This flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of fullscreen counts and
  // is switched off.
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// SDL keeps the screen on from the start; both calls do nothing when already so.
void Window::keepScreenOn(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

std::string Window::glDescription() const {
  const auto* version = reinterpret_cast<const char*>(gl_.glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(gl_.glGetString(GL_RENDERER));
  return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

}  // namespace eng::sdl
