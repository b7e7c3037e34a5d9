// The window the platform tests draw in and pump events through: hidden, its frames unpaced.
#pragma once

#include "engine/platform/sdl/window.h"

namespace testing_support {

inline eng::sdl::WindowConfig hiddenWindow(eng::Vec2 size) {
  eng::sdl::WindowConfig config;
  config.title = "test";
  config.size = size;
  config.hidden = true;
  config.vsync = false;
  return config;
}

}  // namespace testing_support
