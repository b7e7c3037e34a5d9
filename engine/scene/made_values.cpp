/*
 * Swaps each {"made": NAME} in a file's JSON for what the maker registered under NAME returns.
 * expand() walks the JSON depth first and asks made() for each name it meets; made() runs the
 * maker and turns its exceptions into load failures through the LoadContext. A maker has to be
 * added before a file that names it is expanded.
 */
#include "engine/scene/made_values.h"

#include <stdexcept>

#include "engine/scene/load_context.h"
#include "engine/scene/reflect.h"

namespace eng {
namespace {

// Exactly one key counts as a splice. An element such as {"made": "x", "hp": 3} has two, so it
// stays one element of the list and goes through the map branch of expand().
bool isSplice(const Json& element) {
  return element.is_object() && element.size() == 1 && element.contains("made");
}

}  // namespace

void MadeValues::add(const std::string& name, Maker make) {
  if (!makers_.emplace(name, std::move(make)).second)
    throw std::logic_error("a made value is named '" + name + "' twice");
}

Json MadeValues::made(const Json& name, const TemplateOf& templateOf, LoadContext& ctx) const {
  if (!name.is_string()) ctx.fail("\"made\" takes the name of a made value, not " + name.dump());
  auto maker = makers_.find(name.get<std::string>());
  if (maker == makers_.end()) ctx.fail("no made value '" + name.get<std::string>() + "'");
  try {
    return maker->second(templateOf);
  } catch (const SceneError& e) {
    // A failure inside the maker, or in a template it reads, is raised again with the made value's
    // name in front, so the message leads back to the file's entry.
    ctx.fail("made value '" + maker->first + "': " + e.what());
  } catch (const Json::exception& e) {
    ctx.fail("made value '" + maker->first + "': " + e.what());
  }
}

void MadeValues::expand(Json& json, const TemplateOf& templateOf, LoadContext& ctx) const {
  if (json.is_array()) {
    bool splices = false;
    for (Json& element : json) {
      if (isSplice(element))
        splices = true;
      else
        expand(element, templateOf, ctx);
    }
    if (!splices) return;
    // The list is rebuilt because a splice can change its length: if NAME gives [8, 9], [1,
    // {"made": NAME}, 2] becomes [1, 8, 9, 2]. A maker that gives an empty list just drops the
    // element.
    Json whole = Json::array();
    for (Json& element : json) {
      if (!isSplice(element)) {
        whole.push_back(std::move(element));
        continue;
      }
      Json list = made(element["made"], templateOf, ctx);
      if (!list.is_array())
        ctx.fail("made value '" + element["made"].get<std::string>() + "' is not a list");
      for (Json& item : list) whole.push_back(std::move(item));
    }
    json = std::move(whole);
    return;
  }
  if (!json.is_object()) return;
  // Nested values are expanded before the made map is merged, which keeps the maker's own values
  // out of this walk.
  for (auto& [key, value] : json.items())
    if (key != "made") expand(value, templateOf, ctx);
  auto name = json.find("made");
  if (name == json.end()) return;
  Json map = made(*name, templateOf, ctx);
  // The name is copied into the text here because the erase below invalidates the iterator, and
  // later errors still need it.
  std::string what = "made value '" + name->get<std::string>() + "'";
  if (!map.is_object()) ctx.fail(what + " is not a map");
  json.erase(name);
  for (auto& [key, value] : map.items()) {
    if (json.contains(key)) ctx.fail(what + " gives \"" + key + "\", which the file gives too");
    json[key] = std::move(value);
  }
}

}  // namespace eng
