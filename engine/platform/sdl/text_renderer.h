// Text as pictures: SDL_ttf renders a label in white (alpha is the glyph coverage) so the GUI
// tints it to any colour, and a cache keeps the textures of recent labels.
//
//   TextRenderer   the game's one font (bold, at every size), read once through the data
//                  reader, at each pixel size; wraps at a width and aligns wrapped lines
//   fit            how a label fills its rect: as asked when it fits on one line; wrapped at
//                  the rect's width when the rect is tall enough for two lines; otherwise
//                  shrunk until its one line fits the width (a title, a button's caption)
//   TextCache      (text, pixel size, wrap width, alignment) -> texture, dropping the least
//                  recently used once it holds `capacity` labels
#pragma once

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/data_reader.h"
#include "engine/gui/gui.h"
#include "engine/platform/sdl/gl_objects.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class TextRenderer {
 public:
  // Throws DataError when a font file cannot be read, PlatformError when SDL_ttf cannot start.
  explicit TextRenderer(const DataReader& data);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // A texture made through `gl`, empty (width 0) for empty text. `wrapWidth` 0 breaks lines
  // only at '\n'.
  GlTexture render(const GlApi& gl, const std::string& text, int pixelSize, int wrapWidth,
                   TextAlign align);

  struct Fit {
    int pixelSize, wrapWidth;
  };
  Fit fit(const std::string& text, int pixelSize, Vec2 room);

 private:
  TTF_Font* font(int pixelSize);
  // The width of the widest line of `text` ('\n' breaks lines) at `pixelSize`.
  int widest(const std::string& text, int pixelSize);

  // A font file, named as located, and its bytes, which SDL_ttf reads from while any size of
  // it is open.
  struct FontFile {
    std::string name, bytes;
  };
  FontFile font_;
  std::map<int, TTF_Font*> fonts_;
};

class TextCache {
 public:
  // Makes its textures through `gl`; both it and `renderer` must outlive the cache.
  TextCache(const GlApi& gl, TextRenderer& renderer, size_t capacity)
      : gl_(gl), renderer_(renderer), capacity_(capacity) {}

  const GlTexture& get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
  size_t size() const { return entries_.size(); }
  // Frees every label's texture; each is rendered again when next asked for.
  void clear() {
    entries_.clear();
    ages_.clear();
  }

 private:
  using Key = std::tuple<std::string, int, int, int>;
  struct Entry {
    GlTexture texture;
    std::list<Key>::iterator age;
  };
  const GlApi& gl_;
  TextRenderer& renderer_;
  size_t capacity_;
  std::map<Key, Entry> entries_;
  std::list<Key> ages_;  // most recently used first
};

}  // namespace eng::sdl
