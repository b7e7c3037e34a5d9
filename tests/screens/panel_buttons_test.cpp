// Every button of a panel sits inside the panel's picture, clear of its frame, in every scene:
// a button over the frame reads as if it had slipped off the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "tests/support/case_name.h"
#include "tests/support/map_list.h"
#include "tests/support/test_runtime.h"

namespace {

// The panel picture's frame (6 of its 384 pixels, about 7 on a panel 440 high) and a pixel of
// air, in reference pixels.
constexpr float kFrame = 8;

bool inside(const eng::Rect& inner, const eng::Rect& outer, float margin) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
         inner.x + inner.width <= outer.x + outer.width - margin &&
         inner.y + inner.height <= outer.y + outer.height - margin;
}

bool isPanelPicture(const eng::SceneObject& object) {
  const auto* picture = object.get<eng::UiImage>();
  return picture && picture->texture == "panel";
}

// The buttons of a panel's part, leaving out a panel of its own within it (the settings in the
// pause panel), which answers for its own.
void buttonsBelow(const eng::SceneObject& object, std::vector<const eng::SceneObject*>& out) {
  for (const eng::SceneObject* child : object.children())
    if (isPanelPicture(*child)) return;
  if (object.get<eng::UiButton>()) out.push_back(&object);
  for (const eng::SceneObject* child : object.children()) buttonsBelow(*child, out);
}

std::vector<std::string> everyScene() {
  std::vector<std::string> scenes = testing_support::everyMap();
  scenes.push_back("MainMenu");
  return scenes;
}

class PanelButtons : public ::testing::TestWithParam<std::string> {};

TEST_P(PanelButtons, StayInsideThePanelsPictureClearOfItsFrame) {
  testing_support::TestRuntime t;
  t.rt().loadNow(GetParam());
  int checked = 0;
  for (const eng::SceneObject* back : t.rt().scene().ordered()) {
    if (!isPanelPicture(*back) || !back->parent()) continue;
    const eng::Rect& panel = back->get<eng::UiImage>()->rect;
    std::vector<const eng::SceneObject*> buttons;
    for (const eng::SceneObject* part : back->parent()->children())
      if (part != back) buttonsBelow(*part, buttons);
    checked += static_cast<int>(buttons.size());
    for (const eng::SceneObject* button : buttons)
      EXPECT_TRUE(inside(button->get<eng::UiButton>()->rect, panel, kFrame))
          << button->path() << " is not inside " << back->path();
  }
  EXPECT_GT(checked, 0) << "no button of a panel was found to check";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, PanelButtons, ::testing::ValuesIn(everyScene()),
                         testing_support::PrintedName{});

}  // namespace
