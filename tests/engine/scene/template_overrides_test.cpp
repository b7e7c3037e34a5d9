// An instance's "overrides": what one use of a template changes in the objects inside it, by
// their path from the instance, with the outermost instance's word winning, down to removing
// one; children placed "before" or "after" a sibling; and the refusals that name the file, the
// object, the component and the field an override or a placement gets wrong, and a template
// whose made value would read it again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/made_values.h"
#include "engine/scene/scene_catalog.h"
#include "tests/support/case_name.h"
#include "tests/support/probe.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_runtime.h"

using testing_support::Probe;
using testing_support::TestRuntime;

namespace {

namespace fs = std::filesystem;

// A template "panel" of a root and a bar with a label inside it, a template "bare" that is a
// panel without the label, a template "screen" that holds a panel and overrides its bar, and a
// template "placed" that wrongly places itself; each test writes the scene "walls" that uses them.
class TemplateOverrides {
 public:
  // Lays out on disk what each load needs except the scene file itself, which load() writes. With
  // no options, fs::copy takes the files that lie directly in the fixture's assets folder and does
  // not go down into folders inside it.
  TemplateOverrides() {
    fs::create_directories(folder_.path() + "/scenes/templates");
    fs::copy(testing_support::fixtureData("engine") + "/assets", folder_.path() + "/assets");
    folder_.write("scenes/scenes.json", R"({"scenes": ["walls"]})");
    // The values here are the base the tests measure against: Bar starts at weight 1 with the
    // label "bar", so a test can tell a field an override changed from one it left alone.
    folder_.write("scenes/templates/panel.json", R"({
      "name": "Panel", "components": [{"type": "Probe", "label": "panel"}],
      "children": [{"name": "Bar", "components": [{"type": "Probe", "label": "bar", "weight": 1}],
                    "children": [{"name": "Label", "tag": "Text",
                                  "components": [{"type": "Probe", "label": "label"}]}]}]})");
    // It stays in the folder for all the tests and does no harm there: a scene that does not use
    // it still loads, and the refusal comes only where an entry names it.
    folder_.write("scenes/templates/placed.json", R"({"name": "Placed", "after": "Bar"})");
    // The root is itself an instance of "panel", so the removal belongs to an inner instance. A
    // scene entry that uses "bare" stands outside it and can take the removal back.
    folder_.write("scenes/templates/bare.json",
                  R"({"template": "panel", "overrides": {"Bar/Label": {"removed": true}}})");
    // This override names only the label, so the bar's weight of 1 has to come through from
    // "panel" untouched.
    folder_.write("scenes/templates/screen.json", R"({
      "name": "Screen", "children": [{"name": "Left", "template": "panel",
        "overrides": {"Bar": {"components": [{"type": "Probe", "label": "screen's bar"}]}}}]})");
  }

  // Call it before load(), which makes the runtime that reads the folder. The text is written as
  // it is given, so a malformed template shows only when something loads it.
  void writeTemplate(const std::string& name, const std::string& json) {
    folder_.write("scenes/templates/" + name + ".json", json);
  }
  // A made value the next load's runtime has besides the game's.
  void madeValue(const std::string& name, eng::MadeValues::Maker make) {
    // Kept here and not handed to a runtime at once, because load() makes a new runtime each time
    // and adds the makers to it.
    made_.emplace_back(name, std::move(make));
  }

  // Loads `entries` as the scene's objects: the refusal's message, or "loaded".
  std::string load(const std::string& entries) {
    // `entries` is the inside of a JSON array: objects with commas between them and no brackets
    // around them.
    folder_.write("scenes/walls.json", R"({"objects": [)" + entries + "]}");
    // A new runtime for each load keeps anything an earlier one has read from answering for the
    // files now on disk. It also ends the earlier runtime's scene, so pointers got from find() or
    // probe() do not outlive the next load.
    runtime_ = std::make_unique<TestRuntime>(folder_.path());
    // Types and made values go in before the load, since the scene's entries refer to them by name
    // while it is being read.
    Probe::registerType(runtime_->rt().types());
    for (const auto& [name, make] : made_) runtime_->rt().types().made().add(name, make);
    try {
      // Only a SceneError counts as a refusal and becomes text. An exception of another kind
      // passes through and fails the test that called.
      runtime_->rt().loadNow("walls");
    } catch (const eng::SceneError& e) {
      return e.what();
    }
    return "loaded";
  }
  // Null when no object has that path, which the tests use to show that something is absent. It
  // needs a load() first, since there is no runtime before one.
  eng::SceneObject* find(const std::string& path) { return runtime_->rt().scene().find(path); }
  // Every object's path in the order the scene holds them, from which the components' order
  // follows.
  std::string order() {
    // Paths are joined by single spaces with none at either end, so an empty scene gives an empty
    // string, and names with spaces in them would blur the result.
    std::string paths;
    for (const eng::SceneObject* object : runtime_->rt().scene().ordered())
      paths += (paths.empty() ? "" : " ") + object->path();
    return paths;
  }
  // The path must lead to an object: find()'s null is not checked here. Use find() where absence
  // is a possible answer.
  Probe* probe(const std::string& path) { return find(path)->get<Probe>(); }
  // The same path load() writes, since a refusal begins with the scene file's name.
  std::string file() const { return folder_.path() + "/scenes/walls.json"; }

 private:
  // Declared before the runtime and so destroyed after it: the runtime is gone before its folder
  // is.
  testing_support::TestFolder folder_{"zombie-overrides"};
  std::unique_ptr<TestRuntime> runtime_;
  std::vector<std::pair<std::string, eng::MadeValues::Maker>> made_;
};

// A carries the overrides and B is a plain instance of the same template in the same scene, so a
// change written into the shared template instead of into A's own copy would show in B. The
// component in the override is matched to Bar's by its type: weight goes from 1 to 5 and the label
// stays "bar".
TEST(TemplateOverridesTest, AnOverrideChangesOnlyWhatItNamesInItsOwnInstance) {
  TemplateOverrides t;
  ASSERT_EQ(t.load(R"({"name": "A", "template": "panel", "overrides": {
                        "Bar": {"position": [1, 2, 3], "components": [{"type": "Probe", "weight": 5}]},
                        "Bar/Label": {"active": false, "tag": "Title",
                                      "children": [{"name": "Shadow"}]}}},
                      {"name": "B", "template": "panel"})"),
            "loaded");
  EXPECT_EQ(t.probe("A/Bar")->weight, 5);
  EXPECT_EQ(t.probe("A/Bar")->label, "bar") << "fields the override does not name stay";
  EXPECT_EQ(t.find("A/Bar")->local().position, eng::Vec3(1, 2, 3));
  EXPECT_FALSE(t.find("A/Bar/Label")->activeSelf());
  EXPECT_EQ(t.find("A/Bar/Label")->tag(), "Title");
  EXPECT_NE(t.find("A/Bar/Label/Shadow"), nullptr);
  EXPECT_EQ(t.probe("B/Bar")->weight, 1) << "the other instance is the template's";
  EXPECT_EQ(t.find("B/Bar/Label")->tag(), "Text");
  EXPECT_EQ(t.find("B/Bar/Label/Shadow"), nullptr);
}

// The label of Left's bar is set at three levels: "bar" in the panel, "screen's bar" in the
// screen, "mine" in the scene's entry. Paths start at the instance that holds the override and run
// on through nested instances, hence "Left/Bar". Weight, set only by the panel, stays 1 through
// both overrides.
TEST(TemplateOverridesTest, TheOutermostInstanceWinsInsideNestedInstances) {
  TemplateOverrides t;
  ASSERT_EQ(t.load(R"({"name": "Plain", "template": "screen"},
                      {"name": "Mine", "template": "screen", "overrides": {
                        "Left/Bar": {"components": [{"type": "Probe", "label": "mine"}]},
                        "Left/Bar/Label": {"components": [{"type": "Probe", "label": "deep"}]}}})"),
            "loaded");
  EXPECT_EQ(t.probe("Plain/Left/Bar")->label, "screen's bar");
  EXPECT_EQ(t.probe("Mine/Left/Bar")->label, "mine");
  EXPECT_EQ(t.probe("Mine/Left/Bar")->weight, 1);
  EXPECT_EQ(t.probe("Mine/Left/Bar/Label")->label, "deep");
}

// A is listed after Last but goes before it, and Icon names Tail, which is listed after Icon, so a
// place may refer to a sibling that comes later. Under A, Head goes ahead of the template's Bar,
// and End, with no place given, comes last. C keeps the removal made inside "bare", while D's
// "removed": false brings the label back.
TEST(TemplateOverridesTest, AnOverrideRemovesAnObjectAndAddedChildrenGoWhereTheyArePlaced) {
  TemplateOverrides t;
  ASSERT_EQ(t.load(R"({"name": "Last"},
                      {"name": "A", "template": "panel", "before": "Last",
                       "overrides": {"Bar/Label": {"removed": true},
                                     "Bar": {"children": [{"name": "Icon", "before": "Tail"},
                                                          {"name": "Tail"}]}},
                       "children": [{"name": "Head", "before": "Bar"}, {"name": "End"}]},
                      {"name": "B", "template": "screen", "overrides": {
                        "Left/Bar": {"removed": false}, "Left/Bar/Label": {"removed": true}}},
                      {"name": "C", "template": "bare"},
                      {"name": "D", "template": "bare", "overrides": {
                        "Bar/Label": {"removed": false}}})"),
            "loaded");
  EXPECT_EQ(t.order(),
            "A A/Head A/Bar A/Bar/Icon A/Bar/Tail A/End "
            "Last "
            "B B/Left B/Left/Bar "
            "C C/Bar "
            "D D/Bar D/Bar/Label")
      << "the outermost instance's word on a removal wins";
  EXPECT_EQ(t.probe("B/Left/Bar")->label, "screen's bar")
      << "a removal said false, or one of what is below it, leaves the object as the "
         "instances around it make it";
}

// The maker asks for the template "page" while "page" is being read, because the page's own child
// is made by that maker. Without the refusal the two would call each other with no end.
TEST(TemplateOverridesTest, ATemplateWhoseMadeValueReadsItAgainIsRefused) {
  TemplateOverrides t;
  t.writeTemplate("page", R"({"name": "Page", "children": [{"made": "pages"}]})");
  t.madeValue("pages", [](const eng::MadeValues::TemplateOf& templateOf) {
    return eng::Json::array({templateOf("page")});
  });
  std::string refusal = t.load(R"({"name": "Pages", "children": [{"made": "pages"}]})");
  // Searched for and not compared whole, since the folder's path comes before this text.
  EXPECT_NE(refusal.find("templates/page.json: a made value in it reads it again"),
            std::string::npos)
      << refusal;
}

struct Refusal {
  // Made into the test's name by caseName, so it must differ from the other cases' names: the test
  // library refuses duplicates.
  const char* name;
  const char* entry;
  const char* says;  // after the scene file's name
};

// Holds nothing of its own; each case builds its own folder and runtime in the test body.
class OverrideRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(OverrideRefusals, TheMessageNamesWhereTheOverrideOrThePlaceIsWrong) {
  TemplateOverrides t;
  // The whole message is compared, so a change to its wording fails here too, as does an entry
  // that loads, which gives "loaded".
  EXPECT_EQ(t.load(GetParam().entry), t.file() + ": " + GetParam().says);
}

// The object named is the one at fault if it exists, as 'A/Bar', and the instance 'A' if the path
// leads nowhere, which includes a path below an object another override removes. A weight of 11
// lies just past the limit of 10. The nameless child is "child 2" because the template's Bar is
// the first, and its missing name is reported ahead of its unknown sibling 'Baar'. An added Bar
// beside the template's makes two, so "before" cannot choose. 'A/Placed' takes its name from the
// template, as its entry gives none.
INSTANTIATE_TEST_SUITE_P(
    Every, OverrideRefusals,
    ::testing::Values(
        Refusal{"a path with no object",
                R"({"name": "A", "template": "panel", "overrides": {
                      "Bar/Lable": {"active": false}}})",
                "object 'A': override in the entry: no object 'Bar/Lable' inside the instance"},
        Refusal{"a component the object lacks",
                R"({"name": "A", "template": "panel", "overrides": {
                      "Bar": {"components": [{"type": "Camera"}]}}})",
                "object 'A/Bar': override of 'Bar' in the entry: the object has no component "
                "'Camera'"},
        Refusal{"a field the component lacks",
                R"({"name": "A", "template": "panel", "overrides": {
                      "Bar": {"components": [{"type": "Probe", "colour": 1}]}}})",
                "object 'A/Bar': component 'Probe': field 'colour': unknown field"},
        Refusal{"a value out of the field's limits",
                R"({"name": "A", "template": "panel", "overrides": {
                      "Bar": {"components": [{"type": "Probe", "weight": 11}]}}})",
                "object 'A/Bar': component 'Probe': field 'weight': expected a number from 0 to "
                "10, not 11"},
        Refusal{"a new name",
                R"({"name": "A", "template": "panel", "overrides": {"Bar": {"name": "Other"}}})",
                "object 'A/Bar': override of 'Bar' in the entry: it may not change 'name'"},
        Refusal{"overrides that are not a map",
                R"({"name": "A", "template": "panel", "overrides": ["Bar"]})",
                "object 'A': \"overrides\" maps paths inside the instance to entries"},
        Refusal{"a removal with other changes",
                R"({"name": "A", "template": "panel", "overrides": {
                      "Bar": {"removed": true, "active": false}}})",
                "object 'A/Bar': override of 'Bar' in the entry: an object it removes takes no "
                "other change"},
        Refusal{"a removal that is not a bool",
                R"({"name": "A", "template": "panel", "overrides": {"Bar": {"removed": 1}}})",
                "object 'A/Bar': field 'removed': expected true or false"},
        Refusal{"an override below a removed object",
                R"({"name": "A", "template": "panel", "overrides": {
                      "Bar": {"removed": true}, "Bar/Label": {"tag": "Title"}}})",
                "object 'A': override in the entry: no object 'Bar/Label' inside the instance"},
        Refusal{
            "a place with no sibling",
            R"({"name": "A", "template": "panel", "children": [{"name": "Icon", "after": "Baar"}]})",
            "object 'A/Icon': no sibling 'Baar' to go after"},
        Refusal{"a place two siblings share",
                R"({"name": "A", "template": "panel",
                    "children": [{"name": "Bar"}, {"name": "Icon", "before": "Bar"}]})",
                "object 'A/Icon': more than one sibling 'Bar' to go before"},
        Refusal{"a place before and after",
                R"({"name": "A", "template": "panel",
                    "children": [{"name": "Icon", "before": "Bar", "after": "Bar"}]})",
                "object 'A/Icon': it goes \"before\" or \"after\" a sibling, not both"},
        Refusal{"a place that is not a name",
                R"({"name": "A", "template": "panel", "children": [{"name": "Icon", "after": 2}]})",
                "object 'A/Icon': \"after\" names a sibling"},
        Refusal{"a place for a child with no name",
                R"({"name": "A", "template": "panel", "children": [{"after": "Baar"}]})",
                "object 'A': child 2: an object needs a name"},
        Refusal{"a named child whose template is not a name beside one placed",
                R"({"name": "A", "children": [{"name": "Bar"}, {"name": "Icon", "after": "Bar"},
                                              {"name": "Shade", "template": 3}]})",
                "object 'A/Shade': \"template\" names a template"},
        Refusal{"a template that places itself",
                R"({"name": "A", "children": [{"name": "Bar"}, {"template": "placed"}]})",
                "object 'A/Placed': 'after' in template 'placed': the entry that uses a template "
                "places it"}),
    [](const auto& info) { return testing_support::caseName(info.param.name); });

}  // namespace
