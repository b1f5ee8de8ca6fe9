/*
 * Checks the geometry of the built-in shapes and the rules for editing a mesh, without a window or
 * renderer. One parameterized test runs over a table of shapes, comparing bounds and testing the
 * winding of the triangles. Two plain tests cover the refusal of bad index lists and the private
 * copy that a mesh filter hands out.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

struct ShapeCase {
    const char* name;
    PrimitiveType type;
    Vector3 size;
    // True for shapes without thickness. Their triangles lie in a plane through the origin, so the
    // direction from the centre says nothing about which side is the front.
    bool flat;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, HasTheUsualSizeAndEveryTriangleFacesOutwards) {
    const ShapeCase shape = GetParam();
    auto mesh = Mesh::Primitive(shape.type);
    EXPECT_TRUE(mesh->bounds().size() == shape.size) << mesh->name();
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
    ASSERT_FALSE(mesh->triangles().empty());
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[static_cast<std::size_t>(t[i])];
        const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
        const Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
        // The cross product follows the winding order, so swapping two corners flips its sign. A
        // triangle without area gives a zero vector and fails the strict comparison below as well.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // Flat shapes face along their normal; closed ones away from their centre.
        const Vector3 outward = shape.flat ? mesh->normals()[static_cast<std::size_t>(t[i])] : (a + b + c) / 3.0f;
        ASSERT_GT(Vector3::Dot(face, outward), 0.0f) << mesh->name() << " triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(ShapeCase{"Cube", PrimitiveType::Cube, {1, 1, 1}, false},
                                           ShapeCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}, false},
                                           ShapeCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}, false},
                                           ShapeCase{"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}, false},
                                           ShapeCase{"Plane", PrimitiveType::Plane, {10, 0, 10}, true},
                                           ShapeCase{"Quad", PrimitiveType::Quad, {1, 1, 0}, true}),
                         CaseName());

TEST(MeshTest, TrianglesPointingPastTheVerticesAreRefused) {
    auto mesh = Mesh::Create();
    mesh->vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh->triangles({0, 1, 2}));
    // Three vertices allow the indices 0 to 2, so 3 is one too far. The next call fails because
    // two indices do not make a whole triangle.
    EXPECT_FALSE(mesh->triangles({0, 1, 3}));
    EXPECT_FALSE(mesh->triangles({0, 1}));
    // A refused list leaves the earlier one in place.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    mesh->RecalculateNormals();
    // The edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1).
    EXPECT_TRUE(mesh->normals()[0] == Vector3(0, 0, -1));
}

TEST(MeshTest, AnObjectsOwnMeshIsACopyThatLeavesTheSharedOneAlone) {
    MeshFilter filter(Mesh::Primitive(PrimitiveType::Cube));
    auto own = filter.mesh();
    std::vector<Vector2> cell(own->uv().size(), Vector2{0.25f, 0.75f});
    own->uv(cell);
    EXPECT_NE(own, Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_TRUE(Mesh::Primitive(PrimitiveType::Cube)->uv()[0] != Vector2(0.25f, 0.75f));
    // Asking again returns the same copy, so edits made through the first pointer are kept.
    EXPECT_EQ(filter.mesh(), own);
}

}  // namespace
