/*
 * Reads a picture from its scene value, checking the keys before the values, and prints one as a
 * short text.
 */
#include "game/hud/pixel_image.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/scene/load_context.h"

void eng::FieldCodec<PixelImage>::read(PixelImage& v, const Json& j, LoadContext& ctx) {
  // Cleared first, so null leaves an empty picture whatever v held before.
  v = PixelImage();
  if (j.is_null()) return;
  if (!j.is_object() || !j.contains("texture") || !j.contains("size"))
    ctx.fail("expected {\"texture\": NAME, \"size\": [width, height]} or null");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "texture" && it.key() != "size")
      ctx.fail("unknown key '" + it.key() + "' in a picture");
  FieldCodec<std::string>::read(v.texture, j["texture"], ctx);
  const Json& size = j["size"];
  if (!size.is_array() || size.size() != 2) ctx.fail("expected a size of [width, height]");
  FieldCodec<int>::read(v.width, size[0], ctx);
  FieldCodec<int>::read(v.height, size[1], ctx);
  // Zero passes this check; only a size below it is reported.
  if (v.width < 0 || v.height < 0) ctx.fail("a picture's size cannot be negative");
}

std::string eng::FieldCodec<PixelImage>::print(const PixelImage& v) {
  if (!v) return "none";
  // A radar_dot of 16 by 16 prints as "radar_dot 16x16".
  return v.texture + " " + formatNumber(v.width) + "x" + formatNumber(v.height);
}
