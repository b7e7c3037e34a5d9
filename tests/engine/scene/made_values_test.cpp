// Values a scene file takes from the game's tables: spliced into lists, merged into maps, and
// every way of asking wrongly refused with the file and the reason.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/load_context.h"
#include "engine/scene/made_values.h"
#include "engine/scene/reflect.h"

namespace {

using eng::Json;

eng::MadeValues made() {
  eng::MadeValues values;
  // Two plain strings in braces make a JSON list, ["b", "c"]. The pair in double braces in the
  // next maker makes a map, {"x": 1}.
  values.add("rows", [](const eng::MadeValues::TemplateOf&) { return Json{"b", "c"}; });
  values.add("fields", [](const eng::MadeValues::TemplateOf&) { return Json{{"x", 1}}; });
  // Asks for a template through the function expand() is given. Json::array is spelled out because
  // braces around a single Json may copy it instead of wrapping it in a list.
  values.add("layout", [](const eng::MadeValues::TemplateOf& templateOf) {
    return Json::array({templateOf("page")});
  });
  return values;
}

// Outlives the calls, as the template lookup in expanded() returns a reference to it.
const Json kPage = {{"name", "Page"}};

// Works on its own copy, which expand() changes in place, so the caller's value stays as it was.
Json expanded(Json json) {
  eng::LoadContext ctx(nullptr, "scenes/menu.json");
  // The return type is written out because the lambda would otherwise return a copy, leaving a
  // reference to a value already gone.
  made().expand(
      json, [](const std::string&) -> const Json& { return kPage; }, ctx);
  return json;
}

// The marker in "list" gives way to its two rows, so ["a", marker, "d"] becomes a, b, c, d with no
// list inside the list. In a map the key "made" goes, and x joins the file's own y.
TEST(MadeValues, ListsSpliceInPlaceAndMapsMergeAtEveryDepth) {
  Json file = Json::parse(R"({"objects": [{"name": "A", "list": ["a", {"made": "rows"}, "d"],
                                           "component": {"made": "fields", "y": 2}}],
                              "pages": [{"made": "layout"}]})");
  Json want = Json::parse(R"({"objects": [{"name": "A", "list": ["a", "b", "c", "d"],
                                           "component": {"x": 1, "y": 2}}],
                              "pages": [{"name": "Page"}]})");
  EXPECT_EQ(expanded(file), want);
}

struct Refusal {
  const char* name;
  const char* file;
  const char* reason;
};

class MadeValueRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(MadeValueRefusals, NameTheFileAndWhatWasWrong) {
  try {
    expanded(Json::parse(GetParam().file));
    FAIL() << "accepted " << GetParam().file;
  } catch (const eng::SceneError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("scenes/menu.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
  }
}

// Where the marker stands decides what is wanted. Inside a list the value must be a list, so
// "fields" is refused there; as a value of its own it must be a map, so "rows" is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, MadeValueRefusals,
    ::testing::Values(Refusal{"UnknownName", R"([{"made": "rowz"}])", "no made value 'rowz'"},
                      Refusal{"NameNotAString", R"([{"made": 3}])", "takes the name"},
                      Refusal{"MapWhereAListIsWanted", R"([{"made": "fields"}])", "is not a list"},
                      Refusal{"ListWhereAMapIsWanted", R"({"made": "rows", "y": 1})",
                              "is not a map"},
                      Refusal{"KeyGivenTwice", R"({"made": "fields", "x": 2})",
                              "gives \"x\", which the file gives too"}),
    [](const auto& info) { return std::string(info.param.name); });

// made() has already added "rows", so this second add must throw and not replace the first maker.
TEST(MadeValues, ANameIsMadeOnce) {
  eng::MadeValues values = made();
  EXPECT_THROW(values.add("rows", [](const eng::MadeValues::TemplateOf&) { return Json(); }),
               std::logic_error);
}

}  // namespace
