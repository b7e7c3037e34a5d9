// Whole frames in a real GL context: a scene and a GUI drawn, then the pixels read back and
// checked where things must be (not against a stored picture).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/platform/sdl/gui_renderer.h"
#include "engine/platform/sdl/image_compare.h"
#include "engine/platform/sdl/painter.h"
#include "engine/platform/sdl/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_shape.h"
#include "engine/render/sky.h"
#include "tests/engine/platform/hidden_window.h"
#include "tests/support/case_name.h"
#include "tests/support/test_runtime.h"

namespace {

using testing_support::TestRuntime;

// Each fixture test builds a small scene, a GUI list or both, draws it in a hidden window's real
// context and checks chosen pixels of the image read back. The scene goes through the painter,
// while GUI tests may drive their own renderer over a black clear and count its draw calls. Both
// share the window's GL table, the picture book and the log. Expected positions follow from the
// camera's view: the top row looks about thirty degrees up, so a unit at depth 1 spans about 100 /
// tan 30 = 173 pixels. After a context change the painter must drop its GL objects before the next
// frame.
constexpr eng::Vec2 kScreen{320, 200};

// Members are built in the order declared and destroyed in reverse: the painter needs the window's
// table, the book and the log, so it comes after them and goes before the context does. The
// scene's contents wait for SetUp, which runs once the members exist.
class GlFrame : public ::testing::Test {
 protected:
  // The numbers are chosen so that results can be worked out by hand. With no ambient light, a
  // face turned straight to the light shows 0.8 of its colour, and a blue background cannot be
  // mistaken for an unlit black face.
  void SetUp() override {
    t.rt().loadNow("empty");
    eng::SceneObject* eye = scene().create("Camera");
    camera = eye->add<eng::Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    // Shining the way the camera looks lights the faces turned to it fully.
    light = scene().create("Sun")->add<eng::Light>();
    light->ambient = {0, 0, 0, 1};
    light->intensity = 0.8f;
    light->color = {1, 1, 1, 1};
  }

  eng::Scene& scene() { return t.rt().scene(); }
  // The shape belongs to its object in the scene; the returned pointer is for adjusting size,
  // pattern or glow before the frame is drawn.
  eng::MeshShape* box(eng::Vec3 at, eng::Color color) {
    eng::SceneObject* o = scene().create("Box");
    o->local().position = at;
    auto* shape = o->add<eng::MeshShape>();
    shape->color = color;
    return shape;
  }
  // Reads back straight after painting, so the image holds the scene with the GUI over it. Row 0
  // is the top of the screen, as in the GUI's rectangles.
  eng::Image frame(const std::vector<eng::DrawItem>& gui = {}) {
    painter.paint(&scene(), gui, kScreen);
    return painter.readPixels(kScreen);
  }

  // The test's own pictures: a flat white and a red disc that counts how often it is made.
  eng::PictureBook pictures() {
    eng::PictureBook book;
    book.add("white", [] { return eng::Canvas(4, 4, {1, 1, 1, 1}).image(); });
    // The recipe runs when a renderer needs the picture, not here, so the counter tells a cached
    // picture from one made again. It captures the fixture, which must therefore outlive any use
    // of the book.
    book.add("disc", [this] {
      ++discsMade;
      eng::Canvas c(64, 64);
      c.paint([](eng::Vec2 p) { return eng::circle(p, {32, 32}, 30); }, {1, 0.2f, 0.1f, 1});
      return c.image();
    });
    return book;
  }

  TestRuntime t{testing_support::fixtureData("engine")};
  eng::sdl::Window window{testing_support::hiddenWindow(kScreen)};
  int discsMade = 0;
  eng::PictureBook book = pictures();
  // The painter keeps reading the GL table through the window, which is what lets the same painter
  // go on working after the window renews its context.
  eng::sdl::Painter painter{window.gl(), testing_support::readerOf(testing_support::gameData()),
                            book, t.log};
  // Borrowed from the scene and null until SetUp has run.
  eng::Camera* camera = nullptr;
  eng::Light* light = nullptr;
};

// Alpha is not compared. The default tolerance of 0.02 is about 5 steps of 255, room for rounding
// and blending but far less than the gaps between the colours used here.
void expectColor(const eng::Image& image, int x, int y, eng::Color want, float tolerance = 0.02f) {
  eng::Color got = image.at(x, y);
  EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << ", " << y;
}

TEST_F(GlFrame, ABoxAheadAndTheGuiOverItShowWhereTheyMustWithoutGlErrors) {
  box({0, 0, 5}, {1, 0, 0, 1});
  eng::DrawItem label;
  label.kind = eng::DrawItem::Kind::Label;
  label.rect = {10, 10, 100, 60};
  label.text = "\u2588";  // a full block: solid where the glyph is
  label.fontSize = 48;
  label.color = {0, 1, 0, 1};
  eng::DrawItem image;
  image.kind = eng::DrawItem::Kind::Image;
  image.rect = {250, 150, 40, 40};
  image.image = "white";
  image.color = {1, 1, 0, 1};
  eng::DrawItem missing = image;
  missing.rect = {200, 10, 30, 30};
  missing.image = "no_such_picture";
  missing.color = {1, 1, 1, 1};

  eng::Image pixels = frame({label, image, missing});
  // The box is centred on the view's axis, so its front face covers the screen's centre. It shows
  // 0.8 red: full red times the light's 0.8 with no ambient.
  expectColor(pixels, 160, 100, {0.8f, 0, 0, 1});    // the lit face of the box
  expectColor(pixels, 160, 100 + 40, {0, 0, 1, 1});  // the background below it
  expectColor(pixels, 24, 38, {0, 1, 0, 1});
  expectColor(pixels, 270, 170, {1, 1, 0, 1});
  eng::Color grey = pixels.at(215, 25);
  EXPECT_NEAR(grey.r, grey.b, 0.01f);
  EXPECT_GT(grey.r, 0.3f);
  EXPECT_LT(grey.r, 0.8f);
  EXPECT_EQ(t.logCount("error: no texture named 'no_such_picture'; drawing a grey stand-in"), 1);
  EXPECT_EQ(painter.checkErrors("the test frame"), 0);
}

TEST_F(GlFrame, LightFallsOnlyOnFacesTurnedToItAndAmbientLightsTheRest) {
  box({0, 0, 5}, {1, 1, 1, 1});
  // Half a turn makes the light shine back at the camera, so the visible face gets none of it and
  // shows the ambient 0.25 times white.
  light->object().local().rotation = eng::quatFromEulerDegrees({0, 180, 0});
  light->ambient = {0.25f, 0.25f, 0.25f, 1};
  expectColor(frame(), 160, 100, {0.25f, 0.25f, 0.25f, 1});
}

TEST_F(GlFrame, TheFillLightReachesFacesTheLightTurnsAwayFrom) {
  box({0, 0, 5}, {1, 1, 1, 1});
  light->object().local().rotation = eng::quatFromEulerDegrees({0, 180, 0});
  // The fill is a share of the light's own strength: 0.8 * 0.5 = 0.4 on the face turned away, with
  // ambient still zero.
  light->fill = 0.5f;
  expectColor(frame(), 160, 100, {0.4f, 0.4f, 0.4f, 1});
}

TEST_F(GlFrame, ARoundShapeIsLitSmoothlyAcrossItsFacets) {
  eng::MeshShape* ball = box({0, 0, 3}, {1, 1, 1, 1});
  ball->shape = eng::ShapeKind::Sphere;
  ball->size = {2, 2, 2};
  light->object().local().rotation = eng::quatFromEulerDegrees({0, 60, 0});
  eng::Image pixels = frame();
  // Across the middle row the light falls off pixel by pixel; lit a facet at a time it would
  // take one shade for each of the dozen facets there.
  std::set<float> shades;
  for (int x = 0; x < int(kScreen.x); ++x) shades.insert(pixels.at(x, 100).r);
  EXPECT_GT(shades.size(), 40u);
}

TEST_F(GlFrame, WhatTheCameraCarriesShowsThroughAWallItIsPushedInto) {
  box({0, 0, 1}, {1, 0, 0, 1})->size = {4, 4, 1};  // its face half a metre ahead
  eng::MeshShape* held = box({0, 0, 0.9f}, {0, 1, 0, 1});
  // As the camera's child the box counts as carried. By depth alone the wall, whose face is at
  // 0.5, would hide it, since it starts at 0.6.
  held->object().setParent(&camera->object());
  held->size = {0.1f, 0.1f, 0.6f};  // from 0.6 to 1.2 m ahead: wholly in the wall
  held->glow = 1;
  eng::Image pixels = frame();
  expectColor(pixels, 160, 100, {0, 1, 0, 1});
  // Sixty pixels up is past the thin held box, which reaches about 0.05 * 173 / 0.6 = 14 pixels
  // from the centre, so the wall must still show there.
  expectColor(pixels, 160, 40, {0.8f, 0, 0, 1});
}

TEST_F(GlFrame, AGlowingShapeShowsItsOwnColourWhereNoLightFalls) {
  // With the light turned away and no ambient, the plain box goes black, so whatever colour the
  // other one shows comes from its glow alone.
  light->object().local().rotation = eng::quatFromEulerDegrees({0, 180, 0});
  box({-1, 0, 5}, {0.9f, 0.6f, 0.2f, 1})->glow = 1;
  box({1, 0, 5}, {0.9f, 0.6f, 0.2f, 1});
  eng::Image pixels = frame();
  expectColor(pixels, 128, 100, {0.9f, 0.6f, 0.2f, 1});
  expectColor(pixels, 192, 100, {0, 0, 0, 1});
}

TEST_F(GlFrame, ABuildingsWallShowsDarkerPanesBetweenBareWall) {
  // The front face is at depth 19.5, where a metre is about 173 / 19.5 = 8.9 pixels; 1.2 m is then
  // 11 pixels, which gives column 149.
  eng::MeshShape* wall = box({0, 0, 20}, {1, 1, 1, 1});
  wall->size = {9, 9, 1};
  wall->pattern = eng::SurfacePattern::Windows;
  wall->patternScale = 1.f / 3;
  eng::Image pixels = frame();
  // Three bays of three metres: the screen's centre is the middle pane; 1.2 m to its left,
  // between two panes, is bare wall.
  expectColor(pixels, 149, 100, {0.8f, 0.8f, 0.8f, 1});
  EXPECT_LT(pixels.at(160, 100).b, 0.5f) << "glass, dark or lit, is not the wall's white";
}

TEST_F(GlFrame, ASkyRunsFromItsHorizonColourUpToItsZenithColour) {
  eng::Sky* sky = scene().create("Sky")->add<eng::Sky>();
  sky->horizonColor = {1, 0.5f, 0, 1};
  sky->zenithColor = {0, 0, 1, 1};
  eng::Image pixels = frame();
  // The level camera puts the horizon at row 100, so row 150 looks downwards and gets the unmixed
  // horizon colour. Row 1 is still short of the zenith, hence bounds there and not an exact
  // colour.
  expectColor(pixels, 160, 150, {1, 0.5f, 0, 1});  // below the horizon
  eng::Color top = pixels.at(160, 1);
  EXPECT_GT(top.b, 0.6f) << "thirty degrees up is mostly sky blue";
  EXPECT_LT(top.r, 0.4f);
}

TEST_F(GlFrame, FogFadesFarShapesTowardsTheFogColour) {
  camera->fogDensity = 0.08f;
  camera->fogColor = {0, 1, 0, 1};
  box({-1, 0, 4}, {1, 0, 0, 1});
  // Larger because it is far: six units at depth 57 still cover about 18 pixels, from column 272
  // to 290, so column 275 lies on its front face.
  box({40, 0, 60}, {1, 0, 0, 1})->size = eng::Vec3(6);
  eng::Image pixels = frame();
  eng::Color near = pixels.at(111, 100), far = pixels.at(275, 100);
  // Unfogged, both faces would be 0.8 red with no green. The near one must keep over half of that,
  // while the far one must be almost wholly fog.
  EXPECT_GT(near.r, 0.4f);
  EXPECT_LT(near.g, 0.6f);
  EXPECT_LT(far.r, 0.05f);
  EXPECT_GT(far.g, 0.9f);
}

TEST_F(GlFrame, HiddenShapesAndAHiddenCameraAreNotDrawn) {
  box({0, 0, 5}, {1, 0, 0, 1})->object().setActive(false);
  expectColor(frame(), 160, 100, {0, 0, 1, 1});
  camera->setEnabled(false);
  // A visible box is added so that black proves the scene was skipped, not merely empty; the
  // camera's blue must be gone too.
  box({0, 0, 5}, {1, 0, 0, 1});
  SCOPED_TRACE("no camera: black behind the GUI");
  expectColor(frame(), 160, 100, {0, 0, 0, 1});
}

TEST_F(GlFrame, LowMemoryDropsTheGeneratedPicturesAndLabelsAndTheNextFrameLooksTheSame) {
  eng::sdl::RenderStats stats;
  // A renderer of its own, apart from the painter's, so its cache counts cover this list alone.
  // The painter serves here just to read the pixels.
  eng::sdl::GuiRenderer gui(window.gl(), testing_support::readerOf(testing_support::gameData()),
                            book, t.log, stats);
  eng::DrawItem label;
  label.kind = eng::DrawItem::Kind::Label;
  label.rect = {10, 10, 200, 40};
  label.text = "PAUSED";
  label.fontSize = 32;
  eng::DrawItem picture;
  picture.kind = eng::DrawItem::Kind::Image;
  picture.rect = {220, 100, 80, 80};
  picture.image = "disc";
  auto draw = [&] {
    // The GUI renderer draws over what is already there, so without the clear the later frame
    // could pass on pixels left by the earlier one.
    window.gl().glClearColor(0, 0, 0, 1);
    window.gl().glClear(GL_COLOR_BUFFER_BIT);
    gui.draw({label, picture}, kScreen);
    return painter.readPixels(kScreen);
  };
  eng::Image before = draw();
  draw();
  ASSERT_EQ(gui.cachedPictures(), 1u);
  ASSERT_EQ(gui.cachedLabels(), 1u);
  EXPECT_EQ(discsMade, 1) << "made once and kept";

  gui.dropCaches();
  EXPECT_EQ(gui.cachedPictures(), 0u);
  EXPECT_EQ(gui.cachedLabels(), 0u);
  eng::Image after = draw();
  EXPECT_EQ(gui.cachedPictures(), 1u);
  EXPECT_EQ(gui.cachedLabels(), 1u);
  EXPECT_EQ(discsMade, 2) << "made again from its recipe";
  EXPECT_TRUE(after.rgba == before.rgba) << "the same picture, made again";
  // Guards the comparison above: two black frames would be equal as well. The sum of the three
  // channels is compared with zero first, so a pixel adds 0 or 1.
  int lit = 0;
  for (size_t i = 0; i < before.rgba.size(); i += 4)
    lit += before.rgba[i] + before.rgba[i + 1] + before.rgba[i + 2] > 0;
  EXPECT_GT(lit, 500) << "the label and the picture were drawn";
}

eng::DrawItem picture(const std::string& name, eng::Rect rect, eng::Color color = {1, 1, 1, 1}) {
  eng::DrawItem item;
  item.kind = eng::DrawItem::Kind::Image;
  item.image = name;
  item.rect = rect;
  item.color = color;
  return item;
}

// The GUI alone over black, its draws counted.
class GlGui : public GlFrame {
 protected:
  eng::Image draw(const std::vector<eng::DrawItem>& items) {
    window.gl().glClearColor(0, 0, 0, 1);
    window.gl().glClear(GL_COLOR_BUFFER_BIT);
    // Zeroed before the draw so that the counts belong to this list alone. The renderer writes to
    // this same object, which is declared before it and so outlives it.
    stats = {};
    gui.draw(items, kScreen);
    return painter.readPixels(kScreen);
  }
  eng::sdl::RenderStats stats;
  eng::sdl::GuiRenderer gui{window.gl(), testing_support::readerOf(testing_support::gameData()),
                            book, t.log, stats};
};

TEST_F(GlGui, PicturesAndLabelsOfAListAreDrawnInOneCallEachWithItsOwnTint) {
  eng::DrawItem label;
  label.kind = eng::DrawItem::Kind::Label;
  label.rect = {10, 10, 100, 60};
  label.text = "\u2588";
  label.fontSize = 48;
  label.color = {0, 1, 0, 1};
  // One call for four items means the tint cannot be state set between draws: red and blue come
  // from the same white picture.
  eng::Image pixels = draw({picture("white", {150, 20, 40, 40}, {1, 0, 0, 1}), label,
                            picture("disc", {220, 100, 64, 64}),
                            picture("white", {150, 120, 40, 40}, {0, 0, 1, 1})});
  EXPECT_EQ(stats.drawCalls, 1);
  expectColor(pixels, 170, 40, {1, 0, 0, 1});
  expectColor(pixels, 24, 38, {0, 1, 0, 1});
  expectColor(pixels, 252, 132, {1, 0.2f, 0.1f, 1});
  expectColor(pixels, 170, 140, {0, 0, 1, 1});
}

// A stretched picture reads at its edges what a texture of its own would: its own edge, not
// its neighbours in the atlas, nor a fade into the empty room around it.
TEST_F(GlGui, AStretchedPictureKeepsItsEdgesInTheAtlas) {
  // The white picture is 4 pixels wide and drawn 80 wide, so one of its pixels covers 20 on the
  // screen and a blended edge would be plainly visible. The disc is there to give it a neighbour
  // in the atlas.
  eng::Image pixels =
      draw({picture("disc", {0, 0, 200, 200}), picture("white", {220, 20, 80, 80})});
  for (auto [x, y] : {std::pair{220, 20}, {299, 20}, {220, 99}, {299, 99}, {260, 20}, {220, 60}})
    expectColor(pixels, x, y, {1, 1, 1, 1});
  expectColor(pixels, 300, 60, {0, 0, 0, 1});
}

TEST_F(GlGui, PicturesBeyondTheAtlasAreDrawnWhenItFillsAndOneLargerThanItHasItsOwnTexture) {
  // Squares of half the atlas's side fit four at most, so the fifth of them must overflow it.
  const int side = eng::sdl::GuiAtlas::kSize / 2;
  const eng::Color colors[] = {
      {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
  std::vector<eng::DrawItem> items;
  for (size_t i = 0; i < std::size(colors); ++i) {
    std::string name = "square" + std::to_string(i);
    // Added after the renderer was built, which works because it looks names up in this same book.
    // The recipe copies its side and colours, as it runs later, during the draw.
    book.add(name, [=] { return eng::Canvas(side, side, colors[i]).image(); });
    items.push_back(picture(name, {float(10 + 60 * i), 10, 50, 50}));
  }
  book.add("wide", [] {
    return eng::Canvas(eng::sdl::GuiAtlas::kSize + 10, 4, {1, 0, 1, 1}).image();
  });
  items.push_back(picture("wide", {10, 100, 300, 40}));
  // The first round makes the pictures and the second draws from what was kept, so a picture
  // overwritten when the atlas filled would show a wrong colour in either.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "made" : "kept");
    eng::Image pixels = draw(items);
    for (size_t i = 0; i < std::size(colors); ++i)
      expectColor(pixels, 35 + 60 * int(i), 35, colors[i]);
    expectColor(pixels, 160, 120, {1, 0, 1, 1});
    EXPECT_GE(stats.drawCalls, 3) << "the full atlas and the wide picture break the run";
  }
  EXPECT_EQ(painter.checkErrors("the full atlas"), 0);
}

TEST_F(GlGui, AWhollyTransparentItemIsNotDrawn) {
  draw({picture("white", {0, 0, 100, 100}, {1, 1, 1, 0})});
  EXPECT_EQ(stats.drawCalls, 0);
}

// A frame with every kind of GL object: the scene's shapes and sky, a picture and a label.
class GlFrameOfEverything : public GlFrame {
 protected:
  void SetUp() override {
    // Must come first: it loads the scene and sets up the camera and light that the objects below
    // are seen with.
    GlFrame::SetUp();
    eng::Sky* sky = scene().create("Sky")->add<eng::Sky>();
    sky->horizonColor = {1, 0.5f, 0, 1};
    sky->zenithColor = {0, 0, 1, 1};
    box({0, -1, 5}, {1, 0, 0, 1});
    box({1.5f, 0.5f, 6}, {0.2f, 0.8f, 0.3f, 1})->pattern = eng::SurfacePattern::Checker;
    picture.kind = eng::DrawItem::Kind::Image;
    // Odd corners on purpose: 251 / 4 and 151 / 4 are not whole, so a GUI drawn into the reduced
    // view would have its edges blurred or moved.
    picture.rect = {251, 151, 40, 30};
    picture.image = "white";
    picture.color = {1, 1, 0, 1};
    label.kind = eng::DrawItem::Kind::Label;
    label.rect = {10, 10, 200, 40};
    label.text = "Kill :7";
    label.fontSize = 28;
    label.color = {1, 1, 1, 1};
  }
  eng::Image everything() { return frame({picture, label}); }

  eng::DrawItem picture, label;
};

TEST_F(GlFrameOfEverything, AScaledSceneIsStretchedOverTheScreenWhileTheGuiStaysSharp) {
  eng::Image full = everything();
  painter.setSceneScale(0.25f);
  eng::Image scaled = everything();
  EXPECT_GT(eng::sdl::compareImages(full, scaled, 8).differing, 100)
      << "a quarter of the resolution shows in the scene's edges";
  expectColor(scaled, 160, 130, {0.8f, 0, 0, 1});  // the lit red box, still where it was
  // The picture's edges fall on the same whole pixels at any scale.
  for (const eng::Image* image : {&full, &scaled}) {
    // The rectangle covers columns 251 to 290 and rows 151 to 180. These two are its corner
    // pixels; columns 250 and 291 just outside must show the scene.
    expectColor(*image, 251, 151, {1, 1, 0, 1});
    expectColor(*image, 290, 180, {1, 1, 0, 1});
    EXPECT_LT(image->at(250, 160).g, 0.9f);
    EXPECT_LT(image->at(291, 160).g, 0.9f);
  }
  EXPECT_EQ(painter.checkErrors("the scaled frames"), 0);
}

// Half the screen's pixels each way: every view pixel lands on a 2 x 2 block of the screen's,
// unblended with its neighbours.
TEST_F(GlFrameOfEverything, AViewThatDividesTheScreenIsStretchedByRepeatingItsPixels) {
  painter.setSceneScale(0.5f);
  // The GUI is left out, since it is drawn at the screen's full resolution and its edges need not
  // fall on even pixels.
  eng::Image scaled = frame();
  int blocks = 0, uneven = 0;
  for (int y = 0; y + 1 < scaled.height; y += 2)
    for (int x = 0; x + 1 < scaled.width; x += 2, ++blocks) {
      // The block's top left pixel is compared with the other three, all four channels at once.
      // The break counts an uneven block once, however many of its pixels differ.
      const uint8_t* corner = &scaled.rgba[(size_t(y) * scaled.width + x) * 4];
      for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}})
        if (!std::equal(corner, corner + 4,
                        &scaled.rgba[(size_t(y + dy) * scaled.width + x + dx) * 4])) {
          ++uneven;
          break;
        }
    }
  EXPECT_EQ(uneven, 0) << "of " << blocks << " blocks";
  expectColor(scaled, 160, 130, {0.8f, 0, 0, 1});
}

TEST(ScaledTarget, AViewDividesTheScreenOnlyByAWholeNumberBothWays) {
  // Equal sizes give false, as there is nothing to stretch. 160 x 67 fails on its height alone:
  // 320 / 160 is 2, but 200 / 67 is about 2.99.
  const std::tuple<eng::Vec2, eng::Vec2, bool> cases[] = {
      {{1200, 540}, {2400, 1080}, true}, {{80, 50}, {320, 200}, true},
      {{320, 200}, {320, 200}, false},   {{224, 140}, {320, 200}, false},
      {{161, 100}, {320, 200}, false},   {{160, 67}, {320, 200}, false}};
  for (auto [view, screen, divides] : cases)
    EXPECT_EQ(eng::sdl::dividesExactly(view, screen), divides) << view.x << "x" << view.y;
}

// Either order of the context change and the renderer letting its objects go: replaced on
// purpose (let go first, so they are deleted in their own context) or lost (the new context
// is there first, as after a phone's loss).
class GlFrameInANewContext : public GlFrameOfEverything,
                             public ::testing::WithParamInterface<std::tuple<bool, float>> {};

TEST_P(GlFrameInANewContext, LooksExactlyAsBefore) {
  auto [lost, scale] = GetParam();
  painter.setSceneScale(scale);
  eng::Image before = everything();
  if (lost) {
    // The old objects' context is already replaced here, so the painter is told with true that
    // they are lost; their names mean nothing in the new context.
    window.renewContext();
    painter.dropGl(true);
  } else {
    painter.dropGl();
    window.renewContext();
  }
  eng::Image after = everything();
  eng::sdl::ImageDifference d = eng::sdl::compareImages(before, after, 0);
  EXPECT_EQ(d.differing, 0) << "largest difference " << d.largest;
  EXPECT_EQ(painter.checkErrors("the frame in the new context"), 0);
  // A search limited to position 0 is a prefix test, so a line that merely mentions an error
  // further on does not fail.
  for (const std::string& line : t.log.lines())
    EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}

// Test names may hold letters, digits and underscores, so the scale's number passes through
// caseName before it joins the name.
std::string nameOfChange(const ::testing::TestParamInfo<std::tuple<bool, float>>& info) {
  auto [lost, scale] = info.param;
  return std::string(lost ? "Lost" : "Replaced") + "AtScale" +
         testing_support::caseName(testing_support::shortNumber(scale));
}

// Four cases: both orders of the change, each at full and at half scale.
INSTANTIATE_TEST_SUITE_P(Changes, GlFrameInANewContext,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(1.f, 0.5f)),
                         nameOfChange);

TEST_F(GlFrame, TheWindowTakesAContextMadeBehindItsBack) {
  EXPECT_FALSE(window.takeNewContext());
  // SDL makes a context current as it creates it, so the window's own is displaced without the
  // window being told. It must report that once, then treat the new one as its own.
  SDL_GLContext other = SDL_GL_CreateContext(window.handle());
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(window.takeNewContext());
  EXPECT_FALSE(window.takeNewContext());
  box({0, 0, 5}, {1, 0, 0, 1});
  // The painter's objects belonged to the former context and have to be dropped as lost before the
  // next frame makes them anew.
  painter.dropGl(true);
  expectColor(frame(), 160, 100, {0.8f, 0, 0, 1});
}

}  // namespace
