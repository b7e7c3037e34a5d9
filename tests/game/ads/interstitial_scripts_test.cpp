// The scene-start scripts: each asks for its interstitial once, with no bridge in the scene.
#include <gtest/gtest.h>

#include "tests/game/ads/ad_fixture.h"

using ads_testing::AdScene;
using ads_testing::joined;
using Lines = std::vector<std::string>;

namespace {

// Adds one script component, looked up by its registered type name, to an empty scene and compares
// the journal before and after some frames. Since the comparison covers the whole journal, a
// second request or a line out of order fails as well.
struct Script {
  const char* type;
  Lines journal;
};
void PrintTo(const Script& s, std::ostream* os) {
  *os << s.type << " -> " << joined(s.journal);
}

class SceneStartScripts : public ::testing::Test,
                          public AdScene,
                          public ::testing::WithParamInterface<Script> {};

TEST_P(SceneStartScripts, AskOnceBeforeTheFirstFrame) {
  t.rt().loadNow("plain");
  const eng::TypeInfo* type = t.rt().types().find(GetParam().type);
  ASSERT_NE(type, nullptr);
  t.rt().scene().create("Script")->add(*type);
  // Adding the component must do nothing yet; the request may come only once frames run.
  EXPECT_TRUE(takeJournal().empty());
  t.frames(5);
  EXPECT_EQ(takeJournal(), GetParam().journal);
}

// The id line stands on both sides of the host call, so asks(1000) gives three entries.
Lines asks(int id) {
  std::string line = "log ChaPingId..........." + std::to_string(id);
  return {line, "host ShowChaPing " + std::to_string(id), line};
}

// ChaiPing1001 is a registered type that must stay silent, hence its empty journal.
INSTANTIATE_TEST_SUITE_P(Cases, SceneStartScripts,
                         ::testing::Values(Script{"ChaPing", asks(1000)},
                                           Script{"ChaPing1001", asks(1001)},
                                           Script{"Chaping1002", asks(1002)},
                                           Script{"ChaiPing1001", {}}),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
