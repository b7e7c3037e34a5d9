#include "engine/scene/scene_catalog.h"

#include <set>

#include "engine/scene/field_codecs.h"
#include "engine/scene/load_context.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

std::string templateFile(const std::string& name) {
  return "scenes/templates/" + name + ".json";
}

const std::set<std::string> kEntryKeys = {"name",  "tag",        "active",   "position", "rotation",
                                          "scale", "components", "children", "template"};

}  // namespace

SceneCatalog::SceneCatalog(DataReader data, const TypeRegistry& types)
    : data_(std::move(data)), types_(types) {
  const std::string file = "scenes/scenes.json";
  LoadContext ctx(nullptr, data_.locate(file));
  Json list = readJson(file, ctx);
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
    ctx.fail("expected {\"scenes\": [NAME, ...]}");
  for (const Json& n : list["scenes"]) {
    if (!n.is_string()) ctx.fail("scene names are strings");
    names_.push_back(n.get<std::string>());
  }
}

int SceneCatalog::number(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

void SceneCatalog::populate(Scene& scene) {
  const std::string file = "scenes/" + scene.name() + ".json";
  LoadContext ctx(&scene, data_.locate(file), this);
  guarded(ctx, [&] {
    Json objects = readJson(file, ctx);
    if (!objects.is_object() || !objects.contains("objects") || !objects["objects"].is_array())
      ctx.fail("expected {\"objects\": [...]}");
    for (const Json& entry : objects["objects"]) build(scene, entry, nullptr, ctx);
    ctx.runDeferred();
  });
}

SceneObject* SceneCatalog::instantiate(Scene& scene, const std::string& templateName) {
  LoadContext ctx(&scene, data_.locate(templateFile(templateName)), this);
  SceneObject* root = nullptr;
  guarded(ctx, [&] {
    root = build(scene, Json{{"template", templateName}}, nullptr, ctx);
    ctx.runDeferred();
  });
  return root;
}

void SceneCatalog::checkTemplate(const std::string& name) {
  if (usable_.count(name)) return;
  LoadContext ctx(nullptr, data_.locate(templateFile(name)));
  guarded(ctx, [&] { expand(templateJson(name), ctx, 0); });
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
  return templates_[name] = readJson(templateFile(name), ctx);
}

Json SceneCatalog::readJson(const std::string& relative, LoadContext& ctx) const {
  std::string text;
  try {
    text = data_.read(relative);
  } catch (const DataError& e) {
    ctx.fail(e.reason());
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    ctx.fail(std::string("not valid JSON: ") + e.what());
  }
}

// Resolves "template" into one plain entry.
Json SceneCatalog::expand(const Json& entry, LoadContext& ctx, int depth) {
  if (!entry.is_object()) ctx.fail("an object entry must be a JSON object");
  if (!entry.contains("template")) return entry;
  if (depth > 8) ctx.fail("templates nest too deep");
  if (!entry["template"].is_string()) ctx.fail("\"template\" names a template");
  Json merged = expand(templateJson(entry["template"].get<std::string>()), ctx, depth + 1);
  for (auto& [key, value] : entry.items()) {
    if (key == "template") continue;
    if (key == "components") {
      for (const Json& c : value) {
        Json* target = nullptr;
        for (Json& mine : merged["components"])
          if (mine.value("type", "") == c.value("type", "")) target = &mine;
        if (target)
          target->update(c);
        else
          merged["components"].push_back(c);
      }
    } else if (key == "children") {
      for (const Json& c : value) merged["children"].push_back(c);
    } else {
      merged[key] = value;
    }
  }
  return merged;
}

SceneObject* SceneCatalog::build(Scene& scene, const Json& raw, SceneObject* parent,
                                 LoadContext& ctx) {
  Json entry = expand(raw, ctx, 0);
  for (auto& [key, value] : entry.items())
    if (!kEntryKeys.count(key)) ctx.fail("unknown key '" + key + "'");
  std::string name = entry.value("name", std::string());
  if (name.empty()) ctx.fail("an object needs a name");
  SceneObject* object = scene.create(name, parent);
  bool instance = raw.is_object() && raw.contains("template");
  if (instance) ctx.enterTemplate(object);
  ctx.at(object->path());
  if (entry.contains("tag")) FieldCodec<std::string>::read(object->tag_, entry["tag"], ctx);
  if (entry.contains("active")) FieldCodec<bool>::read(object->activeSelf_, entry["active"], ctx);
  Placement& p = object->local();
  if (entry.contains("position")) FieldCodec<Vec3>::read(p.position, entry["position"], ctx);
  if (entry.contains("rotation")) FieldCodec<Quat>::read(p.rotation, entry["rotation"], ctx);
  if (entry.contains("scale")) FieldCodec<Vec3>::read(p.scale, entry["scale"], ctx);
  if (entry.contains("components")) {
    if (!entry["components"].is_array()) ctx.fail("\"components\" must be an array");
    for (const Json& c : entry["components"]) readComponent(*object, c, ctx);
  }
  if (entry.contains("children")) {
    if (!entry["children"].is_array()) ctx.fail("\"children\" must be an array");
    for (const Json& c : entry["children"]) build(scene, c, object, ctx);
  }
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
  Component* component = object.add(*type);
  for (auto& [key, value] : json.items()) {
    if (key == "type") continue;
    ctx.at(object.path(), typeName, key);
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
  ctx.at(object.path());
}

}  // namespace eng
