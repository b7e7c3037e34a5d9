// One frame on screen: the scene from its main camera, then the GUI draw list, then any
// overlay items (the frame-rate corner), into a drawable of the given size. The 3D view may be
// drawn at a share of the screen's resolution and stretched over it (engine/render/
// render_scale.h chooses the share); the GUI is always drawn at full resolution.
//
// Owns every GL object the game draws with (through the scene and GUI renderers and the
// scaled target); they need the window's context to be current and draw through the window's
// entry points. When that context is new (a phone took the old one away, or the window made
// another), dropGl() lets them go and the next paint makes them all again, so the frame looks
// as it did.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/gui_renderer.h"
#include "engine/platform/sdl/scaled_target.h"
#include "engine/platform/sdl/scene_renderer.h"
#include "engine/render/canvas.h"
#include "engine/render/figure_clips.h"

namespace eng {
class Log;
class Scene;
}  // namespace eng

namespace eng::sdl {

class Painter {
 public:
  // Draws through `gl` (the window's, Window::gl()). Fonts come from assets/fonts under the
  // data root, the figures' clips from assets/figure_clips.json there, pictures from
  // `pictures`; `gl` and `pictures` must outlive the painter. Throws DataError for a clip file
  // that cannot be read or is wrong, PlatformError when a shader fails.
  Painter(const GlApi& gl, const DataReader& data, const PictureBook& pictures, Log& log);
  ~Painter();

  // `scene` may be null (between scenes): the GUI is still drawn over black.
  void paint(const Scene* scene, const std::vector<DrawItem>& gui, Vec2 screen,
             const std::vector<DrawItem>& overlay = {});
  // The 3D view's share of the screen's resolution along each side, from the next paint on
  // (held to 0.25..1; 1 draws straight into the window).
  void setSceneScale(float share);
  // What was last drawn, top row first, as RGBA with opaque alpha.
  Image readPixels(Vec2 screen) const;
  // Low memory: frees the generated pictures and labels, made again as they are next drawn.
  void dropCaches();
  // Logs each kind of pending GL error once; returns how many were pending.
  int checkErrors(const char* where) { return errors_.sweep(log_, where); }
  // Lets every GL object go, to be made again at the next paint in the context then current.
  // Call it while the old context is still current when it is about to be replaced; after a
  // loss (`lost`), the old objects' names mean nothing in the new context and are forgotten.
  void dropGl(bool lost = false);
  // What this painter has drawn since the counts were last reset (set to {} to reset them).
  RenderStats& stats() { return stats_; }

 private:
  struct GlParts;
  GlParts& glParts();

  const GlApi& gl_;
  DataReader data_;
  const PictureBook& pictures_;
  FigureClips clips_;
  Log& log_;
  RenderStats stats_;  // before parts_: the renderers count into it
  std::unique_ptr<GlParts> parts_;
  float sceneScale_ = 1;
  GlErrorSweep errors_;
};

// Writes an image as PNG; false (and nothing written) when the file cannot be made.
bool savePng(const std::string& path, const Image& image);

}  // namespace eng::sdl
