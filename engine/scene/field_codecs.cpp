#include "engine/scene/field_codecs.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_catalog.h"

namespace eng {

void LoadContext::at(std::string object, std::string component, std::string field) {
  object_ = std::move(object);
  component_ = std::move(component);
  field_ = std::move(field);
}

void LoadContext::fail(const std::string& reason) const {
  std::string where = file_;
  if (!object_.empty()) where += ": object '" + object_ + "'";
  if (!component_.empty()) where += ": component '" + component_ + "'";
  if (!field_.empty()) where += ": field '" + field_ + "'";
  throw SceneError(where + ": " + reason);
}

void LoadContext::later(std::function<void(LoadContext&)> fix) {
  deferred_.push_back(
      {object_, component_, field_, bases_.empty() ? nullptr : bases_.back(), std::move(fix)});
}

void LoadContext::runDeferred() {
  for (size_t i = 0; i < deferred_.size(); ++i) {
    at(deferred_[i].object, deferred_[i].component, deferred_[i].field);
    base_ = deferred_[i].base;
    deferred_[i].fix(*this);
  }
  deferred_.clear();
  at({});
}

void LoadContext::requireTemplate(const std::string& name) {
  if (!templates_) return;
  try {
    templates_->checkTemplate(name);
  } catch (const SceneError& e) {
    fail("no usable template '" + name + "': " + e.what());
  }
}

SceneObject* LoadContext::resolve(const std::string& path) {
  SceneObject* found = nullptr;
  if ((path == "." || path.starts_with("./")) && base_) {
    found = base_;
    size_t start = 2;
    while (found && start <= path.size() && path != ".") {
      size_t slash = path.find('/', start);
      found = found->child(path.substr(start, slash == std::string::npos ? slash : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
  } else if (scene_) {
    found = scene_->find(path);
  }
  if (!found) fail("no object at path '" + path + "'");
  return found;
}

std::string printPath(const SceneObject* object) {
  return object ? object->path() : "none";
}

namespace {

float readFloat(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  return j.get<float>();
}

template <int N>
void readFloats(float* out, const Json& j, LoadContext& ctx, const char* what) {
  if (!j.is_array() || j.size() != N) ctx.fail(std::string("expected ") + what);
  for (int i = 0; i < N; ++i) out[i] = readFloat(j[i], ctx);
}

}  // namespace

void FieldCodec<int>::read(int& v, const Json& j, LoadContext& ctx) {
  if (!j.is_number_integer()) ctx.fail("expected an integer");
  v = j.get<int>();
}

void FieldCodec<float>::read(float& v, const Json& j, LoadContext& ctx) {
  v = readFloat(j, ctx);
}

void FieldCodec<bool>::read(bool& v, const Json& j, LoadContext& ctx) {
  if (!j.is_boolean()) ctx.fail("expected true or false");
  v = j.get<bool>();
}

void FieldCodec<std::string>::read(std::string& v, const Json& j, LoadContext& ctx) {
  if (!j.is_string()) ctx.fail("expected a string");
  v = j.get<std::string>();
}

void FieldCodec<Vec2>::read(Vec2& v, const Json& j, LoadContext& ctx) {
  readFloats<2>(&v.x, j, ctx, "[x, y]");
}

void FieldCodec<Vec3>::read(Vec3& v, const Json& j, LoadContext& ctx) {
  readFloats<3>(&v.x, j, ctx, "[x, y, z]");
}

void FieldCodec<Color>::read(Color& v, const Json& j, LoadContext& ctx) {
  if (j.is_array() && j.size() == 3) {
    readFloats<3>(&v.r, j, ctx, "[r, g, b] or [r, g, b, a]");
    v.a = 1;
    return;
  }
  readFloats<4>(&v.r, j, ctx, "[r, g, b] or [r, g, b, a]");
}

std::string FieldCodec<Color>::print(const Color& v) {
  return "(" + formatNumber(v.r) + ", " + formatNumber(v.g) + ", " + formatNumber(v.b) + ", " +
         formatNumber(v.a) + ")";
}

void FieldCodec<Rect>::read(Rect& v, const Json& j, LoadContext& ctx) {
  readFloats<4>(&v.x, j, ctx, "[x, y, width, height]");
}

void FieldCodec<Quat>::read(Quat& v, const Json& j, LoadContext& ctx) {
  Vec3 degrees;
  readFloats<3>(&degrees.x, j, ctx, "Euler angles [x, y, z] in degrees");
  v = quatFromEulerDegrees(degrees);
}

void FieldCodec<TemplateRef>::read(TemplateRef& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) ctx.fail("expected a template name");
  v.name = j.get<std::string>();
  if (v) ctx.requireTemplate(v.name);
}

void FieldCodec<ObjectRef>::read(ObjectRef& v, const Json& j, LoadContext& ctx) {
  std::optional<std::string> named = codec::path(j, ctx);
  if (!named) {
    v = {};
    return;
  }
  ctx.later([&v, path = *named](LoadContext& c) { v = ObjectRef(c.resolve(path)); });
}

namespace codec {

int integer(const Json& j, LoadContext& ctx) {
  if (!j.is_number_integer()) ctx.fail("expected an integer");
  return j.get<int>();
}

size_t arrayLength(const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.fail("expected an array");
  return j.size();
}

const Json& item(const Json& array, size_t index) {
  return array[index];
}

std::optional<std::string> path(const Json& j, LoadContext& ctx) {
  if (j.is_null()) return std::nullopt;
  if (!j.is_string()) ctx.fail("expected an object path or null");
  return j.get<std::string>();
}

}  // namespace codec

}  // namespace eng
