/*
 * Builds each unit mesh as a plain triangle list with no shared vertices, so every corner carries
 * its own normal. Box and plane give a face's corners the face's normal and look flat, while the
 * sphere and the cylinder's side take normals pointing away from the centre or axis and look
 * round. primitiveMesh picks the builder.
 */
#include "engine/render/primitive_mesh.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Low-poly on purpose: enough to read as round on a phone, cheap to draw by the hundred.
constexpr int kSegments = 16, kRings = 10;

void quad(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  // Both triangles share the diagonal a-c; the corners must run counter-clockwise as seen from the
  // normal's side.
  for (Vec3 p : {a, b, c, a, c, d}) out.push_back({p, normal});
}

std::vector<MeshVertex> box() {
  std::vector<MeshVertex> out;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.f, 1.f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      // u x v points along +axis; swap them on the negative face to keep it counter-clockwise.
      if (side < 0) std::swap(u, v);
      Vec3 c = n * 0.5f;
      quad(out, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  }
  return out;
}

// Ring 0 is the pole at +y and ring kRings the one at -y; segment 0 faces +z, and segment
// kSegments meets it again to close the seam.
Vec3 onSphere(int ring, int segment) {
  float polar = kPi * ring / kRings, azimuth = 2 * kPi * segment / kSegments;
  return {std::sin(polar) * std::sin(azimuth), std::cos(polar),
          std::sin(polar) * std::cos(azimuth)};
}

std::vector<MeshVertex> sphere() {
  std::vector<MeshVertex> out;
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      Vec3 a = onSphere(r, s), b = onSphere(r + 1, s), c = onSphere(r + 1, s + 1),
           d = onSphere(r, s + 1);
      // A point on the unit sphere is its own normal; halving it gives diameter 1. In the first
      // ring a and d are both the pole, so the second triangle has no area.
      for (Vec3 p : {a, b, c, a, c, d}) out.push_back({p * 0.5f, p});
    }
  }
  return out;
}

std::vector<MeshVertex> cylinder() {
  std::vector<MeshVertex> out;
  auto rim = [](int s) {
    float a = 2 * kPi * s / kSegments;
    return Vec3(std::sin(a), 0, std::cos(a));
  };
  const Vec3 up(0, 1, 0);
  for (int s = 0; s < kSegments; ++s) {
    Vec3 n0 = rim(s), n1 = rim(s + 1);
    Vec3 a = n0 * 0.5f - up * 0.5f, b = n1 * 0.5f - up * 0.5f;
    Vec3 c = n1 * 0.5f + up * 0.5f, d = n0 * 0.5f + up * 0.5f;
    for (auto [p, n] : {std::pair{a, n0}, {b, n1}, {c, n1}, {a, n0}, {c, n1}, {d, n0}})
      out.push_back({p, n});
    // The ends repeat the rim points with straight up or down normals, which keeps the edge sharp.
    out.push_back({up * 0.5f, up});
    out.push_back({d, up});
    out.push_back({c, up});
    out.push_back({-up * 0.5f, -up});
    out.push_back({b, -up});
    out.push_back({a, -up});
  }
  return out;
}

std::vector<MeshVertex> plane() {
  std::vector<MeshVertex> out;
  quad(out, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0});
  return out;
}

}  // namespace

std::vector<MeshVertex> primitiveMesh(Primitive primitive) {
  switch (primitive) {
    case Primitive::Box:
      return box();
    case Primitive::Sphere:
      return sphere();
    case Primitive::Cylinder:
      return cylinder();
    case Primitive::Plane:
      return plane();
  }
  return {};
}

}  // namespace eng
