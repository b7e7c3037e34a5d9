/*
 * Keeps one image recipe per name and runs it on request: each call to make builds the image anew,
 * and an unknown name gives an empty optional.
 */
#include "engine/render/picture_book.h"

#include <stdexcept>

namespace eng {

void PictureBook::add(const std::string& name, Recipe recipe) {
  // A taken name keeps its first recipe; the new one is refused.
  if (!recipes_.emplace(name, std::move(recipe)).second)
    throw std::invalid_argument("a picture named '" + name + "' is already in the book");
}

std::optional<Image> PictureBook::make(const std::string& name) const {
  auto it = recipes_.find(name);
  if (it == recipes_.end()) return std::nullopt;
  return it->second();
}

std::vector<std::string> PictureBook::names() const {
  std::vector<std::string> out;
  for (const auto& [name, recipe] : recipes_) out.push_back(name);
  return out;
}

}  // namespace eng
