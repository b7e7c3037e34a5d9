// Things the game makes in code, by name: the game writes a recipe for each, and a backend makes
// one when it is first needed, and again after low memory let it go. The engine's two books:
// pictures (engine/render/picture_book.h) and sounds (engine/audio/sound_book.h).
//
//   add    a recipe under a name; a name given twice is refused (std::invalid_argument), so one
//          recipe never hides another
//   make   what the recipe of a name makes, afresh each call; nothing for a name without one
//   names  every name with a recipe, in order
//
// A recipe must make the same thing every time it runs with the same arguments.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

template <class Made, class... Args>
class RecipeBook {
 public:
  using Recipe = std::function<Made(Args...)>;

  void add(const std::string& name, Recipe recipe) {
    if (!recipes_.emplace(name, std::move(recipe)).second)
      throw std::invalid_argument("a recipe named '" + name + "' is already in the book");
  }
  std::optional<Made> make(const std::string& name, Args... args) const {
    auto it = recipes_.find(name);
    if (it == recipes_.end()) return std::nullopt;
    return it->second(args...);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : recipes_) out.push_back(entry.first);
    return out;
  }

 private:
  std::map<std::string, Recipe> recipes_;
};

}  // namespace eng
