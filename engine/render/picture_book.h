// Pictures made in code, by name: the game writes a recipe for each picture its scenes name
// (a ScreenImage's "texture"), and the renderer makes a picture when it is first drawn, and
// again after low memory let it go.
//
//   add    a recipe under a name; a name given twice is refused (std::invalid_argument), so
//          one picture never hides another
//   make   the picture of a name, made afresh each call; nothing for a name without a recipe
//   names  every name with a recipe, in order
//
// A recipe must give the same picture every time it runs.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/canvas.h"

namespace eng {

class PictureBook {
 public:
  using Recipe = std::function<Image()>;

  void add(const std::string& name, Recipe recipe);
  std::optional<Image> make(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Recipe> recipes_;
};

}  // namespace eng
