/*
 * Translates anchors between their enum values and the strings used in scenes, and swaps their
 * left and right sides. Reading and printing search the same table, so a name that reads as an
 * anchor is also what that anchor prints as. The field readers of both alignment types are
 * instantiated at the end.
 */
#include "engine/gui/alignment.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/scene/field_codecs.h"
#include "engine/scene/load_context.h"

namespace eng {
namespace {

constexpr std::array<std::pair<Anchor, const char*>, 11> kNames{{
    {Anchor::TopLeft, "top left"},
    {Anchor::Top, "top"},
    {Anchor::TopRight, "top right"},
    {Anchor::Left, "left"},
    {Anchor::Centre, "centre"},
    {Anchor::Right, "right"},
    {Anchor::BottomLeft, "bottom left"},
    {Anchor::Bottom, "bottom"},
    {Anchor::BottomRight, "bottom right"},
    {Anchor::Cover, "cover"},
    {Anchor::View, "view"},
}};

}  // namespace

Anchor mirrored(Anchor a) {
  switch (a) {
    case Anchor::TopLeft:
      return Anchor::TopRight;
    case Anchor::TopRight:
      return Anchor::TopLeft;
    case Anchor::Left:
      return Anchor::Right;
    case Anchor::Right:
      return Anchor::Left;
    case Anchor::BottomLeft:
      return Anchor::BottomRight;
    case Anchor::BottomRight:
      return Anchor::BottomLeft;
    // The middle column has no side to swap, and neither do Cover and View, so these come back
    // unchanged.
    default:
      return a;
  }
}

void FieldCodec<Anchor>::read(Anchor& v, const Json& j, LoadContext& ctx) {
  std::string names;
  for (const auto& [anchor, name] : kNames) {
    if (j.is_string() && j.get<std::string>() == name) {
      v = anchor;
      return;
    }
    // Collected as the search goes, so the message below lists every accepted name once the loop
    // has ended without a match.
    names += std::string(names.empty() ? "" : ", ") + "\"" + name + "\"";
  }
  ctx.fail("an anchor is one of " + names);
}

std::string FieldCodec<Anchor>::print(const Anchor& v) {
  for (const auto& [anchor, name] : kNames)
    if (anchor == v) return name;
  return "?";
}

// Here rather than where each control is described, which then needs no more than reflect.h.
template FieldReader fieldReader<Anchor>();
template FieldReader fieldReader<TextAlign>();

}  // namespace eng
