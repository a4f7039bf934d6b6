/*
 * Checks that Mesh::Rebuild hands its callback emptied arrays and afterwards takes vertex count,
 * bounds and revision from what the callback wrote. One test rebuilds a mesh twice with different
 * shapes, so that anything left over from the first pass shows in the second. The other passes in
 * triangle lists that must be refused with std::invalid_argument.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using Arrays = void(std::vector<Vector3>&, std::vector<Vector2>&, std::vector<Color32>&, std::vector<std::uint32_t>&);

// Two triangles over a 2 x 1 rectangle, with the colours left empty. Its height of 1 has to differ
// from that of the shape that replaces it.
void Quad(std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color32>&,
          std::vector<std::uint32_t>& triangles) {
  vertices.insert(vertices.end(), {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
  uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  triangles.insert(triangles.end(), {0, 1, 2, 0, 2, 3});
}

TEST(MeshTest, ARebuildReplacesTheArraysAndTheBounds) {
  Mesh mesh;
  mesh.Rebuild(Quad);
  const auto revision = mesh.revision();
  mesh.Rebuild([](std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color32>& colors,
                  std::vector<std::uint32_t>& triangles) {
    EXPECT_TRUE(vertices.empty() && uv.empty() && colors.empty() && triangles.empty());
    vertices.insert(vertices.end(), {{0, 0, 0}, {1, 0, 0}, {0, 3, 0}});
    triangles.insert(triangles.end(), {0, 1, 2});
  });
  EXPECT_EQ(mesh.vertexCount(), 3u);
  EXPECT_TRUE(mesh.uv().empty());
  EXPECT_EQ(mesh.triangles().size(), 3u);
  // The new vertex at y = 3 gives this height; bounds kept from the quad would give 1.
  EXPECT_FLOAT_EQ(mesh.bounds().size().y, 3);
  EXPECT_NE(mesh.revision(), revision);
}

TEST(MeshTest, ARebuildChecksItsTrianglesAsSettingThemDoes) {
  const struct {
    const char* name;
    Arrays* fill;
  } cases[] = {
      {"not in threes",
       [](std::vector<Vector3>& vertices, std::vector<Vector2>&, std::vector<Color32>&,
          std::vector<std::uint32_t>& triangles) {
         vertices.insert(vertices.end(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
         triangles.insert(triangles.end(), {0, 1});
       }},
      {"past the last vertex",
       [](std::vector<Vector3>& vertices, std::vector<Vector2>&, std::vector<Color32>&,
          std::vector<std::uint32_t>& triangles) {
         vertices.insert(vertices.end(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
         // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
         triangles.insert(triangles.end(), {0, 1, 3});
       }},
  };
  for (const auto& c : cases) {
    Mesh mesh;
    EXPECT_THROW(mesh.Rebuild(c.fill), std::invalid_argument) << c.name;
  }
}

}  // namespace
}  // namespace engine
