// Scene files a tool or a hand got wrong, written by each test: nesting past the loader's
// limits, mistakes in an entry's own keys told on that entry, huge bad values cut short in the
// message, and a folder where a file should be.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/scene/scene_catalog.h"
#include "tests/support/probe.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_runtime.h"

using testing_support::Probe;
using testing_support::TestRuntime;

namespace {

namespace fs = std::filesystem;

// A data folder holding the engine fixtures' input map and a scene list of one scene, "walls";
// each test writes the scene and its templates. Removed after the test.
class BadSceneFiles : public ::testing::Test {
 protected:
  // The members are built before this body runs, so folder_ already exists and root() can be used
  // here. No walls.json is written, which leaves its path free for a test that wants a folder
  // there.
  BadSceneFiles() {
    fs::create_directories(root() + "/scenes/templates");
    // Called without options, copy makes root()/assets and brings over the files directly inside
    // the fixture's folder, but does not go down into its subfolders.
    fs::copy(testing_support::fixtureData("engine") + "/assets", root() + "/assets");
    write("scenes/scenes.json", R"({"scenes": ["walls"]})");
  }

  // The path is relative to the test's folder. The scene and template helpers both come through
  // here, so a test can write the same name again to replace what an earlier step left.
  void write(const std::string& relative, const std::string& bytes) {
    folder_.write(relative, bytes);
  }
  void writeScene(const std::string& bytes) { write("scenes/walls.json", bytes); }
  void writeTemplate(const std::string& name, const std::string& bytes) {
    write("scenes/templates/" + name + ".json", bytes);
  }
  std::string root() const { return folder_.path(); }

  // Loads "walls" in a fresh runtime, which reads the templates as they are now: the refusal's
  // message, or "loaded".
  std::string refusal() {
    // The runtime is local, so each call starts with nothing loaded and ends with it gone. A test
    // may therefore rewrite its files and call this again.
    TestRuntime t{root()};
    // The type has to be known before the load, or a scene that uses a Probe would be refused for
    // its component type and not for the mistake under test.
    Probe::registerType(t.rt().types());
    try {
      t.rt().loadNow("walls");
    } catch (const eng::SceneError& e) {
      // A refused load must leave no half-read scene behind. The check sits here so that every
      // case that goes through refusal() makes it. An exception of another type is not caught and
      // fails the test.
      EXPECT_FALSE(t.rt().hasScene());
      return e.what();
    }
    return "loaded";
  }

 private:
  testing_support::TestFolder folder_{"zombie-bad-scenes"};
};

// Puts the entries into the scene's list as raw text with no check, so a caller can pass several
// entries parted by commas, or text that is deliberately not a valid entry.
std::string sceneOf(const std::string& entries) {
  return R"({"objects": [)" + entries + "]}";
}

// `count` objects, each the only child of the one before: N0, N0/N1, ...
std::string nestedObjects(int count) {
  // Opens every object first and then closes them all. For a count of 2 the text is N0 with N1 in
  // its children, and N1 with an empty list. Each object costs two levels of JSON, itself and its
  // children array, on top of the two that sceneOf adds, so 33 objects reach level 68.
  std::string text;
  for (int i = 0; i < count; ++i)
    text += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
  for (int i = 0; i < count; ++i) text += "]}";
  return sceneOf(text);
}

// A probe whose label is `count` arrays one inside the other; the label's first array is the
// file's sixth level of nesting.
std::string nestedArraysInAField(int count) {
  // The file, its objects list, A, the components list and the Probe take five levels, so `count`
  // arrays end at level 5 + count: 95 arrays reach level 100 and 96 reach 101.
  return sceneOf(R"({"name": "A", "components": [{"type": "Probe", "label": )" +
                 std::string(count, '[') + std::string(count, ']') + "}]}");
}

// The path of the innermost object that nestedObjects(count) makes, so 3 gives N0/N1/N2. The count
// must be at least 1, as N0 is there from the start.
std::string pathOfNested(int count) {
  std::string path = "N0";
  for (int i = 1; i < count; ++i) path += "/N" + std::to_string(i);
  return path;
}

struct Nesting {
  // Doubles as the gtest case name, so it must be unique in its suite and hold nothing but
  // letters, digits and underscores.
  const char* what;
  std::string scene;
  // Matched as the text right after the file's name and may stop short of the message's end, as
  // the template that holds itself does: its full path runs on to the depth limit.
  std::string mustSay;
};

// gtest finds this by argument lookup and prints the short name where it would otherwise dump the
// struct's bytes.
void PrintTo(const Nesting& c, std::ostream* out) {
  *out << c.what;
}

class NestingPastTheLimits : public BadSceneFiles, public ::testing::WithParamInterface<Nesting> {};

TEST_P(NestingPastTheLimits, IsRefusedNamingTheFile) {
  writeScene(GetParam().scene);
  // Written for every case, though one alone uses it. The template's child is the template itself,
  // so expanding it has no end of its own and has to be stopped by the depth limit.
  writeTemplate("loop", R"({"name": "Loop", "children": [{"template": "loop"}]})");
  std::string message = refusal();
  // The file's name and the reason are searched for as one string, so the reason must follow the
  // name directly. The output is cut to 2000 characters because a path thousands of objects deep
  // would flood the log.
  EXPECT_NE(message.find(root() + "/scenes/walls.json: " + GetParam().mustSay), std::string::npos)
      << message.substr(0, 2000);
}

const std::string kTooDeep = "arrays and objects nest deeper than 100 levels";

// The two limits are told apart by the counts. 33 objects reach JSON level 68, well under 100, so
// the object limit must be what refuses them; 2000 objects reach level 4002 and meet the JSON
// limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, NestingPastTheLimits,
    ::testing::Values(
        Nesting{"ChildrenTwoThousandDeep", nestedObjects(2000), kTooDeep},
        Nesting{"AFieldOfAHundredThousandArrays", nestedArraysInAField(100000), kTooDeep},
        Nesting{"OneArrayPastTheLimit", nestedArraysInAField(96), kTooDeep},
        Nesting{"ObjectsOneLevelPastTheirLimit", nestedObjects(33),
                "object '" + pathOfNested(33) + "': objects nest deeper than 32 levels"},
        Nesting{"ATemplateThatHoldsItself", sceneOf(R"({"name": "Top", "template": "loop"})"),
                "object 'Top/Loop/Loop/"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BadSceneFiles, NestingUpToTheLimitsLoads) {
  // The counts 32, 33, 95 and 96 in these tests are worked out from the two limits. Changing
  // either limit stops the build here until the counts are moved with it.
  static_assert(eng::SceneCatalog::kMaxJsonDepth == 100 && eng::SceneCatalog::kMaxObjectDepth == 32,
                "the cases below stand at the limits");
  writeScene(nestedObjects(32));
  TestRuntime t{root()};
  Probe::registerType(t.rt().types());
  t.rt().loadNow("walls");
  EXPECT_NE(t.rt().scene().find(pathOfNested(32)), nullptr);

  // Replaces the file the first runtime has already loaded; refusal() reads the new one in a
  // second runtime. The refusal it expects comes from the field, which shows the depth check let
  // the file through.
  writeScene(nestedArraysInAField(95));
  EXPECT_NE(refusal().find("object 'A': component 'Probe': field 'label': expected a string"),
            std::string::npos)
      << "a hundred levels are read, and the label's own reader refuses them";
}

// One bad entry and the words that must blame it. The scene is otherwise good, so the message has
// just one thing to tell.
struct Blame {
  const char* what;
  std::string entry;  // follows Ground and its child Grass in the scene
  std::string blame;  // what follows the file's name in the message
};

void PrintTo(const Blame& c, std::ostream* out) {
  *out << c.what;
}

class EntryMistakes : public BadSceneFiles, public ::testing::WithParamInterface<Blame> {};

TEST_P(EntryMistakes, AreToldOnTheEntryThatMadeThem) {
  // Ground is entry 1, so an entry without a usable name is told as "entry 2". Grass is there so
  // that a count which took in children would give a different number.
  writeScene(
      sceneOf(R"({"name": "Ground", "children": [{"name": "Grass"}]}, )" + GetParam().entry));
  // The template has a name of its own, Wall, which the entry's name WallNorth replaces. The
  // message must therefore speak of WallNorth and still say that the bad key came from the
  // template.
  writeTemplate("wall", R"({"name": "Wall", "colour": [1, 0, 0]})");
  std::string message = refusal();
  EXPECT_NE(message.find(root() + "/scenes/walls.json: " + GetParam().blame), std::string::npos)
      << message;
}

// The numbers are chosen so that an unchecked conversion to a 32-bit int would give a believable
// value: 4294967297 would become 1, -2147483649 would become 2147483647, and 18446744073709551615
// would become -1. 1e300 and -1e39 lie beyond float's largest value, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryMistakes,
    ::testing::Values(
        Blame{"UnknownKey", R"({"name": "WallNorth", "colour": [1, 0, 0]})",
              "object 'WallNorth': unknown key 'colour'"},
        Blame{"UnknownKeyFromItsTemplate", R"({"name": "WallNorth", "template": "wall"})",
              "object 'WallNorth': unknown key 'colour' in template 'wall'"},
        Blame{"TemplateNotAName", R"({"name": "WallNorth", "template": 3})",
              "object 'WallNorth': \"template\" names a template"},
        Blame{"MissingTemplate", R"({"name": "WallNorth", "template": "nosuch"})",
              "object 'WallNorth': no usable template 'nosuch': "},
        Blame{"TagNotText", R"({"name": "WallNorth", "tag": 5})",
              "object 'WallNorth': field 'tag': expected a string"},
        Blame{"NameNotText", R"({"name": 5})", "entry 2: an object's name is a string"},
        Blame{"NoName", R"({"tag": "Wall"})", "entry 2: an object needs a name"},
        Blame{"NotAnObject", "7", "entry 2: an object entry must be a JSON object"},
        Blame{"ANamelessChild", R"({"name": "WallNorth", "children": [{"name": "Brick"}, {}]})",
              "object 'WallNorth': child 2: an object needs a name"},
        // Numbers a field's type cannot hold, which a conversion would wrap or make infinite.
        Blame{"IntPastTwoToThe32", R"({"name": "P", "components": [{"type": "Probe",
              "hits": 4294967297}]})",
              "object 'P': component 'Probe': field 'hits': expected an integer from "
              "-2147483648 to 2147483647, not 4294967297"},
        Blame{"IntBelowIntsRange", R"({"name": "P", "components": [{"type": "Probe",
              "hits": -2147483649}]})",
              "object 'P': component 'Probe': field 'hits': expected an integer from "
              "-2147483648 to 2147483647, not -2147483649"},
        Blame{"UnsignedThatWouldWrapToMinusOne", R"({"name": "P", "components": [{"type": "Probe",
              "hits": 18446744073709551615}]})",
              "object 'P': component 'Probe': field 'hits': expected an integer from "
              "-2147483648 to 2147483647, not 18446744073709551615"},
        Blame{"FloatPastFloatsRange", R"({"name": "Eye", "components": [{"type": "Camera",
              "fieldOfView": 1e300}]})",
              "object 'Eye': component 'Camera': field 'fieldOfView': expected a number within "
              "float's range, not 1e+300"},
        Blame{"VectorPastFloatsRange", R"({"name": "Far", "position": [0, -1e39, 0]})",
              "object 'Far': field 'position': expected a number within float's range"},
        Blame{"OutsideTheFieldsLimits", R"({"name": "P", "components": [{"type": "Probe",
              "weight": 1000000}]})",
              "object 'P': component 'Probe': field 'weight': expected a number from 0 to 10, not "
              "1000000"}),
    [](const auto& info) { return std::string(info.param.what); });

struct Huge {
  const char* what;
  std::string scene;
  const char* mustSay;  // what the cut message still says
};

void PrintTo(const Huge& c, std::ostream* out) {
  *out << c.what;
}

class HugeBadValues : public BadSceneFiles, public ::testing::WithParamInterface<Huge> {};

// 1048576 bytes, far more than the 4000 a whole message may take, so quoting it uncut anywhere in
// a message fails the size check.
const std::string kMegabyte(1 << 20, 'x');

TEST_P(HugeBadValues, AreCutShortInTheMessage) {
  writeScene(GetParam().scene);
  std::string message = refusal();
  // The size covers the whole message, including the folder's path. The checks after it make sure
  // that cutting kept the file's name and the reason, and that the message says bytes were left
  // out.
  EXPECT_LT(message.size(), 4000u) << message.substr(0, 4000);
  EXPECT_NE(message.find(root() + "/scenes/walls.json: "), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().mustSay), std::string::npos) << message;
  EXPECT_NE(message.find(" more bytes]"), std::string::npos) << message;
}

// The long text stands in a different place each time: a key, an object's name, a type and a
// broken token. With the long name the reason comes after it, so the cut must shorten the name and
// keep what follows. The last case ends in a raw control byte, which JSON forbids inside a string,
// so the parser fails after reading the whole megabyte.
INSTANTIATE_TEST_SUITE_P(
    Cases, HugeBadValues,
    ::testing::Values(
        Huge{"UnknownKey", sceneOf(R"({"name": "Wall", ")" + kMegabyte + R"(": 1})"),
             "object 'Wall': unknown key 'xxx"},
        Huge{"LongNameWithABadTag", sceneOf(R"({"name": ")" + kMegabyte + R"(", "tag": 1})"),
             "field 'tag': expected a string"},
        Huge{"UnknownType",
             sceneOf(R"({"name": "Wall", "components": [{"type": ")" + kMegabyte + R"("}]})"),
             "object 'Wall': unknown component type 'xxx"},
        Huge{"BadTokenInOneLongLine", sceneOf("\"" + kMegabyte + "\x01\""),
             "not valid JSON: [json.exception.parse_error"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BadSceneFiles, NumbersAtTheEndsOfTheirRangesLoad) {
  // The ends themselves belong to the ranges: both ends of int, and 0 and 10 for the weight. The
  // position -3.4e38 lies just inside float's lowest value, about -3.4028e38.
  writeScene(sceneOf(R"({"name": "Low", "position": [-3.4e38, 0, 0], "components": [
      {"type": "Probe", "hits": -2147483648, "weight": 0}]},
      {"name": "High", "components": [{"type": "Probe", "hits": 2147483647, "weight": 10}]})"));
  TestRuntime t{root()};
  Probe::registerType(t.rt().types());
  t.rt().loadNow("walls");
  EXPECT_EQ(t.rt().scene().find("Low")->get<Probe>()->hits, std::numeric_limits<int>::min());
  EXPECT_EQ(t.rt().scene().find("High")->get<Probe>()->hits, std::numeric_limits<int>::max());
  EXPECT_EQ(t.rt().scene().find("High")->get<Probe>()->weight, 10);
}

TEST_F(BadSceneFiles, AFolderWhereTheSceneShouldBeIsToldByItsPath) {
  // Takes the scene's own file name for a folder, so the path exists but cannot be read as a file.
  fs::create_directories(root() + "/scenes/walls.json");
  // Compared whole and not by a search, so nothing may be added before or after the reason.
  EXPECT_EQ(refusal(), root() + "/scenes/walls.json: cannot read the file: it is a folder");
}

}  // namespace
