// Pictures made in code, by name (engine/core/recipe_book.h): the game writes a recipe for each
// picture its scenes name (a ScreenImage's "texture"), and the window's GUI renderer makes a
// picture when it is first drawn, and again after low memory let it go.
#pragma once

#include "engine/core/recipe_book.h"
#include "engine/render/canvas.h"

namespace eng {

using PictureBook = RecipeBook<Image>;

}  // namespace eng
