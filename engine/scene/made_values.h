// Values that a scene file takes from a table the layers above keep, so that one list of things
// (every weapon, say) is written once and every scene that means all of them says so:
//
//   [..., {"made": NAME}, ...]      in a list: the made list NAME's elements, in its place
//   {"made": NAME, KEY: VALUE, ...}  in a map: the made map NAME's keys beside the map's own
//
// A maker turns its table into plain scene JSON (entries, paths, field values), which the
// loader then reads as if the file had said it, with the same typed fields and precise errors;
// a maker may start from a template the catalog reads (a page's layout, say), given by name,
// as long as that template's own made values do not read it again (the catalog refuses that).
//
// Contracts:
// - expand() replaces every "made" in a file's JSON once, as the file is read; what a maker
//   gives is not expanded again.
// - An unknown NAME, a NAME that is not a string, a list where a map is wanted (or the other
//   way round), and a key that both the made map and the file's map give fail the file with
//   the name and what was wrong.
// - The engine registers no makers: which names exist is the game's business.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

using Json = nlohmann::json;
class LoadContext;

class MadeValues {
 public:
  // Reads a template by name, failing the file that asked as any template reference would.
  using TemplateOf = std::function<const Json&(const std::string& name)>;
  using Maker = std::function<Json(const TemplateOf& templateOf)>;

  // A second maker under one name throws std::logic_error naming it.
  void add(const std::string& name, Maker make);

  void expand(Json& json, const TemplateOf& templateOf, LoadContext& ctx) const;

 private:
  Json made(const Json& name, const TemplateOf& templateOf, LoadContext& ctx) const;

  std::map<std::string, Maker> makers_;
};

}  // namespace eng
