// Where a player's progress lives when no --store names a file.
#pragma once

#include <string>

namespace eng {

// On Android, progress.db in the app's internal storage ("" when the system cannot say, and the
// store then keeps to memory). Elsewhere $XDG_DATA_HOME/zombie-shooter/progress.db (when that
// variable holds an absolute path), else $HOME/.local/share/zombie-shooter/progress.db, else
// "progress.db".
std::string defaultStorePath();

}  // namespace eng
