// Where the game's data (scenes/, assets/) lives: the root that a DataReader reads under.
#pragma once

#include <string>

namespace eng {

// In this order:
//  - on Android, "": the reader's relative names then reach the APK's assets;
//  - $ZOMBIE_DATA, when set and not empty;
//  - the program's own folder, or the installed data folder relative to it (an installed
//    game), whichever holds scenes/scenes.json;
//  - the source tree, for a program that runs inside the build tree it was built in.
// Throws std::runtime_error naming the places it looked when none of them holds the data.
std::string findDataFolder();

}  // namespace eng
