// The game's data read through SDL's file calls: on the desktop a folder's files, on Android the
// APK's assets (a name with no folder before it reaches them). SDL's file calls need no SDL_Init,
// so the window, the headless runner and the tests all read through the same calls as the phone.
#pragma once

#include "engine/core/file_source.h"

namespace eng {

class SdlFileSource final : public FileSource {
 public:
  std::string readAll(const std::string& file) const override;
};

}  // namespace eng
