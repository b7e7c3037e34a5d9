// The GUI's pictures and labels side by side in one texture, so that the GUI draws runs of
// them in one call (engine/platform/sdl/gui_renderer.h).
//
//   place(image)   copies an image into free room, on shelves filled left to right and top to
//                  bottom, inside a one-texel border that repeats its edge, so that filtering at
//                  the image's edge reads what a texture of its own, clamped there, would; none
//                  when no room is left or the image is larger than the atlas
//   clear()        forgets every place, so that the atlas fills again from the top
//
// Needs the window's context to be current for its whole life, and draws nothing itself.
#pragma once

#include <optional>

#include "engine/platform/sdl/gl_objects.h"

namespace eng::sdl {

// Where a picture lies: its texture, its corners in that texture's coordinates, its pixels.
struct Sprite {
  GLuint texture = 0;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  int width = 0, height = 0;
};

class GuiAtlas {
 public:
  // Every OpenGL ES 3.0 device takes textures this large.
  static constexpr int kSize = 2048;

  explicit GuiAtlas(const GlApi& gl);
  std::optional<Sprite> place(const Image& image);
  void clear();

 private:
  const GlApi& gl_;
  GlTexture texture_;
  int x_ = 0, y_ = 0, shelf_ = 0;  // the next free texel, and the height of the shelf it is on
};

}  // namespace eng::sdl
