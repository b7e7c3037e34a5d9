// What the renderer would draw of a scene: shapes and figures as unit primitives, and the unit
// meshes themselves.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/figure_clips.h"
#include "engine/render/figure_shape.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/solids.h"
#include "engine/scene/load_context.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using render_testing::EmptyScene;

// glm stores matrices by column, and the fourth column is the translation. That is the solid's
// centre as long as the unit meshes are centred on the origin.
eng::Vec3 centreOf(const eng::Solid& s) {
  return eng::Vec3(s.model[3]);
}
// The second column is where the model matrix sends the unit Y axis. A primitive is one unit tall,
// so the column's length is the full height as drawn, not half of it, whichever way the solid is
// turned.
float extentY(const eng::Solid& s) {
  return glm::length(eng::Vec3(s.model[1]));
}

// A shape can be left out in two ways, by its object being inactive or by the component being
// disabled, and both are tried between two shapes that stay. The survivors must keep the order
// they were created in.
TEST(Solids, OnlyRunningShapesAreDrawnInSceneOrder) {
  EmptyScene s;
  auto* first = s.make<eng::MeshShape>("First", {1, 0, 0});
  auto* hidden = s.make<eng::MeshShape>("Hidden");
  auto* disabled = s.make<eng::MeshShape>("Disabled");
  auto* last = s.make<eng::MeshShape>("Last", {2, 0, 0});
  hidden->object().setActive(false);
  disabled->setEnabled(false);
  last->color = {0, 1, 0, 1};
  std::vector<eng::Solid> solids = eng::collectSolids(s.scene(), eng::FigureClips{});
  ASSERT_EQ(solids.size(), 2u);
  EXPECT_EQ(centreOf(solids[0]), first->object().worldPosition());
  EXPECT_EQ(solids[1].color, last->color);
}

TEST(Solids, WhatTheMainCameraCarriesIsHeldAndNothingElse) {
  EmptyScene s;
  auto* camera = s.make<eng::Camera>("Camera");
  eng::SceneObject* hand = s.scene().create("Hand", &camera->object());
  // The weapon hangs from the hand, not from the camera itself, so being held has to pass down
  // through the whole chain of parents.
  s.make<eng::MeshShape>("Weapon", {0.25f, -0.25f, 0.5f}, hand)->shape = eng::ShapeKind::Capsule;
  // Placed about as near to the camera as the weapon but with no parent, so a rule based on
  // distance would fail here.
  s.make<eng::MeshShape>("Wall", {0, 0, 0.6f});
  std::vector<eng::Solid> solids = eng::collectSolids(s.scene(), eng::FigureClips{});
  ASSERT_EQ(solids.size(), 4u) << "a capsule is three solids, all of them held";
  // The first three solids are the capsule's, since the weapon was created before the wall.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(solids[size_t(i)].held) << i;
  EXPECT_FALSE(solids[3].held) << "the wall ahead is the world's";
}

TEST(Solids, AShapeFollowsItsObjectsWorldPlacementAndSize) {
  EmptyScene s;
  eng::SceneObject* parent = s.scene().create("Parent");
  parent->local().position = {0, 0, 10};
  parent->local().scale = {2, 2, 2};
  auto* box = s.make<eng::MeshShape>("Box", {1, 0, 0}, parent);
  box->size = {1, 3, 1};
  box->pattern = eng::SurfacePattern::Checker;
  box->patternScale = 2;
  std::vector<eng::Solid> solids = eng::collectSolids(s.scene(), eng::FigureClips{});
  ASSERT_EQ(solids.size(), 1u);
  EXPECT_EQ(solids[0].primitive, eng::Primitive::Box);
  // The parent doubles the box's offset of 1 and then adds its own position, which gives (2, 0,
  // 10).
  EXPECT_EQ(centreOf(solids[0]), eng::Vec3(2, 0, 10));
  EXPECT_FLOAT_EQ(extentY(solids[0]), 6);
  EXPECT_EQ(solids[0].pattern, eng::SurfacePattern::Checker);
  // Each axis is size times the parent's scale times the pattern's scale: 1 * 2 * 2 = 4 across and
  // 3 * 2 * 2 = 12 up.
  EXPECT_EQ(solids[0].patternScale, eng::Vec3(4, 12, 4))
      << "squares per metre of the shape as drawn, the parent's scale included";
}

TEST(Solids, AStretchedObjectKeepsItsWindowBaysTheirSizeInMetres) {
  EmptyScene s;
  auto* building = s.make<eng::MeshShape>("Building");
  // The stretch is put on the object's scale and the shape's own size is left at its default, so
  // the pattern has to take the object's scale into account. A third of a bay per metre over 20, 9
  // and 12 metres gives about 6.67, 3 and 4.
  building->object().local().scale = {20, 9, 12};
  building->pattern = eng::SurfacePattern::Windows;
  building->patternScale = 1.f / 3;
  std::vector<eng::Solid> solids = eng::collectSolids(s.scene(), eng::FigureClips{});
  ASSERT_EQ(solids.size(), 1u);
  EXPECT_EQ(solids[0].pattern, eng::SurfacePattern::Windows);
  EXPECT_NEAR(solids[0].patternScale.x, 20.f / 3, 1e-5);
  EXPECT_NEAR(solids[0].patternScale.y, 3, 1e-5) << "three storeys of three metres";
  EXPECT_NEAR(solids[0].patternScale.z, 4, 1e-5);
}

TEST(Solids, GlowIsCarriedOverAndOnlyAFiguresEyesGlow) {
  EmptyScene s;
  auto* lamp = s.make<eng::MeshShape>("Lamp");
  lamp->glow = 0.75f;
  s.make<eng::FigureShape>("Zombie");
  std::vector<eng::Solid> solids = eng::collectSolids(s.scene(), eng::FigureClips{});
  // One solid for the lamp and twelve for the figure.
  ASSERT_EQ(solids.size(), 13u);
  EXPECT_FLOAT_EQ(solids[0].glow, 0.75f);
  for (size_t i = 1; i < solids.size(); ++i) {
    // The eyes are parts 2 and 3 of the figure, and the lamp in front shifts them by one. Changing
    // the order of the parts means changing this line too.
    bool eye = i == 3 || i == 4;  // after the lamp, the torso and the head
    EXPECT_FLOAT_EQ(solids[i].glow, eye ? 1 : 0) << "part " << i - 1;
  }
}

TEST(Solids, ACapsuleIsACylinderWithRoundCapsAtItsEnds) {
  EmptyScene s;
  auto* capsule = s.make<eng::MeshShape>("Capsule");
  capsule->shape = eng::ShapeKind::Capsule;
  capsule->size = {0.5f, 2, 0.5f};
  std::vector<eng::Solid> solids = eng::collectSolids(s.scene(), eng::FigureClips{});
  ASSERT_EQ(solids.size(), 3u);
  EXPECT_EQ(solids[0].primitive, eng::Primitive::Cylinder);
  // The caps take a radius of 0.25 off each end of the height of 2, which leaves 1.5 for the
  // cylinder.
  EXPECT_FLOAT_EQ(extentY(solids[0]), 1.5f);
  for (int end : {1, 2}) {
    EXPECT_EQ(solids[end].primitive, eng::Primitive::Sphere);
    EXPECT_FLOAT_EQ(extentY(solids[end]), 0.5f) << "caps as round as the capsule is wide";
    // Each cap's centre sits 0.75 from the middle, and its radius of 0.25 brings it to 1, half the
    // capsule's height. Taking the absolute value leaves open which cap comes first.
    EXPECT_FLOAT_EQ(std::abs(centreOf(solids[end]).y) + 0.25f, 1) << "caps end the capsule";
  }
}

TEST(Solids, AFigureIsOneBoxPerPartInItsColours) {
  EmptyScene s;
  auto* figure = s.make<eng::FigureShape>("Zombie", {3, 0, 0});
  std::vector<eng::Solid> solids = eng::collectSolids(s.scene(), eng::FigureClips{});
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(solids.size(), 12u);
  for (const eng::Solid& solid : solids) EXPECT_EQ(solid.primitive, eng::Primitive::Box);
  EXPECT_EQ(solids[0].color, figure->shirtColor) << "the torso";
  EXPECT_EQ(solids[1].color, figure->skinColor) << "the head";
  EXPECT_EQ(solids[2].color, figure->eyeColor);
  EXPECT_NEAR(centreOf(solids[1]).x, 3, 1e-5);
}

// --- the unit meshes ---

class PrimitiveMeshes : public ::testing::TestWithParam<eng::Primitive> {};

// The meshes are plain triangle lists without indices, so every three vertices make one face and
// the count must divide by three.
TEST_P(PrimitiveMeshes, FaceOutwardsCounterClockwiseWithUnitNormalsInsideTheUnitBox) {
  std::vector<eng::MeshVertex> mesh = eng::primitiveMesh(GetParam());
  ASSERT_FALSE(mesh.empty());
  ASSERT_EQ(mesh.size() % 3, 0u);
  for (size_t i = 0; i < mesh.size(); i += 3) {
    eng::Vec3 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
    // The cross product points to the side from which the corners run counter-clockwise, so it
    // must lean the same way as the normals. A mesh that fails this would lose faces when back
    // faces are culled.
    eng::Vec3 turn = glm::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) {
      const eng::MeshVertex& v = mesh[i + k];
      EXPECT_NEAR(glm::length(v.normal), 1, 1e-4);
      // What is left after the subtraction and the clamp to zero is how far the vertex sticks out
      // of the box from -0.5 to 0.5; the small allowance is for rounding.
      EXPECT_LE(glm::length(glm::max(glm::abs(v.position) - eng::Vec3(0.5f), eng::Vec3(0))), 1e-5);
      // A triangle squeezed to nothing at a pole has no winding to check.
      if (glm::length(turn) > 1e-6f) {
        // Only the sign is checked, because a smooth normal on a curved side need not be square to
        // its flat triangle.
        EXPECT_GT(glm::dot(turn, v.normal), 0) << "triangle " << i / 3;
      }
    }
  }
}

// The enum's value is the index, so a primitive added or moved there needs the same change here,
// or cases get the wrong name or read past the array.
std::string nameOfPrimitive(const ::testing::TestParamInfo<eng::Primitive>& info) {
  constexpr const char* kNames[] = {"Box", "Sphere", "Cylinder", "Plane"};  // in the enum's order
  return kNames[int(info.param)];
}

// The list is written by hand: a new primitive goes unchecked until it is added here.
INSTANTIATE_TEST_SUITE_P(EachPrimitive, PrimitiveMeshes,
                         ::testing::Values(eng::Primitive::Box, eng::Primitive::Sphere,
                                           eng::Primitive::Cylinder, eng::Primitive::Plane),
                         nameOfPrimitive);

// --- scene file names ---

TEST(ShapeFields, ReadByNameAndRefuseUnknownNamesListingTheChoices) {
  // The file name given here is the one the error message must repeat further down.
  eng::LoadContext ctx(nullptr, "level.json");
  eng::ShapeKind kind = eng::ShapeKind::Box;
  eng::FieldCodec<eng::ShapeKind>::read(kind, eng::Json("capsule"), ctx);
  EXPECT_EQ(kind, eng::ShapeKind::Capsule);
  EXPECT_EQ(eng::FieldCodec<eng::ShapeKind>::print(kind), "capsule");
  eng::SurfacePattern pattern = eng::SurfacePattern::None;
  eng::FieldCodec<eng::SurfacePattern>::read(pattern, eng::Json("checker"), ctx);
  EXPECT_EQ(pattern, eng::SurfacePattern::Checker);
  eng::FieldCodec<eng::SurfacePattern>::read(pattern, eng::Json("windows"), ctx);
  EXPECT_EQ(pattern, eng::SurfacePattern::Windows);
  EXPECT_EQ(eng::FieldCodec<eng::SurfacePattern>::print(pattern), "windows");
  try {
    eng::FieldCodec<eng::ShapeKind>::read(kind, eng::Json("cone"), ctx);
    FAIL() << "an unknown shape was accepted";
  } catch (const eng::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("level.json"), std::string::npos);
    // The message must list the choices in exactly this order, so adding or renaming a shape
    // changes this text.
    EXPECT_NE(std::string(e.what()).find("box, sphere, capsule, cylinder, plane"),
              std::string::npos);
  }
  // A value of the wrong type, here a number, must raise the same error type as an unknown name.
  EXPECT_THROW(eng::FieldCodec<eng::SurfacePattern>::read(pattern, eng::Json(3), ctx),
               eng::SceneError);
}

}  // namespace
