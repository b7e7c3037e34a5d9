// Draws a frame's GUI draw list (engine/gui/gui.h) over the scene, in list order: images by
// texture name from the game's picture book (engine/render/picture_book.h), labels rendered by
// the text renderer, each tinted by its colour and turned about its rect's top-left by its
// rotation. Labels fill their rect as TextRenderer::fit says, sit in it by their alignment, and
// cast a soft shadow.
//
// Pictures and labels are kept side by side in one atlas texture (engine/platform/sdl/
// gui_atlas.h), and the list's quads are gathered into one buffer with their tints, so a whole
// list is drawn in one call; only a picture too large for the atlas has a texture of its own,
// and the run of quads breaks around it. When the atlas is full, the quads gathered so far are
// drawn, and the atlas fills again from empty with what the frame goes on to draw.
//
// A texture name the book does not know draws as a flat grey rectangle, logged once per
// name, so a missing picture is visible without stopping the game.
//
// Pictures and labels are made on first use and kept; dropCaches() frees them all and the
// atlas (low memory), and the next draw makes again the ones it needs, looking the same.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/platform/sdl/gl_objects.h"
#include "engine/platform/sdl/gui_atlas.h"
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
  size_t cachedPictures() const { return pictureSprites_.size(); }
  void dropCaches();

 private:
  using LabelKey = std::tuple<std::string, int, int, int>;

  Sprite picture(const std::string& name);
  Sprite label(const std::string& text, const TextRenderer::Fit& fit, TextAlign align);
  // Where `image` is kept from now on: in the atlas, or in a texture of its own.
  Sprite keep(const Image& image);
  void drawImage(const DrawItem& item);
  void drawLabel(const DrawItem& item);
  // A quad of `size`, tinted `color`, whose top-left sits `offset` from the item's top-left,
  // before the item's rotation; gathered with those before it while they share a texture.
  void quad(const DrawItem& item, Vec2 offset, Vec2 size, const Sprite& sprite, Color color);
  // Draws the quads gathered so far.
  void flush();

  const GlApi& gl_;
  const PictureBook& pictures_;
  Log& log_;
  RenderStats& stats_;
  ShaderProgram shader_;
  GlMesh quads_;
  GLint screen_, sampler_;
  TextRenderer text_;
  std::unique_ptr<GuiAtlas> atlas_;  // made when first needed
  std::vector<GlTexture> ownTextures_;
  std::map<std::string, Sprite> pictureSprites_;
  std::map<LabelKey, Sprite> labels_;
  GlTexture placeholder_;
  std::set<std::string> unknown_;
  std::vector<float> vertices_;  // the quads gathered, all on `batchTexture_`
  GLuint batchTexture_ = 0;
};

}  // namespace eng::sdl
