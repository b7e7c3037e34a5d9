/*
 * Reads, prints and runs the actions that controls are bound to. An action shows, hides or calls a
 * named operation on a target object, and its kind decides which of the other fields matter.
 * Reading settles the kind from the keys present, and running looks the target up through its
 * reference each time. Failures while running are logged, so the rest of a list still gets its
 * turn.
 */
#include "engine/gui/ui_action.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"

namespace eng {

void UiAction::run(Log& log) const {
  SceneObject* o = target.get();
  if (!o) {
    log.error("a control's target is missing");
    return;
  }
  switch (kind) {
    case Kind::Show:
      o->setActive(true);
      break;
    case Kind::Hide:
      o->setActive(false);
      break;
    case Kind::Call:
      // A result of 0 means that nothing on the object took the call.
      if (o->callOperation(operation, arg) == 0)
        log.error(o->path() + ": no component there has the operation '" + operation + "'");
      break;
  }
}

void runActions(const std::vector<UiAction>& actions, Log& log) {
  // A copy: an action may hide the control and so change what it holds.
  std::vector<UiAction> copy = actions;
  for (const UiAction& a : copy) a.run(log);
}

void FieldCodec<UiAction>::read(UiAction& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object())
    ctx.fail("expected {\"target\": PATH, \"call\": NAME} or {\"show\"|\"hide\": PATH}");
  const Json* path = nullptr;
  // The order of the tests decides when several keys are present: "show" wins over "hide", and
  // either wins over "call".
  if (j.contains("show")) {
    v.kind = UiAction::Kind::Show;
    path = &j["show"];
  } else if (j.contains("hide")) {
    v.kind = UiAction::Kind::Hide;
    path = &j["hide"];
  } else if (j.contains("call") && j.contains("target")) {
    v.kind = UiAction::Kind::Call;
    FieldCodec<std::string>::read(v.operation, j["call"], ctx);
    path = &j["target"];
    if (j.contains("arg")) {
      const Json& a = j["arg"];
      // The range is checked on the double, before the casts below narrow the value to an int or a
      // float.
      if (a.is_number() && !isArgNumber(a.get<double>()))
        ctx.fail("\"arg\" is a number from " + formatNumber(int(kLeastArgNumber)) + " to " +
                 formatNumber(int(kMostArgNumber)) + ", not " + a.dump());
      // The JSON spelling picks the type: 2 is kept as an int, while 2.0 and 2.5 become floats.
      if (a.is_number_integer())
        v.arg = static_cast<int>(a.get<int64_t>());
      else if (a.is_number())
        v.arg = static_cast<float>(a.get<double>());
      else if (a.is_string())
        v.arg = a.get<std::string>();
      else
        ctx.fail("\"arg\" is a number or a string");
    }
  } else {
    // This must not return, because path is still null here and is dereferenced below.
    ctx.fail("an action needs \"show\", \"hide\", or \"target\" and \"call\"");
  }
  // All three forms share this step; path points at the value of "show", "hide" or "target".
  FieldCodec<ObjectRef>::read(v.target, *path, ctx);
}

std::string FieldCodec<UiAction>::print(const UiAction& v) {
  std::string where = printPath(v.target.get());
  switch (v.kind) {
    case UiAction::Kind::Show:
      return "show " + where;
    case UiAction::Kind::Hide:
      return "hide " + where;
    case UiAction::Kind::Call:
      break;
  }
  std::string arg = describeArg(v.arg);
  // The space is added only with an argument, so a call without one ends at the operation's name.
  return where + "." + v.operation + (arg.empty() ? "" : " " + arg);
}

}  // namespace eng
