// What a control does when used: call an operation on an object, or show or hide one.
//
// In a scene file, a list of these:
//   {"target": "Canvas/Menu", "call": "playy"}          every component of the object with it
//   {"target": "Menu", "call": "pick", "arg": 3}        with one int or "string" argument
//   {"show": "Canvas/Quit"}   {"hide": "Canvas/Main"}
#pragma once

#include <string>
#include <vector>

#include "engine/scene/field_codecs.h"

namespace eng {

class Log;

struct UiAction {
  enum class Kind { Call, Show, Hide };
  Kind kind = Kind::Call;
  ObjectRef target;
  std::string operation;
  Arg arg;

  // A missing target or an operation no component has is logged; the game goes on.
  void run(Log& log) const;
};

void runActions(const std::vector<UiAction>& actions, Log& log);

template <>
struct FieldCodec<UiAction> {
  static void read(UiAction& v, const Json& j, LoadContext& ctx);
  static std::string print(const UiAction& v);
};

}  // namespace eng
