// Every scene of scenes/scenes.json loads to the tree kept beside this test in trees/NAME.txt:
// each object by path with its active flag, tag and placement, then each component with its
// enabled flag and every field as the field's own printer prints it. The scene is read, not
// started, so what is compared is the file's meaning, not what the first frame makes of it.
//
// A change to how the scene files say things (templates, overrides, moving entries about) must
// leave every tree byte for byte as it is. A change to what a scene holds (a HUD size, a marker,
// a spawn place) changes its tree on purpose: write the trees again and read the diff, which
// must show that change and nothing else:
//
//   ZOMBIE_WRITE_SCENE_TREES=1 ctest --test-dir build -R SceneTrees
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/data_reader.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_catalog.h"
#include "tests/support/case_name.h"
#include "tests/support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using testing_support::gameData;
using testing_support::TestRuntime;

fs::path treesFolder() {
  return fs::path(gameData()) / "tests" / "scenes" / "trees";
}

bool writingTrees() {
  const char* write = std::getenv("ZOMBIE_WRITE_SCENE_TREES");
  return write && std::string(write) == "1";
}

// The scene list as the game reads it.
std::vector<std::string> sceneNames() {
  TestRuntime t;
  std::vector<std::string> names;
  for (int i = 0; i < t.rt().catalog().count(); ++i) names.push_back(t.rt().catalog().name(i));
  return names;
}

void printObject(const eng::SceneObject& object, std::ostream& out) {
  const eng::Placement& at = object.local();
  out << object.path() << "\n"
      << "  active " << (object.activeSelf() ? "true" : "false") << ", tag '" << object.tag()
      << "'\n"
      << "  position " << eng::FieldCodec<eng::Vec3>::print(at.position) << ", rotation "
      << eng::FieldCodec<eng::Quat>::print(at.rotation) << ", scale "
      << eng::FieldCodec<eng::Vec3>::print(at.scale) << "\n";
  for (const auto& component : object.components()) {
    const eng::TypeInfo& type = component->type();
    out << "  " << type.name << (component->enabled() ? "" : " (disabled)") << "\n";
    for (const eng::FieldInfo& field : type.fields)
      out << "    " << field.name << " = " << field.print(*component) << "\n";
  }
}

// The scene's tree as read from its file, before any component has run.
std::string loadedTree(const std::string& name) {
  TestRuntime t;
  eng::SceneCatalog catalog(testing_support::readerOf(gameData()), t.rt().types());
  eng::Scene scene(t.rt(), catalog, name, catalog.number(name));
  catalog.populate(scene);
  std::ostringstream out;
  for (const eng::SceneObject* object : scene.ordered()) printObject(*object, out);
  return out.str();
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line where two trees part, for a message that says where to look.
std::string firstDifference(const std::string& kept, const std::string& loaded) {
  std::istringstream a(kept), b(loaded);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(a, lineA));
    bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "the same lines";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(line) + ": kept '" + (moreA ? lineA : "(end)") +
             "', loaded '" + (moreB ? lineB : "(end)") + "'";
  }
}

class SceneTrees : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneTrees, TheSceneLoadsToItsKeptTree) {
  const std::string tree = loadedTree(GetParam());
  const fs::path kept = treesFolder() / (GetParam() + ".txt");
  if (writingTrees()) {
    std::ofstream(kept, std::ios::binary) << tree;
    GTEST_SKIP() << "wrote " << kept << " instead of comparing with it";
  }
  ASSERT_TRUE(fs::exists(kept)) << kept << " is missing: write the trees again (see the top of "
                                << __FILE__ << ")";
  const std::string keptTree = readFile(kept);
  EXPECT_TRUE(keptTree == tree) << GetParam() << " no longer loads to " << kept << ", at "
                                << firstDifference(keptTree, tree)
                                << "; if the change is meant, write the trees again and read "
                                   "their diff";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneTrees, ::testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return testing_support::caseName(info.param); });

TEST(SceneTreeFiles, EveryKeptTreeIsOfASceneInTheList) {
  std::vector<std::string> names = sceneNames();
  std::set<std::string> listed(names.begin(), names.end());
  for (const auto& entry : fs::directory_iterator(treesFolder()))
    EXPECT_TRUE(listed.count(entry.path().stem().string()))
        << entry.path() << " is the tree of no scene in the list";
}

}  // namespace
