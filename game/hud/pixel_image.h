// A heads-up picture drawn at its own pixel size: a texture name with the width and height it
// is drawn at. The engine draws textures by name and knows nothing of their sizes, so the
// scene gives the size along with the name.
//
// Scene value: {"texture": "radar_dot", "size": [16, 16]}, or null for no picture.
#pragma once

#include <string>

#include "engine/scene/field_codecs.h"

struct PixelImage {
  std::string texture;
  int width = 0;
  int height = 0;

  // An empty picture is not drawn.
  explicit operator bool() const { return !texture.empty(); }
};

template <>
struct eng::FieldCodec<PixelImage> {
  static void read(PixelImage& v, const Json& j, LoadContext& ctx);
  static std::string print(const PixelImage& v);
};
