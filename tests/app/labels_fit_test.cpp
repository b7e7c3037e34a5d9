// Every label of every map's first screen stays inside its rect once the font has laid it out:
// a wrapped goal that runs onto the row below it is a line the player cannot read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gui/gui.h"
#include "engine/platform/sdl/text_renderer.h"
#include "tests/support/case_name.h"
#include "tests/support/map_list.h"
#include "tests/support/test_runtime.h"

namespace {

class LabelsFit : public ::testing::TestWithParam<std::string> {};

TEST_P(LabelsFit, EveryLabelOfTheFirstScreenKeepsInsideItsRect) {
  testing_support::TestRuntime t;
  t.rt().setScreen({1280, 800});
  t.rt().loadNow(GetParam());
  t.frames(3);
  eng::sdl::TextRenderer text{testing_support::readerOf(testing_support::gameData())};
  int labels = 0;
  for (const eng::DrawItem& item : t.rt().gui().drawList()) {
    if (item.kind != eng::DrawItem::Kind::Label || item.text.empty()) continue;
    ++labels;
    auto fit =
        text.fit(item.text, int(std::lround(item.fontSize)), {item.rect.width, item.rect.height});
    eng::Image laid = text.render(item.text, fit.pixelSize, fit.wrapWidth, item.align);
    EXPECT_LE(laid.height, item.rect.height + 1)
        << "\"" << item.text << "\" takes " << laid.height << " px of its " << item.rect.height;
  }
  EXPECT_GT(labels, 0) << "the first screen drew no label to check";
}

INSTANTIATE_TEST_SUITE_P(EveryMap, LabelsFit, ::testing::ValuesIn(testing_support::everyMap()),
                         testing_support::PrintedName{});

}  // namespace
