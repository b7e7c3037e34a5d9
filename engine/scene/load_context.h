// Where the loader stands while it reads a scene file, and what it must do once every object of
// the file exists.
//
// The loader and the field readers that look into the scene (references, templates) use it; a
// component's description names it only as the readers' last parameter, so it need not
// include this header.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Scene;
class SceneObject;
class SceneCatalog;

class LoadContext {
 public:
  // `scene` is null while reading files that belong to no scene (the scene list, templates);
  // `templates`, when given, is asked about every template name the file gives.
  LoadContext(Scene* scene, std::string file, SceneCatalog* templates = nullptr)
      : scene_(scene), templates_(templates), file_(std::move(file)) {}

  const std::string& file() const { return file_; }

  // Where the loader is, for error messages.
  void at(std::string object, std::string component = {}, std::string field = {});
  // An entry whose name is not known yet, told by its place: "entry 3" of the file, or
  // "child 2" of the object `parent`.
  void atEntry(std::string parent, std::string entry);
  // Throws SceneError naming the file, the object, the component and the field. Each part is
  // cut to 500 bytes, so a huge bad value or name cannot make a huge message.
  [[noreturn]] void fail(const std::string& reason) const;

  // Runs `fix` once every object of the file exists, with the current location kept for errors.
  void later(std::function<void(LoadContext&)> fix);
  void runDeferred();

  // The object at `path`, from the scene root; "./A/B" starts at the root of the template
  // instance being read, so a template's parts can name each other. Fails the load if none.
  SceneObject* resolve(const std::string& path);
  // While a template instance is being read, its root is where "./" paths start.
  void enterTemplate(SceneObject* root) { bases_.push_back(root); }
  void leaveTemplate() { bases_.pop_back(); }
  // Fails the load, saying why, unless `name` is a template that can be read.
  void requireTemplate(const std::string& name);

 private:
  struct Deferred {
    std::string object, component, field;
    SceneObject* base;
    std::function<void(LoadContext&)> fix;
  };
  Scene* scene_;
  SceneCatalog* templates_;
  std::string file_;
  std::string object_, entry_, component_, field_;
  std::vector<Deferred> deferred_;
  std::vector<SceneObject*> bases_;
  SceneObject* base_ = nullptr;
};

}  // namespace eng
