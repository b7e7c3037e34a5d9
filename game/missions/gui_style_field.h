// How a GUI style reads from a scene file: {"fontSize": 24, "color": [r, g, b, a],
// "align": 0 .. 5 (upper-left .. middle-right)}; every key may be left out.
#pragma once

#include "engine/gui/gui.h"
#include "engine/scene/field_codecs.h"

namespace eng {

template <>
struct FieldCodec<GuiStyle> {
  static void read(GuiStyle& v, const Json& j, LoadContext& ctx);
  static std::string print(const GuiStyle& v);
};

}  // namespace eng
