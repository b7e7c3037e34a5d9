// One frame on screen: the scene from its main camera, then the GUI draw list, then any
// overlay items (the frame-rate corner), into a drawable of the given size. Owns the GL-side
// renderers; needs the window's context to be current for its whole life.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/platform/sdl/canvas.h"
#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/gui_renderer.h"
#include "engine/platform/sdl/scene_renderer.h"

namespace eng {
class Log;
class Scene;
}  // namespace eng

namespace eng::sdl {

class Painter {
 public:
  // Fonts come from assets/fonts under the data root.
  Painter(const DataReader& data, Log& log);

  // `scene` may be null (between scenes): the GUI is still drawn over black.
  void paint(const Scene* scene, const std::vector<DrawItem>& gui, Vec2 screen,
             const std::vector<DrawItem>& overlay = {});
  // What was last drawn, top row first, as RGBA with opaque alpha.
  Image readPixels(Vec2 screen) const;
  // Low memory: frees the generated pictures and labels, made again as they are next drawn.
  void dropCaches() { gui_.dropCaches(); }
  // Logs each kind of pending GL error once; returns how many were pending.
  int checkErrors(const char* where) { return errors_.sweep(log_, where); }

 private:
  Log& log_;
  SceneRenderer scene_;
  GuiRenderer gui_;
  GlErrorSweep errors_;
};

// Writes an image as PNG; false (and nothing written) when the file cannot be made.
bool savePng(const std::string& path, const Image& image);

}  // namespace eng::sdl
