#include "engine/platform/files/store_place.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#else
#include <cstdlib>
#endif

namespace eng {

std::string defaultStorePath() {
#ifdef __ANDROID__
  // The app's internal storage: private to it, kept across updates, removed with the app.
  const char* internal = SDL_AndroidGetInternalStoragePath();
  return internal ? std::string(internal) + "/progress.db" : std::string();
#else
  // The XDG rules say a relative value is invalid and must be ignored.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/zombie-shooter/progress.db";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0')
    return std::string(home) + "/.local/share/zombie-shooter/progress.db";
  return "progress.db";
#endif
}

}  // namespace eng
