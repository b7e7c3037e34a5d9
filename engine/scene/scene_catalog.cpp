#include "engine/scene/scene_catalog.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <type_traits>

#include "engine/scene/field_codecs.h"
#include "engine/scene/load_context.h"
#include "engine/scene/made_values.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

std::string templateFile(const std::string& name) {
  return "scenes/templates/" + name + ".json";
}

const std::set<std::string> kEntryKeys = {"name",     "tag",       "active",     "position",
                                          "rotation", "scale",     "components", "children",
                                          "template", "overrides", "before",     "after"};
// What an override may change in an object inside an instance: never its name or its template,
// which are what the instance's other parts and paths rely on, nor its place among its siblings.
const std::set<std::string> kOverrideKeys = {"tag",   "active",     "position", "rotation",
                                             "scale", "components", "children", "removed"};

// Thrown by the parser's callback when a file nests deeper than the loader takes.
struct NestedTooDeep {};

// Parses `text`, refusing it at the first array or object past kMaxJsonDepth, so that nothing
// downstream (copies, comparisons, the parser's own stack) ever meets a deeper value. Says in
// `namesMade` whether any map has the key "made", so that a file without one is not walked
// for them.
Json parseBounded(const std::string& text, bool& namesMade) {
  namesMade = false;
  return Json::parse(text, [&namesMade](int depth, Json::parse_event_t event, Json& parsed) {
    bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= SceneCatalog::kMaxJsonDepth) throw NestedTooDeep{};
    if (event == Json::parse_event_t::key && parsed.get_ref<const std::string&>() == "made")
      namesMade = true;
    return true;
  });
}

std::string pathUnder(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Names the entry at `index` among the file's entries or, under `parent`, its children, until its
// own name is read.
std::string placeOf(const std::string& parent, size_t index) {
  return (parent.empty() ? "entry " : "child ") + std::to_string(index + 1);
}

// Names the entry `raw` by its own name where it has one, else by its place.
void atEntry(const std::string& parent, const Json& raw, const std::string& place,
             LoadContext& ctx) {
  ctx.atEntry(parent, place);
  if (raw.is_object())
    if (auto own = raw.find("name"); own != raw.end() && own->is_string() && !own->empty())
      ctx.at(pathUnder(parent, own->get<std::string>()));
}

// The last layer's value for `key`, or null when no layer has it.
const Json* latest(const std::vector<const Json*>& layers, const char* key) {
  // Layers run from the first template to the entry, so the search starts at the entry: with "tag"
  // set to "a" in a template and "b" in the entry, "b" wins. A key holding a JSON null still
  // counts as found.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    if (auto it = (*layer)->find(key); it != (*layer)->end()) return &*it;
  return nullptr;
}

// Fails on the first key that no layer may have, saying which template it came from.
void refuseUnknownKeys(const std::vector<const Json*>& layers, LoadContext& ctx) {
  for (size_t i = layers.size(); i-- > 0;)
    for (auto& [key, value] : layers[i]->items()) {
      bool own = i + 1 == layers.size();
      std::string from =
          own ? "" : " in template '" + (*layers[i + 1])["template"].get<std::string>() + "'";
      if (!own && (key == "before" || key == "after"))
        ctx.fail("'" + key + "'" + from + ": the entry that uses a template places it");
      if (kEntryKeys.count(key)) continue;
      ctx.fail("unknown key '" + key + "'" + from);
    }
}

// A malformed component gives null instead of failing here, so merging just appends it and
// readComponent() refuses it.
const std::string* typeOf(const Json& component) {
  if (!component.is_object()) return nullptr;
  auto type = component.find("type");
  return type != component.end() && type->is_string() ? type->get_ptr<const std::string*>()
                                                      : nullptr;
}

// The last of `merged` with the type of `component`, or null.
Json* sameType(Json& merged, const Json& component) {
  const std::string* wanted = typeOf(component);
  Json* found = nullptr;
  if (wanted)
    for (Json& mine : merged)
      if (const std::string* type = typeOf(mine); type && *type == *wanted) found = &mine;
  return found;
}

// The first layer's components as they are; each later layer's component updates the one of its
// type field by field, or is added. Only components are copied, never children.
Json mergedComponents(const std::vector<const Json*>& layers, LoadContext& ctx) {
  Json merged = Json::array();
  for (const Json* layer : layers) {
    auto components = layer->find("components");
    if (components == layer->end()) continue;
    if (!components->is_array()) ctx.fail("\"components\" must be an array");
    for (const Json& c : *components) {
      // The first layer skips the lookup, so a template may carry two components of one type; a
      // later layer's component then updates the last of them.
      Json* target = layer == layers.front() ? nullptr : sameType(merged, c);
      // update() replaces whole values key by key: {"type": "T", "x": 1, "y": 2} updated with
      // {"type": "T", "y": 5} keeps x at 1 and sets y to 5. A list or object held in a field is
      // replaced, not merged.
      if (target)
        target->update(c);
      else
        merged.push_back(c);
    }
  }
  return merged;
}

// Every layer's children where they are kept, the first template's first.
std::vector<const Json*> childrenOf(const std::vector<const Json*>& layers, LoadContext& ctx) {
  std::vector<const Json*> children;
  for (const Json* layer : layers) {
    auto list = layer->find("children");
    if (list == layer->end()) continue;
    if (!list->is_array()) ctx.fail("\"children\" must be an array");
    // Children add up and are not matched by name: two from a template and one from the entry make
    // three.
    for (const Json& child : *list) children.push_back(&child);
  }
  return children;
}

// The types of every component the layers give, for an override that must name one of them.
std::set<std::string> componentTypes(const std::vector<const Json*>& layers) {
  std::set<std::string> types;
  for (const Json* layer : layers)
    if (auto list = layer->find("components"); list != layer->end() && list->is_array())
      for (const Json& c : *list)
        if (const std::string* type = typeOf(c)) types.insert(*type);
  return types;
}

}  // namespace

// The "overrides" of the instances being read, innermost last. Each maps the path of an object
// inside its instance ("Hud/Ammo", from the instance's root) to an entry's keys for it.
struct SceneCatalog::Overrides {
  struct Scope {
    const SceneObject* owner;
    std::string root;  // the owner's path and "/", which every path inside it starts with
    const Json* byPath;
    std::string from;  // "template 'X'" or "the entry", for messages
    std::set<std::string> used;
  };
  std::vector<Scope> scopes;
};

// The entry's overrides go in first and its templates' after them, so that overridesOf, reading
// the scopes from the innermost out, takes a template's word before that of the entry using it.
void SceneCatalog::openOverrides(const SceneObject& owner, const std::vector<const Json*>& layers,
                                 Overrides& overrides, LoadContext& ctx) {
  for (size_t i = layers.size(); i-- > 0;) {
    auto byPath = layers[i]->find("overrides");
    if (byPath == layers[i]->end()) continue;
    if (!byPath->is_object()) ctx.fail("\"overrides\" maps paths inside the instance to entries");
    std::string from = i + 1 < layers.size()
                           ? "template '" + (*layers[i + 1])["template"].get<std::string>() + "'"
                           : "the entry";
    overrides.scopes.push_back({&owner, owner.path() + "/", &*byPath, from, {}});
  }
}

// Fails on the first override of `owner` that met no object inside it.
void SceneCatalog::closeOverrides(const SceneObject& owner, Overrides& overrides,
                                  LoadContext& ctx) {
  ctx.at(owner.path());
  while (!overrides.scopes.empty() && overrides.scopes.back().owner == &owner) {
    const Overrides::Scope& scope = overrides.scopes.back();
    for (auto& [path, entry] : scope.byPath->items())
      if (!scope.used.count(path))
        ctx.fail("override in " + scope.from + ": no object '" + path + "' inside the instance");
    overrides.scopes.pop_back();
  }
}

// What the instances around the object at `path` say of it, the outermost last so that it wins;
// refuses an override that changes what it may not or names a component that `layers`, the
// object's own, do not give it.
std::vector<const Json*> SceneCatalog::overridesOf(const std::string& path,
                                                   const std::vector<const Json*>& layers,
                                                   Overrides& overrides, LoadContext& ctx) {
  std::vector<const Json*> changes;
  for (auto scope = overrides.scopes.rbegin(); scope != overrides.scopes.rend(); ++scope) {
    if (!path.starts_with(scope->root)) continue;
    std::string inside = path.substr(scope->root.size());
    auto entry = scope->byPath->find(inside);
    if (entry == scope->byPath->end()) continue;
    scope->used.insert(inside);
    std::string what = "override of '" + inside + "' in " + scope->from;
    if (!entry->is_object()) ctx.fail(what + " must be a JSON object");
    for (auto& [key, value] : entry->items())
      if (!kOverrideKeys.count(key)) ctx.fail(what + ": it may not change '" + key + "'");
    if (entry->contains("removed") && entry->size() > 1)
      ctx.fail(what + ": an object it removes takes no other change");
    if (auto list = entry->find("components"); list != entry->end() && list->is_array()) {
      const std::set<std::string> types = componentTypes(layers);
      for (const Json& c : *list) {
        const std::string* type = typeOf(c);
        if (!type) ctx.fail(what + ": a component needs a \"type\"");
        if (!types.count(*type)) ctx.fail(what + ": the object has no component '" + *type + "'");
      }
    }
    changes.push_back(&*entry);
  }
  return changes;
}

bool SceneCatalog::removedBy(const std::vector<const Json*>& changes, const std::string& path,
                             LoadContext& ctx) {
  bool removed = false;
  if (const Json* said = latest(changes, "removed")) {
    ctx.at(path, {}, "removed");
    FieldCodec<bool>::read(removed, *said, ctx);
  }
  return removed;
}

// The order in which `entries`, the children of the object at `parent` (or the file's entries
// when it is empty), are built, by their index: as they are given, then each that names a
// sibling to go "before" or "after" moved next to it, in turn. A sibling's name that two of them
// share is refused, since either could be meant.
std::vector<size_t> SceneCatalog::placed(const std::string& parent,
                                         const std::vector<const Json*>& entries,
                                         LoadContext& ctx) {
  struct Entry {
    size_t index;
    std::string name;
    const Json* before;
    const Json* after;
  };
  auto keyOf = [](const Json& entry, const char* key) -> const Json* {
    auto it = entry.is_object() ? entry.find(key) : entry.end();
    return it != entry.end() ? &*it : nullptr;
  };
  std::vector<size_t> indices(entries.size());
  std::iota(indices.begin(), indices.end(), 0);
  if (std::none_of(entries.begin(), entries.end(), [&](const Json* entry) {
        return keyOf(*entry, "before") || keyOf(*entry, "after");
      }))
    return indices;

  std::vector<Entry> order;
  for (size_t i = 0; i < entries.size(); ++i) {
    atEntry(parent, *entries[i], placeOf(parent, i), ctx);
    const Json* name = latest(layersOf(*entries[i], ctx), "name");
    order.push_back({i, name && name->is_string() ? name->get<std::string>() : std::string(),
                     keyOf(*entries[i], "before"), keyOf(*entries[i], "after")});
  }
  for (const Entry& moving : std::vector<Entry>(order)) {
    // One with no name stays where it is listed, for build() to refuse by its place.
    if ((!moving.before && !moving.after) || moving.name.empty()) continue;
    ctx.at(pathUnder(parent, moving.name));
    if (moving.before && moving.after)
      ctx.fail("it goes \"before\" or \"after\" a sibling, not both");
    const char* side = moving.before ? "before" : "after";
    const Json& anchor = moving.before ? *moving.before : *moving.after;
    if (!anchor.is_string()) ctx.fail(std::string("\"") + side + "\" names a sibling");
    order.erase(std::find_if(order.begin(), order.end(),
                             [&](const Entry& e) { return e.index == moving.index; }));
    auto named = [&](const Entry& e) { return e.name == anchor.get<std::string>(); };
    auto sibling = std::find_if(order.begin(), order.end(), named);
    if (sibling == order.end())
      ctx.fail("no sibling '" + anchor.get<std::string>() + "' to go " + side);
    if (std::count_if(order.begin(), order.end(), named) > 1)
      ctx.fail("more than one sibling '" + anchor.get<std::string>() + "' to go " + side);
    order.insert(moving.before ? sibling : sibling + 1, moving);
  }
  for (size_t i = 0; i < order.size(); ++i) indices[i] = order[i].index;
  return indices;
}

SceneCatalog::SceneCatalog(DataReader data, const TypeRegistry& types)
    : data_(std::move(data)), types_(types) {
  const std::string file = "scenes/scenes.json";
  LoadContext ctx(nullptr, data_.locate(file));
  Json list = readJson(file, ctx);
  // Kinds are checked by hand because this read does not run inside guarded().
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
    ctx.fail("expected {\"scenes\": [NAME, ...]}");
  for (const Json& n : list["scenes"]) {
    if (!n.is_string()) ctx.fail("scene names are strings");
    names_.push_back(n.get<std::string>());
  }
}

int SceneCatalog::number(const std::string& name) const {
  // If a name is listed twice, its first index is the answer.
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

void SceneCatalog::populate(Scene& scene) {
  const std::string file = "scenes/" + scene.name() + ".json";
  LoadContext ctx(&scene, data_.locate(file), this);
  guarded(ctx, [&] {
    Json objects = readMade(file, ctx);
    if (!objects.is_object() || !objects.contains("objects") || !objects["objects"].is_array())
      ctx.fail("expected {\"objects\": [...]}");
    std::vector<const Json*> entries;
    for (const Json& entry : objects["objects"]) entries.push_back(&entry);
    Overrides overrides;
    for (size_t i : placed("", entries, ctx))
      build(scene, *entries[i], nullptr, 0, placeOf("", i), overrides, ctx);
    ctx.runDeferred();
  });
}

SceneObject* SceneCatalog::instantiate(Scene& scene, const std::string& templateName) {
  LoadContext ctx(&scene, data_.locate(templateFile(templateName)), this);
  SceneObject* root = nullptr;
  guarded(ctx, [&] {
    templateJson(templateName);  // a file that cannot be read is told as itself
    Overrides overrides;
    root = build(scene, Json{{"template", templateName}}, nullptr, 0, "its entry", overrides, ctx);
    ctx.runDeferred();
  });
  return root;
}

void SceneCatalog::checkTemplate(const std::string& name) {
  // Successes alone are remembered; a template that failed is checked again on the next call.
  if (usable_.count(name)) return;
  LoadContext ctx(nullptr, data_.locate(templateFile(name)));
  // Follows the chain of templates and no more: keys, components and children are first examined
  // when an instance is built.
  guarded(ctx, [&] { layersOf(templateJson(name), ctx); });
  usable_.insert(name);
}

// A value of the wrong JSON kind where the loader reads one directly (a name that is a list,
// say) surfaces as the JSON library's error; it becomes a SceneError that says where.
void SceneCatalog::guarded(LoadContext& ctx, const std::function<void()>& read) {
  try {
    read();
  } catch (const Json::exception& e) {
    ctx.fail(e.what());
  }
}

const Json& SceneCatalog::templateJson(const std::string& name) {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second;
  LoadContext ctx(nullptr, data_.locate(templateFile(name)));
  // A maker may read a template; one that this template's own made values call would read it
  // again without end.
  if (!reading_.insert(name).second) ctx.fail("a made value in it reads it again");
  Json json;
  try {
    json = readMade(templateFile(name), ctx);
  } catch (...) {
    reading_.erase(name);
    throw;
  }
  reading_.erase(name);
  return templates_[name] = std::move(json);
}

Json SceneCatalog::readJson(const std::string& relative, LoadContext& ctx, bool* namesMade) const {
  bool made = false;
  if (!namesMade) namesMade = &made;
  std::string text;
  try {
    text = data_.read(relative);
  } catch (const DataError& e) {
    ctx.fail(e.reason());
  }
  try {
    return parseBounded(text, *namesMade);
  } catch (const Json::parse_error& e) {
    ctx.fail(std::string("not valid JSON: ") + e.what());
  } catch (const NestedTooDeep&) {
    ctx.fail("arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
}

Json SceneCatalog::readMade(const std::string& relative, LoadContext& ctx) {
  bool namesMade = false;
  Json json = readJson(relative, ctx, &namesMade);
  if (!namesMade) return json;
  types_.made().expand(
      json, [this](const std::string& name) -> const Json& { return templateJson(name); }, ctx);
  return json;
}

std::vector<const Json*> SceneCatalog::layersOf(const Json& entry, LoadContext& ctx) {
  std::vector<const Json*> layers;
  for (const Json* layer = &entry;;) {
    if (!layer->is_object()) ctx.fail("an object entry must be a JSON object");
    layers.push_back(layer);
    auto name = layer->find("template");
    if (name == layer->end()) break;
    // The entry plus nine templates make ten layers; if the tenth names another template, 10 > 9
    // fails. This also ends a chain that loops back on itself.
    if (layers.size() > kMaxTemplateChain) ctx.fail("templates nest too deep");
    if (!name->is_string()) ctx.fail("\"template\" names a template");
    try {
      layer = &templateJson(name->get<std::string>());
    } catch (const SceneError& e) {
      // Wrapped so that the message names the entry that asked for the template as well as what is
      // wrong with it.
      ctx.fail("no usable template '" + name->get<std::string>() + "': " + e.what());
    }
  }
  std::reverse(layers.begin(), layers.end());
  return layers;
}

SceneObject* SceneCatalog::build(Scene& scene, const Json& raw, SceneObject* parent, int depth,
                                 const std::string& place, Overrides& overrides, LoadContext& ctx) {
  const std::string parentPath = parent ? parent->path() : std::string();
  atEntry(parentPath, raw, place, ctx);
  if (depth >= kMaxObjectDepth)
    ctx.fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  std::vector<const Json*> layers = layersOf(raw, ctx);
  const Json* nameValue = latest(layers, "name");
  if (nameValue && !nameValue->is_string()) ctx.fail("an object's name is a string");
  std::string name = nameValue ? nameValue->get<std::string>() : std::string();
  if (name.empty()) ctx.fail("an object needs a name");
  const std::string path = pathUnder(parentPath, name);
  ctx.at(path);
  refuseUnknownKeys(layers, ctx);
  std::vector<const Json*> changes = overridesOf(path, layers, overrides, ctx);
  if (removedBy(changes, path, ctx)) return nullptr;

  SceneObject* object = scene.create(name, parent);
  openOverrides(*object, layers, overrides, ctx);
  layers.insert(layers.end(), changes.begin(), changes.end());
  bool instance = raw.contains("template");
  if (instance) ctx.enterTemplate(object);
  auto readKey = [&](const char* key, auto& value) {
    if (const Json* json = latest(layers, key)) {
      ctx.at(object->path(), {}, key);
      FieldCodec<std::remove_reference_t<decltype(value)>>::read(value, *json, ctx);
    }
  };
  readKey("tag", object->tag_);
  readKey("active", object->activeSelf_);
  readKey("position", object->local().position);
  readKey("rotation", object->local().rotation);
  readKey("scale", object->local().scale);
  ctx.at(object->path());
  for (const Json& c : mergedComponents(layers, ctx)) readComponent(*object, c, ctx);
  std::vector<const Json*> children = childrenOf(layers, ctx);
  for (size_t i : placed(path, children, ctx))
    build(scene, *children[i], object, depth + 1, placeOf(path, i), overrides, ctx);
  closeOverrides(*object, overrides, ctx);
  if (instance) ctx.leaveTemplate();
  return object;
}

void SceneCatalog::readComponent(SceneObject& object, const Json& json, LoadContext& ctx) {
  ctx.at(object.path());
  if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
    ctx.fail("a component needs a \"type\"");
  std::string typeName = json["type"].get<std::string>();
  const TypeInfo* type = types_.find(typeName);
  if (!type) ctx.fail("unknown component type '" + typeName + "'");
  // Added before its fields are read, since they are written straight into it.
  Component* component = object.add(*type);
  for (auto& [key, value] : json.items()) {
    if (key == "type") continue;
    ctx.at(object.path(), typeName, key);
    // Handled ahead of the type's own fields, so "enabled" is never looked up among them.
    if (key == "enabled") {
      bool enabled = true;
      FieldCodec<bool>::read(enabled, value, ctx);
      component->setEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type->field(key);
    if (!field) ctx.fail("unknown field");
    field->read(*component, value, ctx);
  }
  // Clears the field from the context, so that a later failure in this object is not blamed on it.
  ctx.at(object.path());
}

}  // namespace eng
