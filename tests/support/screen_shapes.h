// The screen shapes the game is checked on, phones and tablets from 4:3 to 21:9, one with a
// cutout's side insets: every test that means "every screen" reads this list.
#pragma once

#include "engine/gui/layout.h"

namespace testing_support {

struct Screen {
  float width, height;
  eng::Insets safe;
};

inline const Screen kScreens[] = {
    {800, 480, {}},   {1024, 768, {}},
    {1280, 720, {}},  {1280, 800, {}},
    {1920, 1080, {}}, {2340, 1080, {}},
    {2400, 1080, {}}, {2560, 1080, {}},
    {2048, 1536, {}}, {2400, 1080, {120, 0, 120, 0}},
};

}  // namespace testing_support
