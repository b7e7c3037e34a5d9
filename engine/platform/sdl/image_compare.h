// Comparing two pictures of the same frame (screenshots of two GL variants, or of one frame
// before and after its GL objects were rebuilt), and reading back the PNGs that savePng writes.
//
//   compareImages      how many pixels differ by more than a per-channel tolerance, and the
//                      largest difference in any channel
//   differencePicture  the first picture dimmed to grey, with every differing pixel in red:
//                      what a person looks at when a comparison fails
//   loadPng            a PNG as RGBA, or nothing when the file is missing or not a PNG
#pragma once

#include <optional>
#include <string>

#include "engine/render/canvas.h"

namespace eng::sdl {

struct ImageDifference {
  bool sameSize = false;
  long pixels = 0;     // in each picture (0 when the sizes differ)
  long differing = 0;  // pixels with some channel further apart than the tolerance
  int largest = 0;     // the largest difference in any channel of any pixel, 0..255

  double fraction() const { return pixels ? double(differing) / double(pixels) : 1.0; }
};

// Alpha is compared like the colour channels. Pictures of different sizes differ entirely.
ImageDifference compareImages(const Image& a, const Image& b, int channelTolerance);

// Of `a`'s size; all red when `b` has another size.
Image differencePicture(const Image& a, const Image& b, int channelTolerance);

std::optional<Image> loadPng(const std::string& path);

}  // namespace eng::sdl
