// The book of pictures made in code, and the canvas they are drawn on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/picture_book.h"

namespace {

// A red disc of radius 6 about (8.5, 8.5), the centre of pixel (8, 8). Its rim crosses that row at
// 8.5 + 6 = 14.5, the centre of pixel 14, which the soft edge test relies on.
eng::Image disc() {
  eng::Canvas c(16, 16);
  c.paint([](eng::Vec2 p) { return eng::circle(p, {8.5f, 8.5f}, 6); }, {1, 0, 0, 1});
  return c.image();
}

TEST(PictureBook, MakesAPictureAfreshFromItsRecipeAndNothingForAnUnknownName) {
  eng::PictureBook book;
  int made = 0;
  book.add("disc", [&] {
    ++made;
    return disc();
  });
  std::optional<eng::Image> first = book.make("disc"), second = book.make("disc");
  ASSERT_TRUE(first && second);
  // The recipe ran once for each make(): the book keeps recipes, not finished pictures.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(first->rgba, second->rgba);
  // An unknown name gives an empty optional and does not throw.
  EXPECT_FALSE(book.make("square"));
  EXPECT_EQ(book.names(), std::vector<std::string>{"disc"});
}

TEST(PictureBook, RefusesASecondRecipeUnderOneName) {
  eng::PictureBook book;
  book.add("disc", disc);
  EXPECT_THROW(book.add("disc", [] { return eng::Canvas(1, 1).image(); }), std::invalid_argument);
  // The refused recipe would draw a picture 1 pixel wide, so a width of 16 shows that the refusal
  // replaced nothing.
  EXPECT_EQ(book.make("disc")->width, 16) << "the first recipe stays";
}

TEST(Canvas, CoversAShapeWithASoftEdgeAndLeavesTheRestClear) {
  eng::Image image = disc();
  EXPECT_EQ(image.at(8, 8).a, 1);
  EXPECT_EQ(image.at(8, 8).r, 1);
  EXPECT_EQ(image.at(0, 0).a, 0);
  float edge = image.at(14, 8).a;  // the rim runs through this pixel's centre
  EXPECT_NEAR(edge, 0.5f, 0.01f) << "half the pixel is inside";
}

}  // namespace
