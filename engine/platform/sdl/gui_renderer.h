// Draws a frame's GUI draw list (engine/gui/gui.h) over the scene, in list order: images by
// texture name from the game's picture book (engine/render/picture_book.h), labels through the text
// cache, each tinted by its colour and turned about its rect's top-left by its rotation. Labels
// fill their rect as TextRenderer::fit says, sit in it by their alignment, and cast a soft shadow.
//
// A texture name the book does not know draws as a flat grey rectangle, logged once per
// name, so a missing picture is visible without stopping the game.
//
// Pictures and labels are made on first use and kept; dropCaches() frees them all (low
// memory), and the next draw makes again the ones it needs, looking the same.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/platform/sdl/gl_objects.h"
#include "engine/platform/sdl/text_renderer.h"
#include "engine/render/picture_book.h"

namespace eng {
class Log;
}

namespace eng::sdl {

class GuiRenderer {
 public:
  // `gl`, which it draws through, `pictures` and `stats`, where its draws are counted, must
  // outlive the renderer.
  GuiRenderer(const GlApi& gl, const DataReader& data, const PictureBook& pictures, Log& log,
              RenderStats& stats);

  void draw(const std::vector<DrawItem>& items, Vec2 screen);
  size_t cachedLabels() const { return labels_.size(); }
  size_t cachedPictures() const { return textures_.size(); }
  void dropCaches();

 private:
  const GlTexture& texture(const std::string& name);
  void drawImage(const DrawItem& item);
  void drawLabel(const DrawItem& item);
  // A quad of `size` whose top-left sits `offset` from the item's top-left, before the item's
  // rotation.
  void quad(const DrawItem& item, Vec2 offset, Vec2 size, const GlTexture& texture);

  const GlApi& gl_;
  const PictureBook& pictures_;
  Log& log_;
  RenderStats& stats_;
  ShaderProgram shader_;
  GlMesh quad_;
  GLint screen_, tint_, sampler_;
  std::map<std::string, GlTexture> textures_;
  GlTexture placeholder_;
  std::set<std::string> unknown_;
  TextRenderer text_;
  TextCache labels_;
};

}  // namespace eng::sdl
