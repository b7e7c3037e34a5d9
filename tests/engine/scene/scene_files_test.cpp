// Scene files: fields by name, references, templates, and refusals that say where.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/probe.h"
#include "tests/support/test_runtime.h"

using testing_support::Probe;
using testing_support::TestRuntime;

namespace {

class SceneFiles : public ::testing::Test {
 protected:
  // Registered before a test loads its scene, since the fixture scenes name the Probe type.
  void SetUp() override { Probe::registerType(t.rt().types()); }
  TestRuntime t{testing_support::fixtureData("engine")};
};

TEST_F(SceneFiles, FieldsAndReferencesAreSetBeforeAnyCallback) {
  t.rt().loadNow("probes");
  Probe* root = t.rt().scene().find("Root")->get<Probe>();
  EXPECT_EQ(root->label, "root");
  // Compares addresses, so the reference must lead to the very object the scene holds and not to
  // one like it.
  EXPECT_EQ(root->partner.get(), t.rt().scene().find("Root/Child"));
  EXPECT_EQ(t.rt().scene().find("Root")->tag(), "Marker");
  EXPECT_FALSE(t.rt().scene().find("Other")->get<Probe>()->enabled());
}

TEST_F(SceneFiles, TemplateEntriesMergeTheirOwnKeysAndReferToTheirOwnParts) {
  t.rt().loadNow("with_template");
  eng::Scene& s = t.rt().scene();
  Probe* first = s.find("First")->get<Probe>();
  EXPECT_EQ(first->label, "overridden");
  EXPECT_EQ(first->partner.get(), s.find("First/Part")) << "./Part is the instance's own part";
  // Both entries come from templates with a part of the same name. A path looked up from the
  // scene's root, or shared between instances, would give the two the same Part or none.
  EXPECT_EQ(s.find("Second")->get<Probe>()->partner.get(), s.find("Second/Part"));
  EXPECT_EQ(s.find("First")->worldPosition(), eng::Vec3(1, 2, 3));
}

TEST_F(SceneFiles, InstancingATemplateAtRunTimeGivesARunningCopy) {
  t.rt().loadNow("empty");
  eng::SceneObject* o =
      t.rt().scene().instantiate("pair", {5, 0, 0}, eng::quatFromEulerDegrees({0, 90, 0}));
  EXPECT_EQ(o->name(), "Pair");
  EXPECT_EQ(o->get<Probe>()->partner.get(), o->child("Part"));
  EXPECT_NEAR(o->worldPosition().x, 5, 1e-6);
  // Holds without a frame in between: the instance is already running when instantiate() returns.
  EXPECT_TRUE(o->get<Probe>()->running());
}

TEST_F(SceneFiles, AnInstancesComponentsRunOnlyOnceItIsReadWhole) {
  t.rt().loadNow("empty");
  // The load's own notes go first, so the journal holds the instance's callbacks alone. A callback
  // run before its label was read would show up here with an empty label.
  Probe::journal().clear();
  t.rt().scene().instantiate("pair", {5, 0, 0}, eng::Quat(1, 0, 0, 0));
  EXPECT_EQ(Probe::journal(),
            (std::vector<std::string>{"pair:create", "pair:enable", "part:create", "part:enable"}))
      << "every label was read before the first callback";
}

// What a scene holds, to show that a refused instance left nothing of itself behind.
struct Census {
  // The live handles are counted apart from the objects, so an object that left the scene but kept
  // its slot is still noticed.
  size_t objects, components, handles;
  bool operator==(const Census&) const = default;
};

// Counts what the scene holds at this moment. Take it after a frame has run, as the tests do, so
// that work left over from the load does not show up as a difference.
Census censusOf(const eng::Scene& scene) {
  return {scene.ordered().size(), scene.components().size(), scene.slots().live()};
}

struct BrokenTemplate {
  // Both the template's file name and the gtest case name, so it can hold nothing but letters,
  // digits and underscores.
  const char* name;
  const char* mustSay;
};

void PrintTo(const BrokenTemplate& b, std::ostream* out) {
  *out << b.name;
}

class BrokenTemplates : public SceneFiles, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplates, AreRefusedWholeLeavingNothingThatRuns) {
  const BrokenTemplate& b = GetParam();
  // A scene with running probes, so the test can also see that the refusal leaves them working
  // undisturbed.
  t.rt().loadNow("probes");
  t.frames(1);
  Census before = censusOf(t.rt().scene());
  Probe::journal().clear();
  try {
    t.rt().scene().instantiate(b.name, {0, 0, 0}, eng::Quat(1, 0, 0, 0));
    FAIL() << "the broken template was instanced";
  } catch (const eng::SceneError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find(std::string("templates/") + b.name + ".json"), std::string::npos)
        << message;
    EXPECT_NE(message.find(b.mustSay), std::string::npos) << message;
  }
  EXPECT_EQ(censusOf(t.rt().scene()), before);
  // Gives a component that was left behind two frames in which to note something. The lines
  // allowed are those of the scene's root and child; the probe on Other is disabled.
  t.frames(2);
  for (const std::string& line : Probe::journal())
    EXPECT_TRUE(line.starts_with("root:") || line.starts_with("child:")) << line;
  EXPECT_EQ(t.rt().scene().findByName("Broken"), nullptr);
}

// The templates fail at different points: a reference that leads nowhere, an unknown component
// type and a value of the wrong type. Each must leave the scene just as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplates,
    ::testing::Values(BrokenTemplate{"broken_late",
                                     "object 'Broken/Part': component 'Probe': field 'partner': "
                                     "no object at path './Nowhere'"},
                      BrokenTemplate{"broken_early",
                                     "object 'Broken/Bad': unknown component type 'NoSuchThing'"},
                      BrokenTemplate{"broken_nested",
                                     "object 'Outer/Inner': component 'Probe': field 'label': "
                                     "expected a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFiles, ASpawnThatCannotBeBuiltIsLoggedOnceAndTheFramesGoOn) {
  t.rt().loadNow("spawner");
  t.frames(1);
  Census before = censusOf(t.rt().scene());
  Probe& spawner = *t.rt().scene().find("Spawner")->get<Probe>();
  // First after 0.1 s and then every 0.1 s, so the second run below holds about ten failing ticks,
  // yet one line in the log is allowed.
  t.rt().scheduler().invokeRepeating(spawner, "spawn", 0.1f, 0.1f);
  EXPECT_NO_THROW(t.seconds(1));
  std::vector<std::string> errors;
  for (const std::string& line : t.log.lines())
    if (line.find("cannot spawn") != std::string::npos) errors.push_back(line);
  // An ASSERT, because the checks after it read errors[0].
  ASSERT_EQ(errors.size(), 1u) << "every tick failed, the first one is told";
  EXPECT_NE(errors[0].find("Spawner: Probe.spawns: cannot spawn the template 'broken_late'"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[0].find("templates/broken_late.json: object 'Broken/Part'"), std::string::npos)
      << errors[0];
  // Repeated failures must not pile up either: objects, components and handles are the same after
  // all the ticks as before the first.
  EXPECT_EQ(censusOf(t.rt().scene()), before);
  // Neither count can be below zero, so a sum of 0 means that neither part of the broken template
  // reached its first frame.
  EXPECT_EQ(Probe::count("broken:first") + Probe::count("brokenpart:first"), 0);
}

struct Retaking {
  const char* what;
  std::function<void(eng::TypeRegistry&)> add;
  // Each piece is searched for separately. This lets a case check a message whose middle, the
  // printed name of a local type, differs between compilers.
  std::vector<std::string> mustSay;
};

TEST(TypeRegistry, ANameOrATypeTakenTwiceIsRefusedNamingThemAndChangesNothing) {
  // Local to this test and registered nowhere else, so its last check can show that a refused add
  // did not register it.
  struct Other : eng::Component {};
  const std::vector<Retaking> cases = {
      {"the same name for the same type",
       [](eng::TypeRegistry& r) { r.add<Probe>("Probe"); },
       {"name 'Probe' registered twice: both times for testing_support::Probe"}},
      {"the same name for another type",
       [](eng::TypeRegistry& r) { r.add<Other>("Probe"); },
       {"name 'Probe' registered twice: for testing_support::Probe and for ", "Other"}},
      {"the same type under another name",
       [](eng::TypeRegistry& r) { r.add<Probe>("Sensor"); },
       {"testing_support::Probe registered twice: as 'Probe' and as 'Sensor'"}},
  };
  for (const Retaking& retaking : cases) {
    SCOPED_TRACE(retaking.what);
    // A new registry for each case, so what one refusal does cannot affect the next.
    eng::TypeRegistry registry;
    registry.add<Probe>("Probe");
    const eng::TypeInfo* before = registry.find("Probe");
    // Stays if nothing is thrown, and then the search for the words fails and prints it.
    std::string refusal = "accepted";
    try {
      retaking.add(registry);
    } catch (const std::logic_error& e) {
      refusal = e.what();
    }
    for (const std::string& words : retaking.mustSay)
      EXPECT_NE(refusal.find(words), std::string::npos) << refusal;
    // The same address as before means the first registration was neither replaced nor made again.
    // The lookups by the other name and by type cover the other ways a refused add could leave
    // something behind.
    EXPECT_EQ(registry.find("Probe"), before);
    EXPECT_EQ(registry.find("Sensor"), nullptr);
    EXPECT_EQ(&registry.of<Probe>(), before);
    EXPECT_THROW(registry.of<Other>(), std::logic_error);
  }
}

// A runtime's types are its own: a type one runtime adds is unknown to another, and each may
// add the same type under the same name.
TEST(TypeRegistry, EachRuntimeHasItsOwn) {
  TestRuntime a{testing_support::fixtureData("engine")}, b{testing_support::fixtureData("engine")};
  Probe::registerType(a.rt().types());
  EXPECT_EQ(b.rt().types().find("Probe"), nullptr);
  // The scene uses a Probe, which this runtime does not know yet, although the other one does.
  EXPECT_THROW(b.rt().loadNow("probes"), eng::SceneError);
  Probe::registerType(b.rt().types());
  EXPECT_NO_THROW(b.rt().loadNow("probes"));
  EXPECT_NO_THROW(a.rt().loadNow("probes"));
  EXPECT_NE(a.rt().types().find("Probe"), b.rt().types().find("Probe"));
  // UiText is not registered by this test, so the types a runtime brings along are its own as
  // well.
  EXPECT_NE(a.rt().types().find("UiText"), b.rt().types().find("UiText"));
}

struct Refusal {
  // The name to load, which the message must also hold with .json after it.
  const char* scene;
  const char* mustSay;
};

class SceneRefusals : public SceneFiles, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SceneRefusals, ABadFileIsRefusedNamingTheFileTheObjectAndTheField) {
  const Refusal& r = GetParam();
  try {
    t.rt().loadNow(r.scene);
    FAIL() << "the scene loaded";
  } catch (const eng::SceneError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find(std::string(r.scene) + ".json"), std::string::npos) << message;
    EXPECT_NE(message.find(r.mustSay), std::string::npos) << message;
  }
  // Nothing was loaded before, so a scene here could come from the refused file alone.
  EXPECT_FALSE(t.rt().hasScene());
}

// An object whose name cannot be used is told by its place under its parent, counted from 1, as in
// "child 1". A bad template reference is refused while the scene loads, before anything tries to
// spawn from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneRefusals,
    ::testing::Values(
        Refusal{"unknown_field", "object 'Box/Lid': component 'Probe': field 'lable': unknown"},
        Refusal{"unknown_type", "object 'Box': unknown component type 'NoSuchThing'"},
        Refusal{"bad_value", "field 'label': expected a string"},
        Refusal{"missing_reference", "field 'partner': no object at path 'Nowhere/At/All'"},
        Refusal{"unknown_key", "unknown key 'colour'"},
        Refusal{"name_not_text", "object 'Box': child 1: an object's name is a string"},
        Refusal{"listed_but_missing", "cannot open the file"},
        Refusal{"not_json", "not valid JSON: [json.exception.parse_error"},
        Refusal{"bad_template_ref",
                "object 'Box': component 'Probe': field 'spawns': no usable "
                "template 'nosuch': "},
        Refusal{"garbled_template_ref", "field 'spawns': no usable template 'garbled': "}),
    [](const auto& info) { return testing_support::caseName(info.param.scene); });

TEST_F(SceneFiles, AnUnknownSceneIsRefusedByNameAndByNumber) {
  EXPECT_THROW(t.rt().loadNow("nowhere"), eng::SceneError);
  // Numbers past the end and below zero must both be refused, not used as an index.
  EXPECT_THROW(t.rt().loadNow(99), eng::SceneError);
  EXPECT_THROW(t.rt().loadNow(-1), eng::SceneError);
}

TEST(SceneList, AMissingListIsRefusedNamingItsFile) {
  try {
    eng::TypeRegistry types;
    // The list is read in the constructor, so the refusal comes from this line and no catalog is
    // made. The registry is declared first and so outlives the catalog.
    eng::SceneCatalog catalog{testing_support::readerOf("/nowhere"), types};
    FAIL() << "a catalog without a scene list";
  } catch (const eng::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("/nowhere/scenes/scenes.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("cannot open the file"), std::string::npos);
  }
}

}  // namespace
