// Comparing screenshots: what counts as a differing pixel, and the PNGs read back as written.
#include "engine/platform/sdl/image_compare.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/sdl/painter.h"
#include "tests/support/test_folder.h"

namespace {

using eng::Image;

// A 4x2 picture of a soft gradient, so every pixel is distinct.
Image gradient() {
  // The base values leave room for the edits the tests make: red climbs from 0 to 140, green falls
  // from 200 to 130 and blue stays at 90, so adding up to 30 never wraps a byte.
  Image image{4, 2, {}};
  for (int i = 0; i < 8; ++i)
    image.rgba.insert(image.rgba.end(), {uint8_t(20 * i), uint8_t(200 - 10 * i), 90, 255});
  return image;
}

// One edit to one channel of one pixel, and what the comparison must report for it. `differing`
// counts pixels past the tolerance, while `largest` is the biggest channel step even when the
// tolerance forgives it.
struct Change {
  const char* what;
  int pixel, channel, by, tolerance;
  long differing;
  int largest;
};

class ComparingPictures : public ::testing::TestWithParam<Change> {};

TEST_P(ComparingPictures, CountsThePixelsThatDifferBeyondTheTolerance) {
  const Change& c = GetParam();
  Image a = gradient(), b = gradient();
  // Four bytes a pixel, so pixel 5, channel 2 is byte 22. The sum is stored back into a byte, so a
  // new row must keep it within 0 to 255; the alpha row gives 255 - 40 = 215.
  b.rgba[size_t(c.pixel) * 4 + c.channel] += c.by;
  eng::sdl::ImageDifference d = eng::sdl::compareImages(a, b, c.tolerance);
  EXPECT_TRUE(d.sameSize);
  EXPECT_EQ(d.pixels, 8);
  EXPECT_EQ(d.differing, c.differing);
  EXPECT_EQ(d.largest, c.largest);
  EXPECT_DOUBLE_EQ(d.fraction(), c.differing / 8.0);
}

// The middle rows pin the boundary: with a tolerance of 8, a step of 8 is not counted but a step
// of 9 is. The negative step must come back as a positive 40.
INSTANTIATE_TEST_SUITE_P(Changes, ComparingPictures,
                         ::testing::Values(Change{"nothing", 0, 0, 0, 0, 0, 0},
                                           Change{"one step, none allowed", 3, 1, 1, 0, 1, 1},
                                           Change{"at the tolerance", 5, 2, 8, 8, 0, 8},
                                           Change{"just past the tolerance", 5, 2, 9, 8, 1, 9},
                                           Change{"alpha counts", 7, 3, -40, 8, 1, 40}),
                         [](const auto& info) {
                           // GoogleTest refuses spaces and punctuation in case names, so "at the
                           // tolerance" becomes "atthetolerance". What is left must still be
                           // unique among the rows.
                           std::string name = info.param.what;
                           std::erase_if(name, [](char ch) {
                             return !std::isalnum(static_cast<unsigned char>(ch));
                           });
                           return name;
                         });

TEST(Screenshots, PicturesOfDifferentSizesDifferEntirely) {
  // The bytes are the same and no channel can differ by more than 255, so only the swapped width
  // and height can make these two differ.
  Image a = gradient(), b{2, 4, a.rgba};
  eng::sdl::ImageDifference d = eng::sdl::compareImages(a, b, 255);
  EXPECT_FALSE(d.sameSize);
  EXPECT_EQ(d.fraction(), 1.0);
  Image diff = eng::sdl::differencePicture(a, b, 255);
  // x 3 lies outside the two-pixel width of `b`, so the difference picture must cover the first
  // image's area here.
  EXPECT_EQ(diff.at(3, 1).r, 1.f);
  EXPECT_EQ(diff.at(3, 1).g, 0.f);
}

TEST(Screenshots, TheDifferencePictureMarksOnlyTheDifferingPixelsInRed) {
  Image a = gradient(), b = gradient();
  b.rgba[(1 * 4 + 2) * 4] += 30;  // the pixel at x 2, y 1
  Image diff = eng::sdl::differencePicture(a, b, 8);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      eng::Color c = diff.at(x, y);
      bool red = c.r == 1.f && c.g == 0.f && c.b == 0.f;
      EXPECT_EQ(red, x == 2 && y == 1) << x << ", " << y;
      EXPECT_EQ(c.a, 1.f);
    }
}

TEST(Screenshots, APngReadsBackAsItWasWrittenAndAMissingOneReadsAsNothing) {
  const testing_support::TestFolder folder("zombie-compare");
  const std::filesystem::path file = folder.path() + "/written.png";
  Image written = gradient();
  ASSERT_TRUE(eng::sdl::savePng(file.string(), written));
  std::optional<Image> read = eng::sdl::loadPng(file.string());
  std::filesystem::remove(file);  // for the read of a missing one below
  // An assertion that stops the test, because the lines below dereference the optional.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 4);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->rgba, written.rgba);
  EXPECT_FALSE(eng::sdl::loadPng(file.string()));
}

}  // namespace
