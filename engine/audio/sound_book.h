// Sounds made in code, by name (engine/core/recipe_book.h): the game writes a recipe for each
// clip its scenes and components play, giving mono samples in -1..1 at the sample rate it is
// asked for; the sound backend makes a clip when it is first played, and again after low memory
// let it go.
#pragma once

#include <vector>

#include "engine/core/recipe_book.h"

namespace eng {

using SoundBook = RecipeBook<std::vector<float>, int>;

}  // namespace eng
