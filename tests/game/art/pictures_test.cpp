// The game's pictures: each recipe draws something, the scenes name none that is missing, and
// a few pictures show what they must.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "game/art/pictures.h"
#include "game/weapons/weapon_table.h"
#include "tests/support/test_runtime.h"

namespace {

// The parameter is a picture's name, so each picture passes or fails as a test of its own.
class EveryTexture : public ::testing::TestWithParam<std::string> {
 protected:
  eng::PictureBook book = game::gamePictures();
};

TEST_P(EveryTexture, IsAPictureWithSomethingVisibleInIt) {
  std::optional<eng::Image> image = book.make(GetParam());
  // An unknown name gives an empty optional, and everything below dereferences it, so the test has
  // to stop here.
  ASSERT_TRUE(image);
  ASSERT_GT(image->width, 0);
  // Four bytes a pixel. The cast on the first factor makes the whole product size_t, so it is not
  // worked out in int.
  ASSERT_EQ(image->rgba.size(), size_t(image->width) * image->height * 4);
  float most = 0;
  // Starting at 3 and stepping by 4 visits just the alpha bytes. One pixel more than half opaque
  // is enough to pass, while a picture that is clear or faint all over fails.
  for (size_t i = 3; i < image->rgba.size(); i += 4) most = std::max(most, image->rgba[i] / 255.f);
  EXPECT_GT(most, 0.5f);
}

// The pictures the game names, with the store's from the weapon table.
std::vector<std::string> everyPicture() {
  std::vector<std::string> names = {"black",
                                    "white",
                                    "button",
                                    "button_round",
                                    "panel",
                                    "slider",
                                    "sliderknob",
                                    "joystick",
                                    "joystick_knob",
                                    "radar",
                                    "radar_dot",
                                    "crosshair",
                                    "hit_marker",
                                    "lock",
                                    "note",
                                    "health",
                                    "blood",
                                    "zombie_face",
                                    "broken_glass",
                                    "menu_background",
                                    "how_to_play",
                                    "ad_backdrop",
                                    "button_round_pressed",
                                    "radar_compass",
                                    "lock_tile",
                                    "gauge_frame",
                                    "damage_arc",
                                    "scope",
                                    "zoom_vignette",
                                    "radar_backdrop",
                                    "objective_marker"};
  // Weapons may share a picture with each other or with the list above. Each name goes in once,
  // because GoogleTest refuses two parameterized tests with the same name. Every slot listed by
  // storeSlots() must have a store entry, as it is dereferenced unchecked.
  for (size_t slot : game::storeSlots()) {
    std::string picture = game::weaponTable()[slot].store->picture;
    if (std::find(names.begin(), names.end(), picture) == names.end()) names.push_back(picture);
  }
  return names;
}

// The picture's name is used unchanged as the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Names, EveryTexture, ::testing::ValuesIn(everyPicture()),
                         [](const auto& info) { return info.param; });

// Every picture a scene or template names (its "texture", a button's "imageOver") is in the
// book: a missing one would draw as a grey stand-in.
TEST(Textures, EveryPictureTheScenesNameIsInTheBook) {
  // The "re" delimiter is needed because the pattern itself contains a bracket followed by a
  // quote, which would end a plain raw string. Group 2 is the picture: "texture": "panel" yields
  // panel. An empty name does not match, so it is not looked up.
  const std::regex named(R"re("(texture|imageOver)"\s*:\s*"([^"]+)")re");
  eng::PictureBook book = game::gamePictures();
  int checked = 0;
  // The walk is recursive, so scene files in subfolders are read as well.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(testing_support::gameData() + "/scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // The iterator points into both text and the pattern, so neither may be a temporary.
    for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m, ++checked)
      EXPECT_TRUE(book.make((*m)[2])) << entry.path() << " names " << (*m)[2];
  }
  // Without this floor the test would pass having checked nothing, for instance if the files
  // stopped matching the pattern.
  EXPECT_GT(checked, 20);
  // The checks above mean something only while the book refuses names it does not know.
  EXPECT_FALSE(book.make("no_such_picture"));
}

TEST(Textures, TheZombieHasGlowingRedEyesOnAGreenFace) {
  eng::Image face = *game::gamePictures().make("zombie_face");
  // These are pixel positions in the finished picture, so resizing it or moving the face means
  // choosing new points.
  eng::Color eye = face.at(197, 226), cheek = face.at(256, 330);
  EXPECT_GT(eye.r, 0.9f);
  // A white eye would pass the red check as well; low blue rules it out.
  EXPECT_LT(eye.b, 0.5f);
  EXPECT_GT(cheek.g, cheek.r);
  EXPECT_EQ(face.at(5, 5).a, 0) << "the corners stay clear for the backdrop";
}

TEST(Textures, AShutLevelTileHidesWhatIsUnderItWholeAndTheScopeLensIsClear) {
  eng::Image tile = *game::gamePictures().make("lock_tile");
  // This samples every seventh pixel inside an 8 pixel margin. Alpha must be exactly 1, since
  // anything less would let what is underneath show through.
  for (int y = 8; y < tile.height - 8; y += 7)
    for (int x = 8; x < tile.width - 8; x += 7) ASSERT_EQ(tile.at(x, y).a, 1) << x << "," << y;
  eng::Image lens = *game::gamePictures().make("scope");
  int m = lens.width / 2;
  // Going 40 pixels both across and down from the middle keeps clear of the reticle's upright and
  // level lines.
  EXPECT_EQ(lens.at(m + 40, m + 40).a, 0) << "the view shows through the lens";
  EXPECT_EQ(lens.at(2, 2).a, 1) << "and nothing round it";
  // An even width has no single middle column, so the line may lie on either side of it; the more
  // opaque of the two counts.
  EXPECT_GT(std::max(lens.at(m - 1, m - 60).a, lens.at(m, m - 60).a), 0.5f)
      << "the reticle crosses the middle";
}

}  // namespace
