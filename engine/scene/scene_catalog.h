// The scene files: the numbered scene list, each scene's objects, and the templates, read
// through the data reader under its root.
//
//   scenes/scenes.json          {"scenes": ["splash", "MainMenu", ...]}; a scene's number is
//                               its index
//   scenes/NAME.json            {"objects": [ENTRY, ...]}
//   scenes/templates/NAME.json  one ENTRY, instanced by code or by an entry's "template"
//
// An ENTRY is an object:
//   "name", "tag"                      strings
//   "active"                           bool, default true
//   "position", "rotation", "scale"    [x, y, z]; rotation as Euler angles in degrees
//   "components"                       [{"type": TYPE, "enabled": bool, FIELD: VALUE, ...}]
//   "children"                         [ENTRY, ...]
//   "template"                         NAME: start from that template; the entry's own keys win,
//                                      its components merge field by field into the template's
//                                      component of the same type, its children are added
//   "before", "after"                  NAME of a sibling: the entry is built next to it rather
//                                      than where it is listed (a child added to an instance
//                                      among the template's own); a template's root takes
//                                      neither, since the entry that uses it places it
//   "overrides"                        {PATH: OVERRIDE, ...}: what the entry changes in objects
//                                      inside it, PATH from the entry ("Hud/Ammo"); an OVERRIDE
//                                      takes "tag", "active", "position", "rotation", "scale",
//                                      "components" (merged into the object's own, by type),
//                                      "children" (added, placed as above) or, alone,
//                                      "removed": true (the object and what is below it are not
//                                      built). The outermost instance's word wins.
//
// Any list or map in a scene file or a template may take values the game makes from its tables
// ({"made": NAME}, engine/scene/made_values.h, registered with the types); the file is read as if
// it said them.
//
// Anything unknown (a key, a type, a field, an object path, a template named by a field, an
// overridden path, a component the overridden object does not have, or a sibling to be placed
// by that no sibling or more than one has as its name) refuses the file with a SceneError that
// names the file, the object and the field; an entry whose name cannot be read is named by its
// place ("entry 3", "object 'Box': child 2"). So is a template whose made values would read
// that template again.
//
// Limits, far above what the game's own scenes use (their JSON nests 13 deep, their objects 4
// with template parts):
//   kMaxJsonDepth      arrays and objects in a file nest at most 100 deep; the parser stops
//                      at the first level past that, so no deeper value is ever built
//   kMaxObjectDepth    objects nest at most 32 deep below the scene root, template parts
//                      included
//   kMaxTemplateChain  an entry starts from at most 9 templates in a chain (a template that
//                      starts from a template, ...)
// A template's entries are read where they are kept, never copied per level of nesting.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_reader.h"
#include "engine/scene/reflect.h"

namespace eng {

class Scene;
class SceneObject;
class LoadContext;

class SceneCatalog {
 public:
  static constexpr int kMaxJsonDepth = 100;
  static constexpr int kMaxObjectDepth = 32;
  static constexpr int kMaxTemplateChain = 9;

  // Reads the scene list at once; throws SceneError naming the file when it cannot. `types`
  // are the component types its files may name; they outlive the catalog.
  SceneCatalog(DataReader data, const TypeRegistry& types);

  const TypeRegistry& types() const { return types_; }

  int count() const { return static_cast<int>(names_.size()); }
  // -1 when the list has no such scene.
  int number(const std::string& name) const;
  const std::string& name(int number) const { return names_.at(number); }

  // Fills an empty scene from its file; the scene is not live yet.
  void populate(Scene& scene);
  // A new object from a template, not yet running; its parts refer to each other with "./".
  SceneObject* instantiate(Scene& scene, const std::string& templateName);
  // Throws SceneError naming the template's file unless the template reads as an entry, with
  // the templates it starts from. What it reads is kept for instancing.
  void checkTemplate(const std::string& name);

 private:
  struct Overrides;
  static void guarded(LoadContext& ctx, const std::function<void()>& read);
  const Json& templateJson(const std::string& name);
  // The entry and the templates it starts from, the first template first and the entry last.
  std::vector<const Json*> layersOf(const Json& entry, LoadContext& ctx);
  // `depth` counts the objects above this one; `place` names the entry until its name is read.
  // Null when an instance around it removes it.
  SceneObject* build(Scene& scene, const Json& entry, SceneObject* parent, int depth,
                     const std::string& place, Overrides& overrides, LoadContext& ctx);
  static void openOverrides(const SceneObject& owner, const std::vector<const Json*>& layers,
                            Overrides& overrides, LoadContext& ctx);
  static void closeOverrides(const SceneObject& owner, Overrides& overrides, LoadContext& ctx);
  static std::vector<const Json*> overridesOf(const std::string& path,
                                              const std::vector<const Json*>& layers,
                                              Overrides& overrides, LoadContext& ctx);
  // Whether what the instances around the object at `path` say of it removes it.
  static bool removedBy(const std::vector<const Json*>& changes, const std::string& path,
                        LoadContext& ctx);
  std::vector<size_t> placed(const std::string& parent, const std::vector<const Json*>& entries,
                             LoadContext& ctx);
  void readComponent(SceneObject& object, const Json& json, LoadContext& ctx);

  // `namesMade`, when given, says whether the file has any "made" key.
  Json readJson(const std::string& relative, LoadContext& ctx, bool* namesMade = nullptr) const;
  // A scene's or a template's JSON with its made values in place.
  Json readMade(const std::string& relative, LoadContext& ctx);

  DataReader data_;
  const TypeRegistry& types_;
  std::vector<std::string> names_;
  std::map<std::string, Json> templates_;
  std::set<std::string> reading_;  // templates whose made values are being made
  std::set<std::string> usable_;   // templates checkTemplate found whole
};

}  // namespace eng
