// Text as pictures: SDL_ttf renders a label in white (alpha is the glyph coverage) so the GUI
// tints it to any colour; the GUI renderer keeps the pictures it draws.
//
//   TextRenderer   the game's one font (bold, at every size), read once through the data
//                  reader, at each pixel size; wraps at a width and aligns wrapped lines
//   fit            how a label fills its rect: as asked when it fits on one line; wrapped at
//                  the rect's width when the rect is tall enough for two lines; otherwise
//                  shrunk until its one line fits the width (a title, a button's caption)
#pragma once

#include <map>
#include <string>

#include "engine/core/data_reader.h"
#include "engine/core/math.h"
#include "engine/gui/gui.h"
#include "engine/render/canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class TextRenderer {
 public:
  // Throws DataError when a font file cannot be read, PlatformError when SDL_ttf cannot start.
  explicit TextRenderer(const DataReader& data);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The label as straight-alpha RGBA, empty (width 0) for empty text. `wrapWidth` 0 breaks
  // lines only at '\n'.
  Image render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);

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

}  // namespace eng::sdl
