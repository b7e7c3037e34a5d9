// Where a control sits: the edge, corner or middle of the screen its rectangle is pinned to
// (placed by the layout rule, engine/gui/layout.h), and where its text sits in that rectangle.
//
//   Anchor     a scene names it ("top left", "cover", ...); "cover" and "view" are described
//              with the layout rule
//   TextAlign  0 upper-left .. 5 middle-right, as a scene gives it
#pragma once

#include <string>

#include "engine/scene/reflect.h"

namespace eng {

enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  Cover,
  View,
};

// The anchor across the screen's vertical middle (left and right trade places).
Anchor mirrored(Anchor a);

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight };

// The readers of both are compiled in alignment.cpp, so describing a field of either needs only
// this header.
template <>
struct FieldCodec<Anchor> {
  static void read(Anchor& v, const Json& j, LoadContext& ctx);
  static std::string print(const Anchor& v);
};

}  // namespace eng
