// Where the game's data (scenes/, assets/) lives: $ZOMBIE_DATA, else beside the program
// (an installed game), else the source tree it was built from.
#pragma once

#include <string>

namespace eng {

std::string findDataFolder(const std::string& programPath);

}  // namespace eng
