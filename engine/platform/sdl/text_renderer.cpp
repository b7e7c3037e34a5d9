/*
 * Opens one font at many pixel sizes and turns labels into pixel pictures through SDL_ttf. Each
 * size is opened on first need from bytes held in memory, then kept until destruction. The size
 * and wrap width that fit() works out are in the form render() takes, and both use the same kept
 * fonts. A font that cannot be opened throws, while a label that fails to render comes back as an
 * empty image.
 */
#include "engine/platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/sdl/window.h"

namespace eng::sdl {

namespace {

// One weight for every label, whatever size a screen gives it, so that no line on a small
// screen reads thinner than its neighbours.
const char* const kFont = "assets/fonts/DejaVuSans-Bold.ttf";

int wrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}

}  // namespace

TextRenderer::TextRenderer(const DataReader& data) : font_{data.locate(kFont), data.read(kFont)} {
  if (TTF_Init() != 0) throw PlatformError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  // The fonts must close before TTF_Quit and while font_ still holds the bytes they read; members
  // are destroyed only after this body.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  TTF_Quit();
}

TTF_Font* TextRenderer::font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  // SDL_ttf frees the memory stream with the font; the bytes stay ours.
  TTF_Font* f =
      TTF_OpenFontRW(SDL_RWFromConstMem(font_.bytes.data(), int(font_.bytes.size())), 1, pixelSize);
  if (!f) throw PlatformError("cannot open the font " + font_.name + ": " + TTF_GetError());
  fonts_[pixelSize] = f;
  return f;
}

Image TextRenderer::render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
  if (text.empty()) return {};
  TTF_Font* f = font(std::clamp(pixelSize, 1, 512));
  // Alignment is state on the kept font, so it is set for each render in case the last label at
  // this size used another.
  TTF_SetFontWrappedAlign(f, wrappedAlign(align));
  SDL_Surface* drawn =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
  if (!drawn) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return {};
  Image image{rgba->w, rgba->h, std::vector<uint8_t>(size_t(rgba->w) * rgba->h * 4)};
  const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
  // Copied row by row because the surface's pitch may exceed width times 4, while the image is
  // packed.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(rows + size_t(y) * rgba->pitch, size_t(rgba->w) * 4,
                &image.rgba[size_t(y) * rgba->w * 4]);
  SDL_FreeSurface(rgba);
  return image;
}

int TextRenderer::widest(const std::string& text, int pixelSize) {
  int most = 0;
  std::string::size_type start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font(pixelSize), line.c_str(), &w, &h) == 0)
      most = std::max(most, w);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return most;
}

TextRenderer::Fit TextRenderer::fit(const std::string& text, int pixelSize, Vec2 room) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  int width = widest(text, pixelSize);
  // A little air at the sides, so a caption does not touch its button's border.
  float usable = room.x * 0.92f;
  if (room.x < 1 || width <= usable) return {pixelSize, 0};
  if (room.y >= 2 * TTF_FontLineSkip(font(pixelSize))) return {pixelSize, int(usable)};
  // Scales by the ratio, then steps down because text width is not exactly proportional to size:
  // size 40 measuring 400 in a room 200 wide has 184 usable and starts from 18.
  int shrunk = std::max(1, int(pixelSize * usable / width));
  while (shrunk > 1 && widest(text, shrunk) > usable) --shrunk;
  return {shrunk, 0};
}

}  // namespace eng::sdl
