/*
 * Reads a GUI style by handing each value to the codec of its own type, and prints one as a single
 * line of text.
 */
#include "game/missions/gui_style_field.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/scene/load_context.h"

namespace eng {

void FieldCodec<GuiStyle>::read(GuiStyle& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail("expected {\"fontSize\": N, \"color\": [r, g, b, a], \"align\": N}");
  // Only the keys present are visited, so a key left out keeps the value v held before the call.
  for (auto& [key, value] : j.items()) {
    if (key == "fontSize")
      FieldCodec<float>::read(v.fontSize, value, ctx);
    else if (key == "color")
      FieldCodec<Color>::read(v.color, value, ctx);
    else if (key == "align")
      FieldCodec<TextAlign>::read(v.align, value, ctx);
    else
      ctx.fail("a GUI style has no key '" + key + "'");
  }
}

std::string FieldCodec<GuiStyle>::print(const GuiStyle& v) {
  return "{fontSize " + formatNumber(v.fontSize) + ", color " + FieldCodec<Color>::print(v.color) +
         ", align " + formatNumber(static_cast<int>(v.align)) + "}";
}

}  // namespace eng
