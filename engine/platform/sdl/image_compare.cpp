/*
 * Measures how far two RGBA pictures differ and paints where. Both comparisons go through
 * pixelDifference(), so for matching pictures and the same tolerance the red pixels are the ones
 * counted as differing.
 */
#include "engine/platform/sdl/image_compare.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>

namespace eng::sdl {

namespace {

// The largest difference of the four channels of pixel `i`.
int pixelDifference(const Image& a, const Image& b, size_t i) {
  int most = 0;
  for (size_t c = 0; c < 4; ++c)
    most = std::max(most, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
  return most;
}

}  // namespace

ImageDifference compareImages(const Image& a, const Image& b, int channelTolerance) {
  ImageDifference d;
  // The buffer lengths are checked too, since pixelDifference() indexes both pictures without a
  // bounds check.
  d.sameSize = a.width == b.width && a.height == b.height &&
               a.rgba.size() == size_t(a.width) * a.height * 4 && b.rgba.size() == a.rgba.size();
  if (!d.sameSize) return d;
  d.pixels = long(a.width) * a.height;
  for (size_t i = 0; i < size_t(d.pixels); ++i) {
    int difference = pixelDifference(a, b, i);
    d.largest = std::max(d.largest, difference);
    // The tolerance itself still passes: at 2, a difference of 2 is not counted and 3 is.
    // `largest` also records differences within the tolerance.
    if (difference > channelTolerance) ++d.differing;
  }
  return d;
}

Image differencePicture(const Image& a, const Image& b, int channelTolerance) {
  Image out{a.width, a.height, std::vector<uint8_t>(a.rgba.size())};
  bool sameSize = a.width == b.width && a.height == b.height && b.rgba.size() == a.rgba.size();
  for (size_t i = 0; i < out.rgba.size() / 4; ++i) {
    uint8_t* p = &out.rgba[i * 4];
    // The size test must come first: it keeps `b` from being indexed when it may be shorter than
    // `a`.
    if (!sameSize || pixelDifference(a, b, i) > channelTolerance) {
      p[0] = 255, p[1] = 0, p[2] = 0;
    } else {
      // A faint grey copy of the picture, so the red marks can be placed in it.
      int grey = (a.rgba[i * 4] + a.rgba[i * 4 + 1] + a.rgba[i * 4 + 2]) / 3;
      // Squeezes 0..255 into 64..127, so the copy is never black or bright.
      p[0] = p[1] = p[2] = uint8_t(64 + grey / 4);
    }
    p[3] = 255;
  }
  return out;
}

std::optional<Image> loadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The 4 makes stb_image convert to RGBA whatever the file holds; `channels` receives the file's
  // own count.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  Image image{w, h, std::vector<uint8_t>(pixels, pixels + size_t(w) * h * 4)};
  stbi_image_free(pixels);
  return image;
}

}  // namespace eng::sdl
